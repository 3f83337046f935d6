/*
 * Chooses the script file for this run from the arguments first and the setting second, and lets
 * the game go on unrecorded when the recording cannot be made.
 */
#include "qt/recording_setup.h"

#include "qt/settings.h"

#include <iostream>
#include <stdexcept>

namespace verusora {

namespace fs = std::filesystem;

constexpr std::size_t recordings_kept = 10;

std::unique_ptr<script::GameRecording> start_recording(Game& g, script::PlatformTap& tap,
                                                       const QStringList& args,
                                                       const fs::path& recordings_dir,
                                                       const fs::path& save_file, uint64_t seed) {
    // Checked first, so it wins when `--record` is given as well.
    if (args.contains(QStringLiteral("--no-record"))) return nullptr;
    fs::path file;
    qsizetype named = args.indexOf(QStringLiteral("--record"));
    if (named >= 0 && named + 1 < args.size()) {
        file = args[named + 1].toStdString();
    } else {
        // Only reached without a file name: a name after `--record` records even when the setting
        // is off.
        if (!load_settings(true).record) return nullptr; // the desktop says what is wrong with it
        file = script::new_recording_file(recordings_dir);
    }
    try {
        auto recording = std::make_unique<script::GameRecording>(g, tap, file, save_file, seed);
        // Runs after the new recording exists, so a failure to make one costs no older recording.
        if (named < 0) script::prune_recordings(recordings_dir, recordings_kept);
        return recording;
    } catch (const std::exception& e) {
        std::cerr << "verusora: this game is not recorded: " << e.what() << '\n';
        return nullptr;
    }
}

} // namespace verusora
