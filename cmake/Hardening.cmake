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
