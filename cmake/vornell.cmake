# Helpers that give every library the same shape: sources in src/, public headers in the
# include directory named by the caller, tests in tests/ registered with CTest.

# vornell_library(NAME INCLUDE_DIR dir [DEPS targets...])
function(vornell_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${ARG_INCLUDE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vornell_tests(NAME DEPS targets...): every tests/*.cpp of the folder in one GoogleTest binary.
function(vornell_tests name)
  if(NOT VORNELL_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VORNELL_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared"
    VORNELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
