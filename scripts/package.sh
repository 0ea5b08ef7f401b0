#!/usr/bin/env bash
# Builds the Debian package of the program into build/ (or BUILD_DIR) and prints its path.
#   scripts/package.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${BUILD_PACKAGES[@]}" dpkg-dev file
build zidovade-config man_page >/dev/null
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
ls "$BUILD_DIR"/zidovade-config_*.deb
