# What ./play and ./test share: the packages that they need, and how a preset is built. Source it from the top folder.

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config python3 ca-certificates
    nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev librsvg2-dev libcairo2-dev libpixman-1-dev libpango1.0-dev libfontconfig-dev libutf8proc-dev
    libopenal-dev libasound2-dev libsndfile1-dev libavformat-dev libavcodec-dev libswscale-dev libswresample-dev
    libcurl4-openssl-dev libsqlite3-dev libssl-dev libcpp-httplib-dev libsodium-dev
)
WEB_PACKAGES=(emscripten)
TEST_PACKAGES=(
    git clang-format clang-tidy black xvfb xauth xdotool x11-apps imagemagick sqlite3 openssl
    chromium firefox-esr webkit2gtk-driver
)

JOBS=${JOBS:-$(nproc)}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    else
        command -v sudo >/dev/null || fail "packages are missing: run this once as root, or install sudo"
        sudo "$@"
    fi
}

# Installs those of the Debian packages that are missing.
need_packages() {
    local package missing=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Installs the compiler, the libraries and the fonts.
need_build_tools() {
    need_packages "${BUILD_PACKAGES[@]}"
    command -v npm >/dev/null || need_packages npm
    if ! cmp -s package-lock.json node_modules/.installed; then
        npm ci --ignore-scripts
        cp package-lock.json node_modules/.installed
    fi
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "$JOBS" --target "${@:-all}"
}

# Builds the static site into build/web/, with the options of tools/build_site.py.
build_site() {
    need_packages "${WEB_PACKAGES[@]}"
    build wasm
    python3 tools/build_site.py build/wasm "$@"
}
