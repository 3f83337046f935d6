#pragma once
// The whole game in the page: the two windows on their canvases, the timers on the browser's
// clock, the player's input, the page menu's commands, and the data folder kept in IndexedDB.

#include "front/key_play.h"
#include "script/game_recording.h"
#include "script/platform_tap.h"
#include "shell/game.h"
#include "shell/tick_schedule.h"
#include "web/canvas_view.h"
#include "web/page_input.h"
#include "web/save_watch.h"
#include "web/web_platform.h"

#include <deque>
#include <filesystem>
#include <memory>

namespace verusora::web {

class WebGame {
  public:
    WebGame(const std::filesystem::path& game_dir, const std::filesystem::path& data_dir);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // Once the page is ready (page_ready), starts the game and serves it until the main window
    // has closed for good; returns at once when another tab plays this save.
    void run();

  private:
    bool wait_for_page();
    void open_data_folder();
    void start_recording();
    void paint(bool force = false);
    void handle(const PageEvent& e);
    void during_wait(const PageEvent& e);
    bool serve_anytime(const PageEvent& e);
    void key(const PageEvent& e, bool pressed);
    void settle_keys();
    void command(const std::string& text);
    void export_save();
    void download_recording();
    void import(const std::filesystem::path& upload);
    void run_timers();
    void persist_if_saved();
    void end();

    WebPlatform platform_;
    script::PlatformTap tap_;
    uint64_t seed_;
    Game game_;
    std::unique_ptr<script::GameRecording> recording_;
    CanvasView main_view_, story_view_;
    PageInput main_input_, story_input_;
    Hurry hurry_;
    KeyPlay main_keys_, story_keys_;
    uint64_t settled_main_ = ~0ull, settled_story_ = ~0ull; // the windows' changes last settled
    TickSchedule schedule_;
    std::unique_ptr<SaveWatch> watch_;
    std::deque<std::string> commands_; // from the page menu, run between two inputs
    double started_ = 0;
    bool ended_ = false;
};

} // namespace verusora::web
