// Writes every picture of the game into the cg folder given on the command line.
#include "paint_kit.hpp"
#include "picture_set.hpp"

#include <cstdio>

// Returns 2 for a wrong argument count, 1 if a picture failed and 0 otherwise. A failure is
// counted and the loop goes on, so one bad picture does not hold back the rest.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CG_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    int failures = 0;
    for (const auto& pic : media::all_pictures()) {
        const QImage img = pic.paint();
        // A picture whose size differs from its declared one is reported and not written.
        if (img.width() != pic.width || img.height() != pic.height) {
            std::fprintf(stderr, "%s: painted %dx%d, expected %dx%d\n", pic.name.c_str(),
                         img.width(), img.height(), pic.width, pic.height);
            ++failures;
            continue;
        }
        if (!media::write_bmp(img, dir + "/" + pic.name + ".bmp")) {
            std::fprintf(stderr, "%s: cannot write\n", pic.name.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
