#!/usr/bin/env bash
# Drives the built app from outside, as a person would, with nothing but the pointer and the keyboard: from
# the first launch, with its tutorials, to the end of a quiz, every answer of which it gets right, and the
# score that the quiz stores. The app runs on a display of its own at 1280 × 800, where one unit of its canvas
# is one pixel, in a home of its own, so that it starts its local services with the demo content.
#
#     first-quiz.sh PAVIRA SHOTS_FOLDER
#
# Each step waits for what the app writes to its log, or for the screen to settle, never for a fixed time
# alone. A step that does not come ends the run with its name and a screenshot, outside-failed.png.
set -euo pipefail

app=$(realpath "$1")
content=$(realpath "$(dirname "$0")/../../demo/documents/quizzes/animaux.json")
shots=$2
mkdir -p "$shots"
work=$(mktemp -d)
log=$work/pavira.log
pids=()

cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    cp "$log" "$shots/outside.log" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

step=launch
fail() {
    echo "Gave up at the step '$step': $*" >&2
    import -window root "$shots/outside-failed.png" 2>/dev/null || true
    echo "The screen is in $shots/outside-failed.png; the app's log follows." >&2
    tail -n 60 "$log" >&2 || true
    exit 1
}

# The display. It writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for ((tries = 0; tries < 150; ++tries)); do
    [[ -s $work/display ]] && break
    sleep 0.2
done
read -r number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$number

# A new device: no settings, no key store, no sound card.
mkdir -p "$work/home" "$work/run"
chmod 700 "$work/run"
export HOME=$work/home XDG_RUNTIME_DIR=$work/run LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME DBUS_SESSION_BUS_ADDRESS
export PULSE_SERVER=unix:/nonexistent
store=$HOME/.local/share/Pavira/local-services/services.sqlite

# Whatever the machine's load, the app has this long for each step.
patience=${PAVIRA_OUTSIDE_PATIENCE:-60}

# wait_log PATTERN: until a line of the log, written since the last step, matches the extended regex. That line
# is then in $matched.
seen=0
wait_log() {
    local deadline=$((SECONDS + patience)) line
    while ((SECONDS < deadline)); do
        line=$(tail -n "+$((seen + 1))" "$log" | grep -n -m1 -E -e "$1" || true)
        if [[ -n $line ]]; then
            seen=$((seen + ${line%%:*}))
            matched=${line#*:}
            return 0
        fi
        kill -0 "$app_pid" 2>/dev/null || fail "the app has quit"
        sleep 0.2
    done
    fail "nothing in the log matched: $1"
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
    local deadline=$((SECONDS + patience))
    while ((SECONDS < deadline)); do
        [[ $(colour_at "$1" "$2") == "$3" ]] && return 0
        kill -0 "$app_pid" 2>/dev/null || fail "the app has quit"
        sleep 0.2
    done
    fail "no $3 at $1, $2"
}

# wait_not_colour X Y COLOUR: until the screen shows another colour there.
wait_not_colour() {
    local deadline=$((SECONDS + patience))
    while ((SECONDS < deadline)); do
        [[ $(colour_at "$1" "$2") != "$3" ]] && return 0
        sleep 0.1
    done
    fail "$3 stayed at $1, $2"
}

# find_colour Y X1 X2 COLOUR: until the row Y, from X1 to X2, shows that colour; $found_x is then the middle of
# where it does.
find_colour() {
    local deadline=$((SECONDS + patience)) xs
    while ((SECONDS < deadline)); do
        xs=$(import -window root -crop "$(($3 - $2))x1+$2+$1" -depth 8 txt:- 2>/dev/null |
            awk -v c="$4" -v x0="$2" -F'[,:]' 'index($0, c) { print $1 + x0 }')
        if [[ -n $xs ]]; then
            found_x=$((($(head -1 <<<"$xs") + $(tail -1 <<<"$xs")) / 2))
            return 0
        fi
        kill -0 "$app_pid" 2>/dev/null || fail "the app has quit"
        sleep 0.2
    done
    fail "no $4 between $2 and $3 on the row $1"
}

# find_spot COLOUR: until the screen shows that colour somewhere; $found_x and $found_y are then the middle of
# where it does. The screen is read at a quarter of its size, each pixel kept as it is.
find_spot() {
    local deadline=$((SECONDS + patience)) spot
    while ((SECONDS < deadline)); do
        spot=$(import -window root png:- 2>/dev/null | convert - -sample 25% -depth 8 txt:- |
            awk -v c="$1" -F'[,: ]+' 'index($0, c) { x += $1; y += $2; n++ }
                END { if (n) printf "%d %d", 4 * x / n + 2, 4 * y / n + 2 }')
        if [[ -n $spot ]]; then
            read -r found_x found_y <<<"$spot"
            return 0
        fi
        kill -0 "$app_pid" 2>/dev/null || fail "the app has quit"
        sleep 0.2
    done
    fail "no $1 on the screen"
}

shot() {
    import -window root "$shots/outside-$1.png"
}

"$app" >"$log" 2>&1 &
app_pid=$!
pids+=("$app_pid")

step="first screen"
wait_log "Ready for input"
settle
shot language

step="language"
# French is chosen already; the button in the lower right corner goes on.
click 1136 725
wait_log "Starting the tutorial create_account"
settle
shot account-tutorial

step="account tutorial"
# Its owl explains the sign-up form; an adult who has an account closes it and signs in.
click 320 385
wait_log "Ended the tutorial create_account"
settle
click 737 149
settle
click 890 365
type_text "teacher@pavira.example"
click 890 445
type_text "pavira-demo"
settle
shot sign-in
step="sign-in"
click 890 526
wait_log "Starting the tutorial create_player"
settle
shot children

step="child list"
# The owl offers to add a child; the teacher's own child is there already.
click 1042 628
wait_log "Ended the tutorial create_player"
settle
click 482 395
settle
click 1107 725

step="menu tutorial"
wait_log "Starting the tutorial main_menu"
# Each step's card has its green arrow, wherever the card stands.
green='#17854B'
for _ in 1 2 3 4 5 6; do
    settle
    find_spot "$green"
    before=$(screen_sum)
    click "$found_x" "$found_y"
    while [[ $(screen_sum) == "$before" ]]; do sleep 0.1; done
done
wait_log "Ended the tutorial main_menu"

step="news"
# The news of the school open by themselves once the tutorial is over; the back key closes them.
wait_log "Setting up Panel"
settle
shot news
card=$(colour_at 640 200)
xdotool key Escape
wait_not_colour 640 200 "$card"
settle
shot menu
step="landscape"
school_label="#D1343B"
# The school stands at the landscape's far end: dragging it that way ends with the school in view. Where the
# camera stops depends on how the drags' moves came in, so the sign is looked for along its row.
for i in 1 2 3 4; do
    drag 640 266 1040 266
    settle
done
find_colour 651 100 800 "$school_label"
shot menu-school
click "$found_x" 651

step="classes"
wait_log "classes: [1-9]"
settle
shot classes
click 473 401

step="courses"
wait_log "Les animaux"
settle
click 473 401

step="quizzes"
wait_log "À la ferme"
settle
click 318 401

step="quiz"
wait_log "Change State called: Initialize_Quiz_State"
settle
shot intro
click 1192 709

# The quiz's questions, each with its right answers, from the demo content that the local services serve.
# The app shuffles the tiles and says which answer took which place; a tile is chosen by its place.
declare -A right
while read -r question answers; do
    right[$question]=$answers
done < <(python3 - "$content" <<'PYTHON'
import json, sys
documents = json.load(open(sys.argv[1]))
for question in documents["Games/animaux-ferme"]["questionsOrder"]:
    answers = documents["Games/animaux-ferme/Questions/" + question]["answers"]
    print(question, " ".join(a["answerId"] for a in answers if a.get("isCorrectAnswer")))
PYTHON
)
((${#right[@]} == 3)) || fail "the demo quiz has ${#right[@]} questions, not 3"

# The tiles' centres, in the order of their places: four with pictures stand in a row, four texts in a square.
declare -A places=([meuh]="172,450 484,450 796,450 1108,450" [poussin]="384,355 896,355 384,550 896,550"
    [plumes]="172,450 484,450 796,450 1108,450")
violet='#6C4BD8'
for ((number = 1; number <= ${#right[@]}; ++number)); do
    step="question $number"
    wait_log "QuestionClassicHandler .* question "
    question=${matched##* }
    [[ -n ${places[$question]:-} ]] || fail "no places known for the question '$question'"
    # Its statement, and the arrow on to its answers.
    wait_colour 1160 680 "$violet"
    settle
    click 1192 709

    step="answers of '$question'"
    wait_log "Answers in their places: "
    read -ra order <<<"${matched##*: }"
    read -ra centres <<<"${places[$question]}"
    wait_log "Change State called: Player_Input_State"
    for answer in ${right[$question]}; do
        for ((place = 0; place < ${#order[@]}; ++place)); do
            [[ ${order[place]} == "$answer" ]] && break
        done
        ((place < ${#centres[@]})) || fail "the answer $answer has no tile"
        x=${centres[place]%,*} y=${centres[place]#*,}
        # A tile pops up a moment after the others and takes no tap before: it is there once its face is white.
        wait_colour $((x - 125)) $((y - 40)) '#FFFFFF'
        click "$x" "$y"
        wait_log "Selected answer $answer\$"
    done
    if ((number == 1)); then
        settle
        shot answers
    fi
    wait_colour 1160 680 "$green"
    click 1192 709

    step="explanation of '$question'"
    wait_log "Change State called: Explanation_State"
    settle
    if ((number == 1)); then
        shot explanation
    fi
    wait_colour 1160 680 "$green"
    click 1192 709
done

step="end"
wait_log "Change State called: End_Quiz_State"
settle
shot end
# Every answer was right: the record holds all the points of the quiz, as the end screen shows them.
step="score"
points=$(python3 - "$content" "$store" <<'PYTHON'
import json, sqlite3, sys
documents = json.load(open(sys.argv[1]))
print(sum(v["points"] for k, v in documents.items() if k.startswith("Games/animaux-ferme/Questions/")))
with sqlite3.connect(f"file:{sys.argv[2]}?mode=ro", uri=True) as store:
    for (fields,) in store.execute("SELECT fields FROM documents WHERE collection = 'StudentAnswers'"):
        fields = json.loads(fields)
        if fields["gameId"]["stringValue"] == "animaux-ferme" and fields["studentId"]["stringValue"] == "pupil-01":
            print(fields["point"]["integerValue"])
PYTHON
)
read -r -d '' whole stored <<<"$points" || true
[[ -n $stored && $stored == "$whole" ]] || fail "the record holds '${stored}' points of $whole"
echo "From the first launch to the end of a quiz, with all its $whole points" >&2
