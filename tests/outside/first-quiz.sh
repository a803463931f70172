#!/usr/bin/env bash
# Drives the built app from outside, as a person would, with nothing but the pointer and the keyboard: from
# the first launch, with its tutorials, to the end of a quiz, every answer of which it gets right, and the
# score that the quiz stores. The app runs at 1280 × 800, where one unit of its canvas is one pixel.
#
#     first-quiz.sh PAVIRA SHOTS_FOLDER
set -euo pipefail

app=$(realpath "$1")
content=$(realpath "$(dirname "$0")/../../demo/documents/quizzes/animaux.json")
shots=$2
mkdir -p "$shots"
source "$(dirname "$0")/drive.sh"

open_display 1280x800
launch "$app"
store=$HOME/.local/share/Pavira/local-services/services.sqlite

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
click 320 56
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
