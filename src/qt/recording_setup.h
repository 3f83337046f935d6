#pragma once
// Whether and where the running game is recorded: `--record FILE` names the script,
// `--no-record` or the setting `record` turns recording off; by default
// each run goes into the recordings folder beside the save, the newest ten kept.

#include "script/game_recording.h"

#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace verusora {

// Null when recording is off or its files cannot be made (said on standard error).
std::unique_ptr<script::GameRecording> start_recording(Game& g, script::PlatformTap& tap,
                                                       const QStringList& args,
                                                       const std::filesystem::path& recordings_dir,
                                                       const std::filesystem::path& save_file,
                                                       uint64_t seed);

} // namespace verusora
