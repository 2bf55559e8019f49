#!/usr/bin/env bash
# failures.sh GAME: what keeps the game from starting is said in one line, with a status that is not 0.
set -uo pipefail
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$scratch XDG_DATA_HOME=$scratch

expect_failure() {
    local words=$1 said
    shift
    if said=$(timeout 60 "$@" 2>&1) || [[ $said != "ghastreaper2: "*"$words"* || $said == *$'\n'* ]]; then
        echo "$* should have failed in one line about '$words', but said: $said"
        exit 1
    fi
}

"$game" --help | grep -q -- --test-store || exit 1
expect_failure "unknown option" "$game" --cheat
expect_failure "needs a value" "$game" --data-dir
for size in 960 0x640 960x-1 960x640x2 99999999999x1; do expect_failure "--size" "$game" --size "$size"; done
expect_failure "cannot save" "$game" --data-dir /dev/null/save

# A save that may not be read is still the player's: the game does not start beside it, and leaves it as it is.
# Root reads past permission bits, so root runs the game without that power.
save=$scratch/locked/settings.xml
mkdir "$scratch/locked" && echo '<settings/>' >"$save" && chmod 000 "$save"
as_player=()
if [[ $EUID == 0 ]]; then
    as_player=(setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search)
fi
if "${as_player[@]}" true 2>/dev/null; then
    expect_failure "cannot read the save $save: Permission denied" "${as_player[@]}" "$game" --data-dir "$scratch/locked"
    if [[ $(stat -c %a "$save") != 0 || $(ls -A "$scratch/locked") != settings.xml ]] ||
        ! chmod 600 "$save" || [[ $(cat "$save") != '<settings/>' ]]; then
        echo "the save that may not be read was touched"
        exit 1
    fi
else
    echo "skipped the save that may not be read: root here cannot give up its power over permission bits"
fi
expect_failure "no display" "$game"
expect_failure "no OpenGL ES" env SDL_VIDEODRIVER=dummy "$game"
cp "$game" "$scratch/alone"
expect_failure "no assets" "$scratch/alone"
# A gap deep in the folder is found before the window opens: there is no display to open one on.
cp -rs "$(cd "$(dirname "$game")/assets" && pwd)" "$scratch/assets"
rm "$scratch/assets/fight_boss_21.png" "$scratch/assets/m_slot_add_coins2.mp3"
expect_failure "2 assets are missing from $scratch/assets (the first is fight_boss_21.png); run ./play to build them" \
    "$scratch/alone"
