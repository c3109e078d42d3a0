# Installs the program the way desktops expect to find it: the executable, a
# desktop entry, the icon in the hicolor theme and AppStream metainfo, all under
# relative destinations so that any prefix (and cpack) works.
include(GNUInstallDirs)

set(YAS_APP_ID "io.github.tavrek.YasHesapla")
get_filename_component(YAS_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(YAS_RESOURCES "${YAS_SOURCE_ROOT}/resources")

if(TARGET YasHesapla)
    install(TARGETS YasHesapla RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
endif()
# The Wayland title bar, where the program finds it (WaylandTitleBar.cpp).
if(TARGET dialog_title_bar)
    install(TARGETS dialog_title_bar LIBRARY DESTINATION "${YAS_PLUGIN_DIR}/wayland-decoration-client")
endif()

install(FILES "${YAS_RESOURCES}/${YAS_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${YAS_RESOURCES}/${YAS_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

install(FILES "${YAS_RESOURCES}/icon.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
    RENAME "${YAS_APP_ID}.svg")
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    install(FILES "${YAS_RESOURCES}/icons/hicolor/${size}x${size}/apps/${YAS_APP_ID}.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# Debian looks for the licence of a package here, and for its changelog
# beside it.
install(FILES "${YAS_SOURCE_ROOT}/LICENSE"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/yashesapla"
    RENAME copyright)

# The changelog and the manual page are installed as Debian wants them:
# compressed with gzip -9n, which leaves out the name and time stamp so that
# the same text always gives the same bytes.
find_program(YAS_GZIP gzip REQUIRED)
set(YAS_COMPRESSED_DIR "${CMAKE_CURRENT_BINARY_DIR}/compressed")
set(YAS_COMPRESSED_FILES)
function(yas_compress Source Name)
    set(Copy "${YAS_COMPRESSED_DIR}/${Name}")
    add_custom_command(OUTPUT "${Copy}.gz"
        COMMAND "${CMAKE_COMMAND}" -E copy "${Source}" "${Copy}"
        COMMAND "${YAS_GZIP}" -9nf "${Copy}"
        DEPENDS "${Source}"
        VERBATIM)
    set(YAS_COMPRESSED_FILES ${YAS_COMPRESSED_FILES} "${Copy}.gz" PARENT_SCOPE)
endfunction()

yas_compress("${CMAKE_CURRENT_LIST_DIR}/debian/changelog" changelog)
install(FILES "${YAS_COMPRESSED_DIR}/changelog.gz"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/yashesapla")
if(TARGET YasHesapla)
    yas_compress("${YAS_SOURCE_ROOT}/docs/YasHesapla.1" YasHesapla.1)
    install(FILES "${YAS_COMPRESSED_DIR}/YasHesapla.1.gz"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()
add_custom_target(compressed_docs ALL DEPENDS ${YAS_COMPRESSED_FILES})

include("${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake")
