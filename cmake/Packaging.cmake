# `cpack` builds a Debian package of what `cmake --install` installs, with its
# dependencies read from the binary's real shared-library needs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME panelflip)
set(CPACK_PACKAGE_VENDOR "The Panelflip developers")
set(CPACK_PACKAGE_CONTACT "The Panelflip developers <developers@panelflip.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle of 25 panels that flip with their neighbours")
set(CPACK_PACKAGE_DESCRIPTION "Twenty-five panels, five by five, each grey or red. Clicking a panel flips
it and its neighbours above, below, left and right; make all 25 panels one
colour, either colour, to win.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://panelflip.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian keeps games in /usr/games rather than /usr/bin.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGamesDir.cmake)
include(CPack)
