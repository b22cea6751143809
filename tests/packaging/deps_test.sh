#!/usr/bin/env bash
# scripts/deps on a machine where every package is missing (a dpkg-query that finds none): as a
# user who is not root, without sudo, one line says what to do; as root, the line that says what
# is installed names each package once, however many groups name it.
set -euo pipefail
root=$1
stub=$(mktemp -d)
trap 'rm -rf "$stub"' EXIT
chmod 755 "$stub"
printf '#!/bin/sh\nexit 1\n' >"$stub/dpkg-query"
printf '#!/bin/sh\nexit 0\n' >"$stub/apt-get"
chmod 755 "$stub/dpkg-query" "$stub/apt-get"
for command in bash id dirname env cat; do ln -s "$(command -v "$command")" "$stub/$command"; done
# A copy in the scratch folder: the other user may not read the checkout (root's home is 0700).
cp "$root/scripts/deps" "$stub/deps"
chmod 755 "$stub/deps"
deps=(env -i PATH="$stub" bash "$stub/deps")
status=0

not_root=("${deps[@]}")
if [ "$(id -u)" -eq 0 ]; then
  if command -v setpriv >/dev/null; then
    not_root=(setpriv --reuid=65534 --regid=65534 --clear-groups "${deps[@]}")
  else
    not_root=()
    echo "warning: setpriv is missing; scripts/deps is not tried as another user" >&2
  fi
fi
if [ ${#not_root[@]} -gt 0 ]; then
  if err=$("${not_root[@]}" run 2>&1 >/dev/null); then
    echo "FAIL: scripts/deps without root and sudo succeeded" >&2
    status=1
  fi
  if [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [[ "$err" != *"run this as root, or install sudo"* ]]; then
    echo "FAIL: without root and sudo scripts/deps said: $err" >&2
    status=1
  fi
fi

if [ "$(id -u)" -eq 0 ]; then
  line=$("${deps[@]}" test 2>&1 | grep '^Installing missing Debian packages: ')
  twice=$(printf '%s\n' "${line#*: }" | tr ' ' '\n' | sort | uniq -d)
  if [ -n "$twice" ]; then
    echo "FAIL: named more than once: $twice" >&2
    status=1
  fi
  for package in chromium nodejs npm; do
    if ! "${deps[@]}" browser 2>&1 | grep -q "^Installing missing Debian packages: .*\b$package\b"; then
      echo "FAIL: scripts/deps browser does not install $package" >&2
      status=1
    fi
  done
else
  echo "warning: not root; the packages scripts/deps names are not checked" >&2
fi
exit $status
