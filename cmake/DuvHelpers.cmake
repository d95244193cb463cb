# One static library per source folder: every .cpp/.h in the folder belongs to it.
#
# Each library has an include root of its own that holds only its folder, so
# "model/Types.h" is found only by targets that link duv_model (directly or
# through their declared dependencies).
function(duv_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(duv_${folder} STATIC ${_sources})
  set(_root ${CMAKE_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${_root}/${folder} SYMBOLIC)
  target_include_directories(duv_${folder} PUBLIC ${_root})
  target_link_libraries(duv_${folder} PUBLIC ${ARG_DEPS})
endfunction()

# How many processes share each test executable's cases. Starting a process
# (and its QApplication) per case cost most of the test time; a few shards
# per executable keep every core busy instead.
set(DUV_TEST_SHARDS 4 CACHE STRING "Processes per test executable")

# One test executable per test folder, registered with CTest as shards.
# SHARDS gives a folder whose cases take long (they start processes) more
# shards than DUV_TEST_SHARDS, so that no shard comes near CTest's time limit
# on a busy machine.
function(duv_add_test folder)
  cmake_parse_arguments(ARG "" "SHARDS" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT _sources)
    return()  # a test folder without tests yet
  endif()
  add_executable(test_${folder} ${_sources})
  target_link_libraries(test_${folder} PRIVATE duv_testsupport ${ARG_DEPS})
  set(_shards ${DUV_TEST_SHARDS})
  if(ARG_SHARDS AND ARG_SHARDS GREATER _shards)
    set(_shards ${ARG_SHARDS})
  endif()
  math(EXPR _last "${_shards} - 1")
  foreach(i RANGE ${_last})
    add_test(NAME ${folder}.shard${i} COMMAND test_${folder})
    set_tests_properties(${folder}.shard${i} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${_shards};GTEST_SHARD_INDEX=${i}")
  endforeach()
endfunction()
