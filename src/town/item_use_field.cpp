/*
 * Carries out the items that work only in one place, a battle or a dungeon walk. Both functions
 * test the place first and return nullopt after a refusal, which leaves the item unspent.
 * Otherwise they announce the use, pick the effect by the item's value and return its message.
 */
#include "dungeon/leave_dungeon.h"
#include "shell/form/modes.h"
#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/sound.h"
#include "town/item_use_families.h"
#include "town/items.h"

#include <algorithm>
#include <string>

namespace verusora {
namespace {

// Out of place: the message line back to its plain colour for the refusal.
void refuse_here(Game& g, const char* text) {
    g.form.moji_l.set_font_color(message_plain);
    refuse(g, text);
}

// Warps forward, stopping a kilometre short of the boss and never going back.
std::string warp(GameState& s, int32_t km) {
    // Adds in 64 bits so that a large sum cannot overflow before it is cut. At 45 of 50, a warp of
    // 10 aims for 55 and stops at 49.
    int64_t to = std::min<int64_t>(int64_t{s.dungeon_distance} + km, int64_t{s.dungeon_length} - 1);
    // Keeps a hero who already stands at 50 of 50 from being drawn back to 49.
    s.dungeon_distance = std::max(s.dungeon_distance, static_cast<int32_t>(to));
    return "ダンジョンをワープして" + std::to_string(km) + "Km進んだ！";
}

} // namespace

ItemResult use_battle_item(Game& g, const Item& item) {
    if (!in_battle(g.form)) {
        refuse_here(g, "このアイテムは戦闘中のみ使用可能です");
        return std::nullopt;
    }
    show_message(g, item.name + "を使用した。");
    GameState& s = g.state;
    switch (item.value) {
    case 0:
        g.form.binta_kingdom_button.show();
        return std::string("【奥儀ビンタ・キングダム】が使えるようになった！");
    case 1:
        s.hero_status = status_none;
        return std::string("ステータスが初期状態に戻った");
    case 2:
        s.hero_status = status_healing;
        return std::string("【癒し】状態になった！");
    case 3:
        s.hero_status = status_reflection;
        return std::string("魔法の壁を作り出した！");
    default:
        // An empty string still counts as a result, so the item is spent; only nullopt stops the
        // use.
        return std::string();
    }
}

ItemResult use_dungeon_item(Game& g, const Item& item) {
    if (!in_dungeon(g.form)) {
        refuse_here(g, "このアイテムはダンジョン内を移動中のみ使用可能です");
        return std::nullopt;
    }
    show_message(g, item.name + "を使用した。");
    GameState& s = g.state;
    switch (item.value) {
    case 0:
        return warp(s, 10);
    case 1:
        return warp(s, 20);
    case 2:
        return warp(s, 30);
    case 3:
        s.extra_enemy_rate = 1;
        return std::string("Extraエネミー遭遇率が一時的に上昇した！");
    case 4:
        leave_dungeon(g);
        return std::string("ダンジョンを脱出した！");
    default:
        return std::string();
    }
}

} // namespace verusora
