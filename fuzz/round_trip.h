#pragma once
// The loaders' property: whatever a reader accepts, written back, reads again to the same bytes.

#include "fuzz_target.h"
#include "state/file_error.h"
#include "state/text_file.h"

#include <string>

namespace verusora::fuzz {

// `read(value, reader)` loads a Value (throwing file_error to refuse); `write(value)` gives
// its bytes in the same layout.
template <typename Value, typename Read, typename Write>
void check_round_trip(const std::string& bytes, const std::string& name, Read read, Write write) {
    Value loaded;
    try {
        TextReader in(bytes, name);
        read(loaded, in);
    } catch (const file_error&) {
        return; // refused: the error box names the line
    }
    const std::string written = write(loaded);
    Value again;
    try {
        TextReader in(written, name);
        read(again, in);
    } catch (const file_error&) {
        finding("what the game wrote does not load again");
    }
    if (write(again) != written) finding("load -> write -> load changed the bytes");
}

} // namespace verusora::fuzz
