# Runs the benchmark program PROGRAM with every benchmark for a moment, and
# fails when the program fails, runs no benchmark, or any benchmark reports an
# error: Google Benchmark prints "ERROR OCCURRED" for a benchmark that called
# SkipWithError and still exits with 0.
execute_process(COMMAND ${PROGRAM} --benchmark_min_time=0.000001
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(failed "")
if(NOT "${rc}" STREQUAL "0")
  string(APPEND failed "exit code ${rc}. ")
endif()
if(out MATCHES "ERROR OCCURRED")
  string(REGEX MATCHALL "[^\n]*ERROR OCCURRED[^\n]*" errors "${out}")
  list(JOIN errors "\n  " errors)
  string(APPEND failed "a benchmark reported an error:\n  ${errors}\n")
endif()
if(NOT out MATCHES "\nBM_")
  string(APPEND failed "no benchmark ran. ")
endif()
if(failed)
  message(FATAL_ERROR "${failed}\n--- output:\n${out}\n--- error output:\n${err}")
endif()
