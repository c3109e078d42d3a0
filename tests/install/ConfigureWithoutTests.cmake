# Configures the source tree as the README's install route does, with
# BUILD_TESTING off and the packages only the tests and benchmarks use made
# unfindable. It must configure, build the program as its one executable
# beside the build's own form compiler, and look for none of the tools the
# tests run.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
# The targets are read back through CMake's file API.
file(WRITE "${WORK}/.cmake/api/v1/query/codemodel-v2" "")

execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK}" -G "${GENERATOR}"
        -DBUILD_TESTING=OFF
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
        -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "configuring with BUILD_TESTING=OFF failed:\n${output}")
endif()

file(STRINGS "${WORK}/CMakeCache.txt" cache REGEX "^[A-Za-z_0-9]+:")
foreach(looked_for IN ITEMS GTest_DIR benchmark_DIR X11_X11_INCLUDE_PATH
        XVFB_RUN DESKTOP_FILE_VALIDATE APPSTREAMCLI HARDENING_CHECK)
    set(entries ${cache})
    list(FILTER entries INCLUDE REGEX "^${looked_for}:")
    if(entries)
        message(FATAL_ERROR "BUILD_TESTING=OFF still looks for ${looked_for}")
    endif()
endforeach()

file(GLOB index "${WORK}/.cmake/api/v1/reply/index-*.json")
file(READ "${index}" index_json)
string(JSON codemodel_file GET "${index_json}" reply codemodel-v2 jsonFile)
file(READ "${WORK}/.cmake/api/v1/reply/${codemodel_file}" codemodel)
string(JSON target_count LENGTH "${codemodel}" configurations 0 targets)
set(executables)
math(EXPR last "${target_count} - 1")
foreach(at RANGE ${last})
    string(JSON target_file GET "${codemodel}" configurations 0 targets ${at} jsonFile)
    file(READ "${WORK}/.cmake/api/v1/reply/${target_file}" target)
    string(JSON type GET "${target}" type)
    if(type STREQUAL "EXECUTABLE")
        string(JSON name GET "${target}" name)
        list(APPEND executables ${name})
    endif()
endforeach()
# Beside the program, the form compiler: a tool that the build runs and
# does not install.
list(SORT executables)
if(NOT executables STREQUAL "YasHesapla;form_compiler")
    message(FATAL_ERROR "BUILD_TESTING=OFF builds these executables: ${executables}")
endif()
message(STATUS "BUILD_TESTING=OFF: configures without the test packages and builds ${executables} only")
