# Runs lintian on the .deb that install.deb_package built; any error or
# warning fails. Informational tags are shown but pass. One warning is
# weighed rather than counted: lintian reports any finding of the release's
# AppStream validator as appstream-metadata-validation-failed, and AppStream
# 1.0 asks for a homepage the program does not have yet. That warning passes
# only when the validator, asked again on the package's own files, finds
# nothing else (validate_metainfo.sh, which names the one finding and why).
file(GLOB debs "${WORK}/out/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${WORK}/out, found: ${debs}")
endif()

execute_process(
    COMMAND "${LINTIAN}" --fail-on error,warning --display-info --tag-display-limit 0 "${debs}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "lintian ${debs}:\n${output}")
# Exit code 2 means findings, which are weighed below; anything else but 0 is
# lintian's own failure.
if(NOT result EQUAL 0 AND NOT result EQUAL 2)
    message(FATAL_ERROR "lintian failed (exit ${result}):\n${output}${errors}")
endif()

# Tags of errors and warnings: "E: package: tag ..." and "W: package: tag ...".
string(REGEX MATCHALL "(^|\n)[EW]: [^ ]+ [^ \n]+" findings "${output}")
set(weighed appstream-metadata-validation-failed)
set(unexpected)
set(appstream_failed FALSE)
foreach(finding IN LISTS findings)
    string(REGEX REPLACE "^\n?[EW]: [^ ]+ " "" tag "${finding}")
    if(tag STREQUAL weighed)
        set(appstream_failed TRUE)
    else()
        list(APPEND unexpected "${tag}")
    endif()
endforeach()
if(unexpected)
    message(FATAL_ERROR "lintian found errors or warnings: ${unexpected}\n${output}${errors}")
endif()

if(appstream_failed)
    set(root "${WORK}/lintian-root")
    file(REMOVE_RECURSE "${root}")
    execute_process(COMMAND dpkg -x "${debs}" "${root}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "dpkg -x failed: ${result}")
    endif()
    execute_process(
        COMMAND "${VALIDATE_METAINFO}" "${APPSTREAMCLI}" validate-tree "${root}"
        RESULT_VARIABLE result OUTPUT_VARIABLE validation ERROR_VARIABLE validation)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "lintian: ${weighed}, and the validator finds more than the accepted:\n${validation}")
    endif()
    message(STATUS "lintian: ${weighed} stands for the one accepted finding:\n${validation}")
endif()
