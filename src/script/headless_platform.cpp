/*
 * Plays the desktop's part without waiting or drawing: waits only move two counters, and sounds,
 * music, boxes and messages are remembered and echoed one line each. now_ms_ grows by the full
 * wait, real_ms_ by what `fast` makes of it. Answers are used up in the order they were queued.
 */
#include "script/headless_platform.h"

#include "script/output.h"
#include "text/cp932.h"

namespace verusora::script {

unanswered_box::unanswered_box(const std::string& text)
    : harness_error("a Yes/No box asked " + quote_text(text) + " with no answer queued") {}

void HeadlessPlatform::line(const std::string& text) {
    out_ << text << '\n' << std::flush;
}

// The hook runs first, while the clock still shows the time before this wait. A wait of 0 or less
// leaves now_ms_ alone.
void HeadlessPlatform::sleep(int ms) {
    if (before_sleep) before_sleep();
    if (ms > 0) now_ms_ += ms;
    real_ms_ += fast.wait_ms(ms);
}

void HeadlessPlatform::typing_pause(int ms) {
    if (before_sleep) before_sleep();
    if (ms > 0) now_ms_ += ms;
    real_ms_ += fast.typing_ms(ms);
}

void HeadlessPlatform::play_wave(int channel, const std::filesystem::path& file) {
    last_sound_ = file.filename().string();
    line("sound" + std::to_string(channel) + ": " + last_sound_);
}

void HeadlessPlatform::play_music(const std::filesystem::path& file) {
    music_ = file.filename().string();
    line("music: " + music_);
}

void HeadlessPlatform::stop_music() {
    music_.clear();
    line("music: stop");
}

bool HeadlessPlatform::confirm(const std::string& text) {
    // Thrown before anything is recorded, so last_box_ still holds the box before this one.
    if (answers_.empty()) throw unanswered_box(text);
    bool yes = answers_.front().yes;
    answers_.pop_front();
    last_box_ = text;
    any_box_ = true;
    line("ask: " + printable(text) + (yes ? " -> yes" : " -> no"));
    return yes;
}

void HeadlessPlatform::box(const std::string& text) {
    last_box_ = text;
    any_box_ = true;
    line("box: " + printable(text));
}

// Without fonts text leaves the picture as it was.
void HeadlessPlatform::draw_text(Picture&, int, int, const std::string&, const Font&) {}

// Every CP932 byte is half an em wide: close enough for layout without a font.
int HeadlessPlatform::text_width(const std::string& text, const Font& font) {
    // Multiplied before halving, so only the total is rounded down: 5 bytes at 15 px give 37.
    return static_cast<int>(sjis_length(text)) * font.size_px / 2;
}

// dropped_ grows with each pop, which keeps message numbers stable. With 0 to 4 held, i = 3 drops
// 0, 1 and 2, while i = 9 still leaves 4.
void HeadlessPlatform::forget_messages_before(std::size_t i) {
    while (dropped_ < i && messages_.size() > 1) messages_.pop_front(), ++dropped_;
}

void HeadlessPlatform::message_typed(const std::string& text) {
    messages_.push_back(text);
    line("message: " + printable(text));
}

} // namespace verusora::script
