#!/usr/bin/env bash
# The Debian package: lintian finds no error in it, its Depends names the libraries the programs
# need and its Recommends those the window module needs beyond them and the terminal's sound
# library, and its programs run from
# where it was unpacked.
# Usage: deb_test.sh PACKAGE.deb
set -euo pipefail
deb=$1
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root privileges" || true)
[ -z "$report" ] || echo "$report"
! grep -q '^E:' <<<"$report" || fail "lintian reports errors"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libtinfo6 libpng16-16 libsixel1 zlib1g; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# An installation for the terminal alone takes no window libraries: the window's are recommended.
! grep -q -i -E 'sdl|libx11|wayland' <<<"$depends" || fail "Depends names window libraries: $depends"
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q "libsdl2-2.0-0" <<<"$recommends" || fail "Recommends lacks libsdl2-2.0-0: $recommends"
# The terminal's sound is opened on demand, and the terminal does without it.
! grep -q "libasound" <<<"$depends" || fail "Depends names libasound2: $depends"
grep -q "libasound2" <<<"$recommends" || fail "Recommends lacks libasound2: $recommends"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for program in signal_synthesis transient_analysis; do
  "$root/usr/bin/$program" --frontend=headless --keys=F10 || fail "$program does not run"
  # libpng is opened only when a picture is written.
  "$root/usr/bin/$program" --frontend=headless --keys=F10 --png="$root/$program.png" &&
    [ -s "$root/$program.png" ] || fail "$program writes no PNG"
  ! ldd "$root/usr/bin/$program" | grep -i libSDL2 || fail "$program links SDL2"
done
SDL_VIDEODRIVER=no_such_driver "$root/usr/bin/signal_synthesis" --frontend=window --lang=ru 2>"$root/err" &&
  fail "a window without a display started"
grep -q "окно открыть негде" "$root/err" || fail "the packaged window module: $(cat "$root/err")"
[ $status -eq 0 ] && echo "package $(basename "$deb"): lintian without errors, programs run"
exit $status
