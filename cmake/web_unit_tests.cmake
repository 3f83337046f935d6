# The core's GoogleTest suites built for node (VERUSORA_WEB_UNIT_TESTS): Debian's googletest
# sources compiled with emcc, each suite a .js beside its .wasm that reads the real game folder
# (NODERAWFS). The native test build runs them (tests/web_node, which lists the same suites).
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The game folder is the native build's; nothing here builds it, so the suites' dependencies
# on it are met at once.
add_custom_target(game_data)
add_custom_target(game_media)
set(GAME_DIR ${VERUSORA_GAME_FOLDER})

function(verusora_test name library)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE ${library} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GAME_DIR="${GAME_DIR}")
  target_link_options(${name} PRIVATE -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0
    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)
endfunction()

add_subdirectory(tests/support)
foreach(suite text state shell title world battle town script)
  add_subdirectory(tests/${suite})
endforeach()
