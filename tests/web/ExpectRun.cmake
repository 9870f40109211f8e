# Runs the runner on one test of RunnerFixture and checks its status and what it said.
#   cmake -DNODE=... -DRUNNER=... -DTESTS=... -DFILTER=... -DSTATUS=0|failure -DSAYS=regex
#       [-DDEADLINE=seconds] -P ExpectRun.cmake
set(options)
if(DEFINED DEADLINE)
    list(APPEND options --deadline=${DEADLINE})
endif()
execute_process(COMMAND ${NODE} ${RUNNER} ${options} ${TESTS} --gtest_filter=${FILTER}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(STATUS STREQUAL "0" AND NOT status EQUAL 0)
    message(FATAL_ERROR "the runner failed (${status}) on a page whose tests pass")
elseif(STATUS STREQUAL "failure" AND status EQUAL 0)
    message(FATAL_ERROR "the runner passed a page that should fail")
endif()
if(NOT output MATCHES "${SAYS}")
    message(FATAL_ERROR "the runner did not say \"${SAYS}\"")
endif()
