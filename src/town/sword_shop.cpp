/*
 * Opens the item panel in its sword mode and exchanges a picked sword for a reward. release_sword
 * runs the whole exchange: it checks the fee, asks, has sword_reward change the game state, and
 * then takes the sword and the fee unless the reward says it is kept.
 */
#include "town/sword_shop.h"

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/refusal.h"
#include "shell/score.h"
#include "shell/sound.h"
#include "shell/technique_table.h"
#include "state/ids.h"
#include "state/numbers.h"
#include "state/spirit_code.h"
#include "town/items.h"

#include <algorithm>

namespace verusora {
namespace {

// A sword of negative value would pay the hero for its release; it is released for free.
int64_t release_fee(const Item& sword) {
    // Multiplied in 64 bits: a value of 30000000 gives 3000000000, which 32 bits could not hold.
    return std::max<int64_t>(0, int64_t{100} * sword.value);
}

// A lucky technique (剣術 to ダンス) is learned, raised a level, or, at its top level, turns
// into wind.
std::string technique_sword(Game& g, int32_t v) {
    GameState& s = g.state;
    int t = lucky_technique(g);
    // The draw is 0 or 1: 1 adds the sword's value to the defence, 0 goes on to the technique.
    if (g.random(2) != 0) {
        add(s.defence, v);
        return "防御力が" + std::to_string(v) + "上がった････";
    }
    // Technique numbers start at 1 and the name table at 0.
    const std::string& name = g.tables.technique_names[t - 1];
    uint8_t& level = s.technique_level(t);
    if (level == 0) {
        level = 1;
        add_score(g, 1000, "");
        return "【技】の１つが解放された！\r【" + name + "】を修得した！";
    }
    // Level 9 still rises to 10; from 10 on the reward is wind instead.
    if (level <= 9) {
        ++level;
        add_score(g, 100, "");
        return "【" + name + "】のLvが1あがった！";
    }
    raise_attribute(s.attr_wind);
    return "<風>が1上がった････";
}

} // namespace

void open_sword_shop(Game& g) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    f.item_use.set_caption("【剣】の解放");
    f.ken_l.set_caption("");
    f.ken_l2.set_caption("解放料金 0円");
    f.moji_l.set_caption(
        "ｿｰﾄﾞﾏｽﾀｰ「さぁ、あんたの持ってるアイテムの中から使いたい【剣】を選びな。選んだら"
        "【剣の解放】ボタンを押せ。」");
    // Shown before fill_item_list, which takes its list mode from the shop panels.
    f.ken_box.show();
    f.item_list.set_item_index(-1);
    f.item_about.set_caption("");
    f.item_mark.show();
    fill_item_list(g);
    f.item_box.show();
    f.shop_box.hide();
}

void leave_sword_shop(Game& g) {
    MainForm& f = g.form;
    play_sound(g, sound::click);
    f.ken_box.hide();
    f.item_box.hide();
    f.shop_box.show();
}

// Applies the reward at once and returns its text. It neither takes the sword nor charges the fee,
// so calling it again would grant the reward again.
SwordReward sword_reward(Game& g, int item) {
    GameState& s = g.state;
    const Item& sword = g.tables.item_table[item];
    int32_t v = sword.value;
    switch (sword.type) {
    case 100:
        return {technique_sword(g, v)};
    case 101:
        return {sword.name + "は音も無く崩れ去った････" + "\r" +
                "ｿｰﾄﾞﾏｽﾀｰ｢ご、ごめん、壊れちゃったみたい････｣"};
    case 102:
        s.spirit_name = "パイプ";
        add(s.spirit_value, 2 * int64_t{s.hero_level});
        s.spirit_effect = spirit_code::strike_up_twice;
        status_refresh(g);
        return {"精霊【パイプ】が出現した。"};
    case 103:
        raise_attribute(s.attr_flower);
        return {"<花>が1上がった････"};
    case 104:
        // Up to 1400000000 the half more still fits: 3 * 1400000000 / 2 is 2100000000, below the
        // 32-bit limit of 2147483647. Above that a flat 10000 is added.
        if (s.spirit_value > 1400000000) {
            add(s.spirit_value, 10000);
            return {"精霊が10000増えた"};
        }
        s.spirit_value = sat32(3 * int64_t{s.spirit_value} / 2);
        return {s.hero_name + "の精霊が１．５倍になった!"};
    case 105: {
        int32_t n = g.random(2000);
        add(s.money, n);
        return {"ｿｰﾄﾞﾏｽﾀｰ｢この剣は貴重品だよ。" + std::to_string(n) + "円で買い取らせもらうね。"};
    }
    case 106:
        show_message(g, "ついに見つけたか！おぬしに【ソードマスター】の称号を授ける！");
        // The message comes each time, the score and the title just the first time.
        if (!s.title_flags[title_slot::sword_master]) {
            add_score(g, 1000, "ExtraCode!");
            s.title_flags[title_slot::sword_master] = 1;
        }
        return {"", true};
    default:
        return {};
    }
}

void release_sword(Game& g, int item) {
    GameState& s = g.state;
    MainForm& f = g.form;
    if (item < 0 || item >= item_count) return;
    int64_t fee = release_fee(g.tables.item_table[item]);
    if (s.money < fee) return refuse_money(g, "ｿｰﾄﾞﾏｽﾀｰ｢お金が足りないよ？」");
    play_sound(g, sound::refused);
    if (!g.platform.confirm("この剣を解放してもらいますか？")) return;
    play_sound(g, sound::item);
    // Set before the reward, because the master's sword shows its message inside sword_reward.
    f.moji_l.set_font_color(message_result);
    SwordReward reward = sword_reward(g, item);
    if (reward.kept) return;
    s.item_owned[item] = 0;
    sub(s.money, fee);
    f.ken_l.set_caption("");
    f.ken_l2.set_caption("解放料金 0円");
    show_message_at_once(g, "＞" + g.tables.item_table[item].name + "\r\r" + reward.text);
    fill_item_list(g);
}

} // namespace verusora
