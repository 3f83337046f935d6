#pragma once
// A story chapter: 256 entries of a code and its argument, read from dat/story<N>.dat.

#include "state/text_file.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

namespace verusora {

struct StoryEntry {
    int32_t code = 0;
    std::string argument;
};

struct StoryScript {
    std::array<StoryEntry, 256> entries;
    uint8_t position = 0; // the entry being played; wraps like the byte it is
    int typed = 0;        // characters of the current page drawn so far
};

// Throws file_error when the file cannot be read.
void read_story_file(StoryScript& script, const std::filesystem::path& file);
// The chapter from a reader; `script` changes only when the whole chapter was read.
void read_story(StoryScript& script, TextReader& in);

} // namespace verusora
