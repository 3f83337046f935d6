/*
 * Plays a chapter as a small state machine, in which each timer tick acts on the entry at the
 * script's position. Pictures, portraits and music move the position on themselves, while a typed
 * page stays until the OK button calls story_ok. Code 3 closes the story window, and code 6 hands
 * over to the ending scroll. The position and the count of typed pieces live in g.story, shared by
 * the tick and the button.
 */
#include "title/story.h"

#include "shell/close.h"
#include "shell/drawing.h"
#include "shell/sound.h"
#include "text/cp932.h"
#include "title/opening.h"

namespace verusora {
namespace {

const Font page_font{"ＭＳ ゴシック", 16, true, 0xFFFFFF};

// Needs no range check: position is a byte and the array has 256 entries.
StoryEntry& current(Game& g) {
    return g.story.entries[g.story.position];
}

void next_entry(Game& g) {
    ++g.story.position;
}

// Two bytes a step, 17 characters a row.
void type_page(Game& g) {
    StoryForm& f = g.form2;
    // Encoded once: cutting each two-byte piece from the whole text again would cost the
    // square of the page's length.
    const std::string page = utf8_to_cp932(current(g).argument);
    std::size_t length = page.size();
    int& k = g.story.typed;
    // Ends with one empty piece: four bytes give k = 0, 1 and 2, the last with nothing to draw.
    // The count stays in g.story.typed, so later ticks on the same page skip the loop and only
    // show the button again.
    while (length + 2 >= 2 * static_cast<std::size_t>(k) + 1) {
        std::size_t from = 2 * static_cast<std::size_t>(k);
        std::string piece =
            from < length ? cp932_to_utf8(std::string_view(page).substr(from, 2)) : "";
        // A cell is 18 by 20 pixels, so k = 20 lands in the second row at x = 54, y = 20.
        g.platform.draw_text(*f.edit_box.edit_picture(), (k % 17) * 18, (k / 17) * 20, piece,
                             page_font);
        ++k;
        g.platform.sleep(40);
    }
    f.ok_bb.show();
}

void slide_in_scene(Game& g) {
    StoryForm& f = g.form2;
    f.ok_bb.hide();
    load_picture(g, f.map_bak, current(g).argument);
    const Rect from{0, 0, f.map_bak.width, f.map_bak.height};
    const int w = f.map_cg.width, h = f.map_cg.height;
    // Only the left edge moves, from 448 down to 0 in steps of 8, while the right edge stays at w.
    // The picture is thus stretched wider with each frame.
    for (int n = 56; n >= 0; --n) {
        stretch_copy(f.map_bak.picture, from, *f.map_cg.edit_picture(), {8 * n, 0, w, h});
        g.platform.repaint();
    }
    stretch_copy(f.map_bak.picture, from, *f.map_cg.edit_picture(), {0, 0, w, h});
    next_entry(g);
}

// The title card is composed on the off-screen holder and shown in the scene picture.
void title_card(Game& g) {
    StoryForm& f = g.form2;
    fill_rect(*f.my_cg.edit_picture(), {0, 0, f.my_cg.width, f.my_cg.height}, 0x000000);
    f.ok_bb.hide();
    const int w = f.map_bak2.width, h = f.map_bak2.height;
    {
        auto card = f.map_bak2.edit_picture();
        card->resize(w, h, 0x000000);
        const std::string& text = current(g).argument;
        auto centred = [&](const std::string& line, const Font& font, int y) {
            int x = (w - g.platform.text_width(line, font)) / 2;
            g.platform.draw_text(*card, x, y, line, font);
        };
        // The limit is in CP932 bytes, so ten full-width characters still fit on one large line.
        if (sjis_length(text) <= 20) {
            Font big{"ＭＳ Ｐ明朝", 43, true, 0xFFFFFF};
            centred(text, big, (h - big.size_px) / 2);
        } else {
            Font small{"ＭＳ Ｐ明朝", 32, true, 0xFFFFFF};
            centred(sjis_substr(text, 1, 20), small, h / 2 - small.size_px - 4);
            // The whole length is more than what remains after byte 20, and sjis_substr clips it.
            // The two rows keep 4 pixels each from the middle of the card.
            centred(sjis_substr(text, 21, sjis_length(text)), small, h / 2 + 4);
        }
    }
    stretch_copy(f.map_bak2.picture, {0, 0, w, h}, *f.map_cg.edit_picture(),
                 {0, 0, f.map_cg.width, f.map_cg.height});
}

// The text box is shuttered away line by line, then the story window closes.
void close_story(Game& g) {
    StoryForm& f = g.form2;
    const int w = f.edit_box.width, h = f.edit_box.height;
    for (int i = 0; i < 16; ++i) {
        {
            auto box = f.edit_box.edit_picture();
            // Source row -1 goes to row i, a shift of i + 1 rows. Each pass works on the result of
            // the one before, so the shifts add up: 1, 3, 6 and so on.
            stretch_copy(*box, {0, -1, w, h}, *box, {0, i, w, i + h + 1});
            for (int y = 60; y <= 120; y += 4) fill_rect(*box, {0, y, w, y + 1}, 0x000000);
            for (int y = 92; y <= 124; y += 4) fill_rect(*box, {0, y, w, y + 1}, 0x000000);
        }
        g.platform.repaint();
        g.platform.sleep(50);
    }
    f.story_timer.stop();
    f.set_visible(false);
    g.form.set_visible(true);
}

} // namespace

void play_story(Game& g, int n) {
    read_story_file(g.story, g.dat_path("story" + std::to_string(n) + ".dat"));
    g.story.position = 0;
    g.story.typed = 0;
    g.form2.story_timer.start();
    g.form.set_visible(false);
    g.form2.set_visible(true);
}

void story_step(Game& g) {
    if (!g.form2.visible) return;
    // The entry is read afresh for every test, so one tick can run several: codes 1, 14 and 2 in a
    // row all finish here. In the order 2, 1 the second waits for the next tick, its test being
    // already past.
    if (current(g).code == 0) type_page(g);
    if (current(g).code == 1) slide_in_scene(g);
    if (current(g).code == 14) {
        load_picture(g, g.form2.my_cg, current(g).argument);
        next_entry(g);
    }
    if (current(g).code == 20) title_card(g);
    if (current(g).code == 2) {
        play_music(g, current(g).argument);
        next_entry(g);
    }
    if (current(g).code == 3) close_story(g);
    if (current(g).code == 6) {
        g.form2.story_timer.stop();
        start_ending(g);
    }
}

void story_ok(Game& g) {
    StoryForm& f = g.form2;
    // The sum is an int, so entry 255 would give 256, outside the array; the cast wraps it to 0.
    uint8_t next = static_cast<uint8_t>(g.story.position + 1);
    // Before a closing entry the page is left standing, because close_story shutters away the text
    // still in the box.
    if (g.story.entries[next].code != 3) {
        fill_rect(*f.edit_box.edit_picture(), {0, 0, f.edit_box.width, f.edit_box.height},
                  0x000000);
        g.platform.repaint();
    }
    next_entry(g);
    f.ok_bb.hide();
    // type_page resumes from this count, so a leftover value would skip the start of the next
    // page.
    g.story.typed = 0;
    play_sound(g, sound::click);
}

void bind_story(Game& g) {
    g.form2.story_timer.on_timer = [&g] { story_step(g); };
    g.form2.ok_bb.on_click = [&g] { story_ok(g); };
    g.form.ending_button.on_click = [&g] { play_story(g, 0); };
    g.form.quit_button.on_click = [&g] {
        play_sound(g, sound::accepted);
        close_window(g);
    };
}

} // namespace verusora
