# Runs one scenario and compares its transcript with the expected one.
#   cmake -DDEVICE=velumo-device -DSCENARIO=dir/NAME.scenario -DACTUAL=out/NAME.actual -P run_scenario.cmake
# NAME.expected beside the scenario holds the transcript; NAME.args, when present, the device's
# extra arguments; NAME.status, when present, the exit status the run must end with (else 0). A
# failing run leaves its transcript in ACTUAL and prints the difference.
string(REGEX REPLACE "\\.scenario$" "" base "${SCENARIO}")
set(arguments "")
if(EXISTS "${base}.args")
  file(READ "${base}.args" text)
  separate_arguments(arguments UNIX_COMMAND "${text}")
endif()
execute_process(COMMAND "${DEVICE}" ${arguments} "${SCENARIO}" OUTPUT_VARIABLE transcript ERROR_VARIABLE transcript
  RESULT_VARIABLE status)
set(expected_status 0)
if(EXISTS "${base}.status")
  file(STRINGS "${base}.status" expected_status LIMIT_COUNT 1)
endif()
file(WRITE "${ACTUAL}" "${transcript}")
file(READ "${base}.expected" expected)
if(NOT transcript STREQUAL expected)
  execute_process(COMMAND diff -u "${base}.expected" "${ACTUAL}" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "the transcript differs from ${base}.expected:\n${difference}")
endif()
if(NOT status STREQUAL expected_status)
  message(FATAL_ERROR "the run ended with status ${status}, not ${expected_status}")
endif()
