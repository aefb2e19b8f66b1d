# Helpers that give every library the same shape: sources in src/, public headers in the
# include directory named by the caller, tests in tests/ registered with CTest.

# vornell_library(NAME INCLUDE_DIR dir [SOURCE_DIR dir] [DEPS targets...])
# SOURCE_DIR defaults to src/ of the calling folder; every .cpp below it is compiled.
function(vornell_library name)
  cmake_parse_arguments(ARG "" "INCLUDE_DIR;SOURCE_DIR" "DEPS" ${ARGN})
  if(NOT ARG_SOURCE_DIR)
    set(ARG_SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}/src")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${ARG_INCLUDE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vornell_tests(NAME [TEST_DIR dir] DEPS targets...): every .cpp of the test folder (tests/ by
# default) in one GoogleTest binary.
function(vornell_tests name)
  if(NOT VORNELL_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TEST_DIR" "DEPS" ${ARGN})
  if(NOT ARG_TEST_DIR)
    set(ARG_TEST_DIR "${CMAKE_CURRENT_SOURCE_DIR}/tests")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${ARG_TEST_DIR}/*.cpp")
  # Rust test crates may sit below a test folder; their cargo build trees hold C++ of their own.
  list(FILTER sources EXCLUDE REGEX "/target[^/]*/")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    VORNELL_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared"
    VORNELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    VORNELL_TEST_DIR="${ARG_TEST_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# vornell_executables(PREFIX prefix DEPS targets...): one executable per .cpp of the calling
# folder, named PREFIX + the file's stem. Used by bench/ and fuzz/.
function(vornell_executables)
  cmake_parse_arguments(ARG "" "PREFIX" "DEPS;OPTIONS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(source ${sources})
    get_filename_component(stem "${source}" NAME_WE)
    add_executable(${ARG_PREFIX}${stem} "${source}")
    target_link_libraries(${ARG_PREFIX}${stem} PRIVATE ${ARG_DEPS})
    target_link_options(${ARG_PREFIX}${stem} PRIVATE ${ARG_OPTIONS})
    target_compile_definitions(${ARG_PREFIX}${stem} PRIVATE
      VORNELL_SHARED_DIR="${PROJECT_SOURCE_DIR}/../shared"
      VORNELL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  endforeach()
endfunction()

# The library targets that exist so far, in dependency order.
function(vornell_existing_libraries out)
  set(result "")
  foreach(t vornell_testing vornell_tokens vornell_syntax vornell_quote vornell_case_rules vornell_core vornell_entry vornell_bridge)
    if(TARGET ${t})
      list(APPEND result ${t})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()
