# The Debian package, made by `cpack -G DEB` in a build configured by scripts/package (the
# games layout, prefix /usr). CPack packs exactly what the install rules above lay out, so
# the package and `cmake --install` cannot drift apart; dpkg-shlibdeps computes the libraries'
# packages from the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME verusora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Verusora developers <verusora@users.noreply.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese role-playing game of dungeons, battles and figures")
# The summary above is the synopsis line; CPack indents these lines and turns the empty one
# into the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A single-player role-playing game in one window: the hero walks dungeons
kilometre by kilometre, wins turn-based battles with attacks, magic and
special techniques, and comes back to a town of shops and a home full of
collected figures. All of the game's text is in Japanese.

The package also holds verusora-script, which plays scenario scripts and
recorded games without a window.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name at run time, so no binary names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fluid-soundfont-gm")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_THREADS 0)
include(CPack)
