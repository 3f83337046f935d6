// The save loader: whatever it accepts, the game saves and loads again to the same bytes.
#include "round_trip.h"
#include "state/save_file.h"

using namespace verusora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::check_round_trip<GameState>(
        fuzz::bytes_of(data, size), "10.wav",
        [](GameState& s, TextReader& in) { read_save_record(s, in); },
        [](GameState& s) { return save_record_bytes(s); });
    return 0;
}
