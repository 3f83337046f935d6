#include "web/web_game.h"

#include "front/zoom_choice.h"
#include "game/game.h"

#include "shell/close.h"
#include "shell/events.h"
#include "shell/start_up.h"
#include "state/file_error.h"
#include "state/save_file.h"
#include "web/page_bridge.h"
#include "web/page_keys.h"
#include "web/page_wait.h"
#include "web/save_import.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace verusora::web {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t recordings_kept = 10;
constexpr double longest_idle_ms = 16; // the page's input waits at most a frame

uint64_t clock_seed() {
    if (const double fixed = page_seed(); fixed > 0) return static_cast<uint64_t>(fixed);
    // Within the range a script's `seed` takes, so that a recording can name it.
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) >> 1;
}

} // namespace

WebGame::WebGame(const fs::path& game_dir, const fs::path& data_dir)
    : tap_(platform_), seed_(clock_seed()), game_(tap_, game_dir, seed_), main_view_(game_.form, 0),
      story_view_(game_.form2, 1), main_input_(game_, main_view_),
      story_input_(game_, story_view_), hurry_{&platform_.fast()}, main_keys_(game_.form, &hurry_),
      story_keys_(game_.form2, &hurry_) {
    bind_game(game_);
    game_.data_dir = data_dir;
    platform_.paint = [this] { paint(); };
    platform_.during_wait = [this](const PageEvent& e) { during_wait(e); };
    for (Timer* t : game_.form.timers) schedule_.add(*t);
    for (Timer* t : game_.form2.timers) schedule_.add(*t);
}

WebGame::~WebGame() = default;

void WebGame::paint(bool force) {
    main_view_.paint(force);
    story_view_.paint(force);
}

// Begun once the title's first frame is up, before any input or tick: the start-up itself
// serves nothing and draws nothing it would write, and the page shows sooner for it.
void WebGame::start_recording() {
    const GameFiles files = game_.files();
    try {
        const fs::path script = script::new_recording_file(files.recordings());
        recording_ =
            std::make_unique<script::GameRecording>(game_, tap_, script, files.save, seed_);
        script::prune_recordings(files.recordings(), recordings_kept);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "verusora: this game is not recorded: %s\n", e.what());
    }
}

bool WebGame::wait_for_page() {
    int state = 0;
    while ((state = page_ready()) == 0) page_wait(4);
    return state > 0;
}

void WebGame::open_data_folder() {
    try {
        seed_save(game_.files());
    } catch (const file_error& e) {
        platform_.error(e.what());
    }
    const GameFiles files = game_.files();
    watch_ = std::make_unique<SaveWatch>(std::vector<fs::path>{files.save, files.report});
}

void WebGame::run() {
    if (!wait_for_page()) return;
    open_data_folder();
    started_ = emscripten_get_now();
    start_up(game_);
    persist_if_saved();
    paint(true);
    page_first_frame();
    page_wait(0); // the first frame goes on the screen before the recording's set-up
    start_recording();
    while (!ended_) {
        for (PageEvent e = poll_page_event(); e.type != PageEventType::none; e = poll_page_event())
            handle(e);
        while (!commands_.empty() && !game_.closed) {
            const std::string c = commands_.front();
            commands_.pop_front();
            command(c);
        }
        run_timers();
        settle_keys();
        paint();
        persist_if_saved();
        if (game_.closed) {
            end();
            break;
        }
        const double now = emscripten_get_now() - started_;
        const int64_t next = schedule_.next_wake(static_cast<int64_t>(now));
        const double idle = next < 0
                                ? longest_idle_ms
                                : std::clamp(static_cast<double>(next) - now, 0.0, longest_idle_ms);
        page_idle();
        page_wait(static_cast<unsigned>(idle));
    }
}

void WebGame::run_timers() {
    const auto now = [this] { return static_cast<int64_t>(emscripten_get_now() - started_); };
    schedule_.sync(now(), game_.closed);
    schedule_.run_due(now(), [&](Timer& t) {
        if (game_.closed) return;
        tick(game_, t);
        schedule_.sync(now(), game_.closed);
    });
}

void WebGame::persist_if_saved() {
    if (watch_ && watch_->changed()) page_persist();
}

void WebGame::end() {
    if (recording_) recording_->finish();
    ended_ = true;
    page_persist();
    page_closed();
}

// What is served at any time, in a wait too: the keys (which hurry the game or are dropped),
// the right button's hurry, the music's end, a new size and a menu command, queued. True when
// nothing more is to be done with the event.
bool WebGame::serve_anytime(const PageEvent& e) {
    switch (e.type) {
    case PageEventType::key_down:
    case PageEventType::key_up:
        key(e, e.type == PageEventType::key_down);
        return true;
    case PageEventType::down:
    case PageEventType::up:
        if (e.button == 2) {
            hold_pointer(hurry_, e.type == PageEventType::down);
            page_fast_mark(platform_.fast().on() ? 1 : 0, platform_.fast().speed);
        }
        return false;
    case PageEventType::music_end:
        platform_.music_reached_end([this] { music_ended(game_); });
        return true;
    case PageEventType::resize:
        paint(true);
        return true;
    case PageEventType::command:
        commands_.push_back(e.text);
        return true;
    default:
        return false;
    }
}

void WebGame::handle(const PageEvent& e) {
    if (serve_anytime(e)) return;
    switch (e.type) {
    case PageEventType::down:
    case PageEventType::up:
    case PageEventType::move:
    case PageEventType::leave:
    case PageEventType::wheel:
        if (game_.closed) return;
        (e.a == 1 ? story_input_ : main_input_).handle(e);
        return;
    case PageEventType::edit:
        if (game_.closed) return;
        (e.a / 100000 == 1 ? story_input_ : main_input_).handle(e);
        return;
    case PageEventType::focus:
        if (Control* c = (e.a / 100000 == 1 ? story_view_ : main_view_).by_id(e.a))
            focus_on(e.a / 100000 == 1 ? story_keys_ : main_keys_, c);
        return;
    default:
        return;
    }
}

// During a wait the windows take no input, as on the desktop: only what hurries the game, a
// new size and the music's end are served; the menu's commands wait for the input to end.
void WebGame::during_wait(const PageEvent& e) {
    if (serve_anytime(e)) return;
    if (e.type != PageEventType::down && e.type != PageEventType::up) return;
    main_input_.release();
    story_input_.release();
    if (e.button == 0) page_dropped();
}

// The keys go to the window the player sees: the story window while a story plays.
void WebGame::key(const PageEvent& e, bool pressed) {
    const bool story = game_.form2.visible && !game_.form.visible;
    KeyPlay& kp = story ? story_keys_ : main_keys_;
    const Key k = key_of_code(e.text);
    if (pressed) {
        const Mods m{(e.mods & key_shift) != 0, (e.mods & key_ctrl) != 0, (e.mods & key_alt) != 0,
                     false};
        if (k == Key::f && (e.mods & key_repeat)) return; // a held F switches once
        if (const auto step = zoom_step_of_code(e.text); step && m.ctrl) {
            page_set_zoom(stepped_zoom(page_zoom_now(), *step, zoom_max));
            return;
        }
        page_key_down(game_, kp, story ? story_view_ : main_view_, k, m, platform_.waiting());
    } else {
        key_up(kp, k);
    }
    page_fast_mark(platform_.fast().on() ? 1 : 0, platform_.fast().speed);
}

void WebGame::settle_keys() {
    if (game_.form.changes != settled_main_) {
        settled_main_ = game_.form.changes;
        settle_focus(game_, main_keys_, main_view_);
    }
    if (game_.form2.changes != settled_story_) {
        settled_story_ = game_.form2.changes;
        settle_focus(game_, story_keys_, story_view_);
    }
}

void WebGame::command(const std::string& text) {
    const std::string name = text.substr(0, text.find(':'));
    const std::string arg =
        text.find(':') == std::string::npos ? "" : text.substr(text.find(':') + 1);
    if (name == "export") return export_save();
    if (name == "recording") return download_recording();
    if (name == "import") return import(arg);
    if (name == "fast") {
        platform_.fast().speed = std::clamp(std::atoi(arg.c_str()), fast_speed_min, fast_speed_max);
        return;
    }
    if (name == "close") {
        request_close(game_);
        return;
    }
}

void WebGame::export_save() {
    const fs::path save = game_.files().save;
    if (!page_download("10.wav", save.c_str(), "application/octet-stream"))
        platform_.error("セーブファイルがありません：" + save.string());
}

// The run so far, as the desktop would leave it at its end: the script, the save it began
// from and the state now, three files that replay beside each other.
void WebGame::download_recording() {
    if (!recording_) {
        platform_.error("このゲームは記録されていません。");
        return;
    }
    recording_->checkpoint();
    const fs::path script = recording_->script_file();
    for (const char* ending : {".vs", ".10.wav", ".dump"}) {
        fs::path file = script;
        file.replace_extension();
        file += ending;
        std::error_code ec;
        if (fs::exists(file, ec))
            page_download(file.filename().c_str(), file.c_str(), "application/octet-stream");
    }
}

// A save that loads takes the place of the player's; the page then starts again from the
// title, where continuing plays it. One that does not load changes nothing.
void WebGame::import(const fs::path& upload) {
    std::string bytes;
    try {
        bytes = checked_save(upload);
    } catch (const file_error& e) {
        std::error_code ec;
        fs::remove(upload, ec);
        platform_.error(e.what());
        return;
    }
    std::error_code ec;
    fs::remove(upload, ec);
    if (wants_save(game_) &&
        !platform_.confirm_default_no("いま遊んでいるゲームのセーブしていない進み具合は"
                                      "なくなります。\rセーブを読み込みますか？"))
        return;
    try {
        put_save(bytes, game_.files().save);
    } catch (const file_error& e) {
        platform_.error(e.what());
        return;
    }
    platform_.alert("セーブを読み込みました。\rタイトル画面からつづきを遊べます。");
    if (recording_) recording_->finish();
    ended_ = true;
    page_persist();
    page_reload();
}

} // namespace verusora::web
