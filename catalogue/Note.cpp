// A verb's note as the lines the course table shows: its title, then one paragraph per field.
#include "catalogue/Note.h"

#include "catalogue/Fields.h"

std::vector<Text> LinesOfNote(const Text& title, const Text& note) {
    std::vector<Text> lines = {title};
    Text rest = note;
    Text field = FirstField(rest);
    // The empty field that ends the walk is shown too, after its own empty line.
    while (!field.empty()) {
        rest = Remainder(rest, field);
        field = FirstField(rest);
        lines.push_back("");
        lines.push_back(field);
    }
    return lines;
}
