/*
 * Pays out for each enemy the last action felled, then hands the turn on if an enemy still stands,
 * or else draws the finds and ends the battle. settle marks a body with status_dead, so that
 * just_fallen does not pick it again. Its rewards run in order: experience and money, a level-up,
 * class progress, paintings, and last the offer of the enemy's spirit. All of them write straight
 * into the shared game state.
 */
#include "battle/battle_end.h"

#include "battle/battle_effects.h"
#include "battle/turns.h"
#include "progress/status_refresh.h"
#include "shell/drawing.h"
#include "shell/message.h"
#include "shell/score.h"
#include "shell/technique_table.h"
#include "state/ids.h"
#include "state/numbers.h"

#include <algorithm>

namespace verusora {
namespace {

// status_dead means the slot has been paid out, and an empty name means it holds no enemy.
bool just_fallen(const EnemySlot& e) {
    return e.hp <= 0 && e.status != status_dead && !e.name.empty();
}

void defeat_picture(Game& g, int k) {
    MainForm& f = g.form;
    load_picture(g, f.bak5, "char-1.bmp");
    Rect q = slot_quarter(k);
    // The picture grows over 26 frames, from an inset of 50 on each side to the slot's full
    // quarter.
    for (int j = 0; j <= 25; ++j) {
        int d = 50 - 2 * j;
        stretch_copy(f.bak5.picture, {0, 0, 64, 64}, *f.cg.edit_canvas(),
                     {q.left + d, q.top + d, q.right - d, q.bottom - d});
        g.platform.repaint();
    }
}

int kreuz_job(const Game& g) {
    const auto& jobs = g.tables.enemy_job_names;
    // Searched from the end, so the last job with this name wins; job 0 stands in when there is
    // none.
    for (int i = static_cast<int>(jobs.size()) - 1; i >= 0; --i)
        if (jobs[i] == "クロイツ") return i;
    return 0;
}

std::string family_name(const Game& g, int t) {
    // Technique numbers start at 1, the name table at 0.
    return g.tables.technique_names[t - 1];
}

void technique_touch(Game& g) {
    GameState& s = g.state;
    int t = lucky_technique(g);
    // A reference, so the assignments below change the saved level. Level 0 is learned, 1..9 rise
    // by one, and from 10 on the hero gets money instead.
    uint8_t& level = s.technique_level(t);
    if (level == 0) {
        level = 1;
        show_message(g, "【" + family_name(g, t) + "】を修得した！");
        add_score(g, 1000, "");
    } else if (level > 9) {
        add(s.money, 1000);
        show_message(g, "ボーナス1000円を入手した！");
    } else {
        level += 1;
        show_message(g, "【" + family_name(g, t) + "】のLvが1あがった！");
        add_score(g, 100, "");
    }
    g.platform.sleep(200);
}

void level_up(Game& g) {
    GameState& s = g.state;
    add(s.hero_level, 1);
    // One call gives one level, however far past 100 the experience went.
    s.hero_exp = 0; // the surplus is lost
    status_refresh(g);
    show_message(g, s.hero_name + "はLVUPした");
    int32_t n = g.random(4) + 4;
    add(s.hero_max_hp, n);
    status_refresh(g);
    show_message(g, "最大Hpが" + std::to_string(n) + "増えた");
    n = g.random(2) + 1;
    add(s.hero_max_mp, n);
    status_refresh(g);
    show_message(g, "最大Mpが" + std::to_string(n) + "増えた");
    if (s.current_class == 1) {
        raise_attribute(s.attr_demon);
        show_message(g, "属性【魔】が1上がった");
        status_refresh(g);
    } else if (s.current_class == 2) {
        raise_attribute(s.attr_hate);
        show_message(g, "属性【憎しみ】が1上がった");
        status_refresh(g);
    }
    show_message(g, s.hero_name + "は回復した");
    // Comes after the maxima have grown, so the hero is filled up to the new values.
    s.hero_hp = s.hero_max_hp;
    s.hero_mp = s.hero_max_mp;
    status_refresh(g);
    if (g.random(3) == 0) technique_touch(g);
}

struct ClassRow {
    const char* name;
    const char* painting;
    int32_t score;
};
// Indexed by class number. Row 0 only fills the place of no class, and row 7 has no painting
// because paintings stops at 6.
constexpr ClassRow class_rows[8] = {
    {"", "", 0},
    {"ミサイリスト", "絵画【ミサイリスト神話】を入手した！", 1000},
    {"アサシン", "絵画【ビクトリー】を入手した！", 2000},
    {"フェニックス", "絵画【ｼｭｰﾃｨﾝｸﾞ･ｽﾀｰ】を入手した！", 3000},
    {"天界騎士", "絵画【エウテルペ】を入手した！", 4000},
    {"夢の住人", "絵画【夢】を入手した！", 5000},
    {"グーグー", "絵画【エリス】を入手した！", 9000},
    {"ｳﾞｧｲｽｸﾛｲﾂ", "", 0},
};

void class_experience(Game& g) {
    GameState& s = g.state;
    if (g.random(5) == 0) return;
    int c = s.current_class;
    // No class (0) and codes past the table have no name to rise under.
    if (c < 1 || c > 7) return;
    // Points are no longer gained from class level 5, so the level stops there. That is also the
    // level at which paintings gives its reward.
    if (s.class_level(c) <= 4) s.class_exp(c) += 1;
    if (s.class_exp(c) >= 30) {
        s.class_exp(c) = 0;
        s.class_level(c) += 1;
        show_message(g, std::string("クラス【") + class_rows[c].name + "】\r↓\r↓\r↓クラスＵＰ！");
        add_score(g, 500, "");
        g.platform.sleep(200);
    }
}

void paintings(Game& g) {
    GameState& s = g.state;
    for (int c = 1; c <= 6; ++c) {
        // Figures 20..25 belong to classes 1..6; the owned flag makes each painting a single gift.
        if (s.class_level(c) < 5 || s.figure_owned[19 + c] != 0) continue;
        show_message(g, class_rows[c].painting);
        s.figure_owned[19 + c] = 1;
        g.platform.sleep(500);
        add_score(g, class_rows[c].score, "ExtraItem!");
    }
}

void spirit_offer(Game& g, const EnemySlot& e) {
    GameState& s = g.state;
    const auto& spirits = g.tables.spirit_table;
    int idx = 0;
    // Searches down from row 300 at most. A name not found leaves idx at 0, so the spirit would
    // take the effect of row 0.
    for (int i = std::min<int>(300, static_cast<int>(spirits.size()) - 1); i >= 0; --i)
        if (spirits[i].name == e.spirit_name) {
            idx = i;
            break;
        }
    std::string question = "敵の精霊【" + e.spirit_name + "】△" + std::to_string(e.spirit_value) +
                           "を奪いますか？\r\rアナタの精霊\r＞【" + s.spirit_name + "】△" +
                           std::to_string(s.spirit_value);
    if (!g.platform.confirm(question)) return;
    s.spirit_name = e.spirit_name;
    // The value is the enemy's current one; only the effect comes from the table.
    s.spirit_value = e.spirit_value;
    s.spirit_effect = spirits[idx].effect;
    show_message(g, "敵の精霊【" + e.spirit_name + "】を奪った");
}

void settle(Game& g, int k) {
    GameState& s = g.state;
    EnemySlot& e = s.slot(k);
    defeat_picture(g, k);
    add(s.combo, 1);
    if (e.job == kreuz_job(g)) s.kreuz_kills = std::min(sum32(s.kreuz_kills, 1), 240);
    s.kreuz_kills = std::min(s.kreuz_kills, 240);
    e.hp = 0;
    // Must be set before the next victory step, or this enemy would be settled twice.
    e.status = status_dead;
    status_refresh(g);
    show_message(g, e.name + "を倒した");
    // The boss in slot 1 gives 80..89; others are paid by the level difference.
    int32_t v = (s.boss_battle == 1 && k == 1) ? 80 + g.random(10) : experience_for(g, e.level);
    if (s.current_class == 4) v += v / 5;
    add(s.hero_exp, v);
    // Jobs are paid in steps of five: job 12 gives 15. One time in ten hero_level + 100 replaces
    // that. The hero's level is then added either way, so level 10 gets 25 or 120, and class 4 a
    // fifth more.
    int64_t m = (e.job / 5) * 5 + 5;
    if (g.random(10) == 0) m = int64_t{s.hero_level} + 100;
    m += s.hero_level;
    if (s.current_class == 4) m += m / 5;
    add(s.money, m);
    status_refresh(g);
    status_refresh(g);
    show_message(g, std::to_string(v) + "expの経験値を得た\r" + std::to_string(m) + "円手に入れた");
    if (s.hero_exp >= 100) level_up(g);
    class_experience(g);
    paintings(g);
    spirit_offer(g, e);
}

// A find in items lo..lo+255; named redraws are bounded so an empty range cannot hang the game.
void find_item(Game& g, int lo) {
    GameState& s = g.state;
    const auto& items = g.tables.item_table;
    auto draw = [&] { return lo + g.random(256); };
    int i = draw();
    int redraws = 0;
    // Owned items are redrawn only for the first 300 or so tries, unnamed ones up to 2000. A hero
    // who owns nearly everything may thus end on an owned item and find nothing.
    while ((items[i].name.empty() || (s.item_owned[i] == 1 && redraws <= 300)) && redraws < 2000) {
        i = draw();
        ++redraws;
    }
    if (items[i].name.empty() || s.item_owned[i] == 1) return;
    s.item_owned[i] = 1;
    show_message(g, s.hero_name + "は【" + items[i].name + "】を見つけた！");
}

std::string super_rare_name(Game& g) {
    // Of 41 outcomes the first name takes 7 and the next three 11 each. Only 4 reaches the last
    // line, where the rarest name comes up 1 time in 6, or 1 in 246 overall.
    int r = g.random(41);
    if (r == 0 || (r >= 5 && r <= 10)) return "★ビクトリーステッキ";
    if (r == 1 || (r >= 11 && r <= 20)) return "★ｸﾛｲﾂのｼｰｽﾙｰﾌﾟﾘｸﾗ";
    if (r == 2 || (r >= 21 && r <= 30)) return "★ヴェルソラ攻略ﾋﾞﾃﾞｵ";
    if (r == 3 || r >= 31) return "★ｳﾞｨﾊﾞﾙﾃﾞｨ竹原の通知表";
    return g.random(6) != 0 ? "★★ｶﾙﾛ宛てﾗﾌﾞﾚﾀｰ" : "★★★盗めない宝石";
}

void super_rare(Game& g) {
    if (g.random(60) != 0) return;
    std::string name = super_rare_name(g);
    const auto& items = g.tables.item_table;
    int idx = 0;
    for (int i = 512; i >= 256; --i)
        if (items[i].name == name) {
            idx = i;
            break;
        }
    // Rows 256..512 are searched, so 0 can stand for not found.
    if (idx == 0 || g.state.item_owned[idx] == 1) return;
    g.state.item_owned[idx] = 1;
    show_message(g, "超レアｱｲﾃﾑ＞\r【" + items[idx].name + "】を手に入れた!!");
    add_score(g, 10000, "超ﾚｱItem!!");
}

} // namespace

int32_t experience_for(Game& g, int32_t enemy_level) {
    // The reward follows how far the enemy is above the hero: level 7 against 5 is a difference of
    // 2 and gives 20..29.
    int64_t diff = int64_t{enemy_level} - g.state.hero_level;
    if (diff <= -2) return 4 + g.random(2);
    if (diff == -1) return 6 + g.random(2);
    if (diff == 0) return 10 + g.random(3);
    if (diff == 1) return 15 + g.random(6);
    if (diff == 2) return 20 + g.random(10);
    return 30 + g.random(10);
}

void victory_step(Game& g) {
    GameState& s = g.state;
    // Every slot is settled before the turn moves on, so a blow that fells several enemies pays
    // for each.
    for (int k = 1; k <= 4; ++k)
        if (just_fallen(s.slot(k))) settle(g, k);
    for (int k = 1; k <= 4; ++k)
        if (s.slot(k).hp > 0) return next_turn(g);
    // Luck improves the odds from 1 in 6 at 0 to 1 in 3 at 30 and 1 in 2 from 40 on. The second
    // draw, for items 1024..1279, happens only when the first fails.
    int32_t chance = std::max(6 - s.luck / 10, 2);
    if (g.random(chance) == 0) {
        find_item(g, 0);
    } else if (g.random(chance) == 0) {
        add_score(g, 10, "MDget!");
        find_item(g, 1024);
    }
    super_rare(g);
    end_battle(g);
}

} // namespace verusora
