// Writes every music file of the game into the dat folder given on the command line.
#include "pieces.hpp"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DAT_FOLDER\n", argv[0]);
        return 2;
    }
    int failures = 0;
    for (const auto& p : media::all_pieces()) {
        const double s = media::seconds(p.music);
        if (s < 30 || s > 90) {
            std::fprintf(stderr, "%s: %.1f s, outside 30..90 s\n", p.name.c_str(), s);
            ++failures;
        }
        if (!media::write_file(media::render(p.music), std::string(argv[1]) + "/" + p.name)) {
            std::fprintf(stderr, "%s: cannot write\n", p.name.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
