#!/usr/bin/env bash
# Writes the README's option table and the man page's option list from the catalogue of the
# options (options/), as CTest's config test checks them.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

build config_tests >/dev/null
UPDATE_DOCS=1 "$BUILD_DIR/tests/config_tests" --gtest_filter='Catalogue.TheManualListsTheCatalogue' \
    >/dev/null || true
"$BUILD_DIR/tests/config_tests" --gtest_filter='Catalogue.*'
