#!/usr/bin/env bash
# Does the program reach its first paint about as fast as a bare Qt window?
#
#   bench/startup/compare_first_paint.sh [PROGRAM] [RUNS]
#
# PROGRAM defaults to build/app/qismator, RUNS to 15. PROGRAM is compared
# with two yardsticks (bench/startup/bare_window.cpp): a bare window holding
# one right-to-left label, and the same window at the size of the program's
# first window (asked of the X server once, unmeasured), whose first paint
# covers as many pixels. The three are started RUNS times each, taking
# turns, on a virtual X display of their own (Xvfb, no window manager). Each
# time, the probe first_paint measures the wall-clock time from the launch
# (just before the fork) to the moment the X server reports the first
# drawing into any of the program's top-level windows: loading the
# libraries, Qt's start, building the windows, the first layout and the
# first paint. Each is run once first, unmeasured, so that every measured
# run finds the disk cache and the font cache warm.
#
# It prints the median of each and the two ratios, and exits with 1 when the
# program takes more than 1.5 times as long as the one-label window or more
# than 1.3 times as long as the window of its own size.
#
# To check the measurement itself, compare the bare window with itself:
#   bench/startup/compare_first_paint.sh build/bench/startup/bare_window
set -euo pipefail

program=$(realpath -m "${1:-build/app/qismator}")
runs=${2:-15}
label_limit=1.5
same_size_limit=1.3
cd "$(dirname "$0")/../.."
bare=build/bench/startup/bare_window
probe=build/bench/startup/first_paint

for needed in "$program" "$bare" "$probe"; do
  if [[ ! -x $needed ]]; then
    echo "Not found: $needed (build with scripts/build.sh; the probe needs libxdamage-dev)" >&2
    exit 2
  fi
done

# A display of our own, so that no other client's windows are counted; kept
# up between runs (without -noreset it starts afresh whenever its last
# client leaves, and a run that connects meanwhile finds no display).
if [[ -z ${QISMATOR_FIRST_PAINT_DISPLAY:-} ]]; then
  exec env QISMATOR_FIRST_PAINT_DISPLAY=1 xvfb-run -a -s '-screen 0 1280x800x24 -noreset' "$0" "$program" "$runs"
fi
unset QT_QPA_PLATFORM

median() {
  printf '%s\n' "$@" | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() { awk -v p="$1" -v b="$2" 'BEGIN { printf "%.2f", p / b }'; }

# This run also warms the caches for the program.
size=$("$probe" --size "$program" 2>/dev/null)
"$probe" "$bare" >/dev/null 2>&1
"$probe" "$bare" "$size" >/dev/null 2>&1
label_times=()
same_size_times=()
program_times=()
for ((i = 0; i < runs; i++)); do
  label_times+=("$("$probe" "$bare" 2>/dev/null)")
  same_size_times+=("$("$probe" "$bare" "$size" 2>/dev/null)")
  program_times+=("$("$probe" "$program" 2>/dev/null)")
done

label_median=$(median "${label_times[@]}")
same_size_median=$(median "${same_size_times[@]}")
program_median=$(median "${program_times[@]}")
label_ratio=$(ratio "$program_median" "$label_median")
same_size_ratio=$(ratio "$program_median" "$same_size_median")
echo "launch to first paint, median of $runs runs:"
echo "  bare one-label window        $label_median ms"
echo "  bare window of $size   $same_size_median ms"
echo "  $(basename "$program")  $program_median ms"
echo "  ratio to the one-label window    $label_ratio (limit $label_limit)"
echo "  ratio to the window of its size  $same_size_ratio (limit $same_size_limit)"
awk -v a="$label_ratio" -v la="$label_limit" -v b="$same_size_ratio" -v lb="$same_size_limit" \
  'BEGIN { exit !(a <= la && b <= lb) }'
