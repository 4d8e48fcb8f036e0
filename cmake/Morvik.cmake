# Helpers shared by every area's CMakeLists.txt.

include(GoogleTest)

# morvik_area(<target> SOURCES <files...> [LIBS <usage deps...>])
# An area of the library: compiled once as an OBJECT library and linked into
# libmorvik. LIBS are the areas and system libraries it calls.
function(morvik_area target)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${target} OBJECT ${A_SOURCES})
  # Batched like the test programs (MORVIK_UNITY): an area's files share most
  # of their headers, and a batch compiles what they share once.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${MORVIK_UNITY})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${A_LIBS})
  set_property(GLOBAL APPEND PROPERTY MORVIK_AREAS ${target})
endfunction()

# Builds libmorvik from every area registered so far.
function(morvik_link_library)
  get_property(areas GLOBAL PROPERTY MORVIK_AREAS)
  add_library(morvik SHARED)
  target_link_libraries(morvik PUBLIC ${areas})
endfunction()

# morvik_discover_tests(<name> [<gtest_discover_tests options>...])
# Registers each case of a GoogleTest executable, listed when ctest runs (a
# cross build lists them under its emulator). A loaded machine or qemu can
# take longer than CMake's 5 s to list them, which fails the whole program.
function(morvik_discover_tests name)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${ARGN})
endfunction()

# morvik_test(<name> SOURCES <files...> [LIBS <extra...>])
# One GoogleTest executable per area, each test case registered with CTest,
# and the whole executable once more (morvik_test_whole). WHOLE, which once
# asked for the second, is still taken and changes nothing.
function(morvik_test name)
  cmake_parse_arguments(T "WHOLE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE morvik morvik_test_support GTest::gtest GTest::gtest_main
                                        GTest::gmock ${T_LIBS})
  morvik_discover_tests(${name}
                        PROPERTIES ENVIRONMENT "MORVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  morvik_test_whole(${name})
endfunction()

# morvik_test_whole(<name> [ENVIRONMENT <env>] [LABELS <labels>])
# Registers <name>.whole, which runs every case of the executable in one
# process, the way the client runs: what one case leaves behind (a session, a
# socket, a queued result, a singleton's state) must not reach the next.
function(morvik_test_whole name)
  cmake_parse_arguments(W "" "" "ENVIRONMENT;LABELS" ${ARGN})
  add_test(NAME ${name}.whole COMMAND ${name})
  set(env "MORVIK_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${W_ENVIRONMENT})
  set_tests_properties(${name}.whole PROPERTIES ENVIRONMENT "${env}")
  if(W_LABELS)
    set_tests_properties(${name}.whole PROPERTIES LABELS "${W_LABELS}")
  endif()
endfunction()

# morvik_alone(<files...>)
# Files of the calling folder compiled on their own rather than batched with
# their neighbours (MORVIK_UNITY): a name at their file scope clashes with a
# neighbour's.
function(morvik_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# morvik_bench(<name> SOURCES <files...>)
function(morvik_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  # The shared helpers of bench/support/.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE morvik benchmark::benchmark benchmark::benchmark_main ${B_LIBS})
endfunction()

# morvik_test_pch(<target> <headers...>)
# Precompiles the headers most files of a test program include, together with
# GoogleTest and the standard library; a program of a few files gains nothing
# from it. Off with -DMORVIK_PCH=OFF and -DMORVIK_UNITY=OFF (each file then
# includes only what it names, the way `make fuzz` builds them).
function(morvik_test_pch target)
  if(MORVIK_PCH)
    target_precompile_headers(${target} PRIVATE
      <gtest/gtest.h> <functional> <list> <map> <memory> <string> <vector>
      <boost/any.hpp> <boost/optional.hpp> <amf/Amf.h> ${ARGN})
  endif()
endfunction()

# The heavy compiles: the larger test programs' batches and precompiled
# headers and the largest library batches take 1 to 2 GB each, the others
# 0.2 to 1 GB. At a -j of the cores a dozen heavy ones at once outgrow the
# machine's memory and the kernel kills one, so they run in a Ninja pool of
# their own (morvik_heavy below) while the light steps keep the full -j. Its
# size is what fits in 60 % of the memory available when the build is
# configured, once every core has a light step's 512 MB, at 2 GB a heavy
# compile; at least one. -DMORVIK_HEAVY_JOBS=N sets the size instead. Other
# generators than Ninja ignore the pool.
set(MORVIK_HEAVY_JOBS 0 CACHE STRING
    "Heavy compiles at once (0: from the memory available at configure time)")
if(MORVIK_HEAVY_JOBS GREATER 0)
  set(MORVIK_HEAVY_POOL ${MORVIK_HEAVY_JOBS})
else()
  set(available_kb "")
  if(EXISTS /proc/meminfo)
    file(STRINGS /proc/meminfo available_kb REGEX "^MemAvailable:")
  endif()
  if(available_kb MATCHES "([0-9]+)")
    math(EXPR available_mb "${CMAKE_MATCH_1} / 1024")
  else()
    cmake_host_system_information(RESULT available_mb QUERY AVAILABLE_PHYSICAL_MEMORY)
  endif()
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
  math(EXPR MORVIK_HEAVY_POOL "(${available_mb} * 6 / 10 - ${cores} * 512) / 2048")
  if(MORVIK_HEAVY_POOL LESS 1)
    set(MORVIK_HEAVY_POOL 1)
  endif()
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS morvik_heavy=${MORVIK_HEAVY_POOL})
message(STATUS "Heavy compiles at once: ${MORVIK_HEAVY_POOL} (MORVIK_HEAVY_JOBS)")

# morvik_heavy(<targets...>)
# Compiles the targets' files in the pool of heavy compiles.
function(morvik_heavy)
  set_target_properties(${ARGN} PROPERTIES JOB_POOL_COMPILE morvik_heavy)
endfunction()
