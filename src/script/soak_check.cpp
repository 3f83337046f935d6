/*
 * Checks that the state can go through a save and a load and come back unchanged. A range scan
 * runs first so that a bad value is reported by field name. Then the state is written to bytes,
 * read into a second state and written again. The first stage that fails gives the message.
 */
#include "script/soak_check.h"

#include "state/file_error.h"
#include "state/save_file.h"
#include "state/save_ranges.h"
#include "state/state_fields.h"

namespace verusora::script {
namespace {

// The saved field on the given line (1-based) of the record.
std::string field_on_line(int line) {
    int at = 1;
    for (const StateField& f : saved_fields()) {
        if (line < at + f.count)
            return f.count == 1 ? std::string(f.name)
                                : std::string(f.name) + "[" + std::to_string(line - at) + "]";
        at += f.count;
    }
    return "past the record";
}

int first_different_line(const std::string& a, const std::string& b) {
    int line = 1;
    // Stops at the end of the shorter text too, so a record cut short is reported at the line
    // where it ends.
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i)
        if (a[i] == '\n') ++line;
    return line;
}

int64_t number_at(FieldRef f) {
    if (auto* i = std::get_if<int32_t*>(&f)) return **i;
    // Widened to a number here, so a byte of 65 prints as 65 and not as a letter.
    if (auto* b = std::get_if<uint8_t*>(&f)) return **b;
    return 0;
}

} // namespace

std::string saved_record_problem(GameState& s) {
    // The save's own table of ranges names the field; the loader below is the final word.
    FieldPlace bad = first_out_of_range(s);
    if (bad.field) {
        FieldRef value = bad.field->at(s, bad.index);
        std::optional<ValueRange> range = saved_range(*bad.field, bad.index, value);
        std::string name(bad.field->name);
        if (bad.field->count > 1) name += "[" + std::to_string(bad.index) + "]";
        return name + " = " + std::to_string(number_at(value)) + " outside " +
               (range ? std::to_string(range->lo) + ".." + std::to_string(range->hi)
                      : std::string("its range"));
    }
    const std::string bytes = save_record_bytes(s);
    GameState back;
    try {
        TextReader in(bytes, "10.wav");
        read_save_record(back, in);
    } catch (const file_error& e) {
        return std::string("the save loader refuses the record: ") + e.what();
    }
    const std::string again = save_record_bytes(back);
    if (again == bytes) return {};
    int line = first_different_line(bytes, again);
    return "line " + std::to_string(line) + " (" + field_on_line(line) + ") reads back differently";
}

} // namespace verusora::script
