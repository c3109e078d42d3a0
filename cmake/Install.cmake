# Installs the program the way desktops expect to find it: the executable, a
# desktop entry, the icon in the hicolor theme, AppStream metainfo and the
# manual page, all under relative destinations so that any prefix works.

set(YAS_APP_ID "io.github.tavrek.YasHesapla")
get_filename_component(YAS_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(YAS_RESOURCES "${YAS_SOURCE_ROOT}/resources")

if(TARGET YasHesapla)
    install(TARGETS YasHesapla RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
    install(FILES "${YAS_SOURCE_ROOT}/docs/YasHesapla.1" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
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
