#include "shell/form/roles.h"

#include <string>
#include <string_view>

namespace verusora {
namespace {

struct Assigned {
    const char* name;
    Role role;
};

// The way back out of each panel, the name's and the quiz's OK, and the frequent commands.
constexpr Assigned assigned[] = {
    {"Button15", Role::way_back}, // ＞出る: the shop list
    {"Button20", Role::way_back}, // 出る: the inn
    {"Button31", Role::way_back}, // 出る: the tool shop
    {"Button30", Role::way_back}, // 出る: the card shop
    {"Button18", Role::way_back}, // 出る: the sword shop
    {"Button85", Role::way_back}, // 出る: the spirit shop
    {"Button45", Role::way_back}, // 出る: the quiz shop
    {"Button7", Role::way_back},  // 出る: the class change
    {"s_out", Role::way_back},    // 出る: the star shop
    {"Button41", Role::way_back}, // 出る: the toy shop
    {"Button24", Role::way_back}, // 出る: the home
    {"Button17", Role::way_back}, // Cancel: the item list
    {"Button8", Role::way_back},  // Cancel: the target choice
    {"BitBtn2", Role::way_back},  // とじる: the help panel
    {"BitBtn6", Role::way_back},  // 閉じる: the pet panel
    {"Button48", Role::way_back}, // 戻る: the ranking page
    {"Button62", Role::way_back}, // ＞戻る: the special dungeons
    {"Button63", Role::confirm},  // OK: the hero's name
    {"Button46", Role::confirm},  // →ＯＫ: the quiz's answer
    {"Button27", Role::advance},  // すすむ
    {"Button16", Role::retreat},  // さがる
    {"w1_b", Role::attack_menu},  // こうげき
    {"w2_b", Role::magic_menu},   // まほう
    {"w3_b", Role::special_menu}, // とくしゅ
};

void assign(Window& form, const std::string& name, Role role) {
    if (Control* c = form.find(name)) c->role = role;
}

void assign_buttons_of(Window& form, std::string_view panel_name, Role role) {
    const Control* panel = form.find(panel_name);
    if (!panel) return;
    for (Control* c : form.controls)
        if (c->parent == panel && c->kind == Kind::button) c->role = role;
}

} // namespace

void assign_roles(Window& form) {
    // Every button of the three technique menus is a technique's; the targets are the four
    // enemy slots.
    for (const char* menu : {"w_box", "m_box", "t_box"})
        assign_buttons_of(form, menu, Role::technique);
    for (int k = 1; k <= 4; ++k) assign(form, "e" + std::to_string(k), Role::target);
    for (const Assigned& a : assigned) assign(form, a.name, a.role);
}

} // namespace verusora
