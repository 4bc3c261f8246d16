#!/usr/bin/env bash
# Makes the README's pictures of the main window, of the report, of its
# worked solution and of the combined report of successive deaths again:
# installs what is missing, builds, runs the end-to-end test on a virtual
# display keeping a picture of each step, and copies four of them into
# data/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
tests/app/end_to_end.sh build/app/qismator "$pictures" build/tests/app/window_shot
mkdir -p data/screenshots
cp "$pictures/main.png" data/screenshots/main-window.png
cp "$pictures/report.png" data/screenshots/report.png
cp "$pictures/solution.png" data/screenshots/solution.png
cp "$pictures/combined.png" data/screenshots/combined-report.png
ls -l data/screenshots
