#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Debian packages from the build folder given as $1 into a scratch folder and checks them
# as a distribution would: any lintian error or warning fails, pedantic notes only show. Skipped
# (exit 77) where lintian is not installed.
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "lintian is not installed; ./build.sh installs it"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; exit 1; }
lintian --pedantic "$scratch"/*.deb 2>&1 | tee "$scratch/lintian.log"
! grep -q '^[EW]:' "$scratch/lintian.log"
