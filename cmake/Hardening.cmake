# The hardening every Debian package gets from dpkg-buildflags with
# hardening=+all (as of Debian 13, whose list is the longer one): stack
# protector, stack clash protection, control-flow protection, checked libc
# calls, format checks, a read-only relocation table bound at start-up, and a
# position-independent executable. Given here rather than asked of
# dpkg-buildflags, so that every build, on every release and outside Debian,
# gets the same program.
option(YAS_HARDENING "Build with the hardening flags of Debian packages" ON)
if(NOT YAS_HARDENING)
    return()
endif()

if(WIN32)
    # The Windows equivalents, as mingw-w64 has them: stack protector and
    # checked C library calls (both from libssp, linked in statically), format
    # checks, and an image that Windows loads at a random address (ASLR, with
    # the full 64-bit range) with no executable data (DEP). Windows probes each
    # page of a large stack frame itself (___chkstk_ms), and GNU ld cannot mark
    # an image for CET's shadow stack, so the stack clash and control-flow
    # options would add nothing.
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
    add_link_options(-fstack-protector-strong LINKER:--dynamicbase LINKER:--nxcompat LINKER:--high-entropy-va)
    return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
    add_compile_options(-fcf-protection)
endif()
# Checked libc calls need the optimiser's knowledge of object sizes; without
# optimisation glibc only warns that it cannot check.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro LINKER:-z,now)
