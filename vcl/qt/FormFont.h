// The font the program's windows are drawn with; used inside this library only.
#pragma once

#include <QFont>

namespace qtbackend {

/// "MS Sans Serif", 11 pixels, as the closest sans serif installed (metric-compatible first).
const QFont& FormFont();

}  // namespace qtbackend
