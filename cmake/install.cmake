# `cmake --install BUILD --prefix P`: the programs in P/bin, the game folder in
# P/share/verusora (where an installed game looks, ../share/verusora from its binary), the
# sound module in P/lib/verusora, the desktop entry, the hicolor icons, the manual pages and
# the software-centre metadata. VERUSORA_GAMES_LAYOUT (the Debian package's) puts the programs
# in P/games, the game folder in P/share/games/verusora and the module in
# P/lib/games/verusora instead. The shipped new-game record is installed, never a save the
# build folder may hold.
option(VERUSORA_GAMES_LAYOUT "Install by a distribution's games layout (games/, share/games/)" OFF)
if(VERUSORA_GAMES_LAYOUT)
  set(install_bin games)
  set(install_game share/games/verusora)
  set(install_module lib/games/verusora)
else()
  set(install_bin bin)
  set(install_game share/verusora)
  set(install_module lib/verusora)
endif()

install(TARGETS verusora verusora-script RUNTIME DESTINATION ${install_bin})
install(TARGETS verusora_sound verusora_pad LIBRARY DESTINATION ${install_module}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(DIRECTORY ${GAME_DIR}/cg ${GAME_DIR}/icons DESTINATION ${install_game})
install(DIRECTORY ${GAME_DIR}/dat DESTINATION ${install_game} PATTERN "10.wav*" EXCLUDE)
install(FILES ${NEW_GAME_SAVE} DESTINATION ${install_game}/dat)
install(DIRECTORY ${GAME_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${man_pages} DESTINATION share/man/man6)

# The desktop entry names the program by its absolute path, known only once the prefix is:
# a menu entry must start the game whatever PATH the desktop session has.
install(CODE "set(verusora_desktop_in \"${CMAKE_SOURCE_DIR}/assets/desktop/verusora.desktop.in\")
  set(verusora_desktop_bin \"${install_bin}\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/install_desktop_entry.cmake)

# The software-centre metadata and the documents a package carries. The screenshots are
# packaging/screenshots/, published under this address (a software centre fetches them).
set(VERUSORA_SCREENSHOT_URL "https://verusora.github.io/screenshots"
    CACHE STRING "Where packaging/screenshots/ is published")
configure_file(${CMAKE_SOURCE_DIR}/packaging/verusora.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/io.github.verusora.verusora.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/io.github.verusora.verusora.metainfo.xml
        DESTINATION share/metainfo)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  COMMAND ${GZIP} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION share/doc/verusora)
