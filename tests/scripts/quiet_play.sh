#!/usr/bin/env bash
# quiet_play.sh TOP: ./play shows nothing of a build that has nothing to do, so that the game's own first line comes
# first; one short line while something is built, also when a builder fills in the assets folder; and all that the build
# said, and no game, when it fails.
set -uo pipefail
top=$1
tiny=$(mktemp -d)
trap 'rm -rf "$tiny"' EXIT

# A tiny game beside the real start script, set-up and asset rules, with one picture builder that fails on request.
mkdir -p "$tiny/scripts" "$tiny/src" "$tiny/assets/pictures" "$tiny/assets/sound"
cp "$top/play" "$top/CMakePresets.json" "$tiny/"
cp "$top/scripts/setup.sh" "$tiny/scripts/"
cp "$top/assets/CMakeLists.txt" "$top/assets/refill.cmake" "$tiny/assets/"
: >"$tiny/packages.txt"
: >"$tiny/assets/sound/CMakeLists.txt"
cat >"$tiny/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.22)
project(Tiny LANGUAGES CXX)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(GHAST_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
file(GLOB sources CONFIGURE_DEPENDS src/*.cpp)
add_executable(ghastreaper2 ${sources})
add_custom_target(library)
add_subdirectory(assets asset-builder)
CMAKE
cat >"$tiny/assets/pictures/CMakeLists.txt" <<'CMAKE'
add_executable(build_pictures paint.cpp)
add_asset_builder(pictures BUILDER build_pictures OPTION --out KINDS png COMMENT "Painting")
CMAKE
cat >"$tiny/assets/pictures/paint.cpp" <<'CPP'
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

int main(int, char** argv) {
    if (std::getenv("PAINT_RUNS_OUT")) {
        std::fputs("the paint ran out\n", stderr);
        return 1;
    }
    std::filesystem::create_directories(argv[2]);
    std::ofstream(std::filesystem::path(argv[2]) / "a.png") << "painted\n";
}
CPP
cat >"$tiny/src/game.cpp" <<'CPP'
#include <cstdio>

int main() { std::puts("Tiny game\nUsage: tiny [options]"); }
CPP
game=$'Tiny game\nUsage: tiny [options]'

play() {
    said=$(cd "$tiny" && ./play --help 2>&1)
    status=$?
}
fail() {
    echo "$1; it said:"
    echo "$said"
    exit 1
}
# One line of progress that names no folder or command, then the game.
built() {
    [ "$status" -eq 0 ] || fail "$1 failed"
    [[ $said == *$'\n'"$game" && ${said%$'\n'"$game"} != *[$'\n'/]* ]] || fail "$1 showed more than a line"
}

play
built "the first build"
play
[[ $status -eq 0 && $said == "$game" ]] || fail "a build with nothing to do showed itself"

rm "$tiny/build/release/assets/a.png"
play
built "the build that fills in the assets folder"
[ -f "$tiny/build/release/assets/a.png" ] || fail "the picture was not made again"

rm "$tiny/build/release/assets/a.png"
said=$(cd "$tiny" && PAINT_RUNS_OUT=1 ./play --help 2>&1)
status=$?
[[ $status -ne 0 && $said == *"the paint ran out"*"build stopped"* && $said != *"Tiny game"* ]] ||
    fail "a failing builder was not shown in full, or the game started"

echo 'int broken = undefined_name;' >>"$tiny/src/game.cpp"
play
[[ $status -ne 0 && $said == *"FAILED: "*"undefined_name"*"build stopped"* && $said != *"Tiny game"* ]] ||
    fail "a compile error was not shown in full, or the game started"
