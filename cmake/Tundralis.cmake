# Shared build rules: every target of ours gets the same warnings and standard.

# clang 14's function-type check misfires on coroutine resumption; leaving it
# out of every clang build lets a clang sanitizer build run clean.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fno-sanitize=function)
endif()

# A unity build compiles several .cpp files as one unit, so g++ sees each of them as an
# included file and warns of its coroutine frames holding file-local types.
if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

# lld links the large test and benchmark programs several times faster than
# the system linker; without it the build still links, only slower.
find_program(TUNDRALIS_LLD NAMES ld.lld)
if(TUNDRALIS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Thin archives name their objects instead of copying them: the static
# libraries then cost no disk beside their objects (the sanitizer tree is large).
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qc --thin <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> q --thin <TARGET> <LINK_FLAGS> <OBJECTS>")

function(tundralis_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

function(tundralis_test_flags target)
  if(TUNDRALIS_TEST_FLAGS)
    separate_arguments(flags NATIVE_COMMAND "${TUNDRALIS_TEST_FLAGS}")
    target_compile_options(${target} PRIVATE ${flags})
  endif()
endfunction()

# tundralis_library(<name> [DEPS ...]): a static library of every .cpp below the
# calling folder; headers are included as "<folder>/<path>.h" from the source root.
function(tundralis_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a folder without code yet has no target
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tundralis_warnings(${name})
endfunction()

# The credential store's key of the test runs stays in the build tree, not the user's state folder.
set(TUNDRALIS_TEST_STATE ${PROJECT_BINARY_DIR}/test-state)

# tundralis_test(<folder> [DEPS ...]): one GoogleTest program per folder under tests/.
function(tundralis_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${folder})
  add_executable(${target} ${sources})
  # A program's files compile together in batches of eight: each keeps its fakes and fixtures
  # in a namespace named after the file (tests/layers checks it), so their names never meet.
  set_target_properties(${target} PROPERTIES UNITY_BUILD_BATCH_SIZE 8)
  # Every test file parses the test framework and the JSON library: once a program instead.
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>
                            <glm/glm.hpp> <functional> <map> <memory> <string> <vector>)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # From a precompiled header, g++ 12 no longer treats the standard headers as system headers
    # and reports its known false out-of-bounds copies and overflows inside std::string.
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  tundralis_warnings(${target})
  tundralis_test_flags(${target})
  if(TUNDRALIS_TEST_SHARDS GREATER 0)
    # A sanitizer build spends most of a short case starting the process, so
    # each program runs as a few shards of its cases rather than once per case.
    math(EXPR last "${TUNDRALIS_TEST_SHARDS} - 1")
    foreach(shard RANGE ${last})
      add_test(NAME ${target}/shard${shard} COMMAND ${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
      set_tests_properties(${target}/shard${shard} PROPERTIES ENVIRONMENT
        "TUNDRALIS_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_STATE_HOME=${TUNDRALIS_TEST_STATE};GTEST_TOTAL_SHARDS=${TUNDRALIS_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
  else()
    # CTest names carry the case names, not a dump of the parameter.
    gtest_discover_tests(${target} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ENVIRONMENT "TUNDRALIS_SOURCE_DIR=${PROJECT_SOURCE_DIR};XDG_STATE_HOME=${TUNDRALIS_TEST_STATE}")
  endif()
endfunction()
