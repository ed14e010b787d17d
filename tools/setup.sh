#!/usr/bin/env bash
# Installs the Debian packages that are missing: tools/setup.sh [--tests]
# Without --tests, what building and playing need (packages.txt); with it, also what the tests add
# (packages-test.txt). Uses sudo when not root. Nothing it installs is left running or enabled.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$here/packages.txt")
[ "${1:-}" = --tests ] && lists+=("$here/packages-test.txt")
mapfile -t wanted < <(grep -hvE '^\s*(#|$)' "${lists[@]}")
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  again="$here/setup.sh${1:+ $1}"
  if ! command -v sudo >/dev/null; then
    echo "kestrava: ${#missing[@]} Debian packages are missing and sudo is not installed; run as root: $again" >&2
    exit 1
  fi
  # sudo asks for a password on the terminal; with none (an IDE, a launcher, cron) it cannot.
  if ! sudo -n true 2>/dev/null && ! (: </dev/tty) 2>/dev/null; then
    echo "kestrava: installing ${#missing[@]} Debian packages needs sudo's password and there is no terminal to ask for it; run in a terminal: $again" >&2
    exit 1
  fi
  echo "Installing ${#missing[@]} Debian packages with sudo (it may ask for your password): ${missing[*]}"
  exec sudo "$here/install-packages.sh" "${missing[@]}"
fi
echo "Installing ${#missing[@]} Debian packages: ${missing[*]}"
exec "$here/install-packages.sh" "${missing[@]}"
