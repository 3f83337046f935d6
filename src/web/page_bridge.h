#pragma once
// The page's functions the game calls (library_page.js hands them to page.js). Coordinates
// are the window's design pixels; the page applies the zoom. Colours are 0xRRGGBB, strings
// UTF-8, fonts one of the four families of font_family().

#include <cstdint>

extern "C" {
void page_begin(int window, int w, int h, uint32_t background);
// Paints again only a part of a window painted before: clipped to the whole device pixels
// inside it, the window's background there.
void page_begin_part(int window, int x, int y, int w, int h, uint32_t background);
// Whether the window's canvas still holds its last paint (not when new, resized or zoomed).
int page_canvas_kept(int window);
void page_fill(int x, int y, int w, int h, uint32_t rgb);
void page_stroke(int x, int y, int w, int h, uint32_t rgb, int width);
void page_clip(int x, int y, int w, int h);
void page_unclip();
// flags: 1 wrap, 2 centre across, 4 centre down, 8 italic.
void page_text(int x, int y, int w, int h, const char* text, int family, int size, int bold,
               uint32_t rgb, int flags);
void page_picture(int id, uint32_t version, int pw, int ph, const uint32_t* pixels, int x, int y,
                  int w, int h, int stretch, int transparent);
void page_draw_into(uint32_t* pixels, int pw, int ph, int x, int y, const char* text, int family,
                    int size, int bold, int italic, uint32_t rgb);
int page_text_width(const char* text, int family, int size, int bold, int italic);
void page_show_window(int window, int shown, const char* caption);
void page_edit(int id, int window, int x, int y, int w, int h, int shown, const char* value,
               int read_only, int max_length, int size, uint32_t rgb);
void page_edit_value(int id, const char* value);
void page_focus_edit(int id);
// The next queued event's type (0: none); ints gets a, x, y, b, m; text its text.
int page_poll(int* ints, char* text, int cap);
// kind 0: Yes/No, 1: message, 2: error. The result: -1 while open, then 1 (Yes/OK) or 0.
void page_open_box(int kind, const char* text, int default_yes);
int page_box_result();
void page_wave(int channel, const char* path);
void page_music(const char* file, int serial);
void page_music_stop();
void page_persist();
int page_download(const char* name, const char* path, const char* type);
void page_closed();
// Whether the page wants every control's place after each paint (its tests find them so).
int page_wants_layout();
// Device pixels to a window pixel on the window's canvas now (the zoom, the screen's density).
double page_pixel_scale(int window);
// Whether the page's tests want every control painted, hidden or not (?test&paint_all), to
// compare with what is painted without them.
int page_paints_all();
// The random source's seed the page's tests fix (?test&seed=N); 0: the clock's.
double page_seed();
void page_layout_focus(int window, const char* name);
void page_layout(int window, int id, const char* name, int x, int y, int w, int h, int seen,
                 const char* caption, int rows);
// The page's zoom now (the player's, else the whole steps it fits), and a zoom the keys chose.
int page_zoom_now();
void page_set_zoom(int zoom);
// Whether the game may play: 0 while the data folder, the fonts or the save's lock are still
// to come, 1 once all are, -1 when another tab plays this save.
int page_ready();
// The title's first frame is on the canvas.
void page_first_frame();
// The game waits for input with nothing left to do (the page's tests wait for it).
void page_idle();
// A press or release came while the game was busy and was dropped, as the desktop drops it.
void page_dropped();
// Starts the page again once the data folder is written out.
void page_reload();
void page_fast_mark(int on, int speed);
void page_today(int* ymd);
}
