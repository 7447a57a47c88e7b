#!/usr/bin/env bash
# Peak memory of a scripted headless run: a new game at the title screen, and
# an hour of varied play from a new game on the developer's coins (the
# tutorial's two runs, every page visited, every pack bought three times, every
# card turned, the toy played in both modes, an advert watched, the table
# captured and shared, the edit mode, the volumes and the settings used, long
# rests on the table between). A shot after every step makes each
# view drawn, as a window would draw it. Prints the peak resident set of each
# run as /usr/bin/time -v measures it.
#
#   scripts/memory-play.sh [GAME] [--keep DIR]
#
# GAME defaults to build/plumtik-table. With --keep the shots, the scripts and
# the data folder stay in DIR (else a temporary folder that is removed).
set -euo pipefail

game=build/plumtik-table
keep=""
while [ $# -gt 0 ]; do
    case "$1" in
        --keep) keep="$2"; shift 2 ;;
        *) game="$1"; shift ;;
    esac
done
[ -x "$game" ] || { echo "no game at $game (build it first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (apt-get install time)" >&2; exit 2; }

if [ -n "$keep" ]; then
    work="$keep"
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work/shots" "$work/pictures" "$work/cache"
shots="$work/shots"

n=0
shot() { n=$((n + 1)); printf 'shot %s/%04d.png\n' "$shots" "$n"; }

title_script() {
    printf 'wait 4\n'
    shot
}

# One purchase whatever it draws: Enter takes the opening's full-screen tap (a new
# item's first, or a repeat's), a second Enter a new item's second; then the panel.
purchase() {
    printf 'tap Shop/BuyPage/BuyButton\nwait 1\n'
    shot
    printf 'wait 1.15\nkey Return\nwait 0.6\n'
    shot
    printf 'key Return\nwait 2\n'
    shot
    printf 'tap Shop/BuyPage/CheckPage/Window/OK\nwait 1.2\n'
}

# The tutorial's speech: each line typed whole before its next control shows.
next_lines() {
    for _ in $(seq 1 "$1"); do printf 'tap UI/Tutorial/Speech/next\nwait 3\n'; done
}

play_script() {
    title_script
    # The tutorial's first run: the language, then its lines to the shop.
    printf 'tap UI/Tutorial/Page1/Kor\nwait 1\n'
    shot
    printf 'tap UI/Tutorial/Page1/Done\nwait 3\n'
    next_lines 6
    shot
    # The shop: the developer's hundred coins and five copies of every figurine,
    # then three purchases of each pack.
    printf 'tap UI/Navigation/ShopButton\nwait 0.5\n'
    shot
    for p in 01 02 03 04 05 06 07 08 09 10 11 12; do
        printf 'tap Shop/Packs/Pack%s\nwait 0.5\n' "$p"
        shot
        # The coins are counted when the page opens: it opens again after the control.
        [ "$p" = 01 ] && printf 'tap Shop/BuyPage/cheatbutton\nwait 1\ntap Shop/BuyPage/BackButton\nwait 0.3\ntap Shop/Packs/Pack01\nwait 0.5\n'
        for _ in 1 2 3; do purchase; done
        printf 'tap Shop/BuyPage/BackButton\nwait 0.3\n'
    done
    # The toy: a practice sheet popped whole (the next one comes in), then a challenge.
    printf 'tap Shop/ToyEntry\nwait 0.5\n'
    shot
    printf 'tap Shop/Toy/justbutton\nwait 0.5\n'
    for b in $(seq 1 32); do printf 'tap Shop/Toy/Sheets/Toy1/Bubble%s\nwait 0.05\n' "$b"; done
    printf 'wait 1\n'
    shot
    printf 'tap Shop/Toy/exit\nwait 0.5\ntap Shop/Toy/gamebutton2\nwait 0.3\n'
    shot
    printf 'tap Shop/Toy/ChallInfo/Window/gamebutton\nwait 30\n'
    shot
    printf 'wait 31\n'
    shot
    printf 'tap Shop/Toy/gameresult/Window/Close\nwait 0.5\ntap Shop/Toy/back\nwait 0.5\n'
    # Back on the table after a pack was opened: the tutorial's table run.
    printf 'tap Shop/shopBack\nwait 3\n'
    shot
    next_lines 4
    # The settings page: another language for a while, then back.
    printf 'tap UI/Navigation/SettingButton\nwait 0.5\n'
    shot
    printf 'tap UI/Setting/Window/Languages/Jpn\nwait 0.5\ndrag UI/Setting/Window/MasterS 0.8\nwait 0.2\n'
    shot
    printf 'tap UI/Setting/Window/Languages/Kor\nwait 0.3\ntap UI/Setting/Window/Close\nwait 0.5\n'
    shot
    # The collection: every page and a tile of each, then every card turned.
    printf 'tap UI/Navigation/CollectButton\nwait 0.5\n'
    shot
    for p in $(seq 1 12); do
        printf 'tap Collection/Book/collector/B%02d/D%02d\nwait 0.4\n' "$p" $((p * 6 - 5))
        shot
        printf 'tap Collection/ItemView/Window/Close\nwait 0.2\n'
        [ "$p" -lt 12 ] && printf 'tap Collection/Book/NextB\nwait 0.4\n' && shot
    done
    printf 'tap Collection/Book/CardButton\nwait 0.5\n'
    shot
    # Three cards a row, 456 units apart; from the fourth row on the list moves a row each time.
    for row in $(seq 0 23); do
        [ "$row" -ge 3 ] && printf 'scroll Collection/CardPage/Scroll 456\nwait 0.3\n'
        for c in 1 2 3; do printf 'tap Collection/CardPage/Scroll/Content/D%02d_card/Turn\n' $((row * 3 + c)); done
        printf 'wait 0.5\n'
        shot
        printf 'wait 0.7\n'
        shot
    done
    printf 'tap Collection/CardPage/Scroll/Content/D70_card\nwait 0.5\n'
    shot
    printf 'tap Collection/Popup/Window/Close\nwait 0.2\ntap Collection/CardPage/Back\nwait 0.3\n'
    printf 'tap Collection/Book/collectionBack\nwait 0.5\n'
    shot
    # The table: the edit mode's lists (a stage, a music and a figurine placed), the volumes.
    printf 'tap Main/EditButton\nwait 0.5\n'
    shot
    for list in StageButton MusicButton Slot1edit Slot2edit; do
        printf 'tap Main/Edit/%s\nwait 0.5\n' "$list"
        shot
        # The ring's second stop is the list's first entry (the first is its close control).
        printf 'key Tab\nkey Tab\nkey Return\nwait 0.5\n'
        shot
    done
    printf 'tap Main/EditButton\nwait 0.5\n'
    shot
    printf 'tap Main/VolumeButton\nwait 0.5\ndrag Main/Volume/VolumePanel/Window/CvolS 0.8\nwait 0.2\n'
    shot
    printf 'tap Main/Volume/VolumePanel/Window/Close\nwait 600\n'
    shot
    # An advert, watched to its end; the table captured and saved through the share sheet.
    printf 'tap UI/ADButton\nwait 1\n'
    shot
    printf 'wait 19\n'
    shot
    printf 'tap Main/Camera\nwait 1.5\n'
    shot
    printf 'tap Main/Capture/Popup/Window/Share\nwait 0.5\n'
    shot
    printf 'tap ShareSheet/Sheet/Targets/Save\nwait 0.5\ntap Main/Capture/Popup/Window/Close\nwait 1200\n'
    shot
    # The pages again after a long rest, then the rest of the hour on the table.
    printf 'tap UI/Navigation/ShopButton\nwait 0.5\n'
    shot
    printf 'tap Shop/Packs/Pack07\nwait 0.5\n'
    shot
    purchase
    printf 'tap Shop/BuyPage/BackButton\nwait 0.3\ntap Shop/shopBack\nwait 0.5\n'
    printf 'tap UI/Navigation/CollectButton\nwait 0.5\ntap Collection/Book/CardButton\nwait 0.5\n'
    shot
    printf 'scroll Collection/CardPage/Scroll 3000\nwait 0.5\n'
    shot
    printf 'tap Collection/CardPage/Back\nwait 0.3\ntap Collection/Book/collectionBack\nwait 1500\n'
    shot
}

measure() {
    local what="$1" script="$2" data="$work/data-$1/"
    rm -rf "$data"
    /usr/bin/time -v -o "$work/$what.time" "$game" --headless --dev --seed 7 --script "$script" \
        --data-dir "$data" --cache-dir "$work/cache" --pictures-dir "$work/pictures" > "$work/$what.out" 2>&1 || {
        echo "$what: the run failed:" >&2
        grep -v '^\s' "$work/$what.out" | tail -5 >&2
        exit 1
    }
    local kb
    kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/$what.time")
    local wall
    wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/$what.time")
    printf '%-12s peak RSS %6.1f MB  (wall %s)\n' "$what" "$(awk -v kb="$kb" 'BEGIN {print kb / 1024}')" "$wall"
}

title_script > "$work/title.txt"
n=0
play_script > "$work/hour.txt"
measure title "$work/title.txt"
measure hour "$work/hour.txt"
