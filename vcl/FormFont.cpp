// The font the program's windows are drawn with; used inside this library only.
#include "vcl/FormFont.h"

#include <QStringList>

const QFont& FormFont() {
    static const QFont font = [] {
        QFont f;
        f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                       QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(11);
        return f;
    }();
    return font;
}
