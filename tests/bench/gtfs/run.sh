#!/usr/bin/env bash
# Measures hy3 from-gtfs on the synthetic feed of make-feed.py: --all on
# the feed replicated 1x, 4x and 16x (time and peak memory from
# /usr/bin/time -v), and one run per route on the 1x feed, of this hy3 and
# of another one given for comparison (say, a build of main).
#   bash tests/bench/gtfs/run.sh HY3 [OTHER_HY3]
# Prints a Markdown table. Use Release builds without sanitizers.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
hy3=$1
other=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "seconds peak-MB" of a command.
measure() {
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  awk '{ printf "%s %.0f\n", $1, $2 / 1024 }' "$work/time"
}

echo "| run | feed size | routes | boards | time (s) | peak memory (MB) |"
echo "|---|---|---|---|---|---|"
for n in 1 4 16; do
  feed="$work/feed$n"
  python3 "$here/make-feed.py" "$feed" "$n"
  out="$work/out$n"
  mkdir -p "$out"
  read -r seconds mb < <(measure "$hy3" from-gtfs "$feed" --all -o "$out")
  boards=$(($(wc -l < "$out/routes.csv") - 1))
  routes=$(($(wc -l < "$feed/routes.txt") - 1))
  size=$(du -sb "$feed" | awk '{ printf "%.1f MB", $1 / 1e6 }')
  echo "| --all, ${n}x | $size | $routes | $boards | $seconds | $mb |"
  rm -rf "$out"
done

# The boards one run per route makes, in one run.
python3 "$here/make-feed.py" "$work/feed1" 1
mkdir -p "$work/out"
read -r seconds mb < <(measure "$hy3" from-gtfs "$work/feed1" --all --direction 0 -o "$work/out")
echo "| --all --direction 0, 1x | | 350 | 350 | $seconds | $mb |"

# One run per route of the 1x feed, its first direction as a single import
# takes it (the trip with the most stops), numbered 1, 2, ...
per_route() {
  local tool=$1 label=$2 out="$work/single" k=0 start end
  mkdir -p "$out"
  start=$(date +%s.%N)
  tail -n +2 "$work/feed1/routes.txt" | cut -d, -f1 | while read -r id; do
    k=$((k + 1))
    "$tool" from-gtfs "$work/feed1" --route "$id" --number "$k" -o "$out" >/dev/null 2>&1
  done
  end=$(date +%s.%N)
  read -r seconds mb < <(measure "$tool" from-gtfs "$work/feed1" --route 1 -o "$out")
  echo "| one run per route ($label), 1x | | 350 | 350 | $(echo "$end - $start" | bc) | $mb (one run) |"
}
per_route "$hy3" "this hy3"
if [ -n "$other" ]; then
  per_route "$other" "$other"
fi
