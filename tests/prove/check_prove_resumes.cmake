# Runs the prove program on a few small jobs, runs it again and checks that the second run finds
# nothing left to do, then checks that the summary lists each job's hash. PROVE: the program;
# STATE: a directory of its own.
file(REMOVE_RECURSE ${STATE})
set(jobs "^sqrt int8_q4 ")
foreach(run IN ITEMS first second)
  execute_process(COMMAND ${PROVE} --threads 2 --state ${STATE} --jobs ${jobs}
                  OUTPUT_VARIABLE output_${run} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ${run} run exited with ${status}:\n${output_${run}}")
  endif()
endforeach()
if(NOT output_first MATCHES "4 chunks to run")
  message(FATAL_ERROR "the first run did not have the four jobs' chunks to run:\n${output_first}")
endif()
if(NOT output_second MATCHES " 0 chunks to run")
  message(FATAL_ERROR "the second run did not resume from the first:\n${output_second}")
endif()
execute_process(COMMAND ${PROVE} --summary --state ${STATE} --jobs ${jobs}
                        --docs ${STATE}/proof.md --hashes ${STATE}/hashes.txt
                RESULT_VARIABLE status)
file(STRINGS ${STATE}/hashes.txt hashes REGEX "^[0-9a-f]")
list(LENGTH hashes count)
if(NOT status EQUAL 0 OR NOT count EQUAL 4)
  message(FATAL_ERROR "the summary exited with ${status} and wrote ${count} hashes, not 4")
endif()
