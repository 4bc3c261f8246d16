#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need,
# asking apt only for those that are missing, so a second run is quick.
set -euo pipefail

packages=(
  cmake g++ make clang-format
  qt6-base-dev qt6-translations-l10n qt6-l10n-tools fonts-noto-ui-core
  libgtest-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xauth xdotool libxdamage-dev
  appstream poppler-utils acl
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
