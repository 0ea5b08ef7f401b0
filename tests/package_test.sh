#!/usr/bin/env bash
# The program as a user gets it: the install tree, the Debian package built from it, the files
# the desktop reads from it, and the installed program started on a copy of the sample.
#   package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR=$scratch/tree cmake --install "$build" --prefix /usr >/dev/null
(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null 2>&1) || fail "cpack"
deb=$(ls "$scratch"/deb/zidovade-config_*.deb)
dpkg-deb -f "$deb" Depends | grep -q "libwxgtk3.2" || fail "no wx in Depends: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -x "$deb" "$scratch/root"
listing() { (cd "$1" && find . -type f | sort); }
diff <(listing "$scratch/tree") <(listing "$scratch/root") || fail "the package differs from the install tree"

root=$scratch/root/usr
file "$root/bin/zidovade-config" | grep -q "ELF 64-bit.*executable" || fail "no program"
for size in 16 32 48; do
    file "$root/share/icons/hicolor/${size}x$size/apps/zidovade-config.png" |
        grep -q "PNG image data, $size x $size, 8-bit/color RGBA" || fail "icon $size"
done
desktop=$root/share/applications/org.orvik.zidovade_config.desktop
desktop-file-validate "$desktop" || fail "desktop entry"
grep -qx "Exec=zidovade-config %f" "$desktop" || fail "Exec takes no file"
! grep -q "^MimeType" "$desktop" || fail "the entry claims file types"
appstreamcli validate --no-net "$root/share/metainfo/org.orvik.zidovade_config.metainfo.xml" >/dev/null ||
    fail "metainfo: $(appstreamcli validate --no-net "$root/share/metainfo/"*.xml)"
man_page=$root/share/man/man1/zidovade-config.1.gz
warnings=$(MANWIDTH=80 man --warnings=w -l "$man_page" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "man page: $warnings"
MANWIDTH=80 man -l "$man_page" 2>/dev/null | grep -q "^EXIT STATUS" || fail "man page renders no EXIT STATUS"
lexgrog "$man_page" | grep -q "zidovade-config - " || fail "man page NAME: $(lexgrog "$man_page")"

# An unchanged file closes without a question, on the window manager's delete request.
cp "$src/samples/example.ini" "$scratch/example.ini"
cat >"$scratch/close.py" <<'PY'
import sys
from Xlib import X, display, protocol
d = display.Display()
w = d.create_resource_object("window", int(sys.argv[1]))
atom = d.intern_atom
w.send_event(protocol.event.ClientMessage(
    window=w, client_type=atom("WM_PROTOCOLS"), data=(32, [atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0])))
d.flush()
PY
# Its layout goes to the scratch folder, never to the real user's.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config
status=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    "$0" "$1" & pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid $pid | head -1)
    [ -n "$window" ] && sleep 1 && /usr/bin/python3 "$2" "$window"
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
    kill -9 $pid 2>/dev/null && echo "not closed"
    wait $pid; echo $?' "$root/bin/zidovade-config" "$scratch/example.ini" "$scratch/close.py" 2>/dev/null)
[ "$status" = 0 ] || fail "the installed program ended with: $status"
cmp -s "$src/samples/example.ini" "$scratch/example.ini" || fail "closing changed the file"
[ -s "$XDG_CONFIG_HOME/zidovade-config/layout.ini" ] || fail "no layout remembered"
echo "package ok: $(basename "$deb")"
