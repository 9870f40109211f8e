// A verb record: the seven fields of one catalogue verb, and the table the quiz asks from.
#pragma once

#include "text/Text.h"

#include <array>
#include <cstddef>

/// French meaning, infinitive, preterite 1, preterite 2, past participle 1, past participle 2,
/// level; an empty form means the verb has no such form.
using VerbRecord = std::array<Text, 7>;

namespace verb {
inline constexpr std::size_t FieldCount = 7;
inline constexpr std::size_t Meaning = 0;
inline constexpr std::size_t Infinitive = 1;
inline constexpr std::size_t FirstForm = 1;
inline constexpr std::size_t LastForm = 5;
inline constexpr std::size_t Level = 6;
/// Slot 0 is never filled; slots 1 to the verb count hold the loaded verbs in catalogue order.
inline constexpr std::size_t TableSlots = 210;
}  // namespace verb

using VerbTableArray = std::array<VerbRecord, verb::TableSlots>;
