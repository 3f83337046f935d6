#pragma once
// The actions an enemy draws from its job's row, each carried out for the acting slot. An
// action ends its turn in one of two ways: `pass` hands the turn on at once, `finish` hands it
// on only while the hero still has HP (otherwise the hero dies).

#include "shell/game.h"

#include <span>
#include <string>

namespace verusora {

enum class TurnEnd { pass, finish };

constexpr int enemy_action_count = 47; // codes 0..46

// One action: its code, its name and what carries it out for the acting slot.
struct EnemyAction {
    int code;
    const char* name;
    TurnEnd (*run)(Game& g, int slot);
};

// Draws the action code of an enemy from its job's row; a job outside 0..39 draws nothing and
// attacks with code 0.
int draw_enemy_action(Game& g, const EnemySlot& e);
// The number of values in the row of `job` (0 for the jobs that draw nothing).
int enemy_action_row_size(int job);
// The code that drawn `value` selects in the row of `job`, for an enemy called `name`.
int enemy_action_for(int job, int value, const std::string& name);

// The row of action `code`, or null when no action has that code.
const EnemyAction* find_enemy_action(int code);
// Carries out action `code` for the enemy in `slot` (acting_enemy); a code without a row is a
// fault of the job table and throws std::out_of_range.
TurnEnd run_enemy_action(Game& g, int slot, int code);

// The families' rows, each beside its actions.
std::span<const EnemyAction> attack_actions();    // the でこぴん family
std::span<const EnemyAction> healing_actions();   // healing, reviving and summoning magic
std::span<const EnemyAction> status_actions();    // status magic
std::span<const EnemyAction> damage_actions();    // direct damage to the hero
std::span<const EnemyAction> drain_actions();     // drains and weakening
std::span<const EnemyAction> set_piece_actions(); // the set pieces of particular jobs
std::span<const EnemyAction> friend_actions();    // the friend of two classes

// The cost of an action: casting flash over the caster, then "Mpが足らなかった" and false when
// its MP is short, else the MP is paid and true.
bool pay_enemy_mp(Game& g, int slot, int32_t cost);
// The usual start of an action with a cost: its announcement, then the MP rule.
bool cast(Game& g, int slot, const char* announcement, int32_t cost);
// 禁呪＞ブラッディー's drain: what the hero loses of `wanted` MP, leaving it at least 1.
int32_t bloody_drain_amount(int32_t wanted, int32_t hero_mp);
// Hurting the hero directly: no dungeon bonus, no spirit change, no lower bound.
void hurt_hero(Game& g, int32_t d);

// Writes a summoned being into the slot (its attribute and stealable stay), loads its picture
// from cg/ into the slot's image and lets it rise into its quarter.
struct Summoned {
    std::string name, spirit_name;
    int32_t level, spirit_value, job, max_mp, max_hp;
    std::string picture; // file in cg/
};
void summon_into(Game& g, int slot, const Summoned& being);
// The slot's picture grows from a strip in the lower middle of its quarter to the whole.
void rise_animation(Game& g, int slot);

// message_delay_ms replaced for the life of the object, as some rapid-fire actions do.
class MessagePace {
  public:
    MessagePace(Game& g, int32_t ms) : g_(g), saved_(g.state.message_delay_ms) {
        g.state.message_delay_ms = ms;
    }
    ~MessagePace() { g_.state.message_delay_ms = saved_; }
    MessagePace(const MessagePace&) = delete;
    MessagePace& operator=(const MessagePace&) = delete;

  private:
    Game& g_;
    int32_t saved_;
};

} // namespace verusora
