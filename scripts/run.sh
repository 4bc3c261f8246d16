#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: the program is a desktop window and needs one."
  echo "To run it on a virtual display:  xvfb-run -a -s '-screen 0 1280x800x24' build/app/qismator"
  echo "The command-line calculator needs none:  build/cli/qismator-calc --help"
  exit 1
fi
exec build/app/qismator
