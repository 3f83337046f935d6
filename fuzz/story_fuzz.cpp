// The story loader: a chapter it accepts, written back, reads again to the same chapter.
#include "fuzz_target.h"
#include "state/file_error.h"
#include "state/story_script.h"

using namespace verusora;

namespace {

std::string story_bytes(const StoryScript& s) {
    TextWriter out;
    for (const StoryEntry& e : s.entries) {
        out.write_int(e.code);
        out.write_line(e.argument);
    }
    return out.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StoryScript loaded;
    try {
        TextReader in(fuzz::bytes_of(data, size), "story0.dat");
        read_story(loaded, in);
    } catch (const file_error&) {
        return 0;
    }
    std::string written = story_bytes(loaded);
    StoryScript again;
    try {
        TextReader in(written, "story0.dat");
        read_story(again, in);
    } catch (const file_error&) {
        fuzz::finding("a chapter written back does not load");
    }
    if (story_bytes(again) != written) fuzz::finding("a chapter changed on its way back");
    return 0;
}
