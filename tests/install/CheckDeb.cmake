# Builds the .deb, unpacks it into a scratch root and checks what a user
# would get: exactly the expected files, a runnable program and dependencies
# that name Qt's libraries and the fonts.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
    COMMAND "${CPACK}" -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}/out"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB debs "${WORK}/out/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb, found: ${debs}")
endif()

set(root "${WORK}/root")
execute_process(COMMAND dpkg -x "${debs}" "${root}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg -x failed: ${result}")
endif()

set(expected
    usr/bin/YasHesapla
    usr/share/applications/${APP_ID}.desktop
    usr/share/doc/yashesapla/changelog.gz
    usr/share/doc/yashesapla/copyright
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/man/man1/YasHesapla.1.gz
    usr/share/metainfo/${APP_ID}.metainfo.xml)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
    list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
# The Wayland title bar, where the build has one (TITLE_BAR_PLUGIN, relative
# to /usr).
if(TITLE_BAR_PLUGIN)
    list(APPEND expected usr/${TITLE_BAR_PLUGIN})
endif()
list(SORT expected)

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
list(SORT found)
if(NOT found STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${found})
    set(extra ${found})
    list(REMOVE_ITEM extra ${expected})
    message(FATAL_ERROR "file list of the package differs\n  missing: ${missing}\n  unexpected: ${extra}")
endif()

execute_process(COMMAND test -x "${root}/usr/bin/YasHesapla" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "usr/bin/YasHesapla is not executable")
endif()

execute_process(COMMAND dpkg-deb --field "${debs}" Package Depends
    OUTPUT_VARIABLE fields RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb --field failed: ${result}")
endif()
message(STATUS "${fields}")
foreach(needed IN ITEMS "Package: yashesapla" "fonts-liberation2" "fonts-dejavu-core" "libqt6widgets6")
    string(FIND "${fields}" "${needed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "control fields lack \"${needed}\":\n${fields}")
    endif()
endforeach()
