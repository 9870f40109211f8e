// Conversions between the program's UTF-8 texts and Qt's strings; used inside this library only.
#pragma once

#include "text/Text.h"

#include <QString>

inline QString ToQString(const Text& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline Text FromQString(const QString& text) {
    return text.toUtf8().toStdString();
}
