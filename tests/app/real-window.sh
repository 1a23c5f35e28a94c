#!/usr/bin/env bash
# real-window.sh BUILD_DIR
# Starts the real game on a virtual display and plays it with a real pointer and keys. Every wait is on a condition.
set -euo pipefail
shopt -s extglob
build=$1
source "$(dirname "$0")/../../tools/virtual-display.sh"
export LC_ALL=C.UTF-8
# The system's display libraries keep memory to the end; our own is checked by the tests that need no display.
export ASAN_OPTIONS=detect_leaks=0
data=$work/data
log=$work/game.log
cd "$work"

fail() {
    echo "FAILED: $*" >&2
    tail -n 30 "$log" >&2
    exit 1
}

times_logged() { grep -cF -- "$1" "$log" || true; }
logged() { (($(times_logged "$1") >= ${2:-1})); }
stored() { sqlite3 -cmd '.timeout 10000' "$data/preferences.db" "SELECT value FROM preferences WHERE key = '$1'"; }
expect_stored() { [[ $(stored "$1") == "$2" ]] || fail "$1 is stored as '$(stored "$1")', not as '$2'"; }

find_window() { window=$(xdotool search --onlyvisible --name '^Coinshire$'); }
# start [LAUNCHER...]
start() {
    : >"$log"
    "$@" "$build/coinshire" --data-dir "$data" 2>>"$log" &
    game=$!
    await "the window" find_window
    await "the banner" logged "Banner shown"
    xdotool windowfocus --sync "$window"
}
await_exit() {
    wait "$game" || fail "the game ended with status $?"
    [[ $(tail -n 1 "$log") == *"Data saved"* ]] || fail "the game did not save as it ended"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
save() {
    local before
    before=$(times_logged "Data saved")
    xdotool key s
    await "a save" logged "Data saved" $((before + 1))
}

# refuses WHAT_THE_LINE_SAYS COMMAND...
refuses() {
    local expected=$1 said
    shift
    if said=$(timeout 60 "$@" 2>&1); then fail "'$*' did not fail"; fi
    [[ $said == *"$expected"* && $said != *$'\n'* ]] || fail "'$*' said: $said"
}

echo "It refuses a bad start with one line, and touches nothing."
mkdir bare && cp -r "$build/coinshire" "$build/assets" bare && rm bare/assets/Art/Town/castle_100.svg
refuses "--wrong" "$build/coinshire" --data-dir "$data" --wrong
refuses "castle_100.svg" bare/coinshire --data-dir "$data"
refuses "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$build/coinshire" --data-dir "$data"
refuses "can't be used" "$build/coinshire" --data-dir /dev/null/data
[[ ! -e $data ]] || fail "a refused start made the data folder"

echo "Tap, swipe, buy, save and take a screenshot."
start
refuses "already running" "$build/coinshire" --data-dir "$data"
if ! compgen -G '/dev/@(dri|nvidia*|dxg|mali*|galcore|kgsl*)' >/dev/null && grep -E 'libE?GL' "/proc/$game/maps"; then
    fail "OpenGL was loaded though there is no graphics card"
fi
for _ in {1..11}; do click 225 700; done
await "eleven taps" logged "Score added + 1" 11
xdotool mousemove --window "$window" 400 400 mousedown 1 mousemove --window "$window" 250 400 \
    mousemove --window "$window" 100 400 mouseup 1
# The button is there only once the page has slid in, and there is gold for just one House.
bought_a_house() { click 330 178 && save && [[ $(stored building1) == 1 ]]; }
await "the purchase" bought_a_house
xdotool key space
await "the screenshot" logged "Screenshot saved to: screenshot_1.png"
[[ $(head -c 4 "$data/screenshots/screenshot_1.png" | tail -c 3) == PNG ]] || fail "the screenshot is no PNG"
kill -TERM "$game"
await_exit

echo "The progress is there after a restart, and taps land in a window of another shape."
start
logged "Building 1: 1," || fail "the House is gone"
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1000 500
tapped() { click 500 390 && logged "Score added"; }
await "a tap in the wide window" tapped
kill -INT "$game"
await_exit
expect_stored building1 1
(($(stored totalClicks) > 11)) || fail "the taps of the two runs don't add up"

echo "The quit button ends the game."
start
click 362 36
click 225 650
await "the quit" logged "Data saved"
await_exit

echo "A closed terminal ends the game with a save, unless it was started to outlive one."
start env --default-signal=HUP
kill -HUP "$game"
await_exit
start env --ignore-signal=HUP
kill -HUP "$game"
click 225 700
await "a tap after the hangup" logged "Score added"
save
kill -TERM "$game"
await_exit

echo "It plays and saves with standard error closed."
clicks=$(stored totalClicks)
"$build/coinshire" --data-dir "$data" 2>&- &
game=$!
await "the window" find_window
xdotool windowfocus --sync "$window"
saved_a_tap() { click 225 700 && xdotool key s && (($(stored totalClicks) > clicks)); }
await "a saved tap" saved_a_tap
kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"

echo "A save that fails at the end is reported as a failure."
# The log goes through a pipe, to which the limit does not apply.
without_room() { exec 2> >(cat >&2) && ulimit -f 0 && exec "$@"; }
start without_room
kill -TERM "$game"
if wait "$game"; then fail "the game ended with status 0"; fi
said_last() { [[ $(tail -n 1 "$log") == *"$1" ]]; }
await "the last line" said_last "The progress was not saved."
