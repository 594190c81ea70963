#!/usr/bin/env bash
# Checks that the C++ sources read the way the repository's .clang-format and .clang-tidy say:
#   1. clang-format: every C++ file of our own code must be formatted already; the files that
#      are not are listed (`clang-format -i FILE` formats one).
#   2. clang-tidy: the C++ sources the last commit and the uncommitted changes touch (none on
#      a clone with a single commit), or every source with BW_TIDY_ALL=1 (about 13 processor
#      seconds a source). It reads the compile commands of a build
#      folder of its own (configured only, never built: no unity batches, no precompiled
#      header, so that each source has a command of its own).
# Exits 1 when either check finds something. Third-party code is not ours to format: it comes
# from Debian's packages and lives outside the repository.
#
#   scripts/check-style.sh [ROOT]    # ROOT: the tree to check (default: this repository)
#
# BW_TIDY_JOBS=N runs N clang-tidy processes at once (default 2).
set -uo pipefail
root="$(realpath "${1:-$(dirname "$0")/..}")"
cd "$root" || exit 2
folders=(platform app gameplay package tools tests bench)
format=${CLANG_FORMAT:-clang-format}
tidy=${CLANG_TIDY:-clang-tidy}
for tool in "$format" "$tidy"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "check-style: $tool is missing: run scripts/install-deps.sh" >&2
    exit 2
  fi
done

cpp_files() {
  find "$@" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \) | sort
}
status=0

# 1. Formatting.
# Many files per clang-format process; each disagreement is reported as FILE:LINE:COL: error.
mapfile -t unformatted < <(cpp_files "${folders[@]}" | tr '\n' '\0' |
  xargs -0 -n 100 -P 2 "$format" --dry-run -Werror 2>&1 >/dev/null |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u)
if [ ${#unformatted[@]} -gt 0 ]; then
  echo "check-style: ${#unformatted[@]} files disagree with .clang-format (clang-format -i FILE):"
  printf '  %s\n' "${unformatted[@]}"
  status=1
fi

# 2. clang-tidy, on the sources (headers are checked through the sources that include them).
if [ "${BW_TIDY_ALL:-0}" = 1 ]; then
  mapfile -t sources < <(cpp_files "${folders[@]}" | grep -E '\.(cpp|cc)$')
elif git rev-parse -q --verify HEAD~1 >/dev/null 2>&1; then
  mapfile -t sources < <(git diff --name-only --diff-filter=d HEAD~1 -- "${folders[@]}" |
    grep -E '\.(cpp|cc)$' || true)
else
  sources=()
fi
if [ ${#sources[@]} -gt 0 ]; then
  db="$root/build-tidy"
  mkdir -p "$db"
  if ! cmake -S "$root" -B "$db" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBW_UNITY=OFF -DBW_PCH=OFF \
      -DBW_BUILD_BENCH=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$db/configure.log" 2>&1; then
    echo "check-style: configuring $db for clang-tidy failed (see $db/configure.log)" >&2
    exit 2
  fi
  # A source that no target compiles has no command to check it with.
  listed=()
  for source in "${sources[@]}"; do
    if grep -qF "\"file\": \"$root/$source\"" "$db/compile_commands.json"; then
      listed+=("$source")
    fi
  done
  report=$(mktemp)
  trap 'rm -f "$report"' EXIT
  # The folder is configured with the default compiler (GCC): its warning options that clang
  # does not know are no finding, and -Wconversion keeps its GCC meaning, without sign changes.
  printf '%s\0' "${listed[@]}" | xargs -0 -r -n 4 -P "${BW_TIDY_JOBS:-2}" \
    "$tidy" -p "$db" --quiet --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-sign-conversion >"$report" 2>/dev/null
  if grep -qE '(warning|error): ' "$report"; then
    echo "check-style: clang-tidy findings in ${#listed[@]} changed sources:"
    cat "$report"
    status=1
  fi
fi
[ $status -eq 0 ] && echo "check-style: formatting and clang-tidy agree with the repository's style"
exit $status
