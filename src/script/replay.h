#pragma once
// Playing a recorded game back: on a scratch copy of the game folder with the save the
// recording started from, refusing data that differ from the recorded game's, and comparing
// the state at the end with the one the game recorded.

#include "script/driver.h"

#include <filesystem>
#include <ostream>

namespace verusora::script {

// Exit status: 0 the state matches, 1 a line failed or the state differs, 2 the recording
// cannot be read or its data differ from the game folder's.
int replay(const std::filesystem::path& recording, Options options, std::ostream& out,
           std::ostream& log);

// The first line where two dumps differ, as "recorded: ... / replayed: ..."; empty if equal.
std::string dump_difference(const std::string& recorded, const std::string& replayed);

} // namespace verusora::script
