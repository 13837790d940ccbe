#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Runs every benchmark on an X server of its own and prints one table: benchmark, figure, goal, met.
#   bench/run-all.sh [--4k] [--runs N] [--keep DIR] [BUILD_DIR]
#     BUILD_DIR  a built tree with benchmarks (default build/dev)
#     --4k       also at 3840 x 2160 with QT_SCALE_FACTOR=2, with the 4K figures against 1600 x 1000
#     --runs N   rounds for the benchmarks that take a count (default: each one's own)
#     --keep DIR keep each benchmark's full output there
# TJ_BENCH_DISPLAY / TJ_BENCH_DISPLAY_4K name an X server of that size to use instead of starting one.
# Exit status 0 when every goal is met, 1 when one is not, 2 when a benchmark failed to run.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 2

vierK=0
runden=
aus=
build=build/dev
while [ $# -gt 0 ]; do
    case "$1" in
    --4k) vierK=1 ;;
    --runs) runden=$2; shift ;;
    --keep) aus=$2; shift ;;
    -h | --help) sed -n 4,12p "$0"; exit 0 ;;
    *) build=$1 ;;
    esac
    shift
done
bench=$build/bench
daten=$build/data
[ -x "$bench/startup/bench_startup" ] || { echo "no benchmarks in $build (build it first)" >&2; exit 2; }
[ -n "$aus" ] || aus=$(mktemp -d)
mkdir -p "$aus"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
unset QT_QPA_PLATFORM

xserver=()
ende() {
    for p in "${xserver[@]}"; do kill "$p" 2>/dev/null; done
}
trap ende EXIT

# Starts Xvfb at a free display of the given size; sets `anzeige` to its name.
starteX() {
    local fifo n
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1"x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xserver+=($!)
    read -r n <"$fifo"
    rm -f "$fifo"
    anzeige=":$n"
}

# The benchmarks: name, then the command line below $bench. @D is the data folder, @R the rounds.
liste=(
    "startup|startup/bench_startup @D @R"
    "gui|gui/bench_gui @D @R"
    "memory|memory/bench_memory @D @R"
    "answers|player/bench_answers @D @R"
    "animation|quiz/bench_animation @D @R"
    "collection|collection/bench_collection @D @R"
    "repaint|gui/bench_repaint @D"
    "stats|stats/bench_stats"
    "stats_window|stats/bench_stats_window @D @R"
    "catalog|catalog/bench_catalog @R"
    "highscore|highscore/bench_highscore"
    "emf|emf/bench_emf"
)

fehlgeschlagen=0
# Runs all benchmarks on a display into $aus/<size>/<name>.txt.
alleLaufen() {
    local groesse=$1 anzeige=$2 skala=$3
    mkdir -p "$aus/$groesse"
    for eintrag in "${liste[@]}"; do
        local name=${eintrag%%|*} befehl=${eintrag#*|}
        befehl=${befehl//@D/$daten}
        befehl=${befehl//@R/$runden}
        # shellcheck disable=SC2086
        set -- $befehl
        if [ ! -x "$bench/$1" ]; then
            echo "not built" >"$aus/$groesse/$name.txt"
            continue
        fi
        echo "[$groesse] $name ..." >&2
        local programm=$bench/$1
        shift
        if ! DISPLAY=$anzeige QT_SCALE_FACTOR=$skala "$programm" "$@" >"$aus/$groesse/$name.txt" 2>"$aus/$groesse/$name.err"; then
            echo "  $name failed, see $aus/$groesse/$name.err" >&2
            echo "FAILED" >>"$aus/$groesse/$name.txt"
        fi
    done
}

# The first number after a pattern (a Perl regular expression) in a benchmark's output.
zahl() {
    grep -oP "$2\K-?[0-9]+(\.[0-9]+)?" "$aus/$1" 2>/dev/null | head -1
}

# One row: benchmark, what, figure, comparison (le/lt/eq), goal.
nichtErfuellt=0
zeile() {
    local wert=$3 urteil
    if [ -z "$wert" ]; then
        urteil="no figure"
        fehlgeschlagen=1
    elif [ "$4" = "-" ]; then
        urteil="-"
    elif awk -v w="$wert" -v z="$5" -v op="$4" \
        'BEGIN { exit !((op == "le" && w <= z) || (op == "lt" && w < z) || (op == "eq" && w == z)) }'; then
        urteil="met"
    else
        urteil="NOT met"
        nichtErfuellt=1
    fi
    local ziel
    case "$4" in le) ziel="<= $5" ;; lt) ziel="< $5" ;; eq) ziel="= $5" ;; *) ziel="-" ;; esac
    printf '%-16s %-50s %10s %10s  %s\n' "$1" "$2" "${wert:--}" "$ziel" "$urteil"
}

emfUrteil() {
    if grep -q "goals met" "$aus/$1/emf.txt" 2>/dev/null; then echo 1; elif grep -q "goals NOT met" "$aus/$1/emf.txt" 2>/dev/null; then echo 0; fi
}

tabelle() {
    local g=$1
    printf '%-16s %-50s %10s %10s  %s\n' benchmark figure value goal verdict
    zeile startup "main window painted / minimal, same size" "$(zahl "$g/startup.txt" 'main window painted / minimal: *')" le 1.5
    zeile startup "splash painted / minimal" "$(zahl "$g/startup.txt" 'splash painted / minimal: *')" le 1.2
    zeile startup "100 x 720 coins / default folder" "$(zahl "$g/startup.txt" '100 x 720 coins / default: *')" le 3
    zeile startup "100 000 highscores / default folder" "$(zahl "$g/startup.txt" '100 000 highscores / default: *')" le 1.5
    zeile startup "CPU in the first 3 s / minimal" "$(zahl "$g/startup.txt" 'CPU in the first 3 s / minimal: *')" le 2.5
    zeile startup "peak memory (3 s) / minimal" "$(zahl "$g/startup.txt" 'peak memory \(3 s\) / minimal: *')" le 1.5
    zeile gui "answer / repaint, warm cache (warm path)" "$(zahl "$g/gui.txt" 'ratio answer / repaint: warm ')" le 0.5
    zeile gui "F4 cold on 100 000 entries, painted / file read" "$(zahl "$g/gui.txt" '^ +100000 .*\) +')" le 1.2
    zeile gui "F4 cold on 100 000 entries, painted (ms)" "$(zahl "$g/gui.txt" '^ +100000 +[0-9.]+ \([0-9.-]+\) +')" - -
    zeile memory "8 x 5 deal until painted / repaint" "$(zahl "$g/memory.txt" 'ratio deal / repaint \(medians\): ')" le 2
    zeile memory "8 x 5 deal until painted (ms)" "$(zahl "$g/memory.txt" 'deal until painted: +[0-9.]+ / +')" - -
    zeile answers "CPU per answer, median (ms)" "$(zahl "$g/answers.txt" 'CPU per answer.*median ')" le 4
    zeile answers "idle, Level menu open (% CPU)" "$(zahl "$g/answers.txt" 'idle, Level menu open: ')" lt 0.05
    zeile answers "idle, Level menu open (wake-ups/s)" "$(zahl "$g/answers.txt" 'idle, Level menu open: [0-9.]+ % CPU, ')" lt 1
    zeile animation "Timer3 tick on 14 buttons / 20 ms, median" "$(zahl "$g/animation.txt" 'Timer3, reveal on all 14 buttons.*ratio to 20 ms: [0-9.]+ ')" le 0.1
    zeile animation "styled controls painted during the glide" "$(zahl "$g/animation.txt" 'during the ticks: glide ')" eq 0
    zeile collection "tab change, 150 coins / repaint (warm)" "$(zahl "$g/collection.txt" 'tab change to 150 coins.*ratio +')" le 3
    zeile collection "F6 open, cold / repaint" "$(zahl "$g/collection.txt" 'open.*cold.*ratio +')" le 5
    zeile collection "tab change to 10 000 coins (ms)" "$(zahl "$g/collection.txt" '10 000 coins.*median +')" le 500
    zeile repaint "whole-window repaints (X server)" "$(zahl "$g/repaint.txt" 'whole-window repaints \(X server\) +')" eq 0
    zeile repaint "memory grown by a 100-coin game (MiB)" "$(zahl "$g/repaint.txt" 'grown after each of [0-9]+ games: min [0-9.]+  median ')" le 8
    zeile stats "1 000 000 logged answers, fresh load, figures (ms)" "$(zahl "$g/stats.txt" 'whole file, lines and every figure +min.*median +')" lt 500
    zeile stats_window "first Level click, 1 000 000-line log (ms)" "$(zahl "$g/stats_window.txt" 'first "Level" until drawn \(goal <= 10 ms\) +[0-9.]+ +')" le 10
    zeile stats_window "  memory it adds at its peak (MiB)" "$(zahl "$g/stats_window.txt" 'memory it added at its peak \(goal <= 2 MiB\) +[0-9.]+ +')" le 2
    zeile stats_window "F12 until window and both charts painted (ms)" "$(zahl "$g/stats_window.txt" 'F12 until shown and both charts painted \(goal <= 300 ms\) +[0-9.]+ +')" le 300
    zeile stats_window "  peak while F12 is open (MiB)" "$(zahl "$g/stats_window.txt" 'peak while open \(goal <= \+40 MiB\) +[0-9.]+ +')" le 40
    zeile stats_window "memory kept after closing F12 (MiB)" "$(zahl "$g/stats_window.txt" 'memory kept after closing it \(goal <= 5 MiB\) +[0-9.]+ +')" le 5
    zeile catalog "large folder read (ms, warm path)" "$(zahl "$g/catalog.txt" 'large \(100 x 60 x 12 kinds\) +[0-9]+ coins +')" - -
    zeile highscore "100 000 entries read (ms, warm path)" "$(zahl "$g/highscore.txt" '^ +100000 +[0-9]+ +[0-9.]+ +')" - -
    zeile emf "all folders at their goals (1 = met)" "$(emfUrteil "$g")" eq 1
}

anzeige=${TJ_BENCH_DISPLAY:-}
[ -n "$anzeige" ] || starteX 1600x1000
alleLaufen 1600x1000 "$anzeige" 1
if [ "$vierK" = 1 ]; then
    anzeige=${TJ_BENCH_DISPLAY_4K:-}
    [ -n "$anzeige" ] || starteX 3840x2160
    alleLaufen 4k "$anzeige" 2
fi

echo
echo "all benchmarks at 1600 x 1000 (outputs in $aus/1600x1000)"
tabelle 1600x1000
if [ "$vierK" = 1 ]; then
    echo
    echo "all benchmarks at 3840 x 2160, QT_SCALE_FACTOR=2 (outputs in $aus/4k)"
    tabelle 4k
    echo
    echo "4K against 1600 x 1000"
    printf '%-16s %-50s %10s %10s  %s\n' benchmark figure "4K / 1600" goal verdict
    verhaeltnis() {
        local a b
        a=$(zahl "4k/$2" "$3")
        b=$(zahl "1600x1000/$2" "$3")
        [ -n "$a" ] && [ -n "$b" ] && awk -v a="$a" -v b="$b" 'BEGIN { if (b > 0) printf "%.2f", a / b }'
    }
    zeile startup "main window painted / minimal, same size" "$(verhaeltnis startup startup.txt 'main window painted / minimal: *')" le 1.5
    zeile answers "CPU per answer, median" "$(verhaeltnis answers answers.txt 'CPU per answer.*median ')" le 1.5
    zeile animation "Timer3 tick on 14 buttons, median" "$(verhaeltnis animation animation.txt 'Timer3, reveal on all 14 buttons +[0-9.]+ +')" le 1.5
    zeile memory "8 x 5 deal until painted, median" "$(verhaeltnis memory memory.txt 'deal until painted: +[0-9.]+ / +')" le 1.5
fi
[ "$fehlgeschlagen" = 1 ] && exit 2
[ "$nichtErfuellt" = 1 ] && exit 1
exit 0
