/*
 * Turns a script's words for a piece of game state into a FieldTarget, whose function yields a
 * typed pointer into a Game, and stores, compares and prints values through such pointers.
 * parse_field splits off the subscript and looks the base name up among the state fields first,
 * then the tables. Unknown names and bad indexes throw syntax_error while parsing. parse_value
 * resolves the target to learn its type, so store and holds need a value parsed for the same kind
 * of field.
 */
#include "script/fields.h"

#include "script/output.h"
#include "state/state_fields.h"
#include "state/tables.h"

#include <limits>

namespace verusora::script {
namespace {

struct Subscript {
    std::string base;
    bool indexed = false;
    int64_t index = 0;
    std::string member; // after `].`
};

// `item_table[3].name` gives base item_table, index 3 and member name; `money` gives a base alone.
// After the bracket only a dot with a name may follow, so `a[3]x` and `a[3].` are refused.
Subscript split_subscript(const std::string& word) {
    Subscript s;
    std::size_t open = word.find('[');
    if (open == std::string::npos) {
        s.base = word;
        return s;
    }
    std::size_t close = word.find(']', open);
    if (close == std::string::npos) throw syntax_error("missing ] in " + word);
    s.base = word.substr(0, open);
    s.indexed = true;
    s.index = parse_integer(word.substr(open + 1, close - open - 1), ("index of " + s.base).c_str(),
                            0, std::numeric_limits<int32_t>::max());
    std::string rest = word.substr(close + 1);
    if (!rest.empty()) {
        if (rest[0] != '.' || rest.size() == 1) throw syntax_error("cannot read " + word);
        s.member = rest.substr(1);
    }
    return s;
}

// A word without a subscript has index 0 and passes here, so the callers test `indexed`
// themselves.
void check_index(const Subscript& s, int count, const std::string& word) {
    if (s.index >= count)
        throw syntax_error(word + ": index outside 0.." + std::to_string(count - 1));
}

FieldTarget state_field(const StateField& f, const Subscript& s, const std::string& word) {
    if (!s.member.empty()) throw syntax_error(word + ": " + s.base + " has no fields");
    if (f.count > 1 && !s.indexed) throw syntax_error(word + " needs an index");
    if (f.count == 1 && s.indexed) throw syntax_error(word + ": " + s.base + " is not an array");
    check_index(s, f.count, word);
    // The function outlives this call: it keeps the accessor and index by value, because s is a
    // local of parse_field.
    auto at = f.at;
    int i = static_cast<int>(s.index);
    return {word, [at, i](Game& g) { return at(g.state, i); }};
}

FieldTarget table_field(const TableLayout& t, const Subscript& s, const std::string& word) {
    if (!s.indexed) throw syntax_error(word + " needs a record index");
    check_index(s, t.count, word);
    const TableField* field = nullptr;
    for (const TableField& f : t.fields)
        if (f.name == s.member) field = &f;
    // A record index without a member also lands here, and the error then lists the table's
    // fields.
    if (!field) {
        std::string known;
        for (const TableField& f : t.fields) known += " ." + std::string(f.name);
        throw syntax_error(
            word + ": " + s.base +
            (s.member.empty() ? " records have the fields" + known : " has no field ." + s.member));
    }
    auto at = field->at;
    int i = static_cast<int>(s.index);
    // The returned field may be written through: what is built from the tables is rebuilt.
    return {word, [at, i](Game& g) {
                // Counted at each resolution, since a later read cannot be told from a write here.
                // Even parse_value, which only wants the type, advances it.
                ++g.tables.generation;
                return at(g.tables, i);
            }};
}

} // namespace

FieldTarget parse_field(Args& args) {
    std::string word = args.word("field");
    if (word == "slot") {
        int k = static_cast<int>(args.integer("slot number", 1, 4));
        std::string name = args.word("slot field");
        const SlotField* f = find_slot_field(name);
        if (!f) throw syntax_error("no enemy slot field named " + name);
        auto at = f->at;
        return {"slot " + std::to_string(k) + " " + name,
                [at, k](Game& game) { return at(game.state.slot(k)); }};
    }
    Subscript s = split_subscript(word);
    if (const StateField* f = find_state_field(s.base)) return state_field(*f, s, word);
    if (const TableLayout* t = find_table(s.base)) return table_field(*t, s, word);
    throw syntax_error("no state field or table named " + s.base);
}

// The ranges match the field's width, so the narrowing casts in store lose nothing for a value
// parsed here.
FieldValue parse_value(Args& args, Game& g, const FieldTarget& field) {
    FieldRef ref = field.at(g);
    if (std::holds_alternative<std::string*>(ref)) return args.text("value");
    if (std::holds_alternative<uint8_t*>(ref)) return args.integer("value", 0, 255);
    return args.integer("value", std::numeric_limits<int32_t>::min(),
                        std::numeric_limits<int32_t>::max());
}

// A value of the wrong kind, such as text for a number field, makes std::get throw
// std::bad_variant_access.
void store(FieldRef f, const FieldValue& v) {
    if (auto s = std::get_if<std::string*>(&f))
        **s = std::get<std::string>(v);
    else if (auto i = std::get_if<int32_t*>(&f))
        **i = static_cast<int32_t>(std::get<int64_t>(v));
    else
        **std::get_if<uint8_t*>(&f) = static_cast<uint8_t>(std::get<int64_t>(v));
}

// Numbers are compared as int64_t, without narrowing: 256 does not match a byte holding 0.
bool holds(FieldRef f, const FieldValue& v) {
    if (auto s = std::get_if<std::string*>(&f)) return **s == std::get<std::string>(v);
    if (auto i = std::get_if<int32_t*>(&f)) return **i == std::get<int64_t>(v);
    return **std::get_if<uint8_t*>(&f) == std::get<int64_t>(v);
}

std::string show(FieldRef f) {
    if (auto s = std::get_if<std::string*>(&f)) return quote_text(**s);
    if (auto i = std::get_if<int32_t*>(&f)) return std::to_string(**i);
    return std::to_string(**std::get_if<uint8_t*>(&f));
}

std::string show(const FieldValue& v) {
    if (auto s = std::get_if<std::string>(&v)) return quote_text(*s);
    return std::to_string(std::get<int64_t>(v));
}

} // namespace verusora::script
