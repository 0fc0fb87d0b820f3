#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), configures once and builds incrementally.
# Sourced by run.sh and test.sh.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
COMPILACION="${VELMORA_BUILD:-$RAIZ/build}"

PAQUETES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-translations-l10n qt6-svg-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils
          dbus-x11 at-spi2-core python3-pyatspi fonts-dejavu-core
          qt6-charts-dev libqt6opengl6-dev clang libclang-rt-14-dev libtbb-dev)

faltan=()
for paquete in "${PAQUETES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q "install ok installed"; then
        faltan+=("$paquete")
    fi
done
if ((${#faltan[@]} > 0)); then
    echo "Instalando: ${faltan[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
# scripts/fuzz.sh wants the packages only; it builds its own folder.
if [[ -n "${VELMORA_SOLO_PAQUETES:-}" ]]; then return 0; fi

if [[ ! -f "$COMPILACION/CMakeCache.txt" ]]; then
    cmake -S "$RAIZ" -B "$COMPILACION" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$COMPILACION" --parallel "$(nproc)" "$@"
