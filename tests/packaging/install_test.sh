#!/usr/bin/env bash
# cmake --install of a build into a scratch prefix: the files an installation holds, each manual
# page (English and Russian) rendered without a warning, each desktop entry valid, and the
# installed programs running without the window's libraries. Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

for program in signal_synthesis transient_analysis; do
  for file in "bin/$program" "share/man/man1/$program.1.gz" "share/man/ru/man1/$program.1.gz" \
              "share/applications/$program.desktop" "share/metainfo/$program.metainfo.xml"; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
  done
  for size in 16 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$program.png"
    [ -f "$icon" ] || { fail "no ${size}x${size} icon of $program"; continue; }
    # The PNG's header holds width and height as big-endian words at bytes 16 and 20.
    read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
                             awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$icon is $width x $height"
  done
  for page in "man1/$program.1.gz" "ru/man1/$program.1.gz"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
  done
  # Each page tells every option --help lists, and its example runs as it stands.
  options=$("$prefix/bin/$program" --help --lang=en | grep -o -E -- '--[a-z][a-z-]*' | sort -u)
  for page in "man1/$program.1.gz" "ru/man1/$program.1.gz"; do
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/$page" 2>/dev/null)
    for option in $options; do
      grep -q -F -e "$option" <<<"$text" || fail "man page $page does not tell $option"
    done
    example=$(sed -n "/^ *$program --frontend=headless/,/[^\\]\$/p" <<<"$text" | tr -d '\\\n')
    [ -n "$example" ] || fail "man page $page has no headless example"
    (cd "$prefix" && PATH="$prefix/bin:$PATH" eval "$example" && [ -s screen.json ] && [ -s screen.png ]) ||
      fail "the example of $page does not run: $example"
    rm -f "$prefix/screen.json" "$prefix/screen.png"
    # The batch example, its example file where this prefix has it.
    example=$(sed -n "/^ *$program --\(graph\|format\)=/,/[^\]\$/p" <<<"$text" | tr -d '\\\n')
    [ -n "$example" ] || fail "man page $page has no batch example"
    example=${example//\/usr\/share/$prefix\/share}
    output=${example##*> }
    (cd "$prefix" && PATH="$prefix/bin:$PATH" eval "$example" && [ -s "$output" ]) ||
      fail "the batch example of $page does not run: $example"
    rm -f "$prefix/$output" "$prefix/square_wave.png"
  done
  # So does the example of --help, in each language, and it leaves the program running.
  for lang in en ru; do
    example=$("$prefix/bin/$program" --help --lang=$lang | sed -n '/^\(Example\|Пример\): /,/[^\\]$/p' |
      sed 's/^\(Example\|Пример\): //' | tr -d '\\\n')
    (cd "$prefix" && PATH="$prefix/bin:$PATH" eval "$example" && grep -q '"ended": *false' screen.json) ||
      fail "the example of $program --help --lang=$lang does not show the program: $example"
    rm -f "$prefix/screen.json"
  done
  desktop-file-validate "$prefix/share/applications/$program.desktop" || fail "$program.desktop"
  grep -qx "Exec=$program --frontend=window" "$prefix/share/applications/$program.desktop" ||
    fail "$program.desktop does not start the window"
  ! ldd "$prefix/bin/$program" | grep -i -E 'libSDL2|libX11|libwayland' || fail "$program links SDL2"
  "$prefix/bin/$program" --frontend=headless --keys=F10 || fail "installed $program does not run"
done
# The window module is found beside the installed programs, wherever the prefix is.
if find "$prefix" -name window_frontend.so | grep -q .; then
  SDL_VIDEODRIVER=no_such_driver "$prefix/bin/signal_synthesis" --frontend=window --lang=ru 2>"$prefix/err" &&
    fail "a window without a display started"
  grep -q "окно открыть негде" "$prefix/err" || fail "installed module not loaded: $(cat "$prefix/err")"
fi
[ -f "$prefix/share/doc/circuit-teaching/copyright" ] || fail "no copyright file"
for wave in square_wave triangle_wave sawtooth_wave half_wave_rectified full_wave_rectified; do
  example="$prefix/share/doc/circuit-teaching/examples/$wave.txt"
  [ -f "$example" ] || fail "no example $wave.txt"
  "$prefix/bin/signal_synthesis" --spectrum="$example" >/dev/null || fail "$wave.txt does not read"
done
grep -q "FullCyrSlav-VGA16" "$prefix/share/doc/circuit-teaching/copyright" ||
  fail "the copyright file does not name the font's origin"
[ $status -eq 0 ] && echo "installation complete and valid"
exit $status
