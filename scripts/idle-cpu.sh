#!/usr/bin/env bash
# How much of one core the game takes while nobody touches it: a full beach
# table in a 540 x 960 window on a virtual X display (Xvfb, no GPU), the
# process's CPU time over a while after a warm-up, and how often its main
# thread wakes. --hidden unmaps the window after the warm-up (the game goes on
# in the background); --tap PATH (repeatable) taps that object once the title
# screen has gone, to measure another page left open (the shop:
# --tap UI/Navigation/ShopButton). The environment passes through
# (PLUMTIK_RENDERER=gpu ...).
#
#   scripts/idle-cpu.sh [--hidden] [--tap PATH]... [GAME] [SECONDS]    (default build/plumtik-table, 15 s)
set -euo pipefail
hidden=0; taps=""
while [ $# -gt 0 ]; do
  case "$1" in
    --hidden) hidden=1; shift ;;
    --tap) [ $# -ge 2 ] || { echo "--tap needs an object's path"; exit 2; }
           taps+="tap $2"$'\n'"wait 0.5"$'\n'; shift 2 ;;
    *) break ;;
  esac
done
game=$(realpath "${1:-build/plumtik-table}"); secs=${2:-15}; warmup=8
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (scripts/install-deps.sh installs it)"; exit 2; }
done
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT

# The record: tutorials done, the beach's six figurines, stage and music on the table.
list() { local n=$1 v=$2 out=""; for ((i = 0; i < n; i++)); do out+="${out:+,}$v"; done; echo "[$out]"; }
got() { local n=$1 from=$2 to=$3 out=""; for ((i = 0; i < n; i++)); do
  out+="${out:+,}$(( i >= from && i <= to ? 1 : 0 ))"; done; echo "[$out]"; }
cat > "$dir/dataplumtikdata.json" <<JSON
{"Tutorial":true,"Tutorial2":true,"Tutorial3":true,"Mastervol":0.0,"SEvol":0.0,"Language":"Eng",
 "Pop":0,"HighScore":0,"Coin":0,"SelectSlot":0,
 "Slot":["","D25","D26","D27","D28","D29","D30","B05","C05"],
 "Slotturn":$(list 9 false),"SlotVol":$(list 9 0.0),
 "Blist":$(list 99 0),"Clist":$(list 99 0),"Dlist":$(list 99 0),
 "BGet":$(got 99 5 5),"CGet":$(got 99 5 5),"DGet":$(got 99 25 30),"CardList":$(list 99 false),
 "BItemList":[],"CItemList":[],"DItemList":[]}
JSON
# The title screen goes after 3 s; the taps, if any, come after it, inside the warm-up.
printf 'wait 4\n%swait %s\nquit\n' "$taps" "$((secs + warmup + 1))" > "$dir/script.txt"

setsid xvfb-run -a "$game" --data-dir "$dir/data" --cache-dir "$dir/cache" --script "$dir/script.txt" \
  >"$dir/out.txt" 2>&1 &
runner=$!
sleep "$warmup"
pid=""
for p in $(pgrep -s "$runner" 2>/dev/null || true); do
  [ "$(readlink -f "/proc/$p/exe" 2>/dev/null)" = "$game" ] && pid=$p
done
[ -n "$pid" ] || { echo "the game is not running after $warmup s:"; cat "$dir/out.txt"; exit 1; }
if [ "$hidden" = 1 ]; then
  # The game's own display and its key.
  env=$(tr '\0' '\n' < "/proc/$pid/environ")
  export DISPLAY=$(sed -n 's/^DISPLAY=//p' <<<"$env") XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' <<<"$env")
  windows=$(xdotool search --pid "$pid" 2>/dev/null || true)
  [ -n "$windows" ] || { echo "cannot find the game's window"; exit 1; }
  for w in $windows; do xdotool windowunmap "$w"; done
  sleep 1
fi

cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
wakes() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$pid/task/$pid/status"; }
a=$(cpu); w0=$(wakes); t0=$(date +%s.%N)
sleep "$secs"
b=$(cpu); w1=$(wakes); t1=$(date +%s.%N)
awk -v a="$a" -v b="$b" -v w0="$w0" -v w1="$w1" -v t0="$t0" -v t1="$t1" -v k="$(getconf CLK_TCK)" -v h="$hidden" \
  'BEGIN { printf "idle CPU%s: %.1f%% of one core over %.1f s; the main thread woke %.0f times per second\n",
           h ? " (window hidden)" : "", 100 * (b - a) / k / (t1 - t0), t1 - t0, (w1 - w0) / (t1 - t0) }'
wait "$runner" || true
