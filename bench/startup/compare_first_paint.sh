#!/usr/bin/env bash
# Does the program reach its first paint about as fast as a bare Qt window?
#
#   bench/startup/compare_first_paint.sh [PROGRAM] [RUNS]
#
# PROGRAM defaults to build/app/qismator, RUNS to 15. Both PROGRAM and the
# bare one-label window (bench/startup/bare_window.cpp) are started RUNS
# times each, taking turns, on a virtual X display of their own (Xvfb, no
# window manager). Each time, the probe first_paint measures the wall-clock
# time from the launch (just before the fork) to the moment the X server
# reports the first drawing into any of the program's top-level windows:
# loading the libraries, Qt's start, building the windows, the first layout
# and the first paint. Both programs are run once first, unmeasured, so
# that every measured run finds the disk cache and the font cache warm.
# It prints the median of each and their ratio, and exits with 1 when the
# program takes more than 1.3 times as long as the bare window.
#
# To check the measurement itself, compare the bare window with itself:
#   bench/startup/compare_first_paint.sh build/bench/startup/bare_window
set -euo pipefail

program=$(realpath -m "${1:-build/app/qismator}")
runs=${2:-15}
limit=1.3
cd "$(dirname "$0")/../.."
bare=build/bench/startup/bare_window
probe=build/bench/startup/first_paint

for needed in "$program" "$bare" "$probe"; do
  if [[ ! -x $needed ]]; then
    echo "Not found: $needed (build with scripts/build.sh; the probe needs libxdamage-dev)" >&2
    exit 2
  fi
done

# A display of our own, so that no other client's windows are counted.
if [[ -z ${QISMATOR_FIRST_PAINT_DISPLAY:-} ]]; then
  exec env QISMATOR_FIRST_PAINT_DISPLAY=1 xvfb-run -a -s '-screen 0 1280x800x24' "$0" "$program" "$runs"
fi
unset QT_QPA_PLATFORM

median() {
  printf '%s\n' "$@" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

"$probe" "$bare" >/dev/null 2>&1
"$probe" "$program" >/dev/null 2>&1
bare_times=()
program_times=()
for ((i = 0; i < runs; i++)); do
  bare_times+=("$("$probe" "$bare" 2>/dev/null)")
  program_times+=("$("$probe" "$program" 2>/dev/null)")
done

bare_median=$(median "${bare_times[@]}")
program_median=$(median "${program_times[@]}")
ratio=$(awk -v p="$program_median" -v b="$bare_median" 'BEGIN { printf "%.2f", p / b }')
echo "launch to first paint, median of $runs runs:"
echo "  bare one-label window  $bare_median ms"
echo "  $(basename "$program")  $program_median ms"
echo "  ratio $ratio (limit $limit)"
awk -v r="$ratio" -v l="$limit" 'BEGIN { exit !(r <= l) }'
