# Runs COMMAND and fails unless its standard output is the file EXPECTED, byte for byte.
execute_process(COMMAND ${COMMAND} OUTPUT_FILE ${ACTUAL} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${COMMAND} exited with ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${ACTUAL} ${EXPECTED} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${ACTUAL} differs from ${EXPECTED}: run ${COMMAND} > ${EXPECTED}")
endif()
