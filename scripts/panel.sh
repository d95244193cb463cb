#!/usr/bin/env bash
# Starts a whole panel on one desktop: one caller and 1 to 4 judge stations,
# each a process of its own with its own program folder. The caller's judge
# drives Q:, R:, S: and T: are the judges' program folders, so what the caller
# sends lands in each judge's "c:\handshake.txt".
#
#   bash scripts/panel.sh [judges] [folder]
#
# judges: 1 to 4 (default 3); folder: where the program folders are made
# (default ./panel, relative to the current folder). Folders that exist are
# reused, and configuration files a station saved are kept. On each window
# choose the role on the start form. DUV_BIN names the program to run
# (default build/bin/duv of the project, built first when missing).
#
# Each window's title bar names its station ("DUV Scoring Tool — Judge 1");
# the start forms stand in a staircase at the top of the screen and the
# station screens open cascaded below their title bars, each in front of
# and below those opened before it (they share the folder for that), so that
# every title bar can be clicked whatever order the stations start in. The
# script prints which process is which station, with its program folder.
set -euo pipefail
judges=${1:-3}
root=${2:-panel}
case "$judges" in 1|2|3|4) ;; *) echo "judges must be 1 to 4" >&2; exit 2 ;; esac
mkdir -p "$root"
root=$(cd "$root" && pwd)
bin=${DUV_BIN:-}
[ -z "$bin" ] || bin=$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")
cd "$(dirname "$0")/.."

if [ -z "$bin" ]; then
  bin=$(pwd)/build/bin/duv
  if [ ! -x "$bin" ]; then
    bash scripts/install-deps.sh
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDUV_BUILD_TESTS=OFF -DDUV_BUILD_BENCHMARKS=OFF
    cmake --build build --target duv
  fi
fi
[ -x "$bin" ] || { echo "no program at $bin" >&2; exit 2; }

prepare() {
  mkdir -p "$1"
  for f in data/*; do
    [ -e "$1/$(basename "$f")" ] || cp "$f" "$1/"
  done
}

prepare "$root/caller"
: > "$root/caller/drives.ini.new"
letters=(Q R S T)
for ((j = 1; j <= judges; j++)); do
  prepare "$root/judge$j"
  printf '%s=%s\n' "${letters[j-1]}" "$root/judge$j" >> "$root/caller/drives.ini.new"
done
mv "$root/caller/drives.ini.new" "$root/caller/drives.ini"

stations=$((judges + 1))
pids=()
start() {  # name, number, folder
  DUV_PROGRAM_FOLDER="$3" DUV_STATION_NAME="$1" DUV_STATION_PLACE="$2/$stations" DUV_PANEL_FOLDER="$root" "$bin" &
  pids+=($!)
  printf '%-8s PID %-7s program folder %s\n' "$1" "$!" "$3"
}
start "Caller" 1 "$root/caller"
for ((j = 1; j <= judges; j++)); do
  start "Judge $j" $((j + 1)) "$root/judge$j"
done
echo "Judge drives of the caller: ${letters[*]:0:judges} (judge1 is Q:, judge2 R:, ...)."
echo "Content files (*.duv) are written into each station's program folder."
wait "${pids[@]}"
