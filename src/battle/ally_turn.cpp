/*
 * Plays what happens before the player may choose a command. open_hero_turn asks hero_status_phase
 * first: a lost turn ends there, a sealed one goes straight to a menu with one button, and a free
 * one passes through ally_phase and repair_enemy_hp before both buttons appear. ally_phase hands
 * over to figure_acts or pet_acts, at most one of them per turn. Their effects change the
 * GameState directly and call status_refresh before the message that tells them; the pet's blows
 * find their enemy through target_slot.
 */
#include "battle/ally_turn.h"

#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "battle/hero_status.h"
#include "battle/turns.h"
#include "progress/status_refresh.h"
#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <algorithm>
#include <string>

namespace verusora {
namespace {

using std::to_string;

// Callers wrap their title in std::string before adding this, since two character pointers cannot
// be added.
constexpr const char* arrows = "\r↓\r↓";

// Slots below 1 HP are skipped, which also keeps status_dead on a fallen enemy: repair_enemy_hp
// needs that mark to leave it alone.
void living_enemies_get(Game& g, int32_t status) {
    for (int k = 1; k <= 4; ++k)
        if (g.state.slot(k).hp >= 1) g.state.slot(k).status = status;
    status_refresh(g);
}

// A blow of d on slot `target` that leaves it at 1 HP at least.
void ally_blow(Game& g, int target, int64_t d) {
    EnemySlot& t = g.state.slot(target);
    // Trims d itself, not just the HP, so the message tells the damage really dealt: 50 against 30
    // HP becomes 29, and an enemy at 1 HP takes 0.
    if (t.hp - d < 1) d = int64_t{t.hp} - 1;
    hit_flash(g, target);
    t.hp = sat32(t.hp - d);
    status_refresh(g);
    show_message(g, to_string(sat32(d)) + "ダメージ与えた");
}

// Strength 8 at power 50 asks for 400, which ally_blow may trim. Callers must set target_slot
// first.
void pet_blow(Game& g, int64_t power) {
    ally_blow(g, g.state.target_slot, int64_t{g.state.pet_strength} * power);
}

// The pet's picture rises from below the enemy picture, pauses, and leaves at the top.
void pet_rises(Game& g) {
    slide_through(g, g.form.jau_cg.picture, 30, 170, 140);
    *g.form.cg_bak.edit_picture() = g.form.cg.picture;
}

// Two draws in three cost a point of life. The check below runs whatever the draw, so a pet
// already at 0 dies even when the draw spares it.
void pet_tires(Game& g) {
    GameState& s = g.state;
    if (g.random(3) != 0) s.pet_life -= 1;
    if (s.pet_life > 0) return;
    show_message(g, s.pet_name + "「ヂャウ、ヂャウ・・・・バタ」");
    g.platform.sleep(200);
    show_message(g, "↓\r↓\r↓\r" + s.pet_name + "ちゃんは息絶えてしまった・・・・");
    g.platform.sleep(300);
    // Tested before the keepsake is marked as owned below; the other way round this message would
    // never show.
    if (s.item_owned[319] != 1) show_message(g, "「ヂャウの形見」を入手した");
    g.platform.sleep(300);
    s.item_owned[319] = 1;
    s.item_owned[item_id::pet] = 0;
}

} // namespace

int32_t pet_care_amount(const GameState& s) {
    return sat32(int64_t{s.pet_strength} * 10);
}

void figure_acts(Game& g, int f) {
    GameState& s = g.state;
    const std::string& item = g.tables.item_table[34 + f].name;
    title_scroll(g, item);
    show_message(g, "ﾌｨｷﾞｭｱ【" + item + "】の攻撃");
    std::string done;
    switch (f) {
    case 1:
        show_message(g, std::string("【スターソード】") + arrows);
        for (int k = 1; k <= 4; ++k) {
            if (s.slot(k).hp < 1) continue;
            s.target_slot = k;
            ally_blow(g, k, 2 * int64_t{s.hero_level});
        }
        // Each blow has shown its own message, so the shared closing message is skipped.
        return;
    case 2:
        living_enemies_get(g, status_poison);
        done = "【毒攻撃】\r↓\r↓\r敵全員を毒におかさせた！";
        break;
    case 3:
        living_enemies_get(g, status_sleep);
        done = "【眠りのキッス】\r↓\r↓\r敵全員を眠らせた！";
        break;
    case 4:
        living_enemies_get(g, status_stone);
        done = "【悪魔のベーゼ】\r↓\r↓\r敵全員を石化させた！";
        break;
    case 5:
        s.hero_status = status_healing;
        status_refresh(g);
        done = "【優しさの傷跡】\r↓\r↓\r" + s.hero_name + "を癒し状態にした";
        break;
    case 6:
        s.hero_hp = s.hero_max_hp;
        s.hero_status = status_none;
        status_refresh(g);
        done = "【神様の御水】\r↓\r↓\r" + s.hero_name + "のHpを完全回復させた";
        break;
    case 7:
        s.hero_mp = s.hero_max_mp;
        status_refresh(g);
        done = "【沸き上がる力】\r↓\r↓\r" + s.hero_name + "のMpを完全回復させた";
        break;
    case 8: {
        int32_t up = sat32(3 * int64_t{s.hero_level});
        add(s.spirit_value, up);
        status_refresh(g);
        done = "【精霊への呼びかけ】\r↓\r↓\r" + s.hero_name + "の精霊を" + to_string(up) +
               "上昇させた";
        break;
    }
    case 9:
        for (int k = 1; k <= 4; ++k) {
            EnemySlot& e = s.slot(k);
            // Leaves half, rounded up, plus one: 10 becomes 6, 11 becomes 7 and 1 becomes 2, so
            // this cannot fell an enemy.
            if (e.hp >= 1) e.hp -= e.hp / 2 - 1;
        }
        status_refresh(g);
        done = "【ｍ刻印】\r↓\r↓\r敵全員のHpを1/2にした！";
        break;
    default: { // 10
        s.target_slot = random_living_enemy(g);
        EnemySlot& t = s.slot(s.target_slot);
        // Exchanges current HP only; neither side's value is checked against a maximum.
        std::swap(t.hp, s.hero_hp);
        status_refresh(g);
        done = "【イタズラ】\r↓\r↓\r" + t.name + "と" + s.hero_name + "のHpを入れ替えてしまった！";
        break;
    }
    }
    show_message(g, done);
    g.platform.sleep(250);
}

void pet_acts(Game& g) {
    GameState& s = g.state;
    pet_rises(g);
    show_message(g, "ﾊﾟｰﾄﾅｰ【" + s.pet_name + "】ちゃんの攻撃");
    s.target_slot = random_living_enemy(g);
    // Wisdom sets how many actions are in the draw: 1 gives only the kick, 5 reaches the healing,
    // and 10 opens the last one. Healing holds two numbers, so from wisdom 5 on it comes up twice
    // as often as any other single action.
    switch (g.random(s.pet_wisdom)) {
    case 0:
        show_message(g, std::string("【きっく】") + arrows);
        pet_blow(g, 50);
        break;
    case 1:
        status_refresh(g);
        show_message(g, "【遊んでる】\r↓\r↓\r何も起きなかった");
        break;
    case 2:
        show_message(g, std::string("【ヂャウビーム】") + arrows);
        pet_blow(g, 100);
        break;
    case 3:
    case 4: {
        int32_t n = pet_care_amount(s);
        add(s.hero_hp, n);
        s.hero_status = status_none;
        status_refresh(g);
        show_message(g,
                     "【なでなで】\r↓\r↓\r" + s.hero_name + "のHpを" + to_string(n) + "回復させた");
        g.platform.sleep(200);
        break;
    }
    case 5:
        show_message(g, std::string("【ヂャウ魔砲】") + arrows);
        pet_blow(g, 150);
        break;
    case 6: {
        EnemySlot& t = s.slot(s.target_slot);
        t.status = status_sleep;
        status_refresh(g);
        show_message(g, "【ちゅっ】\r↓\r↓\r" + t.name + "を眠らせた！");
        g.platform.sleep(100);
        break;
    }
    case 7: {
        int32_t n = pet_care_amount(s);
        add(s.hero_mp, n);
        status_refresh(g);
        show_message(g, "【首をかしげる】\r↓\r↓\r" + s.hero_name + "のMp" + to_string(n) +
                            "回復させた");
        g.platform.sleep(200);
        break;
    }
    case 8:
        show_message(g, std::string("【ヂャウ閃光】") + arrows);
        pet_blow(g, 200);
        break;
    default: // 9
        show_message(g, std::string("【獣の魂】") + arrows);
        for (int k = 1; k <= 4; ++k) {
            if (s.slot(k).hp < 1) continue;
            // pet_blow takes no slot, so the loop moves target_slot along; it stays on the last
            // living enemy.
            s.target_slot = k;
            pet_blow(g, 150);
        }
        break;
    }
    // Every action tires the pet, playing included.
    pet_tires(g);
}

void ally_phase(Game& g) {
    GameState& s = g.state;
    // Luck shortens the odds from one in 50 down to one in 15 at best: luck 20 gives one in 30,
    // luck 40 stops at 15.
    if (g.random(std::max(15, sum32(50, -int64_t{s.luck}))) == 0) {
        auto owned = [&](int f) { return s.item_owned[34 + f] == 1; };
        int f = g.random(10) + 1;
        // Up to ten redraws look for an owned figure, so owning more of them makes a hit likelier.
        // If the last draw is not owned either, nobody acts.
        for (int redraw = 0; redraw < 10 && !owned(f); ++redraw) f = g.random(10) + 1;
        if (owned(f) && g.tables.item_table[34 + f].type == item_type::figure) figure_acts(g, f);
        // A won figure draw ends the phase even when no figure acted; the pet gets no chance that
        // turn.
        return;
    }
    if (has_pet(s) && g.random(sum32(50, -int64_t{s.pet_friendship})) == 0) pet_acts(g);
}

void repair_enemy_hp(GameState& s) {
    for (int k = 1; k <= 4; ++k) {
        EnemySlot& e = s.slot(k);
        // An HP of exactly 0 stays as it is, and so does a dead enemy's.
        if (e.status != status_dead && e.hp < 0) e.hp = 1;
    }
}

void open_command_menu(Game& g, bool attack, bool magic) {
    {
        // The pause is set to zero for this one message so that the menu follows at once, then put
        // back for the messages after it.
        int32_t delay = g.state.message_delay_ms;
        g.state.message_delay_ms = 0;
        show_message(g, g.state.hero_name + "の攻撃");
        g.state.message_delay_ms = delay;
    }
    g.form.attack_menu_button.set_visible(attack);
    g.form.magic_menu_button.set_visible(magic);
    g.form.battle_box.show();
}

void open_hero_turn(Game& g) {
    MainForm& f = g.form;
    f.mark2.move_to(-100, -100);
    f.mark.move_to(-100, -100);
    f.mark.set_caption("▼");
    for (int k = 1; k <= 4; ++k) f.enemy_panel(k).set_transparent(true);
    // Only HeroPhase::act goes on below the switch: with a lost turn or a sealed command, neither
    // the allies nor the HP repair run.
    switch (hero_status_phase(g)) {
    case HeroPhase::lost:
        return;
    case HeroPhase::attack_sealed:
        open_command_menu(g, false, true);
        return;
    case HeroPhase::magic_sealed:
        open_command_menu(g, true, false);
        return;
    case HeroPhase::act:
        break;
    }
    ally_phase(g);
    // Comes after the allies, so an enemy that a figure's HP swap left below zero is mended before
    // the player chooses.
    repair_enemy_hp(g.state);
    open_command_menu(g, true, true);
}

} // namespace verusora
