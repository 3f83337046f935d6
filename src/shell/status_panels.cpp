// The refresh's texts: pet, enemy panels, hero, technique panel and class labels.

#include "shell/form/modes.h"
#include "shell/message.h"
#include "shell/score.h"
#include "shell/status_refresh.h"
#include "shell/technique_table.h"
#include "state/ids.h"
#include "state/score_report.h"

#include <string>

namespace verusora {
namespace {

using std::to_string;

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

std::string status_label(int32_t status) {
    static constexpr const char* labels[11] = {"",       "<眠>",   "<毒>",   "<石>",
                                               "<癒>",   "<凶暴>", "<攻封>", "<魔封>",
                                               "<混乱>", "<死亡>", "<反射>"};
    return status >= 0 && status <= 10 ? labels[status] : "";
}

std::string class_name(int c) {
    static constexpr const char* names[8] = {"？？？？", "ﾐｻｲﾘｽﾄ",   "ｱｻｼﾝ",     "ﾌｪﾆｯｸｽ",
                                             "天界騎士", "夢の住人", "グーグー", "ｳﾞｧｲｽｸﾛｲﾂ"};
    return c >= 0 && c <= 7 ? names[c] : names[0];
}

void pet_display(Game& g) {
    GameState& s = g.state;
    g.form.p_state_l.set_caption(
        "▼" + s.pet_name + "ちゃん-----------------\r友情：" + to_string(s.pet_friendship) +
        "\r強さ：" + to_string(s.pet_strength) + "\r賢さ：" + to_string(s.pet_wisdom) + "\r生命：" +
        to_string(s.pet_life) + "\r\r" + mood(s.pet_friendship));
    if (s.pet_wisdom >= 10) s.pet_wisdom = 10;
    if (s.pet_friendship >= 30) s.pet_friendship = 30;
    if (s.pet_life >= 20) s.pet_life = 20;
    if (s.pet_wisdom >= 10 && s.pet_friendship >= 30 && s.pet_strength >= 30 &&
        s.title_flags[title_slot::jau_master] != 1) {
        show_message(g, "ペットの" + s.pet_name + "ちゃんから贈り物\r↓\r↓\r↓\r↓");
        g.platform.sleep(300);
        show_message(g, "↓\r↓\r称号【ヂャウ・マスター】が授与された！");
        add_score(g, 3000, "ExtraCode!!");
        s.title_flags[title_slot::jau_master] = 1;
    }
}

namespace {

// An enemy panel's six lines: name and job, level, HP, MP, spirit, attribute and status.
std::string enemy_panel_text(const Tables& t, const EnemySlot& e) {
    std::string text = "▼:";
    text += e.name;
    text += "／";
    text += e.job >= 0 && e.job < 40 ? t.enemy_job_names[e.job] : "戦士の名残";
    text += "\rLv:" + to_string(e.level);
    text += "\rHp:" + to_string(e.hp) + "/" + to_string(e.max_hp);
    text += "\rMp:" + to_string(e.mp) + "/" + to_string(e.max_mp);
    text += "\r精霊【" + e.spirit_name + "】△" + to_string(e.spirit_value);
    text += "\r属性 <";
    text += e.attribute >= 0 && e.attribute < 13 ? t.attribute_names[e.attribute] : "";
    text += ">" + status_label(e.status);
    return text;
}

} // namespace

void refresh_enemy_panels(Game& g) {
    for (int k = 1; k <= 4; ++k) {
        EnemySlot& e = g.state.slot(k);
        Control& panel = g.form.enemy_panel(k);
        if (e.status == status_dead || e.name.empty()) {
            panel.hide();
            continue;
        }
        panel.show();
        panel.set_caption(enemy_panel_text(g.tables, e));
        if (e.hp > e.max_hp) e.hp = e.max_hp;
        if (e.mp > e.max_mp) e.mp = e.max_mp;
    }
}

void refresh_hero_texts(Game& g) {
    GameState& s = g.state;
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
    if (s.combo > 999) s.combo = 999;
    f.combo_l.set_caption(s.combo < 1 ? "" : to_string(s.combo) + "combo");
    f.die_l.set_caption("死んだ回数：" + to_string(s.death_count) + "\r最大防御値：" +
                        to_string(s.max_defence) + "\r最大寿命値：" + to_string(s.max_lifespan) +
                        "\rEXTRA敵出現確率" + to_string(s.extra_enemy_rate) + "\r0:00:00");
    f.sp_l_l.set_caption("スピード：" + to_string(s.message_delay_ms));
    if (s.hero_hp <= s.hero_max_hp / 10 && s.hero_hp > 0) f.state_l.set_font_color(hp_low_colour);
    if (s.hero_hp < 1) {
        s.hero_hp = 0;
        f.state_l.set_font_color(dark_red);
    }
    if (s.hero_hp > s.hero_max_hp / 10) f.state_l.set_font_color(white);
}

void refresh_technique_panel(Game& g) {
    MainForm& f = g.form;
    int t = g.state.selected_technique;
    if (t == 0 || t >= technique_count) {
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
        g.state.technique_practice(t) = 0;
        g.state.technique_level(t) = 10;
        level = 10;
        f.w_exp.set_caption("Max");
        f.w_exp2.set_gauge(9, 10, 0xFF00FF);
        f.w_lv.set_caption("Max");
    }
    TechniqueLevel& first = g.tables.technique_level_table[technique_record(t, 1)];
    f.w_name.set_caption(g.tables.technique_names[t - 1] + "\r【" +
                         technique_level_name(g, t, level) + "】");
    f.w_about.set_caption(first.power);
    f.w_about3.set_caption("Mp：" + to_string(first.mp_cost));
    if (first.explanation == "0") first.explanation.clear();
    f.w_about2.set_caption(first.explanation);
    f.w_aboutl.set_caption("威力依存:");
}

void refresh_class_labels(Game& g) {
    GameState& s = g.state;
    // A code past the class table (only an edited state holds one) shows as no class.
    int c = s.current_class < class_count ? s.current_class : 0;
    int level = s.class_level(c);
    std::string mark;
    if (c != 0) {
        if (level > 4)
            mark = "ＭＡＸ";
        else
            for (int i = 0; i < level; ++i) mark += "★";
    }
    g.form.job_n_l.set_caption(class_name(c) + "＞" + mark);
    if (level < 5 && c != 0)
        g.form.job_l.set_caption(class_name(c) + "＞exp:" + to_string(s.class_exp(c)) + "/30");
    else
        g.form.job_l.set_caption(class_name(c) + "＞exp:30/30");
}

} // namespace verusora
