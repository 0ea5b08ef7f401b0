#!/usr/bin/env bash
# Makes the README's picture of the main window: a copy of the sample under Xvfb, the Netlist page
# chosen in the tree by keyboard as a user would. Optional: the PNG to write and the screen scale.
#   scripts/screenshot.sh [OUT.png] [GDK_SCALE]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing "${BUILD_PACKAGES[@]}" xvfb xauth xdotool x11-apps netpbm
build zidovade-config >/dev/null
out=$(realpath -m "${1:-$ROOT/docs/main-window.png}")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/zidovade.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp "$ROOT/samples/example.ini" "$scratch/example.ini"

# The tree has the focus at start: Home, then down through Netlister to Netlist, opened to show
# its options, those that differ from a new configuration in bold. Started in its
# folder, the status bar names the file without the scratch folder.
cd "$scratch"
# A first start: no layout of the user's comes in, and none is left behind.
export XDG_CONFIG_HOME=$scratch/config
GDK_SCALE=${2:-1} xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
    "$0" "$1" & pid=$!
    window=$(xdotool search --sync --onlyvisible --pid $pid | head -1)
    sleep 1
    xdotool windowfocus --sync "$window" key --delay 150 ${KEYS:-Home Down Down Right}
    sleep 1
    xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$2"
    kill $pid' "$BUILD_DIR/zidovade-config" example.ini "$out"
echo "Wrote $out"
