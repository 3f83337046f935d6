// ダンス: the dance stirs up one of fifteen events, for good or ill, for the hero or the enemies.

#include "battle/magic.h"

#include "battle/battle_effects.h"
#include "battle/damage.h"
#include "progress/status_refresh.h"
#include "shell/drawing.h"
#include "shell/message.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <string>
#include <utility>

namespace verusora {
namespace {

using std::to_string;

// Visits the slots in order and tests the HP on arrival, so the callback sees only enemies with at
// least 1 HP. It gets the slot number as well as the enemy, though the events here use only the
// enemy.
template <class F> void each_living(Game& g, F f) {
    for (int k = 1; k <= 4; ++k)
        if (g.state.slot(k).hp >= 1) f(k, g.state.slot(k));
}

// The flower picture slides up through the enemy picture, pauses, and leaves at the top.
void flower_slide(Game& g) {
    Picture flower;
    // Without the picture the slide is skipped silently, and the event that called it still takes
    // effect.
    if (!load_bitmap(g.cg_path("hana7.bmp"), flower)) return;
    slide_through(g, flower, -50, 250, 300);
}

void mp_quartered(Game& g) {
    // Rounds down: 30 MP leaves 7, and 3 or less leaves none.
    g.state.hero_mp /= 4;
    status_refresh(g);
}

} // namespace

void clown_revival(Game& g) {
    GameState& s = g.state;
    show_message(g, "道化師が現れた・・・・");
    for (int k = 1; k <= 4; ++k) {
        EnemySlot& e = s.slot(k);
        // Slots with a living enemy are passed over, as are those without a name, which hold
        // nobody to bring back.
        if (e.hp > 0 || e.name.empty()) continue;
        add(e.hp, e.hp / 5 + 1);
        e.status = status_none;
        const Picture& src = g.form.slot_picture(k).picture;
        Rect q = slot_quarter(k);
        for (int j = 0; j <= 25; ++j) {
            // The margin shrinks from 50 to 0 over 26 frames, so the picture grows from the middle
            // of its quarter to fill it. At j = 10 it is drawn 30 in from each edge.
            int inset = 50 - 2 * j;
            stretch_copy(src, {0, 0, src.width, src.height}, *g.form.cg.edit_picture(),
                         {q.left + inset, q.top + inset, q.right - inset, q.bottom - inset});
            g.platform.repaint();
            g.platform.sleep(1);
        }
        status_refresh(g);
        show_message(g, e.name + "が生き返った");
        g.platform.sleep(100);
    }
}

// Separate from the draw in dance, so that a chosen event can be run directly. Events aimed at one
// enemy pick their own and leave it in target_slot.
void dance_event(Game& g, int event) {
    GameState& s = g.state;
    const std::string& hero = s.hero_name;
    switch (event) {
    case 0:
        add(s.hero_exp, 30);
        show_message(g, hero + "の経験値が30上昇した");
        g.platform.sleep(300);
        break;
    case 1:
        // The flowers answer only from an attribute of 238 upwards. Below that the dance is spent
        // for nothing.
        if (s.attr_flower <= 237) {
            show_message(g, "なにも起こらなかった････");
            break;
        }
        show_message(g, "【てぶくろ草】の攻撃！！");
        flower_slide(g);
        each_living(g, [&](int, EnemySlot& e) {
            e.status = status_confusion;
            status_refresh(g);
        });
        show_message(g, "＞花吹雪\r↓\r↓\r↓\r↓");
        show_message(g, "↓\r↓\r敵全員を混乱させた！");
        g.platform.sleep(250);
        break;
    case 2: {
        // A setback for the hero: the chosen enemy gains 100 spirit and its spirit gets a new
        // name.
        s.target_slot = random_living_enemy(g);
        EnemySlot& t = s.slot(s.target_slot);
        show_message(g, "精霊達が" + t.name + "に味方した");
        g.platform.sleep(100);
        add(t.spirit_value, 100);
        t.spirit_name = "精霊神";
        status_refresh(g);
        show_message(g, t.name + "の精霊が100増えた");
        g.platform.sleep(300);
        break;
    }
    case 3:
        hurt_flash(g);
        hurt_flash(g);
        show_message(g, "大地震が起きた！");
        // Integer division can fell the weak: 95 HP becomes 9, but 9 becomes 0.
        each_living(g, [](int, EnemySlot& e) { e.hp /= 10; });
        // Set from the maximum, not from the current HP, so a hero on 20 of 300 rises to 150.
        s.hero_hp = s.hero_max_hp / 2;
        status_refresh(g);
        show_message(g, hero + "と敵達は傷を負った");
        g.platform.sleep(150);
        break;
    case 4:
        // Both swaps are exact exchanges, so drawing this event a second time restores the old
        // values.
        std::swap(s.attr_sun, s.attr_water);
        std::swap(s.attr_demon, s.attr_angel);
        show_message(g, "地球と太陽の位置が逆転する");
        status_refresh(g);
        show_message(g, hero + "の属性<太陽>と<水>、<魔>と<天使>がそれぞれ入れ替わった");
        g.platform.sleep(200);
        break;
    case 5:
        raise_attribute(s.attr_flower);
        status_refresh(g);
        // The message announces the MP cost first, and mp_quartered then takes it and redraws.
        show_message(g, hero + "の<花>が1上昇した\r↓\r↓\r↓\rMpが1/4になった");
        mp_quartered(g);
        g.platform.sleep(300);
        break;
    case 6:
        add(s.defence, 1);
        status_refresh(g);
        show_message(g, hero + "の【防御力】が1上昇した\r↓\r↓\r↓\rMpが1/4になった");
        mp_quartered(g);
        g.platform.sleep(300);
        break;
    case 7:
        show_message(g, hero + "に眠る過去の記憶が呼び覚まされた");
        show_message(g, "【過去】が1上昇した");
        g.platform.sleep(100);
        show_message(g, "【裏切り】が1上昇した");
        g.platform.sleep(100);
        raise_attribute(s.attr_past);
        raise_attribute(s.attr_betrayal);
        break;
    case 8: {
        s.target_slot = random_living_enemy(g);
        EnemySlot& t = s.slot(s.target_slot);
        hit_flash(g, s.target_slot);
        hit_flash(g, s.target_slot);
        show_message(g, "イナヅマが落ちた");
        // Lightning sets the HP rather than subtracting, so it cannot kill but costs a strong
        // enemy nearly everything.
        t.hp = 1;
        status_refresh(g);
        show_message(g, t.name + "のHpを1にした");
        g.platform.sleep(300);
        break;
    }
    case 9:
        add(s.hero_mp, 30);
        status_refresh(g);
        show_message(g, hero + "のMpが30回復した");
        g.platform.sleep(300);
        break;
    case 10: {
        show_message(g, hero + "の魔力が解放する！");
        hurt_flash(g);
        // Worked out once, before the MP is cut, so every enemy takes the same hit: 50 MP deals
        // 2000 to each and leaves 12.
        int32_t d = sat32(40 * int64_t{s.hero_mp});
        each_living(g, [&](int, EnemySlot& e) {
            sub(e.hp, d);
            status_refresh(g);
            show_message(g, e.name + "に" + to_string(d) + "ダメージ与えた");
            g.platform.sleep(100);
        });
        s.hero_mp /= 4;
        status_refresh(g);
        show_message(g, "Mpが1/4になった");
        break;
    }
    case 11: {
        show_message(g, "魔人が現れた・・・・");
        hurt_flash(g);
        // Depends on level alone: level 12 deals 180 to each. The display is refreshed once, after
        // all have been hit.
        int32_t d = sat32(15 * int64_t{s.hero_level});
        each_living(g, [&](int, EnemySlot& e) { sub(e.hp, d); });
        status_refresh(g);
        show_message(g, "敵全員に" + to_string(d) + "ダメージ与えた");
        g.platform.sleep(200);
        break;
    }
    case 12: {
        show_message(g, "女神が現れた・・・・");
        // Cleared again before the sweep, as in dance, because dance_event may be entered directly
        // with an old target still set.
        s.target_slot = 0;
        summon_sweep(g);
        int32_t d = sat32(5 * int64_t{s.technique_level(technique::dance)});
        each_living(g, [&](int, EnemySlot& e) {
            sub(e.hp, d);
            // The hero is paid per living enemy and in full, even by one with less HP left.
            // Technique level 6 against three enemies takes 30 from each and gives 90.
            add(s.hero_hp, d);
        });
        status_refresh(g);
        show_message(g, "敵全員からHpを" + to_string(d) + "ずつ吸い取った");
        g.platform.sleep(300);
        break;
    }
    case 13:
        clown_revival(g);
        break;
    default: // 14
        show_message(g, "？？？？？？？？？？？？？？？？？？？？？？");
        show_message(g, "「あなたにLv×100のお金を上げましょう」");
        g.platform.sleep(300);
        // Widened to 64 bits before the multiplication: level 12 brings 1200.
        add(s.money, 100 * int64_t{s.hero_level});
        status_refresh(g);
        break;
    }
}

void dance(Game& g) {
    // No single enemy is the target while the dance begins.
    g.state.target_slot = 0;
    summon_sweep(g);
    // The 15 must match the number of cases in dance_event, whose default takes the last draw.
    dance_event(g, g.random(15));
}

} // namespace verusora
