# Shared by run.sh and test.sh: install what is missing, then build.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
SANITIZE_BUILD_DIR=${SANITIZE_BUILD_DIR:-$BUILD_DIR-asan}
FUZZ_BUILD_DIR=${FUZZ_BUILD_DIR:-$BUILD_DIR-fuzz}

BUILD_PACKAGES=(g++ cmake make libwxgtk3.2-dev)
TEST_PACKAGES=(libgtest-dev xvfb xauth xdotool clang-format libx11-dev clang-14 libclang-rt-14-dev)
# For the package test (package, desktop entry, metainfo, manual page, closing the window), the
# translation template and the artwork check.
TEST_PACKAGES+=(dpkg-dev file desktop-file-utils appstream man-db groff-base python3-xlib gettext
    python3)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}

# configure DIR [CMAKE_OPTION...]
configure() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
}

# build [TARGET...]: everything when no target is named.
build() {
    configure "$BUILD_DIR"
    local targets=()
    (($#)) && targets=(--target "$@")
    cmake --build "$BUILD_DIR" -j"$(nproc)" "${targets[@]}"
}
