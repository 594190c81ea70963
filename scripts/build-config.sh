# The two build configurations of test.sh (and fuzz.sh, which reuses the sanitizer build), in
# one place so that both scripts configure a folder the same way and never rebuild it for a
# difference of flags. Sourced, not run:
#
#   source scripts/build-config.sh
#   bw_configure normal build          # g++, -O2, line tables only
#   bw_configure sanitize build-sanitize   # clang 16, ASan + UBSan + libFuzzer coverage, -O1
#
# Extra arguments after the folder go to cmake (for example a compiler launcher).

# bw_configure normal|sanitize DIR [cmake arguments...]
bw_configure() {
  local kind=$1 dir=$2
  shift 2
  local args=(-S . -B "$dir" -G Ninja -DBW_BUILD_BENCH=OFF)
  case $kind in
    normal)
      # Line tables are all a test failure's backtrace needs. Full debug info is most of what
      # the compiler writes and the linker reads again for every test program: the build
      # folder was 3.7 GB with it (the game's program alone 170 MB), 1.1 GB (29 MB) without.
      args+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")
      ;;
    sanitize)
      # One sanitizer build does the work of two: clang's AddressSanitizer and
      # UndefinedBehaviorSanitizer for every test, and libFuzzer's coverage so that the same
      # objects link the fuzz targets.
      args+=(-DCMAKE_BUILD_TYPE=Debug -DBW_SANITIZE=ON
        -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16
        -DCMAKE_CXX_FLAGS=-O1 -DCMAKE_C_FLAGS=-O1
        -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DCMAKE_C_FLAGS_DEBUG=-gline-tables-only)
      ;;
    *)
      echo "bw_configure: unknown build '$kind' (normal or sanitize)" >&2
      return 2
      ;;
  esac
  cmake "${args[@]}" "$@"
}
