// The refresh's standing checks on stars, level and map flags, and its two titles.

#include "progress/status_refresh.h"
#include "shell/message.h"
#include "shell/score.h"
#include "state/ids.h"

namespace verusora {

namespace {

// The town's buttons by stars and level: only ever made visible.
void open_town_buttons(const GameState& s, MainForm& f) {
    // Each threshold is tested by itself on every refresh, so a jump in stars opens all the
    // buttons it passes at once.
    if (s.stars >= 70) f.yado_b.show();
    if (s.stars >= 100) f.map_spacial.show(), f.map8.show();
    if (s.stars >= 155) f.dougu_b.show(), f.dougu_bl.show();
    if (s.stars >= 50 && s.hero_level >= 15) f.wat_b.show();
    if (s.stars >= 80) f.bokujyo_b.show();
    if (s.stars >= 25) {
        f.aiko_b.show();
        // Indexed by button number, which is why 0 and 1 are fillers the loop never reads. With 55
        // stars buttons 2 to 4 open, as 5 needs 60; button 10 stands outside the loop because it
        // needs a hero level as well.
        static constexpr int needs[11] = {0, 0, 30, 40, 50, 60, 100, 200, 300, 400, 1000};
        for (int k = 2; k <= 9; ++k)
            if (s.stars >= needs[k]) f.aiko_bk(k).show(), f.aiko_bkl(k).show();
        if (s.stars >= needs[10] && s.hero_level >= 301)
            f.aiko_bk(10).show(), f.aiko_bkl(10).show();
    }
    if (s.stars >= 12) f.toy_b.show();
    if (s.stars >= 6) f.ken_b.show();
    if (s.stars >= 2) f.card_b.show();
}

} // namespace

void refresh_unlocks(Game& g) {
    GameState& s = g.state;
    MainForm& f = g.form;
    // These are the caps normalise_state() applies later in the refresh, so values still above
    // them must pass too.
    if (s.stars >= 9999 && s.hero_level >= 999 && s.map_unlocked[22] != 1) {
        s.map_unlocked[22] = 1;
        show_message(g, "それは遠い想い出の地、約束の場所。『豪傑達の黄昏』が出現した！");
        add_score(g, 3000, "ExtraMAP!!");
    }
    // Level 0 means not yet learnt; setting it to 1 is what keeps the message and score from
    // coming again.
    if (s.stars >= 600 && s.technique_level(technique::card) == 0) {
        s.technique_level(technique::card) = 1;
        show_message(g, "【カード化】の技を修得した！");
        add_score(g, 1000, "");
    }

    open_town_buttons(s, f);

    // Derived map flags, before the map buttons read them.
    if (s.hero_level >= 101 && s.map_unlocked[4] == 1) s.map_unlocked[10] = 1;
    if (s.stars >= 200 && s.map_unlocked[5] == 1) s.map_unlocked[11] = 1;
    // Stays true only if all six figures, 20 to 25, are owned; one missing leaves map 19's flag as
    // it was.
    bool paintings = true;
    for (int i = 20; i <= 25; ++i) paintings = paintings && s.figure_owned[i] == 1;
    if (paintings) s.map_unlocked[19] = 1;
}

void refresh_elements_title(Game& g) {
    GameState& s = g.state;
    if (s.attr_past >= attribute_cap && s.attr_betrayal >= attribute_cap &&
        s.title_flags[title_slot::elements] != 1) {
        // Set ahead of the messages and the pause between them, so a refresh nested there does not
        // award the title again.
        s.title_flags[title_slot::elements] = 1;
        show_message(g, "<過去>と<裏切り>の属性が最大になりました\r↓\r↓\r↓\r↓");
        g.platform.sleep(300);
        show_message(g, "↓\r↓\r称号【エレメンツ】が授与された！");
        add_score(g, 1000, "ExtraCode!!");
    }
}

void refresh_pet_title(Game& g) {
    GameState& s = g.state;
    // Limited before the title is tested, so wisdom and friendship pass only at exactly 10 and 30.
    // Strength is compared but not limited here.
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

} // namespace verusora
