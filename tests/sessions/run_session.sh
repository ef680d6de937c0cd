#!/usr/bin/env bash
# Runs one session file through the program itself: run_session.sh TIKO SESSION OUTDIR
#
# A session is one or more runs of the game on the same installation (one data directory), separated by
# a line "=== restart". A run's lines "#! OPTIONS" give its command-line options (for example
# "#! --scene Contar --age 5"); "#! xvfb" runs it in a real window under Xvfb; "#! exit N" expects that
# exit code (default 0); "#! no-data" expects the run to leave the data directory untouched (a
# refused option or script writes nothing). Everything else is the run's script. Relative screenshot and dump paths land
# in OUTDIR.
set -euo pipefail
tiko="$(realpath "$1")"
session="$(realpath "$2")"
out="$3"
rm -rf "$out"
mkdir -p "$out/runs"
cd "$out"
data="$out/data"

awk -v dir="$out/runs" 'BEGIN { n = 1; f = dir "/1.tiko"; printf "" > f }
     /^=== restart/ { n++; f = dir "/" n ".tiko"; printf "" > f; next }
     { print >> f }' "$session"

status=0
for run in $(ls "$out/runs" | sort -n); do
    file="$out/runs/$run"
    opts="$(grep -E '^#! ' "$file" | grep -vE '^#! (xvfb|exit|no-data)' | sed 's/^#! //' | tr '\n' ' ' || true)"
    want="$(grep -E '^#! exit ' "$file" | sed 's/^#! exit //' | tail -n1 || true)"
    want="${want:-0}"
    cmd=("$tiko" --data-dir "$data" --seed 1 --script "$file")
    if grep -qE '^#! xvfb' "$file"; then
        launcher=(xvfb-run -a -s "-screen 0 1280x720x24")
    else
        launcher=()
        cmd+=(--headless)
    fi
    set +e
    # shellcheck disable=SC2086
    SDL_AUDIODRIVER=dummy "${launcher[@]}" "${cmd[@]}" $opts > "$out/run$run.log" 2>&1
    code=$?
    set -e
    if grep -qE '^#! no-data' "$file" && [[ -e "$data" ]]; then
        echo "run $run of $(basename "$session") wrote to its data directory:"
        ls -la "$data"
        status=1
        break
    fi
    if [[ "$code" != "$want" ]]; then
        echo "run $run of $(basename "$session") exited with $code (expected $want):"
        cat "$out/run$run.log"
        status=1
        break
    fi
done
exit $status
