#!/usr/bin/env bash
# The window module's build identity follows the platform's headers: any change of one gives
# another identity (so a program built before refuses a module built after), and a build with no
# change leaves the generated header as it was (so that nothing is compiled again).
# Usage: window_module_identity_test.sh SCRIPT
set -euo pipefail
script=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/src/window"
echo 'struct Options { int a; };' >"$dir/src/window/options.h"
echo '#pragma once' >"$dir/src/seam.h"
identity() {
  cmake -DSOURCE_DIR="$dir/src" -DVERSION=1.2.3 -DOUTPUT="$dir/identity.h" -P "$script"
  grep -o '"1\.2\.3+[0-9a-f]\{16\}"' "$dir/identity.h"
}
first=$(identity)
touch -d '2000-01-01' "$dir/identity.h"
[ "$(identity)" = "$first" ] || { echo "FAIL: the identity changed with nothing changed"; exit 1; }
[ "$(stat -c %Y "$dir/identity.h")" = "$(date -d 2000-01-01 +%s)" ] ||
  { echo "FAIL: the header was written again with nothing changed"; exit 1; }
echo 'struct Options { int b, a; };' >"$dir/src/window/options.h"
[ "$(identity)" != "$first" ] || { echo "FAIL: a changed header kept the identity"; exit 1; }
echo "the identity follows the headers"
