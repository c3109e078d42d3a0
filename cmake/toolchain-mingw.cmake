# Cross-builds the Windows program (64-bit, x86-64) with mingw-w64's GCC of
# the POSIX thread model, whose libstdc++ has std::thread and std::mutex.
#
# The form compiler runs on the build machine, so it is built there first,
# on its own (it needs neither Qt nor the cross compiler):
#
#   cmake -S . -B build-host -DBUILD_TESTING=OFF -DYAS_BUILD_UI=OFF
#   cmake --build build-host --target form_compiler
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw.cmake \
#       -DCMAKE_BUILD_TYPE=Release \
#       -DYAS_FORM_COMPILER=$PWD/build-host/src/formcompiler/form_compiler
#   cmake --build build-win -j
#   ctest --test-dir build-win      # the tests, each run under Wine
#
# build-win/YasHesapla.exe is the whole program: statically linked, no DLL
# beside it but Windows' own. Without BUILD_TESTING (-DBUILD_TESTING=OFF) the
# build needs only the cross compiler.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(YAS_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${YAS_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${YAS_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${YAS_MINGW_TRIPLET}-windres)

# Libraries and headers of the target only from the cross environment;
# programs (Python, the form compiler) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${YAS_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs each test program under Wine, where Wine is installed, in a
# prefix of the build's own (cmake/wine-run).
find_program(YAS_WINE NAMES wine wine64)
if(YAS_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run ${CMAKE_BINARY_DIR}/wine-tests)
endif()
