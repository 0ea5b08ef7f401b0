#!/usr/bin/env bash
# Extracts every text of the program that the user reads (window and page texts, tree labels,
# status and dialog texts, all marked with _(), wxTRANSLATE or wxPLURAL) into
# po/zidovade-config.pot, the template a translator starts from. Values written to the file are
# never marked. With --check it changes nothing and fails when the template is not current.
#   scripts/pot.sh [--check]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

install_missing gettext
pot=$ROOT/po/zidovade-config.pot
fresh=$(mktemp)
trap 'rm -f "$fresh" "$fresh.log"' EXIT
release=$(sed -n 's/.*RELEASE = "\([0-9.]*\)".*/\1/p' "$ROOT/config/config_record.h")
cd "$ROOT"
# File names without line numbers: moving code does not change the template.
xgettext --language=C++ --from-code=UTF-8 --keyword=_ --keyword=wxTRANSLATE \
    --keyword=wxPLURAL:1,2 --add-location=file --sort-by-file \
    --package-name=zidovade-config --package-version="$release" --msgid-bugs-address= \
    -o "$fresh" app/*.cpp config/*.cpp options/*.cpp pages/*.cpp tree/*.cpp 2>"$fresh.log" || { cat "$fresh.log" >&2; exit 1; }
# The translators' address is the team's to give, and its warning is no news.
grep -v -e "msgid-bugs-address" -e "Makevars" -e "MSGID_BUGS_ADDRESS" "$fresh.log" >&2 || true
# Only the creation date changed: the template is current.
same() { cmp -s <(grep -v '^"POT-Creation-Date' "$1") <(grep -v '^"POT-Creation-Date' "$2"); }
if [ "${1:-}" = --check ]; then
    [ -f "$pot" ] && same "$pot" "$fresh" && exit 0
    echo "po/zidovade-config.pot is not current: run scripts/pot.sh" >&2
    diff "$pot" "$fresh" >&2 || true
    exit 1
fi
[ -f "$pot" ] && same "$pot" "$fresh" || cp "$fresh" "$pot"
echo "$pot: $(grep -c '^msgid "' "$pot") texts (the header included)"
