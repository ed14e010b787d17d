#!/usr/bin/env bash
# As root: installs the packages named, without their recommendations, and leaves none of the
# services they bring running or enabled. Works with or without systemd.
#   tools/install-packages.sh PACKAGE...
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 ~ /^ii/ {print $2}' | sort; }
before=$(installed)

# No service starts during the install: the maintainer scripts ask this file first. One that is
# already there is the machine's own and is left as it is.
policy=/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\n# Kestrava'"'"'s set-up is installing packages: no service starts.\nexit 101\n' >"$policy"
  chmod 755 "$policy"
  trap 'rm -f "$policy"' EXIT
fi
apt-get update -qq
apt-get install -y -qq --no-install-recommends "$@"

# What the install enabled, it disables again; only for the packages it brought, so that a
# server the machine already had is left alone. systemctl does this offline too (in a chroot);
# without systemd, the helper the packages' own scripts use does it.
systemd_running() { [ -d /run/systemd/system ]; }
disable() { # PACKAGE UNIT [--user]
  if command -v systemctl >/dev/null; then
    systemctl ${3:+--global} disable "$2" >/dev/null 2>&1 || true
  else
    DPKG_MAINTSCRIPT_PACKAGE=$1 deb-systemd-helper ${3:+--user} disable "$2" >/dev/null 2>&1 || true
  fi
}
for p in $(comm -13 <(echo "$before") <(installed)); do
  while read -r f; do
    unit=$(basename "$f")
    case $f in
      */systemd/user/*) disable "$p" "$unit" --user ;;
      */systemd/system/*)
        if systemd_running; then systemctl stop "$unit" >/dev/null 2>&1 || true; fi
        disable "$p" "$unit"
        ;;
      /etc/init.d/*)
        if ! systemd_running; then "$f" stop >/dev/null 2>&1 || true; fi
        update-rc.d "$unit" disable >/dev/null 2>&1 || true
        ;;
    esac
  done < <(dpkg -L "$p" | grep -E '^(/usr)?/lib/systemd/(system|user)/[^/@]+\.(service|socket|timer|path)$|^/etc/init\.d/[^/]+$' || true)
done
if systemd_running; then systemctl daemon-reload >/dev/null 2>&1 || true; fi
