/*
 * Paints the battle's short animations straight onto the cg picture and blocks with sleep until
 * each one is over. Most follow one cycle: save_cg copies the picture to cg_bak, then each frame
 * is painted, repainted to the screen, held, and wiped by restore_cg. There is only that one
 * backup, so an effect started inside another would overwrite it. slot_flash redraws the slot's
 * own picture instead, slide_through keeps a local copy, and hurt_flash recolours two controls
 * without touching the picture.
 */
#include "battle/battle_effects.h"

#include "shell/technique_table.h"

#include <algorithm>

namespace verusora {
namespace {

constexpr uint32_t black = 0x000000, white = 0xFFFFFF, red = 0xFF0000, blue = 0x0000FF,
                   yellow = 0xFFFF00, green = 0x00FF00, magenta = 0xFF00FF;

// The battle picture, black at the control's size until one is drawn.
PictureEdit cg_picture(Game& g) {
    return g.form.cg.edit_canvas();
}

Rect whole_cg(const Game& g) {
    return {0, 0, g.form.cg.width, g.form.cg.height};
}

// Every edit has marked the picture changed: a repaint shows it.
void show_cg(Game& g) {
    g.platform.repaint();
}

void save_cg(Game& g) {
    *g.form.cg_bak.edit_picture() = *cg_picture(g);
}
void restore_cg(Game& g) {
    *g.form.cg.edit_picture() = g.form.cg_bak.picture;
}

bool valid_slot(int slot) {
    return slot >= 1 && slot <= 4;
}

// Area of a slot's quarter, or the whole picture for slot 0.
Rect area(const Game& g, int slot) {
    return valid_slot(slot) ? slot_quarter(slot) : whole_cg(g);
}

// Fill and redraw the slot's own picture four times.
void slot_flash(Game& g, int slot, uint32_t colour) {
    // An invalid slot paints nothing. A valid one takes eight repaints of 10 ms each and ends with
    // the plain slot picture, so whatever else was drawn on that quarter is gone.
    if (!valid_slot(slot)) return;
    for (int i = 0; i < 4; ++i) {
        fill_rect(*cg_picture(g), slot_quarter(slot), colour);
        show_cg(g);
        g.platform.sleep(10);
        draw_slot_picture(g, slot);
        show_cg(g);
        g.platform.sleep(10);
    }
}

// A band `height` high at y = step x n inside the area, n from `from` down to 0.
void sweep_down(Game& g, Rect a, int from, int step, int height, uint32_t colour, int wait) {
    save_cg(g);
    // Counting down makes the band climb: from 24 with a step of 4 it starts 96 pixels below the
    // area's top and ends at the top, in 25 frames.
    for (int n = from; n >= 0; --n) {
        fill_rect(*cg_picture(g), {a.left, a.top + step * n, a.right, a.top + step * n + height},
                  colour);
        show_cg(g);
        if (wait) g.platform.sleep(wait);
        restore_cg(g);
    }
    // The last restore changed only the picture; this repaint takes the final band off the screen.
    show_cg(g);
}

void closing_square(Game& g, uint32_t colour) {
    int slot = g.state.target_slot;
    Rect a = area(g, slot);
    // The inset grows by 4 a frame in a quarter and by 8 on the whole picture. In slot 1, frame 5
    // fills from 20 to 80 both ways.
    int step = valid_slot(slot) ? 4 : 8;
    save_cg(g);
    for (int i = 0; i <= 25; ++i) {
        int d = step * i;
        fill_rect(*cg_picture(g), {a.left + d, a.top + d, a.right - d, a.bottom - d}, colour);
        show_cg(g);
        g.platform.sleep(1);
        restore_cg(g);
    }
    show_cg(g);
}

void band(Game& g, bool rising) {
    save_cg(g);
    for (int i = 0; i <= 25; ++i) {
        // Both directions share the 26 positions, 8 pixels apart; rising takes them from y = 200
        // to 0, falling from 0 to 200.
        int n = rising ? 25 - i : i;
        fill_rect(*cg_picture(g), {0, 8 * n, g.form.cg.width, 8 * n + 25}, white);
        show_cg(g);
        g.platform.sleep(1);
        restore_cg(g);
    }
    show_cg(g);
}

} // namespace

// Slots 1 and 2 are the upper left and right, 3 and 4 the lower. Other numbers land on slot 1's
// quarter, so callers test valid_slot first.
Rect slot_quarter(int slot) {
    int x = (slot == 2 || slot == 4) ? 100 : 0;
    int y = (slot == 3 || slot == 4) ? 100 : 0;
    return {x, y, x + 100, y + 100};
}

void draw_slot_picture(Game& g, int slot) {
    if (!valid_slot(slot)) return;
    // Scales the 64 x 64 picture up to the 100 x 100 quarter.
    stretch_copy(g.form.slot_picture(slot).picture, {0, 0, 64, 64}, *cg_picture(g),
                 slot_quarter(slot));
}

void hit_flash(Game& g, int slot) {
    // The colour follows the hero's selected technique, even when the blow is a figure's or the
    // pet's.
    int t = g.state.selected_technique;
    if (silent_technique_number(t)) return;
    uint32_t colour = red;
    if (is_magic(t))
        colour = white;
    else if (is_special(t))
        colour = magenta;
    slot_flash(g, slot, colour);
}

void reflect_flash(Game& g, int slot) {
    slot_flash(g, slot, yellow);
}

void hurt_flash(Game& g) {
    MainForm& f = g.form;
    auto paint = [&](Control& c, uint32_t colour) {
        c.color = colour;
        c.touch();
    };
    // Nine rounds of 10 ms. The controls end on fixed colours, white and black, whatever they
    // showed before.
    for (int i = 0; i < 9; ++i) {
        g.platform.sleep(5);
        paint(f.moji_l, red);
        paint(f.state_l, red);
        g.platform.repaint();
        g.platform.sleep(5);
        paint(f.moji_l, white);
        paint(f.state_l, black);
        g.platform.repaint();
    }
}

void rising_band(Game& g) {
    band(g, true);
}
void falling_band(Game& g) {
    band(g, false);
}

void casting_flash(Game& g) {
    int slot = g.state.acting_enemy;
    if (!valid_slot(slot)) return;
    // Restores from the backup, not from the slot's own picture as slot_flash does, so anything
    // else drawn on the quarter survives.
    save_cg(g);
    for (int i = 0; i < 4; ++i) {
        fill_rect(*cg_picture(g), slot_quarter(slot), white);
        show_cg(g);
        g.platform.sleep(10);
        restore_cg(g);
        show_cg(g);
        g.platform.sleep(10);
    }
}

// Without a valid target the sweep crosses the whole picture, with a double step and a taller
// band.
void recovery_sweep(Game& g) {
    int slot = g.state.target_slot;
    if (valid_slot(slot))
        sweep_down(g, slot_quarter(slot), 24, 4, 12, blue, 1);
    else
        sweep_down(g, whole_cg(g), 24, 8, 25, blue, 1);
}

void drain_sweep(Game& g) {
    closing_square(g, red);
}
void summon_sweep(Game& g) {
    closing_square(g, green);
}

void berserk_sweep(Game& g) {
    int slot = g.state.acting_enemy;
    // Has no whole-picture form: without a valid acting enemy nothing is drawn.
    if (valid_slot(slot)) sweep_down(g, slot_quarter(slot), 25, 4, 12, red, 1);
}

void hero_berserk_band(Game& g) {
    // A wait of 0 skips the sleep, so the repaints alone set the pace.
    sweep_down(g, whole_cg(g), 25, 8, 12, red, 0);
}

void slide_through(Game& g, const Picture& src, int left, int right, int height) {
    // A local copy leaves cg_bak free during the slide.
    const Picture saved = g.form.cg.picture;
    const int bottom = g.form.cg.height;
    for (int i = 0; i <= 70; ++i) {
        stretch_copy(src, {0, 0, src.width, src.height}, *g.form.cg.edit_picture(),
                     {left, bottom - 4 * i, right, bottom - 4 * i + height});
        g.platform.repaint();
        g.platform.sleep(1);
        *g.form.cg.edit_picture() = saved;
        // Holds frame 25, with the top edge 100 pixels above the bottom. The picture is already
        // restored, but no repaint has followed yet.
        if (i == 25) g.platform.sleep(300);
    }
}

void title_scroll(Game& g, const std::string& text) {
    Font font{"ＭＳ Ｐゴシック", 24, true, white}; // 18 point
    save_cg(g);
    auto frames = [&](int from, int to) {
        for (int i = from; i <= to; ++i) {
            g.platform.draw_text(*cg_picture(g), 0, g.form.cg.height - 4 * i, text, font);
            show_cg(g);
            g.platform.sleep(2);
            restore_cg(g);
        }
    };
    // The scroll is split at frame 25 so that the title can stand still, 100 pixels up, before it
    // moves on. Astrology goes through without the stop.
    frames(0, 25);
    if (g.state.selected_technique != technique::astrology) g.platform.sleep(400);
    frames(26, 50);
    show_cg(g);
}

} // namespace verusora
