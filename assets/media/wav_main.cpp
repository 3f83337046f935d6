// Writes every sound effect of the game into the dat folder given on the command line.
#include "sound_fx.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DAT_FOLDER\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (const auto& s : media::all_sounds()) {
        if (!media::write_wav(s.samples, std::string(argv[1]) + "/" + s.name)) {
            std::fprintf(stderr, "%s: cannot write\n", s.name.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
