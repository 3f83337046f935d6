#pragma once
// A platform for the core's tests: a virtual clock, and a record of what the game asked for.

#include "shell/game.h"
#include "shell/platform.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace verusora::test {

struct RecordingPlatform : Platform {
    int64_t clock_ms = 0;
    int repaints = 0;
    std::vector<std::string> messages;
    std::vector<std::string> sounds; // "0:1.wav"
    std::vector<std::string> music;  // file names, "stop"
    std::vector<std::string> boxes;
    std::deque<bool> answers;
    // The message line's caption at each repaint, with the clock.
    std::vector<std::pair<int64_t, std::string>> frames;
    Game* game = nullptr;

    void sleep(int ms) override { clock_ms += ms; }
    void repaint() override {
        ++repaints;
        if (game) frames.emplace_back(clock_ms, game->form.moji_l.caption);
    }
    void play_wave(int channel, const std::filesystem::path& f) override {
        sounds.push_back(std::to_string(channel) + ":" + f.filename().string());
    }
    void play_music(const std::filesystem::path& f) override {
        music.push_back(f.filename().string());
    }
    void stop_music() override { music.push_back("stop"); }
    bool confirm(const std::string& text) override {
        boxes.push_back(text);
        bool a = answers.empty() ? false : answers.front();
        if (!answers.empty()) answers.pop_front();
        return a;
    }
    void alert(const std::string& text) override { boxes.push_back(text); }
    void error(const std::string& text) override { boxes.push_back("error: " + text); }
    Date today() override { return {}; }
    struct Drawn {
        int x, y;
        std::string text;
    };
    std::vector<Drawn> drawn;
    void draw_text(Picture&, int x, int y, const std::string& text, const Font&) override {
        drawn.push_back({x, y, text});
    }
    int text_width(const std::string& text, const Font& font) override {
        return static_cast<int>(text.size()) * font.size_px / 2;
    }
    void close_main_window() override {}
    void message_typed(const std::string& text) override { messages.push_back(text); }
};

// Binds the handlers of the layers a suite tests, and no others: each suite defines it in its
// suite_handlers.cpp, so that a suite links only the library it tests.
void bind_suite_handlers(Game& g);

// A game on the built game folder's tables, not started, with the suite's handlers bound.
struct GameFixture {
    RecordingPlatform platform;
    std::unique_ptr<Game> game;
    GameFixture() : game(std::make_unique<Game>(platform, GAME_DIR, 1)) {
        platform.game = game.get();
        bind_suite_handlers(*game);
    }
};

} // namespace verusora::test
