// An ordered list of text lines, the form in which texts reach the information window.
#pragma once

#include "text/Text.h"

#include <vector>

class TStringList {
public:
    void Add(const Text& line) { lines.push_back(line); }
    void Clear() { lines.clear(); }
    int Count() const { return static_cast<int>(lines.size()); }
    const Text& operator[](int index) const { return lines.at(static_cast<std::size_t>(index)); }
    const std::vector<Text>& Lines() const { return lines; }

private:
    std::vector<Text> lines;
};
