# `cmake --install BUILD --prefix P`: the programs in P/bin, the game folder in
# P/share/verusora (where an installed game looks, ../share/verusora from its binary), the
# desktop entry and the hicolor icons. The shipped new-game record is installed, never a save
# the build folder may hold.
install(TARGETS verusora verusora-script RUNTIME DESTINATION bin)
install(TARGETS verusora_sound verusora_pad LIBRARY DESTINATION lib/verusora)
install(DIRECTORY ${GAME_DIR}/cg ${GAME_DIR}/icons DESTINATION share/verusora)
install(DIRECTORY ${GAME_DIR}/dat DESTINATION share/verusora PATTERN "10.wav*" EXCLUDE)
install(FILES ${NEW_GAME_SAVE} DESTINATION share/verusora/dat)
install(DIRECTORY ${GAME_DIR}/icons/ DESTINATION share/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/verusora.desktop DESTINATION share/applications)
