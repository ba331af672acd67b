# Runs the client with ARGS and checks its exit status (EXPECT_RC), that its
# standard output matches EXPECT_OUT and its log (standard error) EXPECT_ERR
# (regular expressions), that its log does not match REJECT_ERR, and with
# ONE_LINE_ERROR that it wrote exactly one line to standard error.
# With EXPECT_FILE, that file must exist after the run (it is removed first),
# and with EXPECT_FILE_TEXT its text must match that regular expression.
# With MAKE_FIFO, a named pipe of that name stands there during the run,
# with no writer.
if(DEFINED EXPECT_FILE)
  file(REMOVE "${EXPECT_FILE}")
endif()
if(DEFINED MAKE_FIFO)
  file(REMOVE "${MAKE_FIFO}")
  execute_process(COMMAND mkfifo "${MAKE_FIFO}" RESULT_VARIABLE fifo_rc)
  if(NOT fifo_rc EQUAL 0)
    message(FATAL_ERROR "cannot make the named pipe ${MAKE_FIFO}")
  endif()
endif()
# The bound only ends a run that hangs, under the test's own limit (so
# that what the client wrote is shown); a loaded machine runs it slowly.
execute_process(COMMAND ${CLIENT} ${ARGS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 540)
if(DEFINED MAKE_FIFO)
  file(REMOVE "${MAKE_FIFO}")
endif()
if(NOT rc STREQUAL "${EXPECT_RC}")
  message(FATAL_ERROR "client ${ARGS}: exit status ${rc}, expected ${EXPECT_RC}\nstdout: ${out}\nstderr: ${err}")
endif()
if(DEFINED EXPECT_OUT AND NOT out MATCHES "${EXPECT_OUT}")
  message(FATAL_ERROR "client ${ARGS}: output does not match '${EXPECT_OUT}'\nstdout: ${out}")
endif()
if(DEFINED EXPECT_ERR AND NOT err MATCHES "${EXPECT_ERR}")
  message(FATAL_ERROR "client ${ARGS}: log does not match '${EXPECT_ERR}'\nstderr: ${err}")
endif()
if(DEFINED REJECT_ERR AND err MATCHES "${REJECT_ERR}")
  message(FATAL_ERROR "client ${ARGS}: log matches '${REJECT_ERR}'\nstderr: ${err}")
endif()
if(ONE_LINE_ERROR)
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lines)
  if(NOT lines EQUAL 1 OR NOT err MATCHES "^client: ")
    message(FATAL_ERROR "client ${ARGS}: expected one error line, got:\n${err}")
  endif()
endif()
if(DEFINED EXPECT_FILE AND NOT EXISTS "${EXPECT_FILE}")
  message(FATAL_ERROR "client ${ARGS}: did not write ${EXPECT_FILE}")
endif()
if(DEFINED EXPECT_FILE_TEXT)
  file(READ "${EXPECT_FILE}" file_text)
  if(NOT file_text MATCHES "${EXPECT_FILE_TEXT}")
    message(FATAL_ERROR "client ${ARGS}: ${EXPECT_FILE} does not match '${EXPECT_FILE_TEXT}':\n${file_text}")
  endif()
endif()
