#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the desktop program.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/scripts/preparar.sh" --target velmora

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    export DISPLAY=:99
    if [[ ! -e /tmp/.X11-unix/X99 ]]; then
        echo "Sin pantalla: arrancando Xvfb en $DISPLAY"
        Xvfb "$DISPLAY" -screen 0 1600x1000x24 >/dev/null 2>&1 &
        sleep 1
    fi
fi
exec "$COMPILACION/velmora" "$@"
