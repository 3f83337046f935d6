/*
 * Describes the data tables as data: each has a file, a record count and an ordered list of
 * fields, and each field has an accessor that turns a record number into a FieldRef. Code can thus
 * walk a table without knowing its record type. The list is built on first use and kept until
 * exit, so the span and the pointers handed out stay valid.
 */
#include "state/tables.h"

namespace verusora {
namespace {

// The lambda captures nothing, which lets it convert to the plain function pointer in TableField.
// It does not check r, which must lie in 0..count-1.
#define LINE(table)                                                                                \
    TableField {                                                                                   \
        "", false, [](Tables& t, int r) -> FieldRef { return &t.table[r]; }                        \
    }
#define STR(table, field)                                                                          \
    TableField {                                                                                   \
#field, false, [](Tables & t, int r) -> FieldRef { return &t.table[r].field; }             \
    }
// The flag must agree with the member's type: INT is for int32_t members, STR for strings.
#define INT(table, field)                                                                          \
    TableField {                                                                                   \
#field, true, [](Tables & t, int r) -> FieldRef { return &t.table[r].field; }              \
    }

const std::vector<TableLayout>& layouts() {
    // Each count repeats the vector size in Tables and must not exceed it: 513 means records
    // 0..512.
    static const std::vector<TableLayout> all = {
        {"name_list", "name.dat", 301, {LINE(name_list)}},
        {"enemy_job_names", "e_job.dat", 100, {LINE(enemy_job_names)}},
        {"technique_level_table",
         "magic.dat",
         513,
         {STR(technique_level_table, name), STR(technique_level_table, explanation),
          STR(technique_level_table, power), INT(technique_level_table, mp_cost)}},
        {"technique_names", "magic_n.dat", 99, {LINE(technique_names)}},
        {"spirit_table", "aiko.dat", 301, {STR(spirit_table, name), INT(spirit_table, effect)}},
        {"spirit_effect_texts", "aiko_flug.dat", 100, {LINE(spirit_effect_texts)}},
        {"item_table",
         "item.dat",
         1281,
         {STR(item_table, name), STR(item_table, description), INT(item_table, type),
          INT(item_table, value)}},
        {"figure_table",
         "f.dat",
         100,
         {STR(figure_table, name), INT(figure_table, price), STR(figure_table, description)}},
        {"attribute_names", "zoku.dat", 13, {LINE(attribute_names)}},
        {"quiz_table", "q.wav", 100, {STR(quiz_table, question), STR(quiz_table, answer)}},
        {"opening_text", "open.dat", 256, {LINE(opening_text)}},
        {"ending_text", "end.dat", 256, {LINE(ending_text)}},
    };
    return all;
}

#undef LINE
#undef STR
#undef INT

} // namespace

std::span<const TableLayout> table_layouts() {
    return layouts();
}

// Matches the table's name, not its file: "spirit_table" is found, "aiko.dat" gives nullptr.
const TableLayout* find_table(std::string_view name) {
    for (const TableLayout& s : layouts())
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace verusora
