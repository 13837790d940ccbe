#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Debian packages as they are shipped (the `package` preset: optimised, updates through the
# package manager) from the sources in $1 into the build folder $2, and checks them as a distribution
# would: any lintian error or warning fails, pedantic notes only show. The packages stay in $2.
# Skipped (exit 77) where lintian is not installed.
set -euo pipefail
source=$(realpath "$1")
build=$(realpath -m "$2")
command -v lintian >/dev/null || { echo "lintian is not installed; ./build.sh installs it"; exit 77; }
cmake -S "$source" --preset package -B "$build" >/dev/null
cmake --build "$build" --parallel "$(nproc)" >"$build/build.log" 2>&1 || { cat "$build/build.log"; exit 1; }
# A package built from an older build folder would pass for this one.
rm -f "$build"/*.deb
cpack --config "$build/CPackConfig.cmake" -B "$build" >"$build/cpack.log" 2>&1 || { cat "$build/cpack.log"; exit 1; }
grep -qx 'TJ_UPDATES:STRING=package-manager' "$build/CMakeCache.txt"
lintian --pedantic "$build"/*.deb 2>&1 | tee "$build/lintian.log"
! grep -q '^[EW]:' "$build/lintian.log"
ls "$build"/*.deb
