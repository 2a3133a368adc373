# Runs the prove program on a few small jobs, runs it again and checks that the second run finds
# nothing left to do, also as a shard of another count, then checks that the summary lists each
# job's hash, and that a job run alone (not with the other modes of its function, whose inputs it
# shares) hashes the same. PROVE: the program; STATE: a directory of its own.
file(REMOVE_RECURSE ${STATE} ${STATE}-alone)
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
execute_process(COMMAND ${PROVE} --shard 2/3 --threads 2 --state ${STATE} --jobs ${jobs}
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output MATCHES " 0 chunks to run")
  message(FATAL_ERROR "a shard of another count ran chunks already finished:\n${output}")
endif()
execute_process(COMMAND ${PROVE} --summary --state ${STATE} --jobs ${jobs}
                        --docs ${STATE}/proof.md --hashes ${STATE}/hashes.txt
                RESULT_VARIABLE status)
file(STRINGS ${STATE}/hashes.txt hashes REGEX "^[0-9a-f]")
list(LENGTH hashes count)
if(NOT status EQUAL 0 OR NOT count EQUAL 4)
  message(FATAL_ERROR "the summary exited with ${status} and wrote ${count} hashes, not 4")
endif()
set(alone "^sqrt int8_q4 toward_negative ")
execute_process(COMMAND ${PROVE} --threads 1 --state ${STATE}-alone --jobs ${alone}
                OUTPUT_QUIET RESULT_VARIABLE status)
execute_process(COMMAND ${PROVE} --summary --state ${STATE}-alone --jobs ${alone}
                        --docs ${STATE}-alone/proof.md --hashes ${STATE}-alone/hashes.txt
                RESULT_VARIABLE summary_status)
file(STRINGS ${STATE}-alone/hashes.txt hash_alone REGEX "^[0-9a-f]")
list(FIND hashes "${hash_alone}" found)
if(NOT status EQUAL 0 OR NOT summary_status EQUAL 0 OR hash_alone STREQUAL "" OR found EQUAL -1)
  message(FATAL_ERROR "the job alone hashed ${hash_alone}, not one of the four: ${hashes}")
endif()
