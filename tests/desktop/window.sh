#!/usr/bin/env bash
# window.sh GAME, on a display of its own: plays the tutorial in the real window with the mouse and the keys.
#
# The tutorial ignores whatever it has not asked for, so the whole round is repeated until the save says that it is
# over. That holds however slow the machine is.
set -euo pipefail
data=$(mktemp -d)
export ALSOFT_DRIVERS=null
"$1" --data-dir "$data" --size 720x480 &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Ghast Reaper 2')
xdotool windowfocus --sync "$window"

# In the design resolution, from the lower left.
click() { xdotool mousemove --window "$window" $(($1 * 3 / 4)) $(((640 - $2) * 3 / 4)) click 1 sleep 0.25; }
is_tutorial_over() { grep -qs 'key="Tutorrail" value="false"' "$data/settings.xml"; }

until is_tutorial_over; do
    kill -0 $game
    [ $SECONDS -lt 240 ] || { echo "The tutorial was not finished."; exit 1; }
    click 90 520   # the armory,
    click 85 300   # its handgun,
    click 600 100  # bullets,
    click 790 285  # a gun level,
    click 800 572  # a blood bag,
    click 800 50   # done;
    click 363 300  # the mission,
    click 648 161  # go.
    for key in a Right q space k l 2 1; do xdotool key $key sleep 0.25; done
    click 552 265  # The closing screen.
done

kill -TERM $game
wait $game
