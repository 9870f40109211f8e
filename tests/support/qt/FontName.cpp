// How the Qt test support names the font a widget is drawn in.
#include "tests/support/qt/FontName.h"

#include <QFontInfo>
#include <QWidget>

std::string FontName(const QWidget* widget) {
    const QFontInfo font(widget->font());
    return font.family().toStdString() + " " + std::to_string(font.pixelSize()) + "px";
}
