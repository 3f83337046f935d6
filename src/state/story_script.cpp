/*
 * Reads a chapter's alternating code and argument lines into a fresh script, so that replacing the
 * old one also resets position and typed.
 */
#include "state/story_script.h"

#include "state/text_file.h"

namespace verusora {

void read_story_file(StoryScript& script, const std::filesystem::path& file) {
    TextReader in(file);
    read_story(script, in);
}

void read_story(StoryScript& script, TextReader& in) {
    StoryScript read;
    for (StoryEntry& e : read.entries) {
        e.code = in.read_int();
        e.argument = in.read_string();
    }
    script = std::move(read);
}

} // namespace verusora
