/*
 * Gives the main window's fixed controls their places, texts and starting looks in one pass over
 * MainForm. Each DEF names a member, a kind, a parent, then left, top, width, height and sometimes
 * a caption, and yields the control so that further properties can be set on it. With a nullptr
 * parent the position is in window coordinates, while the children of about_box count from that
 * panel's corner. No game state is read here, so the value labels start without a caption.
 */
#include "shell/form/permanent.h"

#include "shell/form/define.h"
#include "shell/form/main_form.h"

namespace verusora {

void define_permanent_controls(MainForm& f) {
    // d_state lies over the lower part of this picture: it ends at 168 + 33 = 201, just above the
    // picture's bottom at 204.
    DEF(cg, Kind::picture, nullptr, 157, 4, 200, 200);
    // Shown while walking a dungeon.
    Control& dungeon = DEF(d_state, Kind::label, nullptr, 160, 168, 193, 33);
    dungeon.font.color = 0xFFFF00;
    dungeon.visible = false;
    Control& moji = DEF(moji_l, Kind::label, nullptr, 156, 208, 201, 157, "どこへ行きますか？");
    moji.font = {"ＭＳ 明朝", 16, true, 0x008080};
    moji.color = 0xFFFFFF;
    moji.transparent = false;
    moji.word_wrap = true;
    DEF(combo_l, Kind::label, nullptr, 156, 362, 201, 15);
    DEF(point_add_l, Kind::label, nullptr, 156, 376, 201, 13);
    // White on black; a blow flashes its background red.
    Control& state = DEF(state_l, Kind::label, nullptr, 360, 208, 189, 157);
    state.font.color = 0xFFFFFF;
    state.color = 0x000000;
    state.transparent = false;
    // The gauges lie inside state_l's rectangle but have no parent, as do star_l and state_state,
    // so moving or hiding state_l does not carry them along.
    DEF(hp_l, Kind::gauge, nullptr, 388, 247, 157, 13);
    DEF(mp_l, Kind::gauge, nullptr, 388, 272, 157, 13);
    DEF(star_l, Kind::label, nullptr, 460, 208, 89, 13).font.color = 0xFFFF00;
    DEF(state_state, Kind::label, nullptr, 360, 312, 45, 13).font.color = 0xFF8080;
    // Over the black hero panel.
    DEF(effect_caption_l, Kind::label, nullptr, 360, 350, 36, 13, "効果：").font.color = 0xFFFFFF;
    DEF(aiko_flug_l, Kind::label, nullptr, 396, 350, 151, 13).font.color = 0x80FF80;
    DEF(z_l, Kind::label, nullptr, 360, 364, 189, 25);
    DEF(job_n_l, Kind::label, nullptr, 553, 354, 150, 13);
    // Takes the very rectangle of job_n_l. Being opaque, it has to start hidden or it could cover
    // that label.
    Control& job = DEF(job_l, Kind::label, nullptr, 553, 354, 150, 13);
    job.visible = false;
    job.transparent = false;
    // Caption and value are separate labels that meet edge to edge: 560 + 40 = 600 here, 4 + 32 =
    // 36 for the score. Widening a caption means moving its value.
    DEF(money_caption_l, Kind::label, nullptr, 560, 372, 40, 17, "お金：");
    DEF(state_l2, Kind::label, nullptr, 600, 372, 105, 17);
    DEF(score_caption_l, Kind::label, nullptr, 4, 373, 32, 17, "得点:");
    DEF(point_l, Kind::label, nullptr, 36, 373, 117, 17);
    DEF(e_state, Kind::label, nullptr, 2, 4, 152, 84);
    DEF(e_state2, Kind::label, nullptr, 2, 92, 152, 84);
    DEF(e_state3, Kind::label, nullptr, 2, 180, 152, 84);
    DEF(e_state4, Kind::label, nullptr, 2, 268, 152, 84);
    // Slots count from 1, because enemy_panel subtracts one before indexing; a loop from 0 would
    // read in front of its array.
    for (int k = 1; k <= 4; ++k) {
        Control& e = f.enemy_panel(k);
        e.visible = false;
        e.font.color = 0xFFFFFF;
        e.color = 0x800000; // shown when a battle menu makes the panel opaque
    }
    // Both markers start wholly outside the window, since -100 plus a width of 21 or 100 does not
    // pass 0. They need a position before they can be seen.
    Control& m = DEF(mark, Kind::label, nullptr, -100, -100, 21, 21, "▼");
    m.font = {"ＭＳ Ｐゴシック", 21, true, 0xFFFFFF};
    m.refresh_blind = true; // mark_blink_timer blinks it
    Control& m2 = DEF(mark2, Kind::label, nullptr, -100, -100, 100, 100);
    m2.frame_only = true;
    m2.font.color = 0xFFFFFF;
    DEF(pet_b, Kind::button, nullptr, 4, 356, 60, 17, "▽ＰＥＴ").visible = false;
    DEF_AS(help_button, "BitBtn3", Kind::bitmap_button, nullptr, 360, 4, 52, 45, "ＡVＯＵＴ");
    DEF_AS(cards_swords_button, "Button11", Kind::button, nullptr, 416, 4, 60, 22, "card・剣");
    DEF_AS(rare_items_button, "Button12", Kind::button, nullptr, 416, 28, 60, 22, "レアitem");
    DEF_AS(items_button, "BitBtn1", Kind::bitmap_button, nullptr, 480, 4, 69, 45, "アイテム");

    Control& about = DEF(about_box, Kind::panel, nullptr, 552, 216, 153, 133, "じゅくれんど");
    DEF(w_lv, Kind::label, &about, 8, 16, 40, 13);
    DEF(w_exp2, Kind::gauge, &about, 48, 16, 60, 13).gauge_max = 9;
    // Set through the member, because the reference from DEF was used up on gauge_max in the
    // statement before.
    f.w_exp2.visible = false;
    DEF(w_exp, Kind::label, &about, 112, 16, 36, 13);
    DEF(w_name, Kind::label, &about, 8, 32, 140, 28).word_wrap = true;
    DEF(w_aboutl, Kind::label, &about, 8, 62, 56, 13);
    DEF(w_about, Kind::label, &about, 64, 62, 84, 13);
    DEF(w_about3, Kind::label, &about, 8, 76, 140, 13);
    DEF(w_about2, Kind::label, &about, 8, 90, 140, 40).word_wrap = true;

    DEF(die_l, Kind::label, nullptr, 360, 400, 189, 70);

    // slot_picture reaches bak to bak4 by slot number; bak5 is used by its own name only.
    DEF(bak, Kind::picture, nullptr, 720, 0, 64, 64).visible = false;
    DEF(bak2, Kind::picture, nullptr, 790, 0, 64, 64).visible = false;
    DEF(bak3, Kind::picture, nullptr, 860, 0, 64, 64).visible = false;
    DEF(bak4, Kind::picture, nullptr, 930, 0, 64, 64).visible = false;
    DEF(bak5, Kind::picture, nullptr, 1000, 0, 64, 64).visible = false;
    DEF(bakmap, Kind::picture, nullptr, 720, 70, 200, 200).visible = false;
    DEF(cg_bak, Kind::picture, nullptr, 720, 280, 200, 200).visible = false;
    DEF(f_bak, Kind::picture, nullptr, 720, 490, 640, 64).visible = false;
}

} // namespace verusora
