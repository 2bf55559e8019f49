#!/usr/bin/env bash
# refill_assets.sh TOP: a build makes again what has gone from the assets folder since a builder ran, leaves a whole
# folder alone, and fills in after a stamp that lists nothing, as older builds left it.
set -uo pipefail
top=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
assets=$scratch/assets
mkdir "$assets"

# A picture builder that makes two files, counts its runs, and shares the folder with a sound.
cat >"$scratch/pictures" <<SCRIPT
#!/bin/sh
echo >>"$scratch/runs"
echo made >"\$2/a.png" && echo made >"\$2/a.plist"
SCRIPT
chmod +x "$scratch/pictures"
echo made >"$assets/b.mp3"

script() {
    cmake "-DMODE=$1" "-DDIR=$assets" "-DLIST=$scratch/pictures.stamp" -DKINDS=png,plist "-DBUILDER=$scratch/pictures" \
        -DOPTION=--out -P "$top/assets/refill.cmake" >/dev/null || exit 1
}
expect() {
    local runs
    runs=$(cat "$scratch/runs" 2>/dev/null | wc -l)
    [[ $runs == "$1" && $(ls "$assets" | tr '\n' ' ') == "a.plist a.png b.mp3 " ]] || {
        echo "$2: the builder ran $runs times, and the folder holds: $(ls "$assets" | tr '\n' ' ')"
        exit 1
    }
}

# As the builder's own rule does when its code has changed.
"$scratch/pictures" --out "$assets" && script record
[[ $(cat "$scratch/pictures.stamp") == $'a.plist\na.png' ]] || { echo "recorded: $(cat "$scratch/pictures.stamp")"; exit 1; }
script refill
expect 1 "a whole folder was built again"
rm "$assets/a.png"
script refill
expect 2 "a folder with a gap was not filled in"
script refill
expect 2 "a mended folder was built again"

: >"$scratch/pictures.stamp"
rm "$assets/a.plist"
script refill
expect 3 "after a stamp that lists nothing, the gap was not filled in"
script refill
expect 3 "after a stamp that lists nothing, the folder was built again and again"
