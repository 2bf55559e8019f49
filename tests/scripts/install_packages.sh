#!/usr/bin/env bash
# install_packages.sh TOP: a user who is neither root nor has sudo is told in one line what is missing, and the set-up
# stops with a status that is not 0, before anything is installed.
set -uo pipefail
top=$1
fakes=$(mktemp -d)
trap 'rm -rf "$fakes"' EXIT

# A Debian without sudo, for a user who is not root, on which the first two packages are missing. The PATH holds
# only these and the few tools that the set-up needs.
fake() { printf '#!/bin/sh\n%s\n' "$2" >"$fakes/$1" && chmod +x "$fakes/$1"; }
for tool in sed grep xargs; do ln -s "$(command -v "$tool")" "$fakes/$tool"; done
mapfile -t missing < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$top/packages.txt" | head -n 2)
fake id 'echo 1000'
fake dpkg-query "case \" \$* \" in *\" ${missing[0]} \"*|*\" ${missing[1]} \"*) exit 1 ;; esac; echo installed"
fake apt-get "touch '$fakes/apt-get ran'"

said=$(cd "$top" && PATH=$fakes "$BASH" -c '. scripts/setup.sh && install_packages' 2>&1)
status=$?

fail() {
    echo "$1; it said: $said"
    exit 1
}
[ "$status" -ne 0 ] || fail "the set-up went on"
[ ! -e "$fakes/apt-get ran" ] || fail "apt-get ran"
[[ $said != *$'\n'* ]] || fail "it took more than one line"
[[ $said == *"${missing[0]} ${missing[1]}"* ]] || fail "it did not name the missing ${missing[*]}"
[[ $said == *"as root"* && $said == *"sudo"* ]] || fail "it did not say how to install them"
[[ $said != *"command not found"* ]] || fail "it stumbled over sudo"
