# Run by CPack on the staged tree, before it is packed: the game moves to /usr/games.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${usr}/bin/panelflip")
    message(FATAL_ERROR "no staged ${usr}/bin/panelflip")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/panelflip" "${usr}/games/panelflip")
file(REMOVE_RECURSE "${usr}/bin")
