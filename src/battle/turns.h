#pragma once
// The command side of a battle and its turn cycle. A whole cycle runs inside the click that
// started it: hero_action -> victory step -> next_turn -> enemy_turn(slot) -> next_turn ...
// -> open_hero_turn, which ends by showing battle_box for the next choice.

#include "shell/game.h"
#include "shell/technique_table.h"

namespace verusora {

// One use of selected_technique by the hero: practice, MP, spirit decay, refresh, the spirit's
// per-use effect, the announcement, the technique, then the victory step.
void hero_action(Game& g);
// Lets the next living enemy act (acting_enemy walks 1..4), then opens the hero's turn.
void next_turn(Game& g);

// Defined by the enemy turn: the enemy in `slot` acts, then calls next_turn (or ends the
// battle when the hero dies).
void enemy_turn(Game& g, int slot);
// Defined by the ally turn: the hero's status phase, an ally's chance, then the command menu
// (battle_box) or, when the hero loses the turn, next_turn.
void open_hero_turn(Game& g);

// Handlers of battle_box and the menus.
void attack_menu_click(Game& g);  // attack_menu_button こうげき
void magic_menu_click(Game& g);   // magic_menu_button まほう
void special_menu_click(Game& g); // special_menu_button とくしゅ
void technique_click(Game& g);    // any w<t>: the MP check, then the target choice or the action
void show_target_choice(Game& g);
void target_mouse_move(Game& g, int slot); // e1..e4
void target_click(Game& g, int slot);
void cancel_target_click(Game& g); // cancel_target_button

} // namespace verusora
