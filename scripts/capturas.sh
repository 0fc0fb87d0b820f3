#!/usr/bin/env bash
# Screenshots of the desktop program on a virtual screen, driven from outside with the keyboard
# as a user would: the empty window, a file dialog, the Base a keyboard user is editing, a Yes/No
# question, a running reduction, and the window filling a 1024x768 and a 1920x1080 screen.
#
#   scripts/capturas.sh [FOLDER]        PNGs into FOLDER (default /tmp/capturas)
#
# Needs Xvfb, xdotool and ImageMagick (scripts/preparar.sh installs them) and a built program
# (VELMORA_BUILD or build/).
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
COMPILACION="${VELMORA_BUILD:-$RAIZ/build}"
PROGRAMA="$COMPILACION/velmora"
DESTINO="${1:-/tmp/capturas}"
EJEMPLO="$RAIZ/tests/data/trebol35.xml"

[[ -x "$PROGRAMA" ]] || { echo "No está compilado: $PROGRAMA" >&2; exit 1; }
mkdir -p "$DESTINO"
DESTINO="$(cd "$DESTINO" && pwd)"

# The program writes its settings and Qt remembers the file dialog's folder: both go to a
# throw-away home, so the shots neither depend on nor touch the user's own.
CASA="$(mktemp -d)"
export HOME="$CASA" XDG_CONFIG_HOME="$CASA/.config" XDG_DATA_HOME="$CASA/.local/share"
export XDG_RUNTIME_DIR="$CASA/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export LANG=es_ES.UTF-8 QT_QPA_PLATFORM=xcb

PANTALLA_PID=""
PROGRAMA_PID=""
# Ends the program and its screen, which this script started (a killed process reports
# failure, which is no failure here).
terminar() {
    local pid
    for pid in "$PROGRAMA_PID" "$PANTALLA_PID"; do
        if [[ -n "$pid" ]]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    PROGRAMA_PID="" PANTALLA_PID=""
}
trap 'terminar; rm -rf "$CASA"' EXIT

# A virtual screen of the given size on a free display number: Xvfb picks it and writes it
# once the screen is ready.
pantalla() {
    : >"$CASA/pantalla"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$CASA/pantalla" 2>/dev/null &
    PANTALLA_PID=$!
    until [[ -s "$CASA/pantalla" ]]; do sleep 0.1; done
    export DISPLAY=":$(cat "$CASA/pantalla")"
}

arrancar() {
    "$PROGRAMA" >/dev/null 2>&1 &
    PROGRAMA_PID=$!
    VENTANA="$(xdotool search --sync --onlyvisible --name '^VELMORA ')"
    sleep 1
}

# The keys go to the main window, which has the input focus of this screen without a window
# manager only when it is given it.
teclas() {
    xdotool windowfocus --sync "$VENTANA"
    xdotool key --delay 80 "$@"
    sleep 0.5
}

# The main window alone, or the screen cut to it when a dialog sits over it.
foto() {
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$VENTANA")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$DESTINO/$1.png"
    echo "$DESTINO/$1.png"
}

# 1. The window as it starts, on a screen larger than it.
pantalla 1600x1000
arrancar
foto 1-vacia

# Opens the example set-up through the file dialog of "Abrir Base en XML"; with a name for the
# shot, takes it while the dialog shows the typed path.
abrirEjemplo() {
    teclas alt+a Down Return
    xdotool search --sync --onlyvisible --name 'Abrir una BASE' >/dev/null
    sleep 0.5
    xdotool type --delay 15 "$EJEMPLO"
    sleep 0.3
    [[ -n "${1:-}" ]] && foto "$1"
    xdotool key Return
    sleep 1
}

# 2. The file dialog.
abrirEjemplo 2-dialogo-fichero

# 3. Keyboard only: Tab from the "Calcular" image through the Base header and the first team
# names into the cells of match 1; Space selects "1 0", the cell that keeps the focus frame.
teclas Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
foto 3-teclado

# 4. A Yes/No question: "Salir" with the Base unsaved; No (preselected) keeps the program.
teclas alt+a Up Return
xdotool search --sync --onlyvisible --name '^VELMORA$' >/dev/null
sleep 0.5
foto 4-pregunta
xdotool key Return
sleep 0.5

# 5. A reduction with cycles runs until it is stopped: "Calcular Combinación" and a look while
# it runs.
teclas alt+d Return
sleep 3
foto 5-calculando
terminar

# 6 and 7. The window filling a small and a large screen, with the example Base loaded.
for tamano in 1024x768 1920x1080; do
    pantalla "$tamano"
    arrancar
    xdotool windowsize --sync "$VENTANA" "${tamano%x*}" "${tamano#*x}"
    abrirEjemplo
    foto "$([[ $tamano == 1024x768 ]] && echo 6 || echo 7)-pantalla-$tamano"
    terminar
done
