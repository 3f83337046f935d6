#pragma once
// The twelve data tables read from dat/, with their record layouts.

#include "state/field_ref.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace verusora {

struct TechniqueLevel {
    std::string name;
    std::string explanation; // "0" means none
    std::string power;       // the attributes the power rests on
    int32_t mp_cost = 0;
};

struct Spirit {
    std::string name;
    int32_t effect = 0;
};

struct Item {
    std::string name; // empty: the item does not exist
    std::string description;
    int32_t type = 0;
    int32_t value = 0;
};

struct Figure {
    std::string name;
    int32_t price = 0;
    std::string description;
};

struct Quiz {
    std::string question;
    std::string answer;
};

struct Tables {
    std::vector<std::string> name_list = std::vector<std::string>(301);
    std::vector<std::string> enemy_job_names = std::vector<std::string>(100);
    std::vector<TechniqueLevel> technique_level_table = std::vector<TechniqueLevel>(513);
    std::vector<std::string> technique_names = std::vector<std::string>(99);
    std::vector<Spirit> spirit_table = std::vector<Spirit>(301);
    std::vector<std::string> spirit_effect_texts = std::vector<std::string>(100);
    std::vector<Item> item_table = std::vector<Item>(1281);
    std::vector<Figure> figure_table = std::vector<Figure>(100);
    std::vector<std::string> attribute_names = std::vector<std::string>(13);
    std::vector<Quiz> quiz_table = std::vector<Quiz>(100);
    std::vector<std::string> opening_text = std::vector<std::string>(256);
    std::vector<std::string> ending_text = std::vector<std::string>(256);
    uint64_t generation = 0; // bumped by every load or write, for what is built from them
};

// One field of a record; `name` is empty for the one-field tables.
struct TableField {
    std::string_view name;
    bool is_int;
    FieldRef (*at)(Tables&, int record);
};

// A table as the loader reads it: its file in dat/, its record count and layout.
struct TableLayout {
    std::string_view name;
    std::string_view file;
    int count;
    std::vector<TableField> fields;
};

// The tables in loading order.
std::span<const TableLayout> table_layouts();
const TableLayout* find_table(std::string_view name);

} // namespace verusora
