# shellcheck shell=bash
# Sourced by the checks beside it, which drive the built app from outside, as a person would, with nothing but
# the pointer and the keyboard. The app runs on a display of its own, with no window manager, in a home of its
# own, so that it starts its local services with the demo content. The caller sets $shots, the folder for its
# screenshots, and may set $run_name, which begins theirs and that of the log it leaves there.
#
# Each step waits for what the app writes to its log, or for the screen to settle, never for a fixed time
# alone. A step that does not come ends the run with its name and a screenshot, outside-failed.png by default.
set -euo pipefail

run_name=${run_name:-outside}
work=$(mktemp -d)
log=$work/pavira.log
pids=()
app_pid=

cleanup() {
    close_all
    cp "$log" "$shots/$run_name.log" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

step=launch
fail() {
    echo "Gave up at the step '$step': $*" >&2
    import -window root "$shots/$run_name-failed.png" 2>/dev/null || true
    echo "The screen is in $shots/$run_name-failed.png; the app's log follows." >&2
    tail -n 60 "$log" >&2 || true
    exit 1
}

# open_display WIDTHxHEIGHT: a display of that size, which writes its number once it takes connections.
open_display() {
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    local tries
    for ((tries = 0; tries < 150; ++tries)); do
        [[ -s $work/display ]] && break
        sleep 0.2
    done
    read -r number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=:$number
}

# launch PAVIRA: the app, on a new device: no settings, no key store, no sound card.
launch() {
    rm -rf "${work:?}/home" "${work:?}/run"
    mkdir -p "$work/home" "$work/run"
    chmod 700 "$work/run"
    export HOME=$work/home XDG_RUNTIME_DIR=$work/run LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME DBUS_SESSION_BUS_ADDRESS
    export PULSE_SERVER=unix:/nonexistent
    seen=0
    "$1" >"$log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
}

# close_all: ends the app and its display.
close_all() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    pids=()
}

# Whatever the machine's load, the app has this long for each step.
patience=${PAVIRA_OUTSIDE_PATIENCE:-60}

# keep_trying FAILURE COMMAND...: until the command succeeds, within the patience; otherwise, or as soon as the
# app has quit, the step fails with that message.
keep_trying() {
    local failure=$1 deadline=$((SECONDS + patience))
    shift
    while ((SECONDS < deadline)); do
        "$@" && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the app has quit"
        sleep 0.2
    done
    fail "$failure"
}

# wait_log PATTERN: until a line of the log, written since the last step, matches the extended regex. That line
# is then in $matched.
seen=0
wait_log() {
    keep_trying "nothing in the log matched: $1" log_matches "$1"
}

log_matches() {
    local line
    line=$(tail -n "+$((seen + 1))" "$log" | grep -n -m1 -E -e "$1" || true)
    [[ -n $line ]] || return 1
    seen=$((seen + ${line%%:*}))
    matched=${line#*:}
}

screen_sum() {
    import -window root rgb:- 2>/dev/null | md5sum
}

# settle: until two screenshots, a quarter of a second apart, are the same. Some screens never stand
# quite still (clouds, banners); for them this only waits for the longest transition.
settle() {
    local deadline=$((SECONDS + 10)) before now
    before=$(screen_sum)
    while ((SECONDS < deadline)); do
        sleep 0.25
        now=$(screen_sum)
        [[ $now == "$before" ]] && return 0
        before=$now
    done
}

# colour_at X Y: the screen's colour there, as #RRGGBB.
colour_at() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | grep -oE '#[0-9A-F]{6}' | head -1
}

click() {
    xdotool mousemove "$1" "$2"
    sleep 0.1
    xdotool click 1
}

type_text() {
    xdotool type --delay 40 "$1"
}

# drag X1 Y1 X2 Y2: presses, moves there in small steps, and lets go.
drag() {
    local i
    xdotool mousemove "$1" "$2" mousedown 1
    for ((i = 1; i <= 20; ++i)); do
        sleep 0.03
        xdotool mousemove $(($1 + ($3 - $1) * i / 20)) $(($2 + ($4 - $2) * i / 20))
    done
    sleep 0.1
    xdotool mouseup 1
}

# wait_colour X Y COLOUR: until the screen shows that colour there.
wait_colour() {
    keep_trying "no $3 at $1, $2" colour_is "$@"
}

# wait_not_colour X Y COLOUR: until the screen shows another colour there.
wait_not_colour() {
    keep_trying "$3 stayed at $1, $2" colour_is_not "$@"
}

colour_is() {
    [[ $(colour_at "$1" "$2") == "$3" ]]
}

colour_is_not() {
    [[ $(colour_at "$1" "$2") != "$3" ]]
}

# find_colour Y X1 X2 COLOUR: until the row Y, from X1 to X2, shows that colour; $found_x is then the middle of
# where it does.
find_colour() {
    keep_trying "no $4 between $2 and $3 on the row $1" row_shows "$@"
}

row_shows() {
    local xs
    xs=$(import -window root -crop "$(($3 - $2))x1+$2+$1" -depth 8 txt:- 2>/dev/null |
        awk -v c="$4" -v x0="$2" -F'[,:]' 'index($0, c) { print $1 + x0 }')
    [[ -n $xs ]] || return 1
    found_x=$((($(head -1 <<<"$xs") + $(tail -1 <<<"$xs")) / 2))
}

# find_spot COLOUR [WIDTHxHEIGHT+X+Y]: until the screen, or that part of it, shows that colour somewhere;
# $found_x and $found_y are then the middle of where it does. It is read at a quarter of its size, each pixel
# kept as it is.
find_spot() {
    keep_trying "no $1 on the screen${2:+ within $2}" screen_shows "$@"
}

screen_shows() {
    local area=${2:-} spot crop=() x0=0 y0=0
    if [[ -n $area ]]; then
        crop=(-crop "$area" +repage)
        x0=${area#*+} && x0=${x0%+*}
        y0=${area##*+}
    fi
    spot=$(import -window root png:- 2>/dev/null | convert - "${crop[@]}" -sample 25% -depth 8 txt:- |
        awk -v c="$1" -v x0="$x0" -v y0="$y0" -F'[,: ]+' 'index($0, c) { x += $1; y += $2; n++ }
            END { if (n) printf "%d %d", x0 + 4 * x / n + 2, y0 + 4 * y / n + 2 }')
    [[ -n $spot ]] || return 1
    read -r found_x found_y <<<"$spot"
}

shot() {
    import -window root "$shots/$run_name-$1.png"
}
