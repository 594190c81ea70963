# Shared settings of every target of our own code.

# The warnings of every target of our own code, errors all. -Wconversion means GCC's C++ meaning
# everywhere: clang's also turns on -Wsign-conversion, which GCC's leaves out for C++, so clang
# drops it again and both compilers report the same implicit narrowings.
set(BW_WARNING_OPTIONS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND BW_WARNING_OPTIONS -Wno-sign-conversion)
endif()

# bw_apply_defaults(<target> [TESTS]): warnings, the language level and the shared precompiled
# header (for TESTS: the tests' one, with GoogleTest, and the test programs' optimisation).
function(bw_apply_defaults target)
  target_compile_options(${target} PRIVATE ${BW_WARNING_OPTIONS} ${BW_UNITY_WARNING_OPTIONS})
  target_compile_features(${target} PUBLIC cxx_std_20)
  if("TESTS" IN_LIST ARGN)
    target_compile_options(${target} PRIVATE ${BW_TEST_OPTIONS})
    bw_use_pch(${target} TESTS)
  else()
    bw_use_pch(${target} CODE)
  endif()
endfunction()

# The sanitizer build: AddressSanitizer and UndefinedBehaviorSanitizer; with clang also the
# coverage instrumentation of libFuzzer, so that the same build links the fuzz targets
# (tests/fuzz) as libFuzzer programs.
if(BW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()

# bw_library(<name> SOURCES ... DEPS ...): one library target for one folder.
function(bw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  bw_apply_defaults(${name})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  if(ARG_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  endif()
endfunction()

# Every test runs Mesa's GL driver on the calling thread alone: llvmpipe draws without its
# rendering threads (LP_NUM_THREADS=0) and the shader disk cache, with its writer thread, is
# off. A process that loads the driver then has no driver thread alive at exit, when
# LeakSanitizer stops the world to scan it (with them alive its tracer rarely crashed), test
# programs running side by side do not each start a thread per core, and no test writes into
# the home folder's cache.
# (Two properties of one value each: a list would not survive gtest_discover_tests.)
set(BW_TEST_ENVIRONMENT ENVIRONMENT LP_NUM_THREADS=0 ENVIRONMENT_MODIFICATION MESA_SHADER_CACHE_DISABLE=set:true)

# bw_test(<name> SOURCES ... DEPS ...): one GoogleTest program registered with CTest.
function(bw_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  bw_apply_defaults(${name} TESTS)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} bw_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    BW_ASSETS_DIR="${BW_ASSETS_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${BW_TEST_ENVIRONMENT})
endfunction()
