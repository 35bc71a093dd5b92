# Every target takes all the .cpp files below its folders, so a new file needs no line here.

# stillpeak_library(<name> FOLDERS <folder>... [EXCEPT <regex>] [PUBLIC <lib>...] [PRIVATE <lib>...])
# A main.cpp belongs to its program, never to the library beside it.
function(stillpeak_library name)
  cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# stillpeak_tests(<folder> <lib>...): the program <folder>_tests, each of its cases a CTest test.
function(stillpeak_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  target_include_directories(${folder}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock_main)
  add_dependencies(${folder}_tests resources)
  gtest_discover_tests(${folder}_tests TEST_PREFIX "${folder}." DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# stillpeak_bench(<name> <lib>...): the program <name>_bench from <name>_bench.cpp; scripts/bench runs it.
function(stillpeak_bench name)
  add_executable(${name}_bench ${name}_bench.cpp)
  target_include_directories(${name}_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_bench PRIVATE ${ARGN} benchmark::benchmark)
  add_dependencies(${name}_bench resources)
  add_dependencies(benchmarks ${name}_bench)
endfunction()
