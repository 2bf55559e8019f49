#!/usr/bin/env bash
# refill_assets.sh TOP: a build puts back what has gone from the assets folder since the builders ran, and leaves a
# whole folder alone.
set -uo pipefail
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Builders that make two files each and count their runs.
builder() {
    printf '#!/bin/sh\necho >>"%s/%s runs"\nfor name in %s %s; do echo made >"$%s/$name"; done\n' \
        "$scratch" "$1" "$2" "$3" "$4" >"$scratch/$1"
    chmod +x "$scratch/$1"
}
builder pictures a.png a.plist 2
builder sounds b.mp3 c.mp3 1
mkdir "$scratch/assets"

refill() {
    cmake -DDIR="$scratch/assets" -DLIST="$scratch/assets.made" -DPICTURES="$scratch/pictures" \
        -DSOUNDS="$scratch/sounds" -P "$top/assets/refill.cmake" >/dev/null || exit 1
}
runs() { cat "$scratch/pictures runs" "$scratch/sounds runs" 2>/dev/null | wc -l; }
expect() {
    [[ $(runs) == "$1" && $(ls "$scratch/assets" | tr '\n' ' ') == "a.plist a.png b.mp3 c.mp3 " ]] || {
        echo "$2: the builders ran $(runs) times, and the folder holds: $(ls "$scratch/assets")"
        exit 1
    }
}

# What the builders' own rules make the first time.
"$scratch/pictures" --out "$scratch/assets" && "$scratch/sounds" "$scratch/assets"
refill
expect 2 "after the first build"
refill
expect 2 "a whole folder was built again"
rm "$scratch/assets/b.mp3" "$scratch/assets/a.png"
refill
expect 4 "a folder with gaps was not filled in"
refill
expect 4 "a mended folder was built again"
