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
expect_failure "no display" "$game"
expect_failure "no OpenGL ES" env SDL_VIDEODRIVER=dummy "$game"
cp "$game" "$scratch/alone"
expect_failure "no assets" "$scratch/alone"
