# `cpack` packages what `cmake --install` installs: on Linux a Debian package, with
# its dependencies read from the binary's real shared-library needs; for Windows a
# per-user installer and a portable zip.
set(CPACK_PACKAGE_NAME panelflip)
set(CPACK_PACKAGE_VENDOR "${PANELFLIP_VENDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle of 25 panels that flip with their neighbours")
set(CPACK_PACKAGE_DESCRIPTION "Twenty-five panels, five by five, each grey or red. Clicking a panel flips
it and its neighbours above, below, left and right; make all 25 panels one
colour, either colour, to win.")
set(CPACK_STRIP_FILES ON)
# Packed the same bit for bit from any build (cmake/SourceDateEpoch.cmake and
# cmake/SettledStaging.cmake), with each package's SHA-256 sum beside it.
set(CPACK_PANELFLIP_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PANELFLIP_RELEASE_DATE ${PANELFLIP_RELEASE_DATE})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/SettledStaging.cmake)
set(CPACK_PACKAGE_CHECKSUM SHA256)

if(WIN32)
    # Both named panelflip-<version>-win64: the installer .exe and the .zip.
    set(CPACK_GENERATOR NSIS ZIP)
    set(CPACK_PACKAGE_FILE_NAME panelflip-${PROJECT_VERSION}-win64)
    set(CPACK_NSIS_PACKAGE_NAME Panelflip)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Panelflip)
    # Our own installer script (cmake/NSIS.template.in): per user, 64-bit, small.
    list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
    set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/icon/panelflip.ico)
    set(CPACK_NSIS_MUI_UNIICON ${CPACK_NSIS_MUI_ICON})
    include(CPack)
    return()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "${PANELFLIP_VENDOR} <developers@panelflip.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://panelflip.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its Wayland platform as a plugin, which no library need names. Without
# it the game still plays, through X11, but on weston, sway and other wlroots
# desktops the compositor then places the win screen where it likes; a desktop
# install brings it, a minimal one may leave it out.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
# Debian keeps games in /usr/games rather than /usr/bin.
list(PREPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGamesDir.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianArModes.cmake)
include(CPack)
