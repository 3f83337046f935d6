# The browser build: this same project configured with emcmake (Debian's emscripten), e.g.
#
#   NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B build-web -G Ninja \
#     -DCMAKE_BUILD_TYPE=Release \
#     -DVERUSORA_CP932_TABLE=$PWD/build/src/text/cp932_table.inc \
#     -DVERUSORA_GAME_FOLDER=$PWD/build/game
#
# (scripts/web does this). It builds the core libraries, the driver for node and the front end
# of src/web (and with -DVERUSORA_WEB_UNIT_TESTS=ON the core's test suites for node, see
# web_unit_tests.cmake); no Qt, no SDL, no asset programs. Programs that run at build time
# cannot run here (emscripten's iconv has no CP932, and emcmake starts node with a flag node 20
# refuses), so a native build makes the code table and the game folder and this build takes
# them in.
#
# A front-end target is an ordinary add_executable() in its folder's CMakeLists.txt, under
# `if(EMSCRIPTEN)`, linking verusora_game (and verusora_driver to record runs); its output goes
# to ${WEB_SITE_DIR} and it reads the game folder at ${VERUSORA_GAME_FOLDER}. The flags below
# reach every target of the build; link options of its own (-sASYNCIFY, --preload-file, the
# exported functions) go on the target.

set(VERUSORA_CP932_TABLE "" CACHE FILEPATH
    "cp932_table.inc made by a native build (its src/text/ folder)")
set(VERUSORA_GAME_FOLDER "" CACHE PATH "the game folder (dat/, cg/) made by a native build")
foreach(input VERUSORA_CP932_TABLE VERUSORA_GAME_FOLDER)
  if(NOT EXISTS "${${input}}")
    message(FATAL_ERROR "The browser build needs ${input}, from a native build "
                        "(now \"${${input}}\").")
  endif()
endforeach()
if(NOT EXISTS "${VERUSORA_GAME_FOLDER}/dat/name.dat")
  message(FATAL_ERROR "${VERUSORA_GAME_FOLDER} holds no dat/name.dat: not a built game folder")
endif()

# The static site: the front end's page, scripts and the game folder's files.
set(VERUSORA_WEB_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "the folder the site is built in")
set(WEB_SITE_DIR ${VERUSORA_WEB_SITE_DIR})
file(MAKE_DIRECTORY ${WEB_SITE_DIR})

# How the page's game waits (src/web/page_wait.h): `asyncify` unwinds and rewinds its stack,
# which every browser runs; `jspi` suspends it (JavaScript promise integration), smaller and
# faster where the browser has it. The page picks the one the browser runs.
set(VERUSORA_WEB_WAITS asyncify CACHE STRING "how the browser game waits: asyncify or jspi")
set_property(CACHE VERUSORA_WEB_WAITS PROPERTY STRINGS asyncify jspi)
if(NOT VERUSORA_WEB_WAITS MATCHES "^(asyncify|jspi)$")
  message(FATAL_ERROR "VERUSORA_WEB_WAITS is asyncify or jspi, not ${VERUSORA_WEB_WAITS}")
endif()

# The rules throw (a damaged save, a bad script line): without exception support the first
# throw would end the run. Asyncify cannot unwind wasm exceptions, so that build takes
# JavaScript-based ones; the suspending build takes wasm exceptions, whose calls stay in wasm
# (a JavaScript frame between the game and its wait could not be suspended).
if(VERUSORA_WEB_WAITS STREQUAL "jspi")
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
else()
  add_compile_options(-fexceptions)
  add_link_options(-fexceptions)
endif()

# The sysroot hides /usr/include; only Debian's stb headers are wanted from it, through a
# folder holding nothing else.
find_path(STB_INCLUDE_DIR stb/stb_image.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT STB_INCLUDE_DIR)
  message(FATAL_ERROR "stb/stb_image.h not found (Debian's libstb-dev)")
endif()
set(WEB_STB_INCLUDE ${CMAKE_BINARY_DIR}/stb_include)
file(MAKE_DIRECTORY ${WEB_STB_INCLUDE})
file(CREATE_LINK ${STB_INCLUDE_DIR}/stb ${WEB_STB_INCLUDE}/stb SYMBOLIC)
