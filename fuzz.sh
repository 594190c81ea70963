#!/usr/bin/env bash
# Fuzzes the readers of outside data with libFuzzer: builds every target of tests/fuzz in the
# sanitizer build of test.sh (build-sanitize/: clang, ASan + UBSan + libFuzzer coverage; what
# test.sh built is reused), runs all of them side by side for the given number of seconds
# (default 60) and reports per target. BW_JOBS=N sets the parallelism of the build;
# FUZZ_WORKERS=N runs N fuzzing processes per target (libFuzzer's -fork=N; default 1), so a
# run keeps (targets x N) cores busy.
#
#   ./fuzz.sh            # 60 s per target
#   ./fuzz.sh 300        # five minutes per target
#   FUZZ_TARGETS="nrbf course" ./fuzz.sh 120
#   FUZZ_TARGETS=course FUZZ_WORKERS=4 ./fuzz.sh 3600
#
# Each target starts from its seeds (tests/fuzz/corpus/<target>/) and
# the game's real inputs (the shipped courses, catalogue and missions table; the sample NRBF
# files of tests/platform/storage/nrbf/samples/). What the fuzzer finds stays in
# build-fuzz/corpus/<target>/; inputs that fail land in build-fuzz/artifacts/<target>/. Copy a
# failing input into the target's corpus folder to keep it as a regression test (into
# tests/fuzz/known-faults/<target>/ until it is fixed, see tests/fuzz/KNOWN_FAULTS.md).
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: ./fuzz.sh [seconds per target]" >&2
  exit 2
fi
workers=${FUZZ_WORKERS:-1}
if ! [[ "$workers" =~ ^[0-9]+$ ]] || [ "$workers" -lt 1 ]; then
  echo "fuzz: FUZZ_WORKERS must be a whole number of processes, 1 or more" >&2
  exit 2
fi
./scripts/install-deps.sh

source scripts/build-config.sh
jobs=${BW_JOBS:-$(nproc 2>/dev/null || echo 2)}
objects=$root/build-sanitize
build=$root/build-fuzz
all_targets=(nrbf missions_save course catalogue daily_missions_table daily_bonus pointer_script)
read -r -a targets <<< "${FUZZ_TARGETS:-${all_targets[*]}}"

mkdir -p "$build/logs"
bw_configure sanitize "$objects" >"$build/configure.log" 2>&1 ||
  { cat "$build/configure.log" >&2; exit 1; }

declare -A status
built=()
for t in "${targets[@]}"; do
  if cmake --build "$objects" -j "$jobs" --target "fuzz_$t" >"$build/logs/$t.build.log" 2>&1; then
    built+=("$t")
  else
    status[$t]="build failed (build-fuzz/logs/$t.build.log)"
    grep -m 3 -E "error|No rule" "$build/logs/$t.build.log" | sed "s/^/  $t: /" >&2 || true
  fi
done

# Real inputs each target also starts from, as links (nothing is copied). A seed of the
# corpus may bear the name a shipped file is linked under (a copy kept for the replay test);
# the corpus's file is kept then.
seed_link() { [ -e "$2" ] || ln -s "$1" "$2"; }
seed_links() {
  local t=$1 dir=$build/seeds/$t
  rm -rf "$dir"
  mkdir -p "$dir"
  find "$root/tests/fuzz/corpus/$t" -type f -print0 |
    while IFS= read -r -d '' f; do seed_link "$f" "$dir/$(basename "$f")"; done
  case $t in
    course) for f in "$root"/assets/levels/*.json "$root"/assets/levels/bonus/*.json; do seed_link "$f" "$dir/shipped-$(basename "$f")"; done ;;
    catalogue) seed_link "$root/assets/catalogue.json" "$dir/shipped-catalogue.json" ;;
    daily_missions_table)
      [ -f "$root/assets/daily_missions.tsv" ] && seed_link "$root/assets/daily_missions.tsv" "$dir/shipped-table.tsv" ;;
  esac
  echo "$dir"
}

options_for() {
  case $1 in
    course | catalogue | daily_bonus | pointer_script) echo "-dict=$root/tests/fuzz/json.dict" ;;
    daily_missions_table) echo "-dict=$root/tests/fuzz/tsv.dict" ;;
  esac
}

symbolizer=$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$symbolizer}
pids=()
for t in "${built[@]}"; do
  corpus=$build/corpus/$t
  artifacts=$build/artifacts/$t
  rm -rf "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  dirs=("$corpus" "$(seed_links "$t")")
  if [[ $t == nrbf || $t == missions_save ]]; then
    dirs+=("$root/tests/platform/storage/nrbf/samples")
  fi
  # Forked, so that the run goes on past a fault and collects every failing input.
  # -timeout: one input running 10 s is a hang; -rss_limit_mb / -malloc_limit_mb: an input
  # that makes the reader hold or ask for 2 GB is an unbounded allocation.
  # shellcheck disable=SC2046
  "$objects/tests/fuzz/fuzz_$t" -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 \
    -artifact_prefix="$artifacts/" $(options_for "$t") "${dirs[@]}" >"$build/logs/$t.fuzz.log" 2>&1 &
  pids+=("$!:$t")
done
echo "fuzz: ${#built[@]} targets for $seconds s each, $workers process(es) each (logs in build-fuzz/logs/)"
# A forked run exits non-zero when its last job found a fault; it has ended normally when it
# says it is exiting.
for entry in "${pids[@]}"; do
  t=${entry#*:}
  wait "${entry%%:*}" || true
  grep -q "^INFO: exiting:" "$build/logs/$t.fuzz.log" ||
    status[$t]="the fuzzer stopped early (build-fuzz/logs/$t.fuzz.log)"
done

# What went wrong with a failing input and the first frame in the game's own code.
describe() {
  local t=$1 input=$2 out what where
  out=$("$objects/tests/fuzz/fuzz_$t" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 "$input" 2>&1 || true)
  what=$(grep -m 1 -E "ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error|what\(\)|terminate called|out-of-memory|timeout" <<<"$out" |
    sed -E 's/^==[0-9]+==//; s/^ +//' || true)
  where=$(grep -E "^ +#[0-9]+ .* in .*$root/(platform|gameplay|package|app)/" <<<"$out" | head -n 1 |
    sed -E 's/^ +#[0-9]+ 0x[0-9a-f]+ in //; s/\(.*\) / /' || true)
  printf '%s\n      at %s' "${what:-?}" "${where:-?}"
}

# Each distinct fault once, with how many inputs showed it and the smallest of them.
report_faults() {
  local t=$1 f key
  declare -A count smallest
  for f in "$build/artifacts/$t"/*; do
    key=$(describe "$t" "$f")
    count[$key]=$((${count[$key]:-0} + 1))
    if [ -z "${smallest[$key]:-}" ] || [ "$(stat -c %s "$f")" -lt "$(stat -c %s "${smallest[$key]}")" ]; then
      smallest[$key]=$f
    fi
  done
  for key in "${!count[@]}"; do
    printf '  %s input(s), smallest %s (%s bytes):\n    %s\n' "${count[$key]}" "${smallest[$key]#"$root"/}" \
      "$(stat -c %s "${smallest[$key]}")" "$key"
  done
}

failed=0
printf '\n%-22s %10s %8s %8s %8s  %s\n' target runs cov ft corpus result
for t in "${targets[@]}"; do
  log=$build/logs/$t.fuzz.log
  runs="-" cov="-" ft="-" corp="-" found=()
  if [ -f "$log" ] && [ -z "${status[$t]:-}" ]; then
    line=$(grep -E "^#[0-9]+: cov:" "$log" | tail -n 1 || true)
    runs=$(grep -oE "^#[0-9]+" <<<"$line" | tr -d '#' || echo "-")
    cov=$(grep -oE "cov: [0-9]+" <<<"$line" | grep -oE "[0-9]+" || echo "-")
    ft=$(grep -oE "ft: [0-9]+" <<<"$line" | grep -oE "[0-9]+" || echo "-")
    corp=$(grep -oE "corp: [0-9]+" <<<"$line" | grep -oE "[0-9]+" || echo "-")
    mapfile -t found < <(find "$build/artifacts/$t" -type f | sort)
    if [ ${#found[@]} -eq 0 ]; then status[$t]=ok; else status[$t]="${#found[@]} failing inputs"; fi
  fi
  printf '%-22s %10s %8s %8s %8s  %s\n' "$t" "$runs" "$cov" "$ft" "$corp" "${status[$t]}"
  [ ${#found[@]} -eq 0 ] || report_faults "$t"
  [ "${status[$t]}" = ok ] || failed=1
done
if [ $failed -ne 0 ]; then
  echo "fuzz: faults or build failures above; see build-fuzz/logs/" >&2
  exit 1
fi
echo "fuzz: no faults found"
