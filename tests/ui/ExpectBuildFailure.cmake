# Builds TARGET in BUILD_DIR, and passes only where the build fails with
# output that matches EXPECTED: a mistake the compiler had to find.
#   cmake -DBUILD_DIR=... -DTARGET=... -DEXPECTED=regex -P ExpectBuildFailure.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} was built: the mistake went unnoticed")
endif()
if(NOT output MATCHES "${EXPECTED}")
    message(FATAL_ERROR "${TARGET} failed, but not on \"${EXPECTED}\":\n${output}")
endif()
message(STATUS "${TARGET} does not build, as it must not: ${EXPECTED}")
