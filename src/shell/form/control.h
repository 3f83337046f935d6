#pragma once
// The model of one control of a window. The rules change a control only through its setters,
// which bump `version` so that a view can mirror just what changed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace verusora {

enum class Kind { panel, label, button, bitmap_button, list_box, edit, gauge, track_bar, picture };

// What a control is for, beyond its kind: a front end's keys find the technique buttons, the
// targets, the way back out of a panel and the frequent commands by it, whatever the control is
// called or says. Set once by registered name (roles.cpp).
enum class Role {
    none,
    technique,   // a technique button of a battle menu
    target,      // an enemy to aim at
    way_back,    // leaves its panel (出る, Cancel, とじる, 戻る ...)
    confirm,     // takes what the panel's field holds (the name's OK)
    advance,     // the dungeon's すすむ
    retreat,     // the dungeon's さがる, also its panel's way back
    attack_menu, // the battle's three menus
    magic_menu,
    special_menu,
};

// Colours are 0xRRGGBB.
struct Font {
    std::string name = "ＭＳ Ｐゴシック";
    int size_px = 12;
    bool bold = true;
    uint32_t color = 0x000000;
    bool italic = false;
};

// The pixels of a file whose size is known, decoded when a picture loaded from it is first
// read; the pictures loaded from one file share the decoding.
struct PendingPixels {
    std::function<std::vector<uint32_t>()> decode;
    std::vector<uint32_t> decoded;
    bool done = false;
};

// An RGB bitmap held by a picture control.
struct Picture {
    int width = 0;
    int height = 0;
    // Row-major, 0xRRGGBB. Reach them through data(), at() and set() while `pending` may be
    // set: a picture loaded at start-up gets them on first use.
    mutable std::vector<uint32_t> pixels;
    mutable std::shared_ptr<PendingPixels> pending;

    void resize(int w, int h, uint32_t fill = 0);
    bool empty() const { return width == 0 || height == 0; }
    const uint32_t* data() const {
        if (pending) fetch();
        return pixels.data();
    }
    uint32_t* data() {
        if (pending) fetch();
        return pixels.data();
    }
    uint32_t at(int x, int y) const { return data()[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            data()[static_cast<std::size_t>(y) * width + x] = c;
    }

  private:
    void fetch() const;
};

class PictureEdit;

struct Control {
    // Design time.
    std::string name;
    Kind kind = Kind::label;
    Control* parent = nullptr; // the panel it sits in; null on the window itself
    Font font;
    uint32_t color = 0x408080; // background
    bool transparent = true;   // labels
    bool word_wrap = false;
    bool stretch = false;    // pictures: scale the bitmap to the control
    bool read_only = false;  // edits
    bool frame_only = false; // a frame drawn with a pen, hollow inside (the second marker)
    Role role = Role::none;

    // Run time; change through the setters.
    int left = 0, top = 0, width = 0, height = 0;
    bool visible = true; // the control's own flag, whatever its panel shows
    bool enabled = true;
    std::string caption;            // caption, label text or edit text
    std::vector<std::string> items; // list boxes
    int item_index = -1;
    int max_length = 0; // edits, in CP932 bytes; 0 = no limit
    int gauge_max = 100, gauge_pos = 0;
    uint32_t gauge_color = 0x000080;
    int track_pos = 0, track_min = 0, track_max = 10;
    Picture picture;
    uint64_t version = 0;
    // When it last turned visible, on its window's clock: a view stacks the later shown on top.
    uint64_t shown_order = 0;
    uint64_t* show_clock = nullptr;
    uint64_t* window_changes = nullptr; // its window's change counter
    // The status refresh neither reads nor sets it, so its changes leave a settled refresh
    // settled: the mark blinks without making the refresh run.
    bool refresh_blind = false;
    uint64_t* window_blind_changes = nullptr;

    // Events, bound by the subsystem that owns the control.
    std::function<void()> on_click, on_mouse_move, on_mouse_down, on_mouse_up, on_change;

    void touch() {
        ++version;
        if (window_changes) ++*window_changes;
        if (refresh_blind && window_blind_changes) ++*window_blind_changes;
    }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void set_enabled(bool e);
    void set_caption(std::string text);
    void set_font_color(uint32_t c);
    void set_transparent(bool t);
    void move_to(int l, int t);
    void set_size(int w, int h);
    void set_items(std::vector<std::string> rows);
    void set_item_index(int i);
    void set_gauge(int max, int pos, uint32_t c);
    void set_track_pos(int pos);
    // Changing the bitmap goes through an edit, which marks the control changed when it ends.
    [[nodiscard]] PictureEdit edit_picture();
    // The same, the bitmap first sized to the control (filled with `fill`) when it has none.
    [[nodiscard]] PictureEdit edit_canvas(uint32_t fill = 0x000000);
};

// An edit of a control's bitmap (`*edit` is the bitmap). It ends with the statement that made
// it, or with its scope when named (`auto cg = c.edit_picture();`): end it before each repaint
// of a frame-by-frame effect.
class PictureEdit {
  public:
    explicit PictureEdit(Control& c) : control_(&c) {}
    PictureEdit(PictureEdit&& other) noexcept : control_(std::exchange(other.control_, nullptr)) {}
    PictureEdit(const PictureEdit&) = delete;
    PictureEdit& operator=(const PictureEdit&) = delete;
    PictureEdit& operator=(PictureEdit&&) = delete;
    ~PictureEdit() {
        if (control_) control_->touch();
    }

    Picture& operator*() const { return control_->picture; }
    Picture* operator->() const { return &control_->picture; }

  private:
    Control* control_;
};

inline PictureEdit Control::edit_picture() {
    return PictureEdit(*this);
}

inline PictureEdit Control::edit_canvas(uint32_t fill) {
    if (picture.empty()) picture.resize(width, height, fill);
    return PictureEdit(*this);
}

// A timer's interval counts from its last start; `starts` tells a front end that it was
// (re)started so the phase begins again.
struct Timer {
    std::string name;
    int interval_ms = 1000;
    bool enabled = true;
    uint64_t starts = 0;
    std::function<void()> on_timer;
    // True when a tick now would change nothing, so a desktop need not wake up for it.
    std::function<bool()> idle;
    uint64_t* window_changes = nullptr; // its window's change counter

    void start() {
        if (!enabled) enabled = true, ++starts, changed();
    }
    void stop() {
        if (enabled) enabled = false, changed();
    }
    // Only an enabled timer with an interval and a handler is worth waking up for.
    bool runs() const { return enabled && interval_ms > 0 && on_timer; }

  private:
    void changed() {
        if (window_changes) ++*window_changes;
    }
};

// What a front end last saw of a timer: whether its phase must begin again.
struct TimerPhase {
    uint64_t starts = ~0ull;
    int interval_ms = -1;
    bool enabled = false;

    // True when the timer was started or enabled, or its interval changed, since the last
    // look: its next tick is a whole interval from now.
    bool restarted(const Timer& t) {
        bool again = t.starts != starts || t.interval_ms != interval_ms || (t.enabled && !enabled);
        starts = t.starts, interval_ms = t.interval_ms, enabled = t.enabled;
        return again;
    }
};

// A window: its own visible flag and caption, and the registry of its controls by name.
struct Window {
    std::string caption;
    bool visible = false;
    int width = 0, height = 0; // outer size
    int client_width = 0, client_height = 0;
    uint32_t color = 0x408080;
    Font font;
    std::vector<Control*> controls;
    std::vector<Timer*> timers;
    uint64_t version = 0; // the window's own properties
    // Bumped by every change of the window, its controls or its timers: a view with nothing
    // new to show learns it from one comparison.
    uint64_t changes = 0;
    uint64_t blind_changes = 0;          // the part of `changes` made by refresh-blind controls
    uint64_t show_clock = 0;             // counts the controls turning visible
    std::function<void()> on_mouse_move; // over the window's own background

    Control* find(std::string_view name) const;
    Timer* find_timer(std::string_view name) const;
    void touch() { ++version, ++changes; }
    void set_visible(bool v) {
        if (visible != v) visible = v, touch();
    }
};

// True when the control and every panel it sits in are visible.
bool showing(const Control& c);

} // namespace verusora
