# One monkey run for CTest: `cmake -DPROGRAM=... -DSEED=N -DSTEPS=N -DFOLDER=... -P RunMonkey.cmake`
# plays the seed on a fresh data folder and fails with the broken rule (and where its replay
# is) when the program ends with a violation.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}/data")
execute_process(
  COMMAND "${PROGRAM}" --headless --monkey ${STEPS} --seed ${SEED} --clock 2026-12-23T10:00
          --data-dir "${FOLDER}/data" --monkey-report "${FOLDER}/report.json"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
# The log (info lines on stderr) is kept in the data folder; only the monkey's own lines are shown.
string(REGEX MATCHALL "[^\n]*monkey[^\n]*" lines "${out}\n${err}")
foreach(line IN LISTS lines)
  message("${line}")
endforeach()
if(NOT status EQUAL 0)
  string(REGEX MATCHALL "[^\n]*(ERROR|runtime error|Sanitizer)[^\n]*" faults "${err}")
  foreach(line IN LISTS faults)
    message("${line}")
  endforeach()
  message(FATAL_ERROR "monkey seed ${SEED} ended with status ${status}; report ${FOLDER}/report.json")
endif()
