// The picture loader: any file either loads into a picture of the size it claims, within the
// limits, or is refused like an unreadable picture.
#include "fuzz_target.h"
#include "shell/drawing.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace verusora;

namespace {

// The loader reads a path: each input goes to one file of this process, in memory when /dev/shm
// is there, removed when the process ends.
struct InputFile {
    std::filesystem::path path;
    InputFile() {
        std::error_code ec;
        std::filesystem::path dir = std::filesystem::is_directory("/dev/shm", ec)
                                        ? std::filesystem::path("/dev/shm")
                                        : std::filesystem::temp_directory_path();
        path = dir / ("verusora-bitmap-fuzz-" + std::to_string(::getpid()) + ".bmp");
    }
    ~InputFile() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

const std::filesystem::path& input_file() {
    static const InputFile file;
    return file.path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(input_file(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Picture p;
    if (!load_bitmap(input_file(), p)) {
        if (!p.pixels.empty() && p.pixels.size() != static_cast<std::size_t>(p.width) * p.height)
            fuzz::finding("a refused picture was left half-made");
        return 0;
    }
    if (p.width <= 0 || p.height <= 0 ||
        p.pixels.size() != static_cast<std::size_t>(p.width) * p.height)
        fuzz::finding("a loaded picture's pixels do not match its size");
    return 0;
}
