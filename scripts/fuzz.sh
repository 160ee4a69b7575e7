#!/usr/bin/env bash
# Fuzzes every reader of outside data. Builds the targets of tests/fuzz
# with clang's libFuzzer, ASan and UBSan in build/fuzz, then runs each for
# SECONDS (default 60), half as many at once as there are processors
# (FUZZ_JOBS overrides), at low priority. Each target starts from its
# committed corpus (tests/fuzz/corpus/<target>, only read) and keeps the
# inputs it finds in a scratch folder (FUZZ_SCRATCH, else a new temporary
# one), which is kept. A crash, a hang over 2 s, more than 2 GB of memory
# or a broken property fails the run, naming the target and the input that
# shows it. FUZZ_TARGETS lists the targets to run (default: all).
# FUZZ_KEEP_GOING=1 lets each target run its whole time past crashes (in
# libFuzzer's fork mode), keeping every crashing input, for a long run
# over code with a fault already known; the run still fails at the end.
#
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
jobs=${FUZZ_JOBS:-$(($(nproc) / 2))}
[ "$jobs" -ge 1 ] || jobs=1

bash "$root/scripts/deps.sh"
if ! command -v clang++ >/dev/null || ! dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q "install ok installed"; then
  echo "Installing: clang"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends clang
fi

build="$root/build/fuzz"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DFB_SANITIZE=ON -DFB_FUZZ=ON -DFB_BENCHMARKS=OFF >/dev/null
nice cmake --build "$build" --target fuzzers -j"$jobs"

targets=${FUZZ_TARGETS:-$(cd "$root/tests/fuzz" && ls -1 ./*.cpp | sed 's|^\./||; s|\.cpp$||')}
scratch=${FUZZ_SCRATCH:-$(mktemp -d -t fareboard-fuzz.XXXXXX)}
mkdir -p "$scratch"

export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

keep_going=()
[ -n "${FUZZ_KEEP_GOING:-}" ] && keep_going=(-fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1)

# Runs one target; its log, new inputs and crashing inputs go to
# $scratch/<target>.
fuzz_one() {
  local target=$1 dir="$scratch/$1"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  nice "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/artifacts/" "${keep_going[@]}" \
    "$dir/corpus" "$root/tests/fuzz/corpus/$target" >"$dir/log" 2>&1
}

# The inputs a target ran: its final statistics, or in fork mode the last
# status line's count.
runs_of() {
  local log=$1 runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -n "$runs" ] || runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  echo "${runs:-?}"
}

echo "Fuzzing $(echo "$targets" | wc -w) targets for ${seconds} s each, $jobs at a time; results in $scratch"
declare -A pids
for target in $targets; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  fuzz_one "$target" &
  pids[$target]=$!
done

failed=0
for target in $targets; do
  status=0
  wait "${pids[$target]}" || status=$?
  dir="$scratch/$target"
  runs=$(runs_of "$dir/log")
  inputs=$(find "$dir/artifacts" -type f | sort)
  if [ "$status" -eq 0 ] && [ -z "$inputs" ]; then
    printf '%-20s ok      %12s runs\n' "$target" "$runs"
    continue
  fi
  failed=1
  printf '%-20s FAILED  %12s runs\n' "$target" "$runs"
  grep -m1 -E "ERROR: |property failed" "$dir/log" | sed 's/^/    /' || true
  echo "$inputs" | head -5 | sed 's/^/    input: /'
  more=$(($(echo "$inputs" | grep -c .) - 5))
  [ "$more" -gt 0 ] && echo "    ... and $more more in $dir/artifacts"
  echo "    log:   $dir/log"
done
exit "$failed"
