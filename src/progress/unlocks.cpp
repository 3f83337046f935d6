// The refresh's standing checks on stars, level and map flags.

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/score.h"
#include "state/ids.h"

namespace verusora {

void refresh_unlocks(Game& g) {
    GameState& s = g.state;
    MainForm& f = g.form;
    if (s.stars >= 9999 && s.hero_level >= 999 && s.map_unlocked[22] != 1) {
        s.map_unlocked[22] = 1;
        show_message(g, "それは遠い想い出の地、約束の場所。『豪傑達の黄昏』が出現した！");
        add_score(g, 3000, "ExtraMAP!!");
    }
    if (s.stars >= 600 && s.technique_level(technique::card) == 0) {
        s.technique_level(technique::card) = 1;
        show_message(g, "【カード化】の技を修得した！");
        add_score(g, 1000, "");
    }

    // Town buttons: only ever made visible.
    if (s.stars >= 70) f.yado_b.show();
    if (s.stars >= 100) f.map_spacial.show(), f.map8.show();
    if (s.stars >= 155) f.dougu_b.show(), f.dougu_bl.show();
    if (s.stars >= 50 && s.hero_level >= 15) f.wat_b.show();
    if (s.stars >= 80) f.bokujyo_b.show();
    if (s.stars >= 25) {
        f.aiko_b.show();
        static constexpr int needs[11] = {0, 0, 30, 40, 50, 60, 100, 200, 300, 400, 1000};
        for (int k = 2; k <= 9; ++k)
            if (s.stars >= needs[k]) f.aiko_bk(k).show(), f.aiko_bkl(k).show();
        if (s.stars >= needs[10] && s.hero_level >= 301)
            f.aiko_bk(10).show(), f.aiko_bkl(10).show();
    }
    if (s.stars >= 12) f.toy_b.show();
    if (s.stars >= 6) f.ken_b.show();
    if (s.stars >= 2) f.card_b.show();

    // Derived map flags, before the map buttons read them.
    if (s.hero_level >= 101 && s.map_unlocked[4] == 1) s.map_unlocked[10] = 1;
    if (s.stars >= 200 && s.map_unlocked[5] == 1) s.map_unlocked[11] = 1;
    bool paintings = true;
    for (int i = 20; i <= 25; ++i) paintings = paintings && s.figure_owned[i] == 1;
    if (paintings) s.map_unlocked[19] = 1;
}

void refresh_elements_title(Game& g) {
    GameState& s = g.state;
    if (s.attr_past >= attribute_cap && s.attr_betrayal >= attribute_cap &&
        s.title_flags[title_slot::elements] != 1) {
        s.title_flags[title_slot::elements] = 1;
        show_message(g, "<過去>と<裏切り>の属性が最大になりました\r↓\r↓\r↓\r↓");
        g.platform.sleep(300);
        show_message(g, "↓\r↓\r称号【エレメンツ】が授与された！");
        add_score(g, 1000, "ExtraCode!!");
    }
}

void refresh_map_buttons(Game& g) {
    const auto& m = g.state.map_unlocked;
    MainForm& f = g.form;
    f.map0.set_visible(m[0] == 1);
    f.map3.set_visible(m[3] == 1);
    f.map4.set_visible(m[4] == 1);
    f.map5.set_visible(m[5] == 1);
    f.map6.set_visible(m[6] == 1);
    f.map7.set_visible(m[7] == 1);
    f.map9.set_visible(m[9] == 1 && m[3] == 1);
    f.map10.set_visible(m[10] == 1);
    f.map11.set_visible(m[11] == 1);
    f.map12.set_visible(m[12] == 1 && m[7] == 1);
    f.map19.set_visible(m[19] == 1);
    f.map20.set_visible(m[20] == 1);
    f.map21.set_visible(m[21] == 1);
    f.map22.set_visible(m[22] == 1);
}

} // namespace verusora
