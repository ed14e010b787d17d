#!/usr/bin/env bash
# Tries the project as a new player would, on a fresh Debian 12 root with only git and sudo
# added: a new user clones it, runs ./play (offscreen), then ./check. Reports what each installed
# (packages and MB), any port or process left behind, which services the packages enabled, and
# how long each took. Run as root, on a machine that can reach Debian's mirror; not part of CI.
#   tests/install/freshroot.sh ROOT_DIR [JOBS]
set -euo pipefail
root=$(realpath -m "$1") jobs=${2:-4}
src=$(cd "$(dirname "$0")/../.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "freshroot: run as root" >&2; exit 1; }
[ ! -e "$root" ] || { echo "freshroot: $root exists; give a new folder" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "freshroot: needs debootstrap" >&2; exit 1; }
mirror=http://deb.debian.org/debian
t0=$(date +%s)
say() { echo "== $*"; }

say "debootstrap bookworm with git and sudo"
debootstrap --include=git,sudo bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
SOURCES
cp /etc/resolv.conf "$root/etc/resolv.conf"
mounted=()
mnt() { mount "$@"; mounted=("${!#}" "${mounted[@]}"); }
cleanup() { for m in "${mounted[@]}"; do umount -l "$m" 2>/dev/null || true; done; }
trap cleanup EXIT
mnt -t proc proc "$root/proc"
mnt -t sysfs sys "$root/sys"
mnt --bind /dev "$root/dev"
mnt -t devpts devpts "$root/dev/pts"
mnt -t tmpfs tmpfs "$root/dev/shm"
inside() { chroot "$root" "$@"; }
inside apt-get update -qq
say "debootstrap took $(( $(date +%s) - t0 )) s"

# The new user: in the sudo group, asked for a password, as on a desktop.
inside useradd -m -s /bin/bash -G sudo player
echo 'player:kestrava' | inside chpasswd
git -C "$src" bundle create "$root/tmp/kestrava.bundle" HEAD >/dev/null 2>&1
chmod 644 "$root/tmp/kestrava.bundle"
as_player() { chroot "$root" runuser -u player -- env -i HOME=/home/player USER=player PATH=/usr/local/bin:/usr/bin:/bin \
  LANG=C.UTF-8 KV_JOBS="$jobs" "$@"; }
as_player git clone -q /tmp/kestrava.bundle /home/player/kestrava

packages() { inside dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package} ${Installed-Size}\n' | awk '$1 ~ /^ii/ {print $2, $3}' | sort; }
# Processes whose root is this root, and the ports they listen on.
left_behind() {
  local pids=() p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && pids+=("${p#/proc/}")
  done
  echo "processes left running in the root: ${#pids[@]}"
  for p in "${pids[@]}"; do echo "  $p $(tr '\0' ' ' <"/proc/$p/cmdline" 2>/dev/null)"; done
  echo "ss -ltn, the root's listeners:"
  local any=0
  for p in "${pids[@]}"; do ss -ltnp | grep "pid=$p," && any=1; done
  [ $any -eq 1 ] || echo "  none"
}
# Every unit the packages since the debootstrap brought, as systemctl sees it offline.
units() {
  local f
  comm -13 <(cut -d' ' -f1 "$root.base") <(packages | cut -d' ' -f1) | while read -r p; do
    inside dpkg -L "$p" | grep -E '^(/usr)?/lib/systemd/(system|user)/[^/@]+\.(service|socket|timer)$' || true
  done | sort -u | while read -r f; do
    case $f in
      */user/*) echo "  $(basename "$f") (user): $(inside systemctl --global is-enabled "$(basename "$f")" 2>&1 || true)" ;;
      *) echo "  $(basename "$f"): $(inside systemctl is-enabled "$(basename "$f")" 2>&1 || true)" ;;
    esac
  done
  echo "  boot links in /etc/rc[2-5].d: $(ls "$root"/etc/rc[2-5].d 2>/dev/null | grep -c '^S' || true)"
}
report() { # what came in since the list in file $1, by name; upgrades of what was there apart
  join -v2 "$1" <(packages) | awk '{n++; s += $2} END {printf "%d new packages, %.0f MB", n, s / 1024}'
  join "$1" <(packages) | awk '$2 != $3 {n++} END {printf " (and %d upgraded)", n}'
}
packages >"$root.base"
echo "base root: $(wc -l <"$root.base") packages"

say "./play with no terminal and a sudo that asks a password: refused before any change"
status=0
setsid -w chroot "$root" runuser -u player -- env -i HOME=/home/player PATH=/usr/bin:/bin bash -c 'cd ~/kestrava && ./play' \
  </dev/null >"$root.refused.txt" 2>&1 || status=$?
echo "exit $status; said: $(cat "$root.refused.txt")"
cmp -s "$root.base" <(packages) && echo "packages unchanged" || echo "PACKAGES CHANGED"

# From here sudo asks nothing, as after the player typed the password once.
echo 'player ALL=(ALL) NOPASSWD: ALL' >"$root/etc/sudoers.d/player"
chmod 440 "$root/etc/sudoers.d/player"

say "./play (offscreen), until the game's first screen"
start=$(date +%s)
as_player bash -c 'cd ~/kestrava && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ./play >~/play.log 2>&1 & pid=$!
  log=~/.local/share/kestrava/kestrava.log
  while kill -0 $pid 2>/dev/null; do grep -qs "data in" $log && break; sleep 2; done
  grep -qs "data in" $log || { echo "the game did not start"; tail -20 ~/play.log; exit 1; }
  date +%s >~/play.up; sleep 5; kill -TERM $pid; wait $pid || true'
up=$(cat "$root/home/player/play.up")
echo "./play took $((up - start)) s to the game's first screen"
packages >"$root.played"
echo "./play: $(report "$root.base")"
comm -13 <(cut -d' ' -f1 "$root.base") <(cut -d' ' -f1 "$root.played") | tr '\n' ' ' >"$root.play-packages"; echo
left_behind
echo "services the packages brought:"
units

say "./check"
start=$(date +%s)
status=0
as_player bash -c 'cd ~/kestrava && ./check >~/check.log 2>&1' || status=$?
echo "./check exited $status after $(( $(date +%s) - start )) s; $(grep -E 'tests passed|tests failed' "$root/home/player/check.log" || true)"
[ $status -eq 0 ] || tail -40 "$root/home/player/check.log"
echo "./check added: $(report "$root.played")"
echo "./play and ./check together: $(report "$root.base")"
left_behind
echo "services the packages brought:"
units
echo "== wall time, all told: $(( $(date +%s) - t0 )) s"
