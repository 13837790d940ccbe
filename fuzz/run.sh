#!/usr/bin/env bash
# Builds the EMF fuzz target with clang in its own build folder and runs it for a bounded time,
# seeded from the shared EMF corpus (copied to a temporary folder, never into the repository).
#
#   fuzz/run.sh [SECONDS] [WORKERS]     default 60 seconds, 1 worker
#
# Inputs that crash, hang or trip a sanitizer are kept in <build>/findings.
set -euo pipefail

seconds=${1:-60}
workers=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TJ_FUZZ_BUILD:-$root/build/fuzz}

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target emf_fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus" "$build/findings"
shared="$root/../shared/emf-corpus"
if [ -d "$shared" ]; then
    find "$shared" -name '*.emf' -exec cp {} "$work/corpus/" \;
fi

# Qt's font caches live for the whole process, so leak reports would only be noise.
args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=131072 -detect_leaks=0
      -artifact_prefix="$build/findings/" -print_final_stats=1)
if [ "$workers" -gt 1 ]; then
    args+=(-fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
fi
cd "$work"
ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" \
    "$build/emf_fuzz" "${args[@]}" "$work/corpus"
