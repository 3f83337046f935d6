#include "web/web_platform.h"

#include "web/canvas_view.h"
#include "web/page_bridge.h"
#include "web/page_wait.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

namespace verusora::web {
namespace {

// A wait longer than any of the game's own is a fault, not worth a page frozen for days.
constexpr int longest_sleep_ms = 10000;
// The longest the game runs without handing the page a frame.
constexpr double frame_ms = 16;

} // namespace

void WebPlatform::sleep(int ms) {
    wait(ms, false);
}

void WebPlatform::typing_pause(int ms) {
    wait(ms, true);
}

// While hurried, the many short waits paint at most once a frame.
bool WebPlatform::paint_due(double length_ms) {
    const double now = emscripten_get_now();
    if (fast_.on() && length_ms < frame_ms && now - last_paint_ < frame_ms) return false;
    last_paint_ = now;
    return true;
}

void WebPlatform::drain() {
    for (PageEvent e = poll_page_event(); e.type != PageEventType::none; e = poll_page_event())
        if (during_wait) during_wait(e);
}

void WebPlatform::wait(int ms, bool typing) {
    ++waiting_;
    const int asked = std::clamp(ms, 0, longest_sleep_ms);
    auto length = [&] { return typing ? fast_.typing_ms(asked) : fast_.wait_ms(asked); };
    const double now = emscripten_get_now();
    // Waits that follow each other keep their pace: painting between two of them comes out
    // of the second, so a typed message takes what its steps add up to.
    const double base = now - last_wake_ < 50 ? last_wake_ : now;
    if (paint && paint_due(length())) paint();
    double wake = base + length();
    for (;;) {
        wake = base + length(); // Shift pressed during the wait shortens it at once
        const double left = wake - emscripten_get_now();
        if (left <= 0) break;
        page_wait(static_cast<unsigned>(std::min(left, frame_ms)));
        last_yield_ = emscripten_get_now();
        drain();
    }
    // Even a wait cut to nothing hands the page a frame now and then.
    if (emscripten_get_now() - last_yield_ > frame_ms) {
        page_wait(0);
        last_yield_ = emscripten_get_now();
        drain();
    }
    last_wake_ = wake;
    --waiting_;
}

void WebPlatform::repaint() {
    if (paint && paint_due(0)) paint();
}

void WebPlatform::play_wave(int channel, const std::filesystem::path& file) {
    page_wave(channel, file.c_str());
}

void WebPlatform::play_music(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (continuing_ && name == music_file_) {
        continuing_ = false; // it loops on in the page, without a gap
        return;
    }
    continuing_ = false;
    music_file_ = name;
    page_music(name.c_str(), ++music_serial_);
}

void WebPlatform::stop_music() {
    continuing_ = false;
    music_file_.clear();
    ++music_serial_;
    page_music_stop();
}

void WebPlatform::music_reached_end(const std::function<void()>& tell_core) {
    if (music_file_.empty()) return;
    continuing_ = true;
    tell_core();
    if (continuing_) stop_music(); // the core let it end
}

int WebPlatform::run_box(int kind, const std::string& text, bool default_yes) {
    ++waiting_;
    if (paint) paint();
    page_open_box(kind, shown_text(text).c_str(), default_yes ? 1 : 0);
    int result = -1;
    while ((result = page_box_result()) < 0) {
        page_wait(20);
        drain();
    }
    last_wake_ = -1e9;
    --waiting_;
    return result;
}

bool WebPlatform::confirm(const std::string& text) {
    return run_box(0, text, true) == 1;
}

bool WebPlatform::confirm_default_no(const std::string& text) {
    return run_box(0, text, false) == 1;
}

void WebPlatform::alert(const std::string& text) {
    run_box(1, text, true);
}

void WebPlatform::error(const std::string& text) {
    run_box(2, text, true);
}

Date WebPlatform::today() {
    std::array<int, 3> ymd{};
    page_today(ymd.data());
    return {ymd[0], ymd[1], ymd[2]};
}

void WebPlatform::draw_text(Picture& target, int x, int y, const std::string& text,
                            const Font& font) {
    if (target.empty()) return;
    page_draw_into(target.data(), target.width, target.height, x, y, shown_text(text).c_str(),
                   font_family(font.name), font.size_px, font.bold ? 1 : 0, font.italic ? 1 : 0,
                   font.color);
}

int WebPlatform::text_width(const std::string& text, const Font& font) {
    return page_text_width(shown_text(text).c_str(), font_family(font.name), font.size_px,
                           font.bold ? 1 : 0, font.italic ? 1 : 0);
}

void WebPlatform::close_main_window() {
    stop_music();
    page_closed();
}

} // namespace verusora::web
