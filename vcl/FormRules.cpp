// The rules of a form's keys and place, alike on every backend and needing no display.
#include "vcl/FormRules.h"

#include <algorithm>

namespace formrules {

bool IsTabStop(const TabStopLook& look) {
    return look.usable && (look.marked || look.radioButton);
}

std::optional<std::size_t> NextTabStop(std::size_t count, std::optional<std::size_t> from,
                                       bool forward,
                                       const std::function<bool(std::size_t)>& stops) {
    // Counted in a signed type, so that "before the first" is -1 and backward wraps.
    const auto places = static_cast<long long>(count);
    const long long origin =
        from.has_value() ? static_cast<long long>(*from) : (forward ? -1 : places);
    for (long long step = 1; step <= places; ++step) {
        const long long index = ((origin + (forward ? step : -step)) % places + places) % places;
        if (stops(static_cast<std::size_t>(index))) {
            return static_cast<std::size_t>(index);
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> FirstTabStop(std::size_t count,
                                        const std::function<bool(std::size_t)>& stops) {
    return NextTabStop(count, std::nullopt, true, stops);
}

ScreenPoint CentredOrigin(const ScreenArea& available, int width, int height) {
    return {available.left + std::max(0, (available.width - width) / 2),
            available.top + std::max(0, (available.height - height) / 2)};
}

}  // namespace formrules
