#!/usr/bin/env bash
# What the game costs a machine in a real window, measured from outside the program:
#   bench/window_cpu.sh TIKO [RUNS] [SECONDS] [WxH]
# Starts Xvfb at WxH (1920x1080 by default) and runs the program RUNS times (5) for SECONDS of game time
# (20, at least 8) in each case: the still menu, and the counting game played by its built-in player.
# Prints, for each case, medians over the runs of the CPU taken per second of wall time (user + system,
# as a share of one core) over the whole run and over its steady part (from 4 s in to 2 s before the
# end, without the start), the peak memory and the time to the first frame shown; and the frames drawn
# and pixels drawn and shown of the last run, where the program reports them. TIKO_RENDERER is passed on
# (software by default, as on a machine without a graphics device).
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

# CPU seconds (user + system) a process has used so far.
cpu_of() { awk -v hz="$(getconf CLK_TCK)" '{ print ($14 + $15) / hz }' "/proc/$1/stat" 2>/dev/null || echo 0; }

measure() {
    local name="$1"
    shift
    for f in cpu steady mem first; do : > "$work/$name.$f"; done
    for run in $(seq "$runs"); do
        rm -rf "$work/data"
        TIKO_TIMING=1 /usr/bin/time -f "%U %S %e %M" -o "$work/time" \
            "$tiko" --data-dir "$work/data" --seed 1 --age 7 --window "$size" --seconds "$seconds" "$@" \
            > "$work/log" 2>&1 &
        local timer=$!
        # The steady part: from 4 s after the start to 2 s before the end, read from the process itself.
        sleep 4
        local pid
        pid="$(pgrep -P "$timer" | head -n1)"
        local c0 t0 c1 t1
        c0="$(cpu_of "$pid")"
        t0="$(date +%s.%N)"
        sleep "$((seconds - 6))"
        c1="$(cpu_of "$pid")"
        t1="$(date +%s.%N)"
        wait "$timer" || { cat "$work/log"; exit 1; }
        read -r user sys wall mem < "$work/time"
        awk -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN { printf "%.2f\n", 100 * (u + s) / w }' >> "$work/$name.cpu"
        awk -v a="$c0" -v b="$c1" -v s="$t0" -v e="$t1" 'BEGIN { printf "%.2f\n", 100 * (b - a) / (e - s) }' \
            >> "$work/$name.steady"
        awk -v m="$mem" 'BEGIN { printf "%.1f\n", m / 1024 }' >> "$work/$name.mem"
        sed -n 's/.*first frame shown after \([0-9.]*\) ms.*/\1/p' "$work/log" >> "$work/$name.first"
        { grep -h 'frames in' "$work/log" || true; } | sed 's/^tiko: /    /' >> "$work/$name.frames"
    done
    printf '%-10s cpu %6s %% of a core (steady %6s %%)   peak memory %6s MiB   first frame %6s ms\n' "$name" \
        "$(median < "$work/$name.cpu")" "$(median < "$work/$name.steady")" "$(median < "$work/$name.mem")" \
        "$(median < "$work/$name.first")"
    printf '           runs: cpu %s, steady %s\n' "$(tr '\n' ' ' < "$work/$name.cpu")" "$(tr '\n' ' ' < "$work/$name.steady")"
    [[ -s "$work/$name.frames" ]] && tail -n1 "$work/$name.frames"
    return 0
}

echo "$tiko at $size, $seconds s of game time, TIKO_RENDERER=$TIKO_RENDERER"
measure menu --scene Menu
measure counting --scene Contar --autoplay
