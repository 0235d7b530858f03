# GoogleTest from Debian's sources, for the suites of every build: native, Windows and WebAssembly.
set(PANELFLIP_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's googletest package)")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${PANELFLIP_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
add_subdirectory(fixtures)

# A GoogleTest suite from `source` (a path under tests/), named after its file and
# linked with the libraries given. `main` is GTest::gtest_main where the suite has
# no main of its own.
function(panelflip_gtest source)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN} fixtures panelflip_warnings)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS unit)
endfunction()

# The tests of the toolkit-free code (board, window handlers, random sequence and
# clock), built natively, for Windows and for WebAssembly alike.
panelflip_gtest(board/test_board.cpp board GTest::gtest_main)
panelflip_gtest(platform/test_random.cpp platform GTest::gtest_main)
panelflip_gtest(windows/test_windows.cpp windows GTest::gtest_main)
panelflip_gtest(windows/test_win_picture.cpp windows GTest::gtest_main)
if(EMSCRIPTEN)
    # There the local time is JavaScript's, in Node's own time zone, which the
    # test's in-process setting cannot change: Node is given the zone it sets,
    # five and a half hours east of UTC all year.
    set_tests_properties(test_random PROPERTIES ENVIRONMENT "TZ=Asia/Kolkata")
endif()
