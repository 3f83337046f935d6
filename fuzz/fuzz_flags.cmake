# VERUSORA_FUZZ: a clang build whose code carries libFuzzer's coverage and both sanitizers, so
# that fuzz/ can link its libFuzzer programs against the same libraries the game uses.
option(VERUSORA_FUZZ "Also build the libFuzzer programs (clang only)" OFF)
if(VERUSORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VERUSORA_FUZZ needs clang (scripts/fuzz configures it)")
  endif()
  # Edge coverage without the comparison traces: those made the text parsers three times
  # slower for little gain on line-based formats.
  add_compile_options(-fsanitize=address,undefined -fsanitize-coverage=inline-8bit-counters,pc-table
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()
