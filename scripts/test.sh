#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (GUI tests under Xvfb); then the unit, GUI
# and process tests again under ASan and UBSan, and the INI reader under libFuzzer for a minute.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build
ctest --test-dir "$BUILD_DIR" --output-on-failure

# Unoptimised, it builds in a fifth of the time; the tests' time there is the toolkit's.
configure "$SANITIZE_BUILD_DIR" -DSANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build "$SANITIZE_BUILD_DIR" -j"$(nproc)" --target config_tests gui_tests process_tests
ctest --test-dir "$SANITIZE_BUILD_DIR" --output-on-failure -R '^(config|gui|process)$'

configure "$FUZZ_BUILD_DIR" -DFUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14
cmake --build "$FUZZ_BUILD_DIR" -j"$(nproc)"
ctest --test-dir "$FUZZ_BUILD_DIR" --output-on-failure
