// The story loader: a chapter it accepts, written back, reads again to the same chapter.
#include "round_trip.h"
#include "state/story_script.h"

using namespace verusora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_round_trip<StoryScript>(
        fuzz::bytes_of(data, size), "story0.dat",
        [](StoryScript& s, TextReader& in) { read_story(s, in); },
        [](const StoryScript& s) {
            TextWriter out;
            for (const StoryEntry& e : s.entries) {
                out.write_int(e.code);
                out.write_line(e.argument);
            }
            return out.bytes();
        });
    return 0;
}
