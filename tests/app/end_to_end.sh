#!/usr/bin/env bash
# The whole program, for real, on a virtual X display: a user ticks a husband
# and two full sisters, types an estate of 1000, asks for the report, saves
# it as text and as PDF, looks at the worked solution, closes the report and
# then the program. The text file must hold exactly the report, the PDF file
# must be one, and the program must end cleanly. Then the program opens a
# case of three successive deaths given on its command line, shows its
# combined report, and ends cleanly again.
#
# Usage: end_to_end.sh PROGRAM [SCREENSHOT_FOLDER WINDOW_SHOT]
# With a folder, it also keeps there a picture of the window of each step,
# taken by WINDOW_SHOT (tests/app/window_shot.cpp, built beside the tests);
# scripts/screenshots.sh makes the README's pictures so.
set -euo pipefail

program=$1
shots=${2:-}
window_shot=${3:-}
work=$(mktemp -d)
trap 'kill "${app_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

# A display of our own: Xvfb writes the number it chose. -noreset keeps it
# from resetting, and refusing clients meanwhile, whenever its last client
# leaves. A display that takes no client is given up for another.
start_display() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.05; done
    export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    return 1
}
for attempt in 1 2 3; do
    start_display && break
    [[ $attempt == 3 ]] && { echo "no virtual display would take a client" >&2; exit 1; }
done

export QT_QPA_PLATFORM=xcb HOME="$work" XDG_RUNTIME_DIR="$work" LC_ALL=C.UTF-8
"$program" &
app_pid=$!

# The program's visible window of the given size (its windows are not
# decorated here: there is no window manager).
window_of_size() {
    local id w h
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            w=$WIDTH h=$HEIGHT
            if [[ $w == "$1" && $h == "$2" ]]; then echo "$id"; return; fi
        done
        sleep 0.1
    done
    echo "no window of $1x$2 appeared" >&2
    tell_display
    exit 1
}

# What the display was doing, for a failure's report.
tell_display() {
    echo "display $DISPLAY; its server is $(kill -0 "$xvfb_pid" 2>/dev/null && echo running || echo gone)" >&2
    sed 's/^/  xvfb: /' "$work/xvfb.log" >&2
}

# Clicks at x, y of a window, counted from its top-left corner.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }

# A picture of window $2 as $shots/$1.png, when pictures are asked for.
shot() { [[ -z "$shots" ]] || "$window_shot" "$2" "$shots/$1.png"; }

# The main window: a client area of 1022 x 615 below a 22-pixel menu bar,
# so every control stands 22 pixels lower than in its client coordinates.
main=$(window_of_size 1022 637)
sleep 0.5
click "$main" 520 354   # zawj: the husband
click "$main" 520 288   # okht1: full sisters
click "$main" 290 287   # nokht1: how many
xdotool key ctrl+a type 2; sleep 0.3
click "$main" 220 109   # rd1: yes, divide the estate
click "$main" 90 173    # Edit1: the amount
xdotool key ctrl+a type 1000; sleep 0.3
shot main "$main"
click "$main" 115 506   # BitBtn1: the report

report=$(window_of_size 800 579)
sleep 0.5
shot report "$report"
click "$report" 196 543  # Button1: save to a file
sleep 1
shot save "$report"
xdotool key ctrl+a type "$work/report.txt"
xdotool key Return
for _ in $(seq 50); do [[ -s "$work/report.txt" ]] && break; sleep 0.1; done

shot saved "$report"
click "$report" 326 543  # pdfButton: save as PDF
sleep 1
xdotool key ctrl+a type "$work/report"
xdotool key Return
for _ in $(seq 50); do [[ -s "$work/report.pdf" ]] && break; sleep 0.1; done
click "$report" 718 15   # the solution's tab
shot solution "$report"
click "$report" 76 543   # BitBtn1: close the report
shot closed "$main"
click "$main" 115 594    # BitBtn2: close the program
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "the program did not end" >&2; exit 1; fi
wait "$app_pid" || { echo "the program ended with status $?" >&2; exit 1; }

# A case given on the command line: the window opens with its last death's
# heirs; the report asks which of them are persons met before (the file's
# answers are offered, and Enter takes them), then shows the combined table.
"$program" "$(dirname "$0")/../../examples/three-deaths.qismat" &
app_pid=$!
main=$(window_of_size 1022 637)
sleep 0.5
shot case "$main"
click "$main" 115 506   # BitBtn1: the report
sleep 1
xdotool key Return      # the persons met before, as the file has them
combined=$(window_of_size 800 579)
sleep 0.5
shot combined "$combined"
click "$combined" 76 543  # close the report
click "$main" 115 594     # close the program
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then echo "the program with a case did not end" >&2; exit 1; fi
wait "$app_pid" || { echo "the program with a case ended with status $?" >&2; exit 1; }

sep='  |  '
printf '*%sالوريث%sعدد الورثة من جنس واحد%sعدد أسهم كل وريث%sنصيب كل وريث من التركة\r\n' \
    "$sep" "$sep" "$sep" "$sep" >"$work/expected.txt"
printf '*%sالأخت الشقيقة%s2%s7\\2%s286\r\n' "$sep" "$sep" "$sep" "$sep" >>"$work/expected.txt"
printf '*%sالزوج%s1%s7\\3%s429\r\n' "$sep" "$sep" "$sep" "$sep" >>"$work/expected.txt"
if ! cmp "$work/expected.txt" "$work/report.txt"; then
    echo "saved:" >&2; od -c "$work/report.txt" >&2 || true
    exit 1
fi
# The name had no extension, so ".pdf" was added.
if [[ "$(head -c 4 "$work/report.pdf" 2>/dev/null)" != "%PDF" ]]; then
    echo "no PDF saved as $work/report.pdf:" >&2; ls -l "$work" >&2
    exit 1
fi
echo "1 passed, 0 failed"
