# Runs PROGRAM with ARGS (a list) and checks its exit code (EXIT) and, when
# given, that its standard output matches STDOUT and its error output STDERR
# (regular expressions, "." also matching line ends).
execute_process(COMMAND ${PROGRAM} ${ARGS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" " " out_line "${out}")
string(REPLACE "\n" " " err_line "${err}")
set(failed "")
if(NOT "${rc}" STREQUAL "${EXIT}")
  string(APPEND failed "exit code ${rc}, expected ${EXIT}. ")
endif()
if(DEFINED STDOUT AND NOT out_line MATCHES "${STDOUT}")
  string(APPEND failed "output does not match \"${STDOUT}\". ")
endif()
if(DEFINED STDERR AND NOT err_line MATCHES "${STDERR}")
  string(APPEND failed "error output does not match \"${STDERR}\". ")
endif()
if(failed)
  message(FATAL_ERROR "${failed}\n--- output:\n${out}\n--- error output:\n${err}")
endif()
