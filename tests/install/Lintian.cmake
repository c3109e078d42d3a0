# Runs lintian on the .deb that install.deb_package built; any error or
# warning fails. Informational tags are shown but pass.
file(GLOB debs "${WORK}/out/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one .deb in ${WORK}/out, found: ${debs}")
endif()

execute_process(
    COMMAND "${LINTIAN}" --fail-on error,warning --display-info --no-tag-display-limit "${debs}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
message(STATUS "lintian ${debs}:\n${output}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found errors or warnings (exit ${result}):\n${output}${errors}")
endif()
