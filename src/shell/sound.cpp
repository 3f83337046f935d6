/*
 * Sends effects and music to the platform, keeping music_file in step with what was last started
 * or stopped.
 */
#include "shell/sound.h"

namespace verusora {

void play_sound(Game& g, const std::string& name) {
    g.platform.play_wave(0, g.dat_path(name));
}

void play_sound_2(Game& g, const std::string& name) {
    g.platform.play_wave(1, g.dat_path(name));
}

void stop_music(Game& g) {
    g.music_file.clear();
    g.platform.stop_music();
}

void play_music(Game& g, const std::string& name) {
    // bgm_on is not consulted here, so callers must check it themselves.
    if (name == "not") {
        stop_music(g);
    } else if (!name.empty()) {
        g.music_file = name;
        g.platform.play_music(g.dat_path(name));
    }
}

void bgm_on_click(Game& g) {
    play_sound(g, sound::accepted);
    // Sets the flag only; no piece starts here.
    g.state.bgm_on = 1;
}

void bgm_off_click(Game& g) {
    play_sound(g, sound::accepted);
    g.state.bgm_on = 0;
    stop_music(g);
}

} // namespace verusora
