#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs every test (GUI tests run offscreen), then
# each fuzz target for a short time.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/preparar.sh"
cd "$COMPILACION"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600 --parallel "$(nproc)" "$@"
# Every reader's fuzz target for ten seconds, as a regression check (build-fuzz, clang).
"$RAIZ/scripts/fuzz.sh" 10
