# GoogleTest for the cross build: Debian's googletest package ships the
# sources, which are built here with the cross compiler, under the names
# that find_package(GTest) gives a native build.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(YAS_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources, for the cross build")
add_subdirectory(${YAS_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# find_package(GTest) in the test folders finds these targets.
file(WRITE ${CMAKE_BINARY_DIR}/gtest-config/GTestConfig.cmake "# The targets are those of ${YAS_GOOGLETEST_SOURCE}.\n")
set(GTest_DIR ${CMAKE_BINARY_DIR}/gtest-config CACHE PATH "" FORCE)

# The Wine prefix the tests run in (cmake/wine-run), made before the first
# test program is run to list its tests.
set(YAS_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-tests)
add_custom_command(OUTPUT ${YAS_WINE_PREFIX}/ready
    COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} cmd /c exit
    COMMENT "Making the Wine prefix the tests run in"
    VERBATIM)
add_custom_target(wine_prefix DEPENDS ${YAS_WINE_PREFIX}/ready)

# The test programs TARGETS run under Wine, in its prefix.
function(yas_run_under_wine)
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        add_dependencies(${target} wine_prefix)
    endforeach()
endfunction()
