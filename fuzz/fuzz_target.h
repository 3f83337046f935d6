#pragma once
// What every fuzz target shares: libFuzzer's entry points and how a broken property is told.
// The same entry point links into libFuzzer (scripts/fuzz) and into the replay main that the
// default test command runs over the regression corpora.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace verusora::fuzz {

inline std::string bytes_of(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A property that does not hold: abort, so that libFuzzer keeps the input and the replay fails.
[[noreturn]] inline void finding(const char* what) {
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

} // namespace verusora::fuzz
