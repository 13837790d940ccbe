#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the fuzz targets with clang in their own build folder and runs each for a bounded time, all
# in parallel, seeded from real files: the shared EMF corpus, the generated data folder (language
# files, flag and coin names, and the settings, version and highscore files once the game has run
# there) and the seeds kept in fuzz/corpus/. Seeds are copied to a temporary folder, never into the
# repository.
#
#   fuzz/run.sh [SECONDS] [TARGETS...]     default 60 seconds, every target
#
# Inputs that crash, hang or break a checked property are kept in <build>/findings/<target>/; each
# target's final statistics are in <build>/logs/<target>.log.
set -euo pipefail

seconds=${1:-60}
shift || true
alle=(emf settings highscore language names info collection online)
ziele=("$@")
[ ${#ziele[@]} -gt 0 ] || ziele=("${alle[@]}")
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TJ_FUZZ_BUILD:-$root/build/fuzz}
data=${TJ_DATA_DIR:-$root/build/dev/data}

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "${ziele[@]/%/_fuzz}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/logs"

saat() { # target, files...
    local ziel=$1
    shift
    mkdir -p "$work/$ziel"
    for f in "$@"; do
        [ -f "$f" ] && cp "$f" "$work/$ziel/$(basename "$f").$RANDOM"
    done
    if [ -d "$root/fuzz/corpus/$ziel" ]; then
        cp "$root/fuzz/corpus/$ziel"/* "$work/$ziel/" 2>/dev/null || true
    fi
}

for ziel in "${ziele[@]}"; do
    case $ziel in
    emf) mapfile -t f < <(find "$root/../shared/emf-corpus" -name '*.emf' 2>/dev/null); saat emf "${f[@]}" ;;
    settings) saat settings "$data/Einstellungen.set" ;;
    highscore) saat highscore "$data/euro.hgs" ;;
    info) saat info "$data/Info.vd" ;;
    language) mapfile -t f < <(find "$data/Sprachen" -name '*.lan' 2>/dev/null); saat language "${f[@]}" ;;
    collection) mapfile -t f < <(find "$data/Muenzen" -iname 'Sammlung.inf' 2>/dev/null | head -50)
        saat collection "${f[@]}" ;;
    names)
        saat names
        # One seed per real flag and coin file: its name, a NUL, and the folder it lies in.
        i=0
        while IFS= read -r -d '' f; do
            printf '%s\0%s' "$(basename "$f")" "$(basename "$(dirname "$f")")" >"$work/names/seed$i"
            i=$((i + 1))
            [ $i -lt 400 ] || break
        done < <(find "$data/Flaggen" "$data/Muenzen" -type f -print0 2>/dev/null)
        ;;
    online) saat online ;;
    *) echo "unknown target $ziel" >&2; exit 2 ;;
    esac
done

pids=()
for ziel in "${ziele[@]}"; do
    mkdir -p "$build/findings/$ziel" "$work/$ziel.run"
    max_len=4096
    [ "$ziel" = emf ] && max_len=131072
    [ "$ziel" = language ] && max_len=65536
    [ "$ziel" = highscore ] && max_len=16384
    [ "$ziel" = online ] && max_len=65536
    # Qt's caches live for the whole process, so leak reports would only be noise.
    (cd "$work/$ziel.run" &&
        ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
            "$build/${ziel}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
            -max_len=$max_len -detect_leaks=0 -artifact_prefix="$build/findings/$ziel/" \
            -print_final_stats=1 "$work/$ziel" >"$build/logs/$ziel.log" 2>&1) &
    pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || status=1
    ziel=${ziele[$i]}
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$ziel.log" | grep -o '[0-9]*$' || echo '?')
    funde=$(find "$build/findings/$ziel" -type f | wc -l)
    echo "$ziel: $runs executions, $funde finding(s)"
done
exit $status
