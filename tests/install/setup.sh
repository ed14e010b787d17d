#!/usr/bin/env bash
# The set-up run as a user with no terminal (an IDE, a launcher, cron), against a fake sudo,
# dpkg-query and id: where sudo would need a password, or is missing, it says in one line what to
# run and stops before anything is installed; where sudo asks nothing, it goes ahead.
#   setup.sh SCRATCH_DIR
set -euo pipefail
scratch=$(realpath -m "$1")
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
rm -rf "$scratch"
fail() { echo "$*"; exit 1; }

# Each case: how sudo behaves, the exit wanted (0 or "fail"), and what the output must say.
while read -r sudo want says; do
  bin=$scratch/$sudo/bin
  mkdir -p "$bin"
  for t in bash env grep dirname cat; do ln -s "$(command -v "$t")" "$bin/$t"; done
  printf '#!/bin/sh\necho 1000\n' >"$bin/id"
  printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query" # nothing installed
  case $sudo in
    password) printf '#!/bin/sh\necho "sudo $*" >>"%s"\n[ "$1" != -n ]\n' "$scratch/$sudo/log" >"$bin/sudo" ;;
    nopasswd) printf '#!/bin/sh\necho "sudo $*" >>"%s"\n' "$scratch/$sudo/log" >"$bin/sudo" ;;
    missing) ;;
  esac
  chmod +x "$bin/id" "$bin/dpkg-query"
  [ ! -e "$bin/sudo" ] || chmod +x "$bin/sudo"
  status=0
  setsid -w env -i PATH="$bin" HOME="$scratch" "$bin/bash" "$tools/setup.sh" --tests </dev/null >"$scratch/$sudo/out" 2>&1 || status=$?
  out=$(cat "$scratch/$sudo/out")
  log=$(cat "$scratch/$sudo/log" 2>/dev/null || true)
  if [ "$want" = fail ]; then
    [ "$status" -ne 0 ] || fail "$sudo: the set-up went on without a terminal: $out"
    [ "$(wc -l <"$scratch/$sudo/out")" -eq 1 ] || fail "$sudo: more than one line: $out"
    [ -z "$log" ] || [ "$log" = "sudo -n true" ] || fail "$sudo: sudo was asked to change something: $log"
  else
    [ "$status" -eq 0 ] || fail "$sudo: the set-up failed ($status): $out"
    grep -q "^sudo $tools/install-packages.sh clang-16 .* nginx-light" <<<"$log" || fail "$sudo: no install asked: $log"
  fi
  grep -qF "$says" <<<"$out" || fail "$sudo: the output does not say \"$says\": $out"
done <<CASES
password fail run in a terminal: $tools/setup.sh --tests
missing fail run as root: $tools/setup.sh --tests
nopasswd 0 it may ask for your password
CASES
echo "the set-up without a terminal: refuses when sudo would ask, goes ahead when it would not"
