# Shared by ./play, ./test and .ci/run, which source it from the root of the checkout.

fail() {
    echo "$1" >&2
    exit 1
}

missing_packages() {
    local wanted
    wanted=$(sed -e 's/#.*//' packages.txt | xargs -n1 | sort -u)
    # dpkg-query fails when it has never heard of one of them.
    # shellcheck disable=SC2086
    { dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null || true; } |
        sed -n 's/^installed //p' | sort -u | comm -13 - <(echo "$wanted") | xargs
}

install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "This is not a Debian system: install what packages.txt lists and run 'cmake --preset release' yourself."
    local missing
    missing=$(missing_packages)
    [ -n "$missing" ] || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "There is no sudo, so ask your administrator to install: $missing."
        apt=(sudo "${apt[@]}")
    fi
    echo "Installing $missing"
    # One unreachable source need not stop the installation.
    "${apt[@]}" update || true
    # shellcheck disable=SC2086
    "${apt[@]}" install -y --no-install-recommends $missing || fail "These packages could not be installed: $missing."
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ]; then
        cmake --preset "$preset" --log-level=WARNING >/dev/null || fail "The build could not be configured."
    fi
    ninja -C "build/$preset" "$@" || fail "The build failed."
}

# run_tests PRESET [CTEST ARGUMENT...]
run_tests() {
    local preset=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null \
        ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
}
