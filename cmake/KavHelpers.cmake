# Helpers shared by the three source trees.
include(GoogleTest)

# Warnings are errors in the project's own code.
function(kav_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
                         -Wno-missing-field-initializers)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 at -O3 reports impossible overlaps inside libstdc++'s own string
    # copies (char_traits memcpy), a known false positive fixed in GCC 13.
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # In a unity batch GCC takes each included file for a header, and a test fixture declared in
    # a file's anonymous namespace for a header's type with internal linkage.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# A folder that sets KAV_TEST_COST gives its tests that ctest cost (filterapp/tests).

# Whether the tree being configured builds a test: the ThreadSanitizer tree only the tests
# marked TSAN; where KAV_OPTIMISED_MARKED_ONLY is set (the program's tests in the optimised
# tree), only those marked OPTIMISED.
macro(kav_return_unless_test_wanted)
  if((KAV_TSAN AND NOT ARG_TSAN) OR (KAV_OPTIMISED_MARKED_ONLY AND NOT ARG_OPTIMISED))
    return()
  endif()
endmacro()

# kav_add_gtest(NAME SOURCES files... LIBS targets... [TSAN] [OPTIMISED]
#               [PROPERTIES name value...])
# Builds one GoogleTest executable and registers each of its tests with ctest as
# "NAME.Suite.Test". A TSAN test is labelled "tsan" and also runs in the
# ThreadSanitizer build, which creates no other test. PROPERTIES go to every test (for
# example FIXTURES_REQUIRED for servers that a suite shares).
function(kav_add_gtest name)
  cmake_parse_arguments(ARG "TSAN;OPTIMISED" "" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  kav_return_unless_test_wanted()
  add_executable(${name} ${ARG_SOURCES})
  kav_set_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  set(properties TIMEOUT 300 ${ARG_PROPERTIES})
  if(KAV_TEST_COST)
    list(APPEND properties COST ${KAV_TEST_COST})
  endif()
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
  add_executable(${name} ${ARG_SOURCES})
  kav_set_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY KAV_BENCHMARKS ${name})
endfunction()

# kav_add_qttest(NAME SOURCES files... LIBS targets... [TSAN] [OPTIMISED] [LABELS labels...])
# Builds one QtTest executable (moc run on its sources) and registers it with ctest as one
# test, run without a display (QT_QPA_PLATFORM=offscreen). The TSAN and OPTIMISED rules are
# kav_add_gtest's.
function(kav_add_qttest name)
  cmake_parse_arguments(ARG "TSAN;OPTIMISED" "" "SOURCES;LIBS;LABELS" ${ARGN})
  kav_return_unless_test_wanted()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  kav_set_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt5::Test)
  set(labels ${ARG_LABELS})
  if(ARG_TSAN)
    list(APPEND labels tsan)
    add_dependencies(kav_tsan_tests ${name})
  endif()
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # Qt's runtime and cache folders in the build tree: without XDG_RUNTIME_DIR Qt makes one in the
  # temporary folder and leaves it there, and the QML and shader caches would go into the user's
  # home. Full stacks on allocation let the leak suppressions recognise Qt's own objects. Qt is not
  # built for ThreadSanitizer: the sanitizer cannot see its locks, so what Qt itself allocates, frees
  # and waits on is left out of the race checks (the tests' own code stays in).
  set(runtime ${CMAKE_BINARY_DIR}/qt-runtime)
  file(MAKE_DIRECTORY ${runtime})
  file(CHMOD ${runtime} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(cache ${CMAKE_BINARY_DIR}/test-cache)
  set_tests_properties(${name} PROPERTIES
    LABELS "${labels}" TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${runtime};XDG_CACHE_HOME=${cache}"
    ENVIRONMENT_MODIFICATION
      "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0;TSAN_OPTIONS=string_append::ignore_noninstrumented_modules=1")
  if(KAV_TEST_COST)
    set_tests_properties(${name} PROPERTIES COST ${KAV_TEST_COST})
  endif()
endfunction()

# kav_add_present_subdirectories(folders...)
# Adds each listed folder that has a CMakeLists.txt; a "tests" folder only with KAV_BUILD_TESTS,
# a "benchmarks" folder only with KAV_BUILD_BENCHMARKS. The folders (and this one) are configure
# dependencies, so a folder that arrives later re-runs CMake.
function(kav_add_present_subdirectories)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(folder IN LISTS ARGN)
    if((folder STREQUAL "tests" AND NOT KAV_BUILD_TESTS) OR
       (folder STREQUAL "benchmarks" AND NOT KAV_BUILD_BENCHMARKS))
      continue()
    endif()
    set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    if(IS_DIRECTORY ${dir})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dir})
    endif()
    if(EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
