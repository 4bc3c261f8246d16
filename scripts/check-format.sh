#!/usr/bin/env bash
# Fails when a C++ file of the project differs from the project's format
# (.clang-format), naming the files and the command that fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
# One run over all files when they match; file by file only to name those that differ.
if clang-format --dry-run --Werror "${files[@]}" >/dev/null 2>&1; then
  echo "Format: all ${#files[@]} C++ files match .clang-format"
  exit 0
fi
unformatted=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if [[ ${#unformatted[@]} -gt 0 ]]; then
  echo "These files differ from the project's format:"
  printf '  %s\n' "${unformatted[@]}"
  echo "Fix them with:  git ls-files '*.cpp' '*.h' | xargs clang-format -i"
  exit 1
fi
echo "Format: all ${#files[@]} C++ files match .clang-format"
