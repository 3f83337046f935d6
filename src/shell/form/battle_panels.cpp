/*
 * Lays out the controls for exploring, fighting, choosing a technique and choosing a target. Each
 * panel is defined first, because its buttons take its address as their parent and are placed
 * relative to it. The panels start hidden, and so do the buttons whose use depends on the
 * situation; the others appear as soon as their panel does. Several panels and buttons share one
 * place on purpose, so the code that shows them decides which is seen. No handlers are bound here.
 */
#include "shell/form/battle_panels.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

namespace verusora {
namespace {

// The menu panels are 153 wide, so a button from 8 to 145 leaves the same margin of 8 on the
// right.
constexpr int menu_left = 8, menu_width = 137, menu_height = 25;
// Rows are 27 apart for buttons 25 high, a gap of 2. Row 0 starts at 16 and row 6 at 16 + 6 * 27 =
// 178, ending at 203 inside a panel 213 high; a row 7 would not fit.
int menu_top(int row) {
    return 16 + row * 27;
}

} // namespace

void define_battle_controls(MainForm& f) {
    // Takes the same rectangle as battle_box below, so the two are meant to be shown in turn.
    Control& dj = hidden(DEF(danjyon_box, Kind::panel, nullptr, 360, 52, 189, 153, "DANJYON"));
    // The two movement buttons are not hidden themselves: showing the panel is enough to show
    // them.
    DEF_AS(advance_button, "Button27", Kind::button, &dj, 8, 16, 85, 62, "すすむ");
    DEF_AS(go_back_button, "Button16", Kind::button, &dj, 96, 16, 85, 62, "さがる");
    // The event buttons share two places under the big ones.
    hidden(DEF(sira_b, Kind::button, &dj, 8, 88, 85, 30, "調べる"));
    // Same place as sira_b, so only one of the pair can be seen at a time; wana_b and d_wana_b
    // share the right-hand place in the same way.
    hidden(DEF(sira2_b, Kind::button, &dj, 8, 88, 85, 30, "見る"));
    hidden(DEF(wana_b, Kind::button, &dj, 96, 88, 85, 30, "ワナ解除"));
    hidden(DEF(d_wana_b, Kind::button, &dj, 96, 88, 85, 30, "ﾄﾗｯﾌﾟ箱"));
    // The lifespan warning, under the message line.
    Control& warning = hidden(DEF(moji_l2, Kind::label, nullptr, 158, 346, 197, 14));
    // Red text on white. The label sits on the window itself, so hiding the dungeon panel does not
    // hide it.
    warning.font.color = 0xFF0000;
    warning.color = 0xFFFFFF;

    Control& bb = hidden(DEF(battle_box, Kind::panel, nullptr, 360, 52, 189, 153, "BATTLE"));
    // The three menu buttons and the flee button come and go with their panel, as they have no
    // hidden flag of their own.
    DEF_AS(attack_menu_button, "w1_b", Kind::button, &bb, 8, 16, 173, 30, "こうげき");
    DEF_AS(magic_menu_button, "w2_b", Kind::button, &bb, 8, 48, 173, 30, "まほう");
    DEF_AS(special_menu_button, "w3_b", Kind::button, &bb, 8, 80, 173, 30, "とくしゅ");
    DEF_AS(flee_button, "Button50", Kind::button, &bb, 8, 118, 173, 28, "逃亡");

    // Technique buttons start hidden; the menus show the learned ones. An evolved or secret
    // technique is defined after the button it covers, so it lies in front of it.
    Control& wb = hidden(DEF(w_box, Kind::panel, nullptr, 552, 0, 153, 213, "こうげき"));
    // Rows 0 to 6 hold the seven basic techniques; a technique that is not shown leaves its row
    // empty, since nothing moves up.
    hidden(DEF_AS(dekopin_button, "w1", Kind::button, &wb, menu_left, menu_top(0), menu_width,
                  menu_height, "でこぴん"));
    hidden(DEF_AS(kenjutsu_button, "w2", Kind::button, &wb, menu_left, menu_top(1), menu_width,
                  menu_height, "剣術"));
    hidden(DEF_AS(yumiya_button, "w3", Kind::button, &wb, menu_left, menu_top(2), menu_width,
                  menu_height, "弓矢狼"));
    hidden(DEF_AS(kikai_button, "w4", Kind::button, &wb, menu_left, menu_top(3), menu_width,
                  menu_height, "機械"));
    hidden(DEF_AS(kemono_button, "w5", Kind::button, &wb, menu_left, menu_top(4), menu_width,
                  menu_height, "けもの"));
    hidden(DEF_AS(star_sword_button, "w6", Kind::button, &wb, menu_left, menu_top(5), menu_width,
                  menu_height, "スターソード"));
    hidden(DEF_AS(binta_button, "w7", Kind::button, &wb, menu_left, menu_top(6), menu_width,
                  menu_height, "ビンタ"));
    // Row 1, over kenjutsu_button. The covering buttons that follow reuse rows 2, 5, 6 and 0; rows
    // 3 and 4 have none.
    hidden(DEF_AS(onion_sword_button, "w30", Kind::button, &wb, menu_left, menu_top(1), menu_width,
                  menu_height, "タマネギ剣"));
    hidden(DEF_AS(dark_yumiya_button, "w31", Kind::button, &wb, menu_left, menu_top(2), menu_width,
                  menu_height, "暗黒弓矢狼"));
    // Row 5, top 16 + 5 * 27 = 151, exactly over star_sword_button; a changed row here must change
    // there too.
    hidden(DEF_AS(sylvia_sword_button, "w32", Kind::button, &wb, menu_left, menu_top(5), menu_width,
                  menu_height, "シルヴィア剣"));
    hidden(DEF_AS(binta_kingdom_button, "w34", Kind::button, &wb, menu_left, menu_top(6),
                  menu_width, menu_height, "奥義ビンタ・キングダム"));
    hidden(DEF_AS(soldin_dekopin_button, "w35", Kind::button, &wb, menu_left, menu_top(0),
                  menu_width, menu_height, "奥義ソルディンでこぴん"));

    // The same rectangle as w_box, t_box and e_who_box: the command column has room for one of
    // these panels at a time.
    Control& mb = hidden(DEF(m_box, Kind::panel, nullptr, 552, 0, 153, 213, "まほう"));
    hidden(DEF_AS(majutsu_button, "w8", Kind::button, &mb, menu_left, menu_top(0), menu_width,
                  menu_height, "まじゅつ"));
    hidden(DEF_AS(astrology_button, "w9", Kind::button, &mb, menu_left, menu_top(1), menu_width,
                  menu_height, "占星術"));
    hidden(DEF_AS(dragon_words_button, "w10", Kind::button, &mb, menu_left, menu_top(2), menu_width,
                  menu_height, "りゅうげんごまほう"));
    hidden(DEF_AS(cat_summon_button, "w11", Kind::button, &mb, menu_left, menu_top(3), menu_width,
                  menu_height, "猫しょうかん"));
    hidden(DEF_AS(m_method_button, "w12", Kind::button, &mb, menu_left, menu_top(4), menu_width,
                  menu_height, "Ｍ法"));
    hidden(DEF_AS(fairy_art_button, "w13", Kind::button, &mb, menu_left, menu_top(5), menu_width,
                  menu_height, "ようせい術"));
    hidden(DEF_AS(dance_button, "w14", Kind::button, &mb, menu_left, menu_top(6), menu_width,
                  menu_height, "ダンス"));
    // Row 0 again, over majutsu_button, and defined after it for the same reason as the covering
    // attack buttons.
    hidden(DEF_AS(vampire_bloody_button, "w33", Kind::button, &mb, menu_left, menu_top(0),
                  menu_width, menu_height, "ｳﾞｧﾝﾊﾟｲｱ･ﾌﾞﾗｯﾃﾞｨｰ"));

    // Six techniques, rows 0 to 5, with no covering buttons; the last one ends at 151 + 25 = 176.
    Control& tb = hidden(DEF(t_box, Kind::panel, nullptr, 552, 0, 153, 213, "とくしゅ"));
    hidden(DEF_AS(steal_button, "w20", Kind::button, &tb, menu_left, menu_top(0), menu_width,
                  menu_height, "盗む"));
    hidden(DEF_AS(cry_button, "w21", Kind::button, &tb, menu_left, menu_top(1), menu_width,
                  menu_height, "泣く"));
    hidden(DEF_AS(card_button, "w22", Kind::button, &tb, menu_left, menu_top(2), menu_width,
                  menu_height, "カード化"));
    hidden(DEF_AS(eat_button, "w23", Kind::button, &tb, menu_left, menu_top(3), menu_width,
                  menu_height, "食べる"));
    hidden(DEF_AS(stargazing_button, "w24", Kind::button, &tb, menu_left, menu_top(4), menu_width,
                  menu_height, "星を見上げる"));
    hidden(DEF_AS(kreuz_cross_button, "w25", Kind::button, &tb, menu_left, menu_top(5), menu_width,
                  menu_height, "クロイツクロス"));

    Control& who = hidden(DEF(e_who_box, Kind::panel, nullptr, 552, 0, 153, 213, "ＷＨＯ"));
    // Target buttons are taller than the menu rows, 30 high and 34 apart, so they carry their own
    // tops: 16, 50, 84 and 118. They start without a caption, which has to be set before they are
    // shown.
    hidden(DEF(e1, Kind::button, &who, menu_left, 16, menu_width, 30));
    hidden(DEF(e2, Kind::button, &who, menu_left, 50, menu_width, 30));
    hidden(DEF(e3, Kind::button, &who, menu_left, 84, menu_width, 30));
    hidden(DEF(e4, Kind::button, &who, menu_left, 118, menu_width, 30));
    // Not hidden, so the panel offers a way out whichever targets are shown. Its top of 176 leaves
    // a gap of 28 below the last target, which ends at 148.
    DEF_AS(cancel_target_button, "Button8", Kind::button, &who, menu_left, 176, menu_width, 28,
           "Cancel");
}

} // namespace verusora
