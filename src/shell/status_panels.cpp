// The status displays: map buttons, attributes and stars, pet, enemy panels, hero, technique
// panel, class labels and the dungeon readout.

#include "shell/status_panels.h"

#include "shell/form/modes.h"
#include "shell/message.h"
#include "shell/score.h"
#include "shell/technique_table.h"
#include "state/ids.h"
#include "state/score_report.h"

#include <string>

namespace verusora {
namespace {

using std::to_string;

// Each test relies on the ones before it having failed, so the bands must stay in ascending order:
// 14 still smiles, 15 already snuggles up. Values below 0 or above 30 give an empty text.
std::string mood(int32_t friendship) {
    if (friendship < 0) return "";
    if (friendship <= 4) return "ご機嫌斜めのようだ";
    if (friendship <= 9) return "あまりなついていない";
    if (friendship <= 14) return "ニコニコしている";
    if (friendship <= 19) return "擦り寄ってくる。";
    if (friendship <= 24) return "とても君のことが好きみたい";
    if (friendship <= 30) return "目がハートマーク♪";
    return "";
}

constexpr uint32_t dark_red = 0x800000, white = 0xFFFFFF;

} // namespace

// The status code is the index into the table, so the order of the labels matters. Code 0 and
// codes outside 0 to 10 give an empty label.
std::string status_label(int32_t status) {
    static constexpr const char* labels[11] = {"",       "<眠>",   "<毒>",   "<石>",
                                               "<癒>",   "<凶暴>", "<攻封>", "<魔封>",
                                               "<混乱>", "<死亡>", "<反射>"};
    return status >= 0 && status <= 10 ? labels[status] : "";
}

// Codes outside 0 to 7 get the same name as class 0, so callers may pass an unchecked code.
std::string class_name(int c) {
    static constexpr const char* names[8] = {"？？？？", "ﾐｻｲﾘｽﾄ",   "ｱｻｼﾝ",     "ﾌｪﾆｯｸｽ",
                                             "天界騎士", "夢の住人", "グーグー", "ｳﾞｧｲｽｸﾛｲﾂ"};
    return c >= 0 && c <= 7 ? names[c] : names[0];
}

// A slot needs both a name and a status other than dead; show_enemy_panels hides the panel of a
// slot that fails either test.
bool enemy_shown(const EnemySlot& e) {
    return e.status != status_dead && !e.name.empty();
}

// 0 stands for no technique, which is what background_mouse_move stores. Numbers from
// technique_count up also count as not pointed at, so show_technique_panel blanks its labels
// instead of looking them up in the tables.
bool technique_pointed(const GameState& s) {
    return s.selected_technique != 0 && s.selected_technique < technique_count;
}

void show_map_buttons(Game& g) {
    const auto& m = g.state.map_unlocked;
    MainForm& f = g.form;
    f.map0.set_visible(m[0] == 1);
    f.map3.set_visible(m[3] == 1);
    f.map4.set_visible(m[4] == 1);
    f.map5.set_visible(m[5] == 1);
    f.map6.set_visible(m[6] == 1);
    f.map7.set_visible(m[7] == 1);
    // This place and map12 need a second flag besides their own: 9 stays hidden until 3 is
    // unlocked, and 12 until 7 is.
    f.map9.set_visible(m[9] == 1 && m[3] == 1);
    f.map10.set_visible(m[10] == 1);
    f.map11.set_visible(m[11] == 1);
    f.map12.set_visible(m[12] == 1 && m[7] == 1);
    f.map19.set_visible(m[19] == 1);
    f.map20.set_visible(m[20] == 1);
    f.map21.set_visible(m[21] == 1);
    f.map22.set_visible(m[22] == 1);
}

// All ten values pass through shown_attribute, so the line can differ from the raw state. The
// carriage return splits them into two rows of five.
void show_attribute_line(Game& g) {
    const GameState& s = g.state;
    g.form.z_l.set_caption(
        "陽" + to_string(shown_attribute(s.attr_sun)) + " 水" +
        to_string(shown_attribute(s.attr_water)) + " 魔" +
        to_string(shown_attribute(s.attr_demon)) + " 天" +
        to_string(shown_attribute(s.attr_angel)) + " 愛" + to_string(shown_attribute(s.attr_love)) +
        "\r憎" + to_string(shown_attribute(s.attr_hate)) + " 花" +
        to_string(shown_attribute(s.attr_flower)) + " 風" +
        to_string(shown_attribute(s.attr_wind)) + " 夢" + to_string(shown_attribute(s.attr_dream)) +
        " 呪" + to_string(shown_attribute(s.attr_curse)));
}

void show_star_texts(Game& g) {
    g.form.star_l.set_caption("Star " + to_string(g.state.stars) + "個");
    g.form.star_cl.set_caption(to_string(g.state.stars) + "個の星が天へ昇った････");
}

void show_pet(Game& g) {
    const GameState& s = g.state;
    // Only the button depends on having a pet; the text below is rewritten either way.
    g.form.pet_b.set_visible(has_pet(s));
    g.form.p_state_l.set_caption(
        "▼" + s.pet_name + "ちゃん-----------------\r友情：" + to_string(s.pet_friendship) +
        "\r強さ：" + to_string(s.pet_strength) + "\r賢さ：" + to_string(s.pet_wisdom) + "\r生命：" +
        to_string(s.pet_life) + "\r\r" + mood(s.pet_friendship));
}

namespace {

// An enemy panel's six lines: name and job, level, HP, MP, spirit, attribute and status.
std::string enemy_text(const Tables& t, const EnemySlot& e) {
    std::string text = "▼:";
    text += e.name;
    text += "／";
    // The job is checked against the 40 table entries before it is used as an index; a code
    // outside them gets a fixed fallback name.
    text += e.job >= 0 && e.job < 40 ? t.enemy_job_names[e.job] : "戦士の名残";
    text += "\rLv:" + to_string(e.level);
    text += "\rHp:" + to_string(e.hp) + "/" + to_string(e.max_hp);
    text += "\rMp:" + to_string(e.mp) + "/" + to_string(e.max_mp);
    text += "\r精霊【" + e.spirit_name + "】△" + to_string(e.spirit_value);
    text += "\r属性 <";
    // An attribute outside 0 to 12 leaves the angle brackets empty rather than reading past the
    // names.
    if (e.attribute >= 0 && e.attribute < 13) text += t.attribute_names[e.attribute];
    text += ">" + status_label(e.status);
    return text;
}

} // namespace

// Slots and panels share the numbers 1 to 4. A hidden panel keeps its old caption, which is
// replaced when the slot is shown again.
void show_enemy_panels(Game& g) {
    for (int k = 1; k <= 4; ++k) {
        const EnemySlot& e = g.state.slot(k);
        Control& panel = g.form.enemy_panel(k);
        if (!enemy_shown(e)) {
            panel.hide();
            continue;
        }
        panel.show();
        panel.set_caption(enemy_text(g.tables, e));
    }
}

void show_hero_texts(Game& g) {
    const GameState& s = g.state;
    MainForm& f = g.form;
    f.state_state.set_caption(status_label(s.hero_status));
    f.state_l.set_caption(s.hero_name + "\rLv：" + to_string(s.hero_level) + "　exp：" +
                          to_string(s.hero_exp) + "/100\rHp：" + to_string(s.hero_hp) + "/" +
                          to_string(s.hero_max_hp) + "\r\rMp：" + to_string(s.hero_mp) + "/" +
                          to_string(s.hero_max_mp) + "\r\r寿命：" + to_string(s.lifespan) +
                          " 防御：" + to_string(s.defence) + "\r運：" + to_string(s.luck) +
                          "\r\r精霊【" + s.spirit_name + "】△" + to_string(s.spirit_value));
    f.aiko_flug_l.set_caption(spirit_effect_shown(g.tables, s.spirit_effect));
    f.state_l2.set_caption(to_string(s.money) + "円");
    f.point_l.set_caption(to_string(s.score) + "点");
    // The label is blank below 1, the same threshold from which add_score starts to multiply.
    f.combo_l.set_caption(s.combo < 1 ? "" : to_string(s.combo) + "combo");
    f.die_l.set_caption("死んだ回数：" + to_string(s.death_count) + "\r最大防御値：" +
                        to_string(s.max_defence) + "\r最大寿命値：" + to_string(s.max_lifespan) +
                        "\rEXTRA敵出現確率" + to_string(s.extra_enemy_rate) + "\r0:00:00");
    f.sp_l_l.set_caption("スピード：" + to_string(s.message_delay_ms));
}

// With a maximum that is not negative, exactly one of the three tests holds, so their order does
// not matter. The tenth is a whole-number division: for a maximum of 95 it is 9, so 9 HP gets the
// low colour, 10 is white and 0 is dark red. A maximum below 10 gives a tenth of 0, so 1 HP is
// already white.
void show_hp_colour(Game& g) {
    const GameState& s = g.state;
    Control& l = g.form.state_l;
    if (s.hero_hp <= s.hero_max_hp / 10 && s.hero_hp > 0) l.set_font_color(hp_low_colour);
    if (s.hero_hp < 1) l.set_font_color(dark_red);
    if (s.hero_hp > s.hero_max_hp / 10) l.set_font_color(white);
}

void show_gauges(Game& g) {
    const GameState& s = g.state;
    MainForm& f = g.form;
    // Each gauge is handed its own present colour, so only the maximum and the value change here.
    f.hp_l.set_gauge(s.hero_max_hp, s.hero_hp, f.hp_l.gauge_color);
    f.mp_l.set_gauge(s.hero_max_mp, s.hero_mp, f.mp_l.gauge_color);
}

// Fills the panel for the selected technique, or blanks it and hides the practice gauge when
// technique_pointed says there is none. Both paths set the same seven labels, so a label added to
// one must be added to the other or old text stays on screen.
void show_technique_panel(Game& g) {
    MainForm& f = g.form;
    int t = g.state.selected_technique;
    if (!technique_pointed(g.state)) {
        for (Control* c :
             {&f.w_lv, &f.w_exp, &f.w_name, &f.w_aboutl, &f.w_about, &f.w_about3, &f.w_about2})
            c->set_caption("");
        f.w_exp2.hide();
        return;
    }
    int level = g.state.technique_level(t);
    int practice = g.state.technique_practice(t);
    f.w_exp2.show();
    if (level < 10) {
        f.w_lv.set_caption("Lv." + to_string(level));
        f.w_exp2.set_gauge(9, practice, 0x0080FF);
        f.w_exp.set_caption(to_string(practice) + "exp");
    } else {
        // Levels above 10 are brought down to 10 because the level is used again below to look up
        // the level's name.
        level = 10;
        f.w_exp.set_caption("Max");
        f.w_exp2.set_gauge(9, 10, 0xFF00FF);
        f.w_lv.set_caption("Max");
    }
    // Power, MP cost and explanation come from the level 1 record whatever level the hero has
    // reached; only the name in brackets follows the current level.
    const TechniqueLevel& first = g.tables.technique_level_table[technique_record(t, 1)];
    // Technique numbers start at 1 and the name table at 0, hence the minus one.
    f.w_name.set_caption(g.tables.technique_names[t - 1] + "\r【" +
                         technique_level_name(g, t, level) + "】");
    f.w_about.set_caption(first.power);
    f.w_about3.set_caption("Mp：" + to_string(first.mp_cost));
    f.w_about2.set_caption(first.explanation);
    f.w_aboutl.set_caption("威力依存:");
}

void show_class_labels(Game& g) {
    const GameState& s = g.state;
    // A code past the class table (only an edited state holds one) shows as no class.
    int c = s.current_class < class_count ? s.current_class : 0;
    int level = s.class_level(c);
    std::string mark;
    // Levels up to 4 show one star each, so level 3 gives three stars; from 5 on the full mark
    // replaces them. Class 0 gets no mark.
    if (c != 0) {
        if (level > 4)
            mark = "ＭＡＸ";
        else
            for (int i = 0; i < level; ++i) mark += "★";
    }
    g.form.job_n_l.set_caption(class_name(c) + "＞" + mark);
    // The full 30/30 is shown for a class at level 5 or more and also for class 0, whose stored
    // experience is not displayed.
    if (level < 5 && c != 0)
        g.form.job_l.set_caption(class_name(c) + "＞exp:" + to_string(s.class_exp(c)) + "/30");
    else
        g.form.job_l.set_caption(class_name(c) + "＞exp:30/30");
}

void show_dungeon_readout(Game& g) {
    const GameState& s = g.state;
    g.form.d_state.set_caption(s.dungeon_name + "\r残り距離：" +
                               to_string(int64_t{s.dungeon_length} - s.dungeon_distance) + "km");
}

} // namespace verusora
