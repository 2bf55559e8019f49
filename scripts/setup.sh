# Shared by ./play, ./test and .ci/run, which source it from the top of the repository.

needed_packages() { sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' packages.txt; }

is_installed() { dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed; }

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. If the build fails, install your system's equivalents of:"
        needed_packages | xargs -n 6 echo "   "
        return
    fi

    local package missing=() as_root=()
    for package in $(needed_packages); do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Missing Debian packages: ${missing[*]}. Install them as root, or install sudo and run this again." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing missing Debian packages${as_root:+ (with sudo)}: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" || return
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# build_quietly PRESET [TARGET...]: builds as build does, but shows on stderr only one line of progress while something
# is built, nothing when there is nothing to do, and all that the build said when it fails.
build_quietly() {
    local log status=0 fresh=""
    [ -f "build/$1/build.ninja" ] || fresh=1
    log=$(mktemp) || return
    NINJA_STATUS='[%f/%t] ' build "$@" 2>&1 | tee "$log" | show_progress "$fresh" || status=${PIPESTATUS[0]}
    [ "$status" -eq 0 ] || cat "$log" >&2
    rm -f "$log"
    return "$status"
}

# show_progress [FRESH]: reads a build's output and shows the progress of what it builds, from the start if FRESH is
# given. The steps that every build runs, the check of the globbed folders and the check for files gone from the assets
# folder, count only when they say something, as they do when a glob has changed or a builder runs again.
show_progress() {
    local line step="" checking="" shown=""
    [ -z "${1:-}" ] || show_step
    while IFS= read -r line; do
        if [[ $line =~ ^\[([0-9]+/[0-9]+)\]\ (.*)$ ]]; then
            step=${BASH_REMATCH[1]}
            checking=""
            if [[ ${BASH_REMATCH[2]} == "Re-checking globbed directories..." ||
                ${BASH_REMATCH[2]} == *" -DMODE=refill "* ]]; then
                checking=1
                continue
            fi
        elif [ -z "$checking" ]; then
            continue
        fi
        show_step
    done
    if [ -t 2 ] && [ -n "$shown" ]; then echo >&2; fi
}

# For show_progress, with its step and shown: on a terminal, one line that counts the steps; otherwise the line once.
show_step() {
    if [ -t 2 ]; then
        printf '\r\033[KBuilding... %s' "$step" >&2
    elif [ -z "$shown" ]; then
        echo "Building..." >&2
    fi
    shown=1
}
