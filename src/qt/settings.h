#pragma once
// The player's comforts of the desktop window, kept with QSettings in the desktop's standard
// place for settings ($XDG_CONFIG_HOME/verusora/verusora.ini), never in the save file.

namespace verusora {

struct Settings {
    int zoom = 0; // 1..4; 0 until the first start has picked one for the screen
    int fast_speed = 4;
    int music_volume = 100; // 0..100
    int effects_volume = 100;
    bool focus_pause = true; // the music rests while the window is not the active one
    bool record = true;      // each run is recorded for a replay (from the next start)
    bool full_screen = false;
    bool placed = false;            // the window's place below was kept from the last run
    int window_x = 0, window_y = 0; // its own area's top-left corner, while not full screen

    bool operator==(const Settings&) const = default;
};

// Values out of range, from a hand-edited file, are brought back into it. A file that is not
// a bounded regular file, or cannot be read, gives the defaults and a line on standard error
// (none when `quiet`).
Settings load_settings(bool quiet = false);
// Written only when they differ from the file's, and only into a regular file (else a line on
// standard error says why not).
void save_settings(const Settings& s);

} // namespace verusora
