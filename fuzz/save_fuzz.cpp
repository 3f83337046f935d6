// The save loader: whatever it accepts, the game saves and loads again to the same bytes.
#include "fuzz_target.h"
#include "state/file_error.h"
#include "state/save_file.h"

using namespace verusora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameState loaded;
    try {
        TextReader in(fuzz::bytes_of(data, size), "10.wav");
        read_save_record(loaded, in);
    } catch (const file_error&) {
        return 0; // refused: the error box names the line
    }
    std::string saved = save_record_bytes(loaded);
    GameState again;
    try {
        TextReader in(saved, "10.wav");
        read_save_record(again, in);
    } catch (const file_error&) {
        fuzz::finding("a save the game wrote does not load");
    }
    if (save_record_bytes(again) != saved) fuzz::finding("load -> save -> load changed the save");
    return 0;
}
