# One static library per source folder: every .cpp/.h in the folder belongs to it.
function(duv_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(duv_${folder} STATIC ${_sources})
  target_include_directories(duv_${folder} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(duv_${folder} PUBLIC ${ARG_DEPS})
endfunction()

# One test executable per test folder, registered with CTest.
function(duv_add_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${folder} ${_sources})
  target_link_libraries(test_${folder} PRIVATE duv_testsupport ${ARG_DEPS})
  gtest_discover_tests(test_${folder} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
