// What the tests' drivers may ask of the Qt backend's windows.
#include "vcl/DriverSeam.h"

#include "vcl/Form.h"
#include "vcl/StringGrid.h"
#include "vcl/qt/GridView.h"
#include "vcl/qt/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QWidget>

namespace driverseam {

namespace {

const qtbackend::GridView* ViewOf(const TStringGrid& grid) {
    // The cast holds only while the grid's widget is a GridView, which every function here relies
    // on.
    return static_cast<const qtbackend::GridView*>(grid.Widget());
}

}  // namespace

NativeWindow FormFocus(const TForm& form) {
    // Qt's focus widget is the child that last had focus within the form, even while the form is
    // inactive.
    return form.Widget()->focusWidget();
}

NativeWindow CellEditor(const TStringGrid& grid, int col, int row) {
    return ViewOf(grid)->Editor(col, row);
}

WindowRect CellRect(const TStringGrid& grid, int col, int row) {
    const QRect cell = ViewOf(grid)->CellRect(col, row);
    // Right and bottom are left + width and top + height, one past the last pixel, unlike
    // QRect::right().
    return {cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
}

WindowRect CellInForm(const TStringGrid& grid, int col, int row) {
    const qtbackend::GridView* view = ViewOf(grid);
    // CellRect is taken in the view's coordinates; the view's origin mapped into its top-level
    // window moves the cell into form coordinates.
    const QRect cell = view->CellRect(col, row).translated(view->mapTo(view->window(), QPoint()));
    return {cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
}

NativeWindow InnermostModalForm() {
    return QApplication::activeModalWidget();
}

void HandleWaitingEvents() {
    QApplication::processEvents();
}

// Qt lays the forms out in their logical pixels and scales them itself.
int WindowPixels(int logical) {
    // Both conversions are the identity, since forms are laid out in logical pixels.
    return logical;
}

int LogicalPixels(int physical) {
    return physical;
}

std::u16string WindowSystemText(const Text& text) {
    // The text as UTF-16 code units.
    return ToQString(text).toStdU16String();
}

Text ProgramText(std::u16string_view units) {
    // QChar and char16_t are both 16-bit units, so the view passes straight through as the
    // QString's data, with its length.
    return FromQString(QString(reinterpret_cast<const QChar*>(units.data()),
                               static_cast<qsizetype>(units.size())));
}

std::string DrawnFontName(NativeWindow window) {
    const QFontInfo font(window->font());
    // QFontInfo gives the font actually resolved, not the one asked for: family, a space, then
    // pixel size followed by "px".
    return font.family().toStdString() + " " + std::to_string(font.pixelSize()) + "px";
}

std::optional<MessageBoxParts> MessageBoxOf(NativeWindow window) {
    const auto* box = qobject_cast<QMessageBox*>(window);
    if (box == nullptr) {
        return std::nullopt;
    }
    MessageBoxParts parts;
    // Qt's message box names its text label this way; when none is found, the whole box stands for
    // the text.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    parts.text = label != nullptr ? static_cast<QWidget*>(label) : window;
    // The boxes of the class library have one button, "OK".
    const QList<QAbstractButton*> buttons = box->buttons();
    // With one button per box, the last is the OK button; nullptr when the box has none.
    parts.okButton = buttons.empty() ? nullptr : buttons.back();
    return parts;
}

}  // namespace driverseam
