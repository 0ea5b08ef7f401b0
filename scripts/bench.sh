#!/usr/bin/env bash
# Builds Release and runs every benchmark: the INI mapping without a display, then start-up,
# memory and the program's own figures under Xvfb. Each line is one figure, measured side by side
# with its base in the same run. Optional argument: rounds per figure.
#   scripts/bench.sh [ROUNDS]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
BUILD_DIR=${BENCH_BUILD_DIR:-$ROOT/build-rel}

install_missing "${BUILD_PACKAGES[@]}" xvfb xauth
cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target ini_bench change_bench start_bench gui_bench >/dev/null

status=0
"$BUILD_DIR/bench/ini_bench" "$@" || status=1
"$BUILD_DIR/bench/change_bench" "$@" | tail -n +3 || status=1
xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD_DIR/bench/start_bench" "$@" | tail -n +2 || status=1
xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD_DIR/bench/gui_bench" "$@" | tail -n +3 || status=1
exit $status
