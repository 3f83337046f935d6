#pragma once
// The one context every rule works on: state, tables, the two windows, the random source and
// the platform. There are no globals: a test may make as many games as it likes.

#include "shell/form/main_form.h"
#include "shell/form/story_form.h"
#include "shell/platform.h"
#include "shell/served.h"
#include "state/game_files.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/story_script.h"
#include "state/tables.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace verusora {

struct Game {
    // A plain game: no control has a handler until the composition root (game/bind_game)
    // or a test binds them.
    Game(Platform& platform, std::filesystem::path game_dir, uint64_t seed);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Platform& platform;
    std::filesystem::path game_dir;
    // The folder of the player's save and score report; empty: the game folder's own layout
    // (a portable game, the scenario driver).
    std::filesystem::path data_dir;
    GameState state;
    Tables tables;
    Random random;
    MainForm form;
    StoryForm form2;
    StoryScript story;

    // Shell run-time state.
    int handlers_running = 0; // timers and input wait while a handler runs
    std::string music_file;   // what the player plays now; empty when stopped
    int typing_counter = 0;   // the message line's position, 0 between messages
    bool closed = false;      // the main window has closed for good
    // Told of every input and tick the core served (set while a game is recorded).
    std::function<void(const ServedInput&)> on_served;

    // What the last status refresh started from, and whether it left all of it as it was:
    // then, with nothing changed since, running it again would change nothing either.
    struct RefreshStart {
        GameState state;
        uint64_t form_changes = 0;
        uint64_t tables_generation = 0;
        bool settled = false;
        int running = 0; // a refresh inside a refresh runs in full and is not remembered
    } refresh_start;

    std::filesystem::path dat_path(const std::string& file) const {
        return game_dir / "dat" / file;
    }
    std::filesystem::path cg_path(const std::string& file) const { return game_dir / "cg" / file; }
    GameFiles files() const {
        return data_dir.empty() ? GameFiles(game_dir) : GameFiles(game_dir, data_dir);
    }
};

} // namespace verusora
