# The core's GoogleTest suites built for node (VERUSORA_WEB_UNIT_TESTS): Debian's googletest
# sources compiled with emcc, each suite a .js beside its .wasm that reads the real game folder
# (NODERAWFS). The native test build runs them (tests/web_node, which lists the same suites).
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# The suites run for a second or two: built for compile speed, the core under them as shipped.
set(suite_fast_build -O0 -g0)
foreach(t gtest gtest_main gmock)
  target_compile_options(${t} PRIVATE ${suite_fast_build})
endforeach()

# The game folder is the native build's; nothing here builds it, so the suites' dependencies
# on it are met at once.
add_custom_target(game_data)
add_custom_target(game_media)
set(GAME_DIR ${VERUSORA_GAME_FOLDER})

function(verusora_test name library)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${library} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GAME_DIR="${GAME_DIR}")
  target_compile_options(${name} PRIVATE ${suite_fast_build})
  target_link_options(${name} PRIVATE ${suite_fast_build} -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
endfunction()

add_subdirectory(tests/support)
target_compile_options(verusora_test_support PRIVATE ${suite_fast_build})
foreach(suite text state shell title world battle town script)
  add_subdirectory(tests/${suite})
endforeach()
