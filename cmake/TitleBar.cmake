# What the program takes from private headers of Qt on Wayland: above all
# the interface of its title bar, a decoration plugin of Qt's Wayland client.
#
# Debian 13 packages those headers (qt6-wayland-private-dev); Debian 12 does
# not, and there the two copies in third_party/qtwaylandclient stand in, for
# the Qt releases whose headers are the same as theirs, byte for byte: from
# YAS_TITLE_BAR_QT_FIRST up to, not including, YAS_TITLE_BAR_QT_BEYOND. The
# program holds a plugin built with one of these releases fit for all of
# them at run time (src/qt/linux/WaylandTitleBar.cpp, which is
# given the same two numbers).
set(YAS_TITLE_BAR_QT_FIRST 6.4)
set(YAS_TITLE_BAR_QT_BEYOND 6.9)

# yas_qpa_headers(<variable>)
# Sets <variable> to the folder of Qt GUI's private platform headers (Debian:
# qt6-base-private-dev), or to nothing where they are not installed. Qt puts
# a module's private headers in a folder named after its version; the
# targets' include folders are generator expressions that find_path cannot
# read.
function(yas_qpa_headers variable)
    find_path(qpa_headers qpa/qplatformwindow.h
        PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}/QtGui/${Qt6Gui_VERSION}/QtGui" NO_DEFAULT_PATH NO_CACHE)
    set(${variable} ${qpa_headers} PARENT_SCOPE)
endfunction()

# yas_title_bar_interface(<variable>)
# Sets <variable> to what the plugin is built against: Qt's own target where
# the release packages the headers, else the folder in third_party/ for the
# releases above, else nothing, with a word on why.
function(yas_title_bar_interface variable)
    set(${variable} "" PARENT_SCOPE)
    find_package(Qt6 6.2 QUIET COMPONENTS WaylandClient)
    if(NOT TARGET Qt6::WaylandClient OR NOT TARGET Qt6::GuiPrivate)
        message(STATUS "Wayland title bar: not built (no Qt Wayland client)")
        return()
    endif()
    yas_qpa_headers(qpa_headers)
    if(NOT qpa_headers)
        message(STATUS "Wayland title bar: not built (no private headers of Qt GUI: qt6-base-private-dev)")
        return()
    endif()
    find_path(interface_headers QtWaylandClient/private/qwaylandabstractdecoration_p.h
        PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}/QtWaylandClient/${Qt6WaylandClient_VERSION}"
        NO_DEFAULT_PATH NO_CACHE)
    if(interface_headers AND TARGET Qt6::WaylandClientPrivate)
        set(${variable} Qt6::WaylandClientPrivate PARENT_SCOPE)
        message(STATUS "Wayland title bar: built with Qt's headers")
    elseif(Qt6WaylandClient_VERSION VERSION_GREATER_EQUAL YAS_TITLE_BAR_QT_FIRST
           AND Qt6WaylandClient_VERSION VERSION_LESS YAS_TITLE_BAR_QT_BEYOND)
        set(${variable} ${PROJECT_SOURCE_DIR}/third_party/qtwaylandclient PARENT_SCOPE)
        message(STATUS "Wayland title bar: built with the headers in third_party/")
    else()
        message(STATUS "Wayland title bar: not built (no decoration headers for Qt ${Qt6WaylandClient_VERSION})")
    endif()
endfunction()
