#!/usr/bin/env bash
# Runs every "$ qismator-calc ..." example of the README and compares what it
# prints (output and errors) and its exit status with what the README shows.
# Usage: readme_examples.sh README.md path/to/qismator-calc
set -uo pipefail
readme=$1
calc=$2
failures=0
examples=0
# Paths in the examples are the repository's, where the README stands.
cd "$(dirname "$readme")" || exit 1

check() {  # $1 arguments, $2 expected text, $3 expected status or empty
    local args=$1 expected=$2 status=$3 actual code
    examples=$((examples + 1))
    actual=$(eval "set -- $args"; "$calc" "$@" 2>&1)
    code=$?
    if [[ "$actual" != "$expected" ]]; then
        echo "README example differs: qismator-calc $args"
        diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | head -20
        failures=$((failures + 1))
    fi
    if [[ -n "$status" && "$code" != "$status" ]]; then
        echo "README example exits $code, not $status: qismator-calc $args"
        failures=$((failures + 1))
    fi
}

args="" expected="" in_example=0 want_status=0 status=""
flush() {
    if [[ $in_example -eq 1 ]]; then
        # Trailing blank lines are not part of the output.
        expected=$(printf '%s' "$expected" | sed -e ':a' -e '/^\n*$/{$d;N;ba' -e '}')
        check "$args" "$expected" "$status"
    fi
    in_example=0 expected="" status="" want_status=0
}

while IFS= read -r line; do
    if [[ "$line" =~ ^\ \ \ \ \$\ qismator-calc\ (.*)$ ]]; then
        flush
        args=${BASH_REMATCH[1]} in_example=1
    elif [[ $in_example -eq 1 && "$line" == '    $ echo $?' ]]; then
        want_status=1
    elif [[ $in_example -eq 1 && $want_status -eq 1 && "$line" =~ ^\ \ \ \ ([0-9]+)$ ]]; then
        status=${BASH_REMATCH[1]} want_status=0
    elif [[ $in_example -eq 1 && ( "$line" == "    "* || -z "$line" ) ]]; then
        expected+="${line#    }"$'\n'
    else
        flush
    fi
done <"$readme"
flush

echo "$examples README examples, $failures differ"
[[ $examples -gt 0 && $failures -eq 0 ]]
