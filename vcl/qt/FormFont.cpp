// The font the program's windows are drawn with; used inside this library only.
#include "vcl/qt/FormFont.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace qtbackend {

const QFont& FormFont() {
    static const QFont font = [] {
        const QStringList wanted = {QStringLiteral("MS Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("DejaVu Sans")};
        QFont f;
        // Given the list, Qt would try each family in turn for every size and weight derived from
        // this font, and look for substitutes of each missing one: choosing once spares start-up
        // those look-ups.
        const QStringList installed = QFontDatabase::families();
        const auto first = std::find_if(wanted.begin(), wanted.end(), [&](const QString& family) {
            return installed.contains(family, Qt::CaseInsensitive);
        });
        f.setFamilies(first != wanted.end() ? QStringList{*first} : wanted);
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(11);
        return f;
    }();
    return font;
}

}  // namespace qtbackend
