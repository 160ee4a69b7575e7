#!/usr/bin/env bash
# Measures the board and prints one table (Markdown): builds Release in
# build/bench, runs every Google Benchmark program of tests/bench (offscreen)
# and the whole-program measures, for which it starts an Xvfb of its own and
# runs the real 742 in the demo route's folder, interleaved with the
# reference program and the floor (a bare QApplication) of
# tests/bench/program. The strip's benchmark runs under that Xvfb too, so
# that its steps are measured on a real window.
#   bash scripts/bench.sh [-n RUNS] [--soak CYCLES]
# RUNS (default 20) interleaved runs of each program give the medians;
# CYCLES (default 10000) route sets and steps make the soak (0 skips it).
# Progress goes to standard error, the table to standard output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=20
soak=10000
while [ $# -gt 0 ]; do
  case "$1" in
    -n|--runs) runs=$2; shift 2 ;;
    --soak) soak=$2; shift 2 ;;
    *) echo "usage: bench.sh [-n RUNS] [--soak CYCLES]" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/deps.sh"
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DFB_SANITIZE=OFF -DFB_BENCHMARKS=ON -DBUILD_TESTING=ON >/dev/null
# One Google Benchmark program per file in tests/bench: bench_<file>.
benches=()
for src in "$root"/tests/bench/*.cpp; do
  benches+=("bench_$(basename "$src" .cpp)")
done
cmake --build "$build" -j4 --target 742 program_bench reference_window floor_app "${benches[@]}" >&2

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients.
# -noreset: without it the server resets whenever its last client ends,
# and the next program measured would wait for that reset.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "bench.sh: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

# The board runs from a copy in the scratch folder with a settings folder
# there too ($XDG_CONFIG_HOME/rumitora), so that its settings file is never
# a user's.
cp "$build/742" "$work/742"
mkdir -m 700 "$work/runtime"
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime" \
  XDG_CONFIG_HOME="$work/config"
gbench=()
for b in "${benches[@]}"; do
  echo "bench.sh: $b" >&2
  platform=offscreen
  [ "$b" = bench_strip ] && platform=xcb
  # On a private session bus: the interface's benchmarks need one.
  QT_QPA_PLATFORM=$platform dbus-run-session -- "$build/tests/$b" \
    --benchmark_out="$work/$b.json" --benchmark_out_format=json >&2
  gbench+=(--gbench "$b=$work/$b.json")
done

# The programs run on a session bus of their own, as on a desktop: without
# one, every Qt program that shows a widget forks to look for a bus to
# start (its accessibility asks for one) and waits for that.
if ! dbus-run-session -- "$build/program_bench" --board "$work/742" --reference "$build/reference_window" --floor "$build/floor_app" \
    --workdir "$root/data/demo" --logdir "$work" --runs "$runs" --soak "$soak" "${gbench[@]}" >"$work/table.md"; then
  for log in "$work"/*.log; do
    echo "--- $log" >&2
    tail -n 20 "$log" >&2
  done
  exit 1
fi

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n1)
echo "Measured $(date +%F) on $(nproc) cores ($cpu): Release, Xvfb, medians of $runs interleaved runs."
echo
cat "$work/table.md"
