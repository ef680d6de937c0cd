#!/usr/bin/env bash
# What the game costs a machine in a real window, measured from outside the program:
#   bench/window_cpu.sh TIKO [RUNS] [SECONDS] [WxH]
# Starts Xvfb at WxH (1920x1080 by default) and runs the program RUNS times (5) for SECONDS of game time
# (20) in each case: the still menu, and the counting game played by its built-in player. Prints, for
# each case, the median over the runs of the CPU taken per second of wall time (user + system, as a
# share of one core), the peak memory, and the time to the first frame shown. TIKO_RENDERER is passed
# on (software by default, as on a machine without a graphics device).
set -euo pipefail
tiko="$(realpath "$1")"
runs="${2:-5}"
seconds="${3:-20}"
size="${4:-1920x1080}"
export TIKO_RENDERER="${TIKO_RENDERER:-software}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

work="$(mktemp -d)"
display=""
for n in $(seq 90 140); do
    if [[ ! -e "/tmp/.X11-unix/X$n" && ! -e "/tmp/.X$n-lock" ]]; then
        display=":$n"
        break
    fi
done
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [[ -e "/tmp/.X11-unix/X${display#:}" ]] && break; sleep 0.1; done
export DISPLAY="$display"

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() {
    local name="$1"
    shift
    : > "$work/$name.cpu"
    : > "$work/$name.mem"
    : > "$work/$name.first"
    for run in $(seq "$runs"); do
        rm -rf "$work/data"
        TIKO_TIMING=1 /usr/bin/time -f "%U %S %e %M" -o "$work/time" \
            "$tiko" --data-dir "$work/data" --seed 1 --age 7 --window "$size" --seconds "$seconds" "$@" \
            > "$work/log" 2>&1 || { cat "$work/log"; exit 1; }
        read -r user sys wall mem < "$work/time"
        awk -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN { printf "%.2f\n", 100 * (u + s) / w }' >> "$work/$name.cpu"
        awk -v m="$mem" 'BEGIN { printf "%.1f\n", m / 1024 }' >> "$work/$name.mem"
        sed -n 's/.*first frame shown after \([0-9.]*\) ms.*/\1/p' "$work/log" >> "$work/$name.first"
    done
    printf '%-16s cpu %6s %% of a core   peak memory %6s MiB   first frame %6s ms   (median of %s runs: cpu %s)\n' \
        "$name" "$(median < "$work/$name.cpu")" "$(median < "$work/$name.mem")" "$(median < "$work/$name.first")" \
        "$runs" "$(tr '\n' ' ' < "$work/$name.cpu")"
}

echo "$tiko at $size, $seconds s of game time, TIKO_RENDERER=$TIKO_RENDERER"
measure menu --scene Menu
measure counting --scene Contar --autoplay
