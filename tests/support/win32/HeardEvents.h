// What a screen reader hears on Win32: the WinEvents the program raises, heard out of context as a
// reader hears them, each with the object it names. Qt tells its events to a bridge only while a
// screen reader runs, which the offscreen platform has not: on Linux, Orca's walk hears them.
#pragma once

#include "tests/support/AccessibleReader.h"

#include <memory>
#include <ostream>
#include <vector>

namespace reader {

enum class Event { Focus, NameChange, DescriptionChange, ValueChange, Alert };
/// An event a screen reader is told of, with the object it names, read as the reader hears it.
struct Heard {
    Event event = Event::Focus;
    Reading object;

    bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& heard, std::ostream* os);

/// While it lives, hears what assistive technology is told of the program's windows, in order.
class Listener {
public:
    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// What was heard so far, once the waiting events are handled (a reader out of the program
    /// hears of them as the program's loop goes round).
    std::vector<Heard> HeardSoFar();

    struct Ear;

private:
    std::unique_ptr<Ear> ear;
};

}  // namespace reader
