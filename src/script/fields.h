#pragma once
// State fields, enemy slot fields and data-table records by the names a script writes:
// `money`, `technique_table[4]`, `slot 1 hp`, `name_list[0]`, `item_table[3].name`.

#include "script/args.h"
#include "shell/game.h"
#include "state/field_ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <variant>

namespace verusora::script {

struct FieldTarget {
    std::string label; // as the script wrote it
    std::function<FieldRef(Game&)> at;
};

// A value as a script writes it: text for string fields, a number for the others.
using FieldValue = std::variant<std::string, int64_t>;

// Takes the field from the arguments (one word, or three for `slot K FIELD`).
FieldTarget parse_field(Args& args);
// Takes a value of the field's type from the arguments.
FieldValue parse_value(Args& args, Game& g, const FieldTarget& field);

void store(FieldRef f, const FieldValue& v);
bool holds(FieldRef f, const FieldValue& v);
// The field's value as a script would write it.
std::string show(FieldRef f);
std::string show(const FieldValue& v);

} // namespace verusora::script
