# `cpack -G DEB` in the build directory makes an installable .deb of what
# Install.cmake installs.
get_filename_component(YAS_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "yashesapla")
set(CPACK_PACKAGE_VENDOR "Tavrek")
# The project's address; the package has no homepage until the program has
# a public home.
set(CPACK_PACKAGE_CONTACT "Tavrek <yashesapla@tavrek.example>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Yaş hesaplama: doğum tarihinden yıl, ay ve gün olarak yaş")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Works out a person's age in completed years, months and days from a birth\n"
    "date, the year of life, and for young children guidance on school\n"
    "enrolment. Turkish user interface.")
set(CPACK_RESOURCE_FILE_LICENSE "${YAS_SOURCE_ROOT}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The Qt libraries come from dpkg-shlibdeps; the fonts are not linked but the
# window's layout is measured with them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland") # Qt's Wayland plugin: without it the window runs through XWayland

include(CPack)
