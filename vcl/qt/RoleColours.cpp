// Colours a widget takes from other roles of the desktop's palette, kept when the palette changes.
#include "vcl/qt/RoleColours.h"

#include <QEvent>
#include <QWidget>

#include <vector>

namespace {

/// Owned by the widget it watches. A palette set by Qt keeps the roles set here: without this,
/// a new desktop palette would change every colour but these.
class RoleColourKeeper : public QObject {
public:
    RoleColourKeeper(QWidget* widget, std::initializer_list<RoleColour> roles)
        : QObject(widget), widget(widget), roles(roles) {
        Apply();
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget && event->type() == QEvent::PaletteChange) {
            // Setting the palette sends this event again; with the same colours, Qt stops there.
            Apply();
        }
        return false;
    }

private:
    void Apply() {
        QPalette palette = widget->palette();
        for (const auto& [role, from] : roles) {
            palette.setColor(role, palette.color(from));
        }
        widget->setPalette(palette);
    }

    QWidget* widget;
    std::vector<RoleColour> roles;
};

}  // namespace

void KeepRoleColours(QWidget* widget, std::initializer_list<RoleColour> roles) {
    new RoleColourKeeper(widget, roles);
}
