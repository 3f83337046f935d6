// The CP932 codec: any bytes decode and encode back to themselves, and the byte helpers count,
// cut and slice the same bytes the encoder writes. The input also serves as UTF-8 text.
#include "fuzz_target.h"
#include "text/cp932.h"

#include <algorithm>

using namespace verusora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes = fuzz::bytes_of(data, size);
    const std::string text = cp932_to_utf8(bytes);
    if (utf8_to_cp932(text) != bytes) fuzz::finding("decode then encode is not the identity");
    if (sjis_length(text) != bytes.size()) fuzz::finding("sjis_length differs from the bytes");

    // A cut and a slice at places the input chooses.
    std::size_t n = size ? data[0] % (size + 2) : 0;
    if (utf8_to_cp932(sjis_prefix(text, n)) != bytes.substr(0, std::min(n, size)))
        fuzz::finding("sjis_prefix is not the first bytes");
    std::size_t pos = size > 1 ? data[1] % (size + 2) : 1;
    std::size_t count = size > 2 ? data[2] : 0;
    std::string slice = pos == 0      ? bytes.substr(0, count)
                        : pos <= size ? bytes.substr(pos - 1, count)
                                      : std::string();
    if (utf8_to_cp932(sjis_substr(text, pos, count)) != slice)
        fuzz::finding("sjis_substr is not the bytes at its place");

    // The same bytes as UTF-8, valid or not: the length counts what the encoder writes, and
    // what it writes survives a decode.
    const std::string encoded = utf8_to_cp932(bytes);
    if (sjis_length(bytes) != encoded.size()) fuzz::finding("sjis_length differs from encoding");
    if (utf8_to_cp932(cp932_to_utf8(encoded)) != encoded)
        fuzz::finding("encoded text does not survive a decode");
    return 0;
}
