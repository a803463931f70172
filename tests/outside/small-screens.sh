#!/usr/bin/env bash
# Opens the built app on screens smaller than its canvas, with no window manager to bring its window back on
# them: the window lies wholly on the screen, and a child who cannot read chooses Hebrew and goes on.
#
#     small-screens.sh PAVIRA SHOTS_FOLDER
set -euo pipefail

app=$(realpath "$1")
shots=$2
mkdir -p "$shots"
run_name=outside-small
source "$(dirname "$0")/drive.sh"

# The Hebrew card's speech bubble, and the button that goes on.
green='#17854B'
violet='#6C4BD8'

for screen in 1024x768 1366x768; do
    step="first screen at $screen"
    open_display "$screen"
    launch "$app"
    wait_log "Ready for input"
    settle
    shot "$screen-language"

    step="window at $screen"
    window=$(xdotool search --onlyvisible --name '^Pavira$' | head -1)
    [[ -n $window ]] || fail "no window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width=${screen%x*} height=${screen#*x}
    ((X >= 0 && Y >= 0 && X + WIDTH <= width && Y + HEIGHT <= height)) ||
        fail "the window lies at ${WIDTH}x$HEIGHT+$X+$Y, off the screen's $screen"

    step="Hebrew at $screen"
    # The cards stand in a row below the middle, Hebrew's on the right; above them, the name's letters share
    # its colour.
    find_spot "$green" "$((WIDTH / 2))x$((HEIGHT * 3 / 10))+$((X + WIDTH / 2))+$((Y + HEIGHT / 2))"
    click "$found_x" "$found_y"
    wait_log "Data loaded, dictionaries"
    settle
    shot "$screen-hebrew"

    step="on from Hebrew at $screen"
    # In Hebrew the button stands in the lower left corner; the chosen card's border, above it, is violet too.
    find_spot "$violet" "${WIDTH}x$((HEIGHT / 5))+$X+$((Y + HEIGHT * 4 / 5))"
    click "$found_x" "$found_y"
    wait_log "Starting the tutorial create_account"
    settle
    shot "$screen-account-tutorial"
    close_all
done
echo "The window lies on 1024 × 768 and 1366 × 768 screens, and a child goes on from its first screen" >&2
