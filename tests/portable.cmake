# The tests of the toolkit-free code (board, window handlers, random sequence and
# clock): plain C++ with GoogleTest, built natively and for Windows alike.
set(PANELFLIP_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian's googletest package)")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${PANELFLIP_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
add_subdirectory(fixtures)

function(portable_test name)
    add_executable(${name} ${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN} fixtures GTest::gtest_main panelflip_warnings)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS unit)
endfunction()

portable_test(test_board board)
portable_test(test_random platform)
portable_test(test_windows windows)
portable_test(test_win_picture windows)
if(EMSCRIPTEN)
    # There the local time is JavaScript's, in Node's own time zone, which the
    # test's in-process setting cannot change: Node is given the zone it sets,
    # five and a half hours east of UTC all year.
    set_tests_properties(test_random PROPERTIES ENVIRONMENT "TZ=Asia/Kolkata")
endif()
