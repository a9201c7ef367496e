# Helpers shared by the three source trees.
include(GoogleTest)

# Warnings are errors in the project's own code.
function(kav_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
                         -Wno-missing-field-initializers)
endfunction()

# kav_add_gtest(NAME SOURCES files... LIBS targets... [TSAN])
# Builds one GoogleTest executable and registers each of its tests with ctest as
# "NAME.Suite.Test". A TSAN test is labelled "tsan" and also runs in the
# ThreadSanitizer build, which creates no other test.
function(kav_add_gtest name)
  cmake_parse_arguments(ARG "TSAN" "" "SOURCES;LIBS" ${ARGN})
  if(KAV_TSAN AND NOT ARG_TSAN)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  kav_set_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  set(properties TIMEOUT 300)
  if(ARG_TSAN)
    # One label only: the discovery script cannot carry a list-valued property.
    list(APPEND properties LABELS tsan)
    add_dependencies(kav_tsan_tests ${name})
  endif()
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${properties})
endfunction()

# kav_add_benchmark(NAME SOURCES files... LIBS targets...)
function(kav_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT KAV_BUILD_BENCHMARKS)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  kav_set_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY KAV_BENCHMARKS ${name})
endfunction()
