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

# The Wine prefix the tests run in (cmake/wine-run), unless a test program
# is given one of its own.
set(YAS_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-tests)

# The test programs TARGETS run under Wine, in the tests' prefix or in
# PREFIX. The prefix is made as a step of their build, before a program is
# run to list its tests: making it takes much of the time the listing is
# given.
#
#   yas_run_under_wine(TARGET... [PREFIX FOLDER])
function(yas_run_under_wine)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "PREFIX" "")
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
        return()
    endif()
    set(prefix ${YAS_WINE_PREFIX})
    if(arg_PREFIX)
        set(prefix ${arg_PREFIX})
    endif()
    get_filename_component(name ${prefix} NAME)
    string(MAKE_C_IDENTIFIER "wine_prefix_${name}" made)
    if(NOT TARGET ${made})
        add_custom_command(OUTPUT ${prefix}/ready
            COMMAND ${PROJECT_SOURCE_DIR}/cmake/wine-run ${prefix} cmd /c exit
            COMMENT "Making the Wine prefix ${name}"
            VERBATIM)
        add_custom_target(${made} DEPENDS ${prefix}/ready)
    endif()
    foreach(target IN LISTS arg_UNPARSED_ARGUMENTS)
        add_dependencies(${target} ${made})
        set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/cmake/wine-run;${prefix}")
    endforeach()
endfunction()
