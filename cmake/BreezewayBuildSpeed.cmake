# How fast the tree compiles and links: unity batches, shared precompiled headers and lld.
# None of it changes what is built; each can be switched off to check that code still builds
# on its own (-DBW_UNITY=OFF, -DBW_PCH=OFF) or to iterate on a single file with ccache.

# Unity build: the sources of each target are compiled together in batches, so that the
# standard, GLM and JSON headers are read once per batch instead of once per file. Code must
# be unity-safe: no two .cpp files of one target define the same name at file scope (anonymous
# namespaces included), no file-scope `using namespace` that brings in colliding names, no
# file-local macro left defined at the end of a file.
option(BW_UNITY "Compile the sources of each target in batches (unity build)" ON)
set(BW_UNITY_BATCH 16 CACHE STRING "Source files per unity batch (0: the whole target at once)")
if(BW_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${BW_UNITY_BATCH})
  # GCC takes the sources of a batch for headers and would warn about classes of one file
  # that hold types of its own anonymous namespace, which is fine in a source file. And with
  # more to inline, GCC 12's flow-based checks of string copies at -O2 report accesses out of
  # bounds inside std::string that cannot happen (as in GCC bugs 105329 and 105651): they stay
  # warnings, not errors, so that the outcome does not depend on which files share a batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(BW_UNITY_WARNING_OPTIONS -Wno-subobject-linkage -Wno-error=array-bounds -Wno-error=restrict
      -Wno-error=stringop-overflow -Wno-error=stringop-overread)
  endif()
endif()

# One precompiled header for the game's code and one for the tests, each compiled once and
# reused by every target (REUSE_FROM): the standard library, GLM and nlohmann/json (and
# GoogleTest for the tests) are the bulk of what every batch would otherwise parse.
option(BW_PCH "Reuse one precompiled header of the heavy third-party and standard headers" ON)
set(BW_PCH_CODE_HEADERS
  <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <deque> <exception>
  <filesystem> <fstream> <functional> <limits> <map> <memory> <optional> <ostream> <set> <span>
  <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
set(BW_PCH_TEST_HEADERS ${BW_PCH_CODE_HEADERS} <gtest/gtest.h>)

# The test programs' own sources are compiled lighter than the code they test (every library
# and program keeps the build's settings): at -O1 in optimised builds; in the sanitizer build
# at -O0 and without libFuzzer's coverage, which only the fuzz targets use, while ASan and
# UBSan still check them. The tests' expanded assertions then cost a fifth of the time to
# compile under the sanitizers, and a fifth less in the normal build.
option(BW_LIGHT_TEST_CODE "Compile the test programs' own sources with less optimisation" ON)
set(BW_TEST_OPTIONS)
if(BW_LIGHT_TEST_CODE)
  set(BW_TEST_OPTIONS $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1> $<$<CONFIG:Debug>:-O0>)
  if(BW_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    list(APPEND BW_TEST_OPTIONS -fno-sanitize=fuzzer-no-link)
  endif()
endif()

# lld links the many test programs several times faster than the default linker.
option(BW_LLD "Link with lld when the compiler accepts -fuse-ld=lld" ON)
if(BW_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld BW_HAVE_LLD)
  if(BW_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# The holders of the shared precompiled headers: an empty source each, built with the same
# options as the targets that reuse them (a precompiled header is only used by a compile with
# the same options) and no definitions of its own (the compiler refuses a precompiled header
# made with a macro that the reusing target does not define the same way; a target's own
# extra definitions are fine as long as the precompiled headers do not read them).
function(bw_make_pch_holder name)
  cmake_parse_arguments(ARG "" "" "HEADERS;DEPS;OPTIONS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Holds the shared precompiled header of its name.\n")
  endif()
  add_library(${name} STATIC ${source})
  target_compile_options(${name} PRIVATE ${BW_WARNING_OPTIONS} ${BW_UNITY_WARNING_OPTIONS} ${ARG_OPTIONS})
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

# bw_use_pch(<target> CODE|TESTS): the target reuses the shared precompiled header.
function(bw_use_pch target kind)
  if(NOT BW_PCH)
    return()
  endif()
  if(kind STREQUAL "TESTS")
    if(NOT TARGET bw_pch_tests)
      bw_make_pch_holder(bw_pch_tests HEADERS ${BW_PCH_TEST_HEADERS}
        DEPS glm::glm nlohmann_json::nlohmann_json GTest::gtest OPTIONS ${BW_TEST_OPTIONS})
    endif()
    target_precompile_headers(${target} REUSE_FROM bw_pch_tests)
  else()
    if(NOT TARGET bw_pch_code)
      bw_make_pch_holder(bw_pch_code HEADERS ${BW_PCH_CODE_HEADERS}
        DEPS glm::glm nlohmann_json::nlohmann_json)
    endif()
    target_precompile_headers(${target} REUSE_FROM bw_pch_code)
  endif()
endfunction()
