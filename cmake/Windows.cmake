# How every part of the Windows build is compiled and linked.

# Every text through the W functions; the Windows 10 SDK's declarations, of
# which the program calls those newer than Windows 10's first release only
# where it has looked them up (src/win32/base/NewerWindows.h).
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 WINVER=0x0A00)

# One self-contained program: libstdc++, libgcc, winpthread and libssp linked
# in, so that nothing but Windows' own DLLs is needed beside it.
add_link_options(-static)

# The same bytes from the same tree, wherever it is built: no time stamp in
# the image's headers, and the source and build folders named the same in
# whatever the compiler writes of a path (debug information, __FILE__).
add_link_options(LINKER:--no-insert-timestamp)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=build/)
# A release is shipped without its debug information.
add_link_options($<$<CONFIG:Release,MinSizeRel>:-s>)
