#!/usr/bin/env bash
# Screenshots of the desktop program on a virtual screen, driven from outside with the keyboard
# as a user would: the empty window, a file dialog, the Base a keyboard user is editing, a Yes/No
# question, a running reduction, the window filling a 1024x768 and a 1920x1080 screen, every
# filter editor and the hits picker, the evaluation dialogs, the file transposition and the
# matchday loader, opened through the accessibility bus as a screen reader would.
#
#   scripts/capturas.sh [FOLDER]        PNGs into FOLDER (default /tmp/capturas)
#
# Needs Xvfb, xdotool, ImageMagick, xprop, D-Bus and the AT-SPI bus (scripts/preparar.sh installs
# them) and a built program (VELMORA_BUILD or build/).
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
BUS_PID=""
ACCESIBILIDAD_PID=""
# Ends the program and its screen, which this script started (a killed process reports
# failure, which is no failure here).
terminar() {
    local pid
    for pid in "$PROGRAMA_PID" "$ACCESIBILIDAD_PID" "$BUS_PID" "$PANTALLA_PID"; do
        if [[ -n "$pid" ]]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    PROGRAMA_PID="" ACCESIBILIDAD_PID="" BUS_PID="" PANTALLA_PID=""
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
# shot, takes it while the dialog shows the typed path. A second argument opens another set-up.
abrirEjemplo() {
    teclas alt+a Down Return
    xdotool search --sync --onlyvisible --name 'Abrir una BASE' >/dev/null
    sleep 0.5
    xdotool type --delay 15 "${2:-$EJEMPLO}"
    sleep 0.3
    [[ -n "${1:-}" ]] && foto "$1"
    xdotool key Return
    sleep 1
}

# 2. The file dialog.
abrirEjemplo 2-dialogo-fichero

# 3. Keyboard only: Tab from the "Calcular" image through the Base header and the first team
# names into the cells of match 1; Space selects "1 0", the cell that keeps the focus frame.
teclas Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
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

# 8. The filter editors and the hits picker. Their buttons are pressed through the accessibility
# bus by caption, as a screen reader does; each editor is taken at the size it opens with and at
# the smallest size it allows, then left with "Volver".
accesibilidad() {
    eval "$(dbus-launch --sh-syntax)"
    BUS_PID="$DBUS_SESSION_BUS_PID"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    ACCESIBILIDAD_PID=$!
    sleep 1
}

# A press that opens a modal dialog is answered only when the dialog closes: in the background.
pulsar() {
    timeout 60 "$RAIZ/scripts/pulsar.py" "$@" >/dev/null 2>&1 &
}

# A dialog's window, and a shot of it as it opens and at its smallest size (the minimum it gives
# the screen in its size hints).
fotoDialogo() {
    local ventana="$1" nombre="$2" X Y WIDTH HEIGHT WINDOW SCREEN minimo
    sleep 0.7
    eval "$(xdotool getwindowgeometry --shell "$ventana")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$DESTINO/$nombre.png"
    echo "$DESTINO/$nombre.png"
    minimo="$(xprop -id "$ventana" WM_NORMAL_HINTS |
        sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')"
    if [[ -n "$minimo" && "$minimo" != "$WIDTH $HEIGHT" ]]; then
        # shellcheck disable=SC2086
        xdotool windowsize --sync "$ventana" $minimo
        sleep 0.5
        eval "$(xdotool getwindowgeometry --shell "$ventana")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
            "$DESTINO/$nombre-minimo.png"
        echo "$DESTINO/$nombre-minimo.png"
    fi
}

pantalla 1600x1000
accesibilidad
arrancar
abrirEjemplo
numero=8
while IFS='|' read -r boton titulo; do
    pulsar "$boton" "push button"
    editor="$(xdotool search --sync --onlyvisible --name "^$titulo")"
    fotoDialogo "$editor" "$numero-$(echo "$boton" | tr -d ' .' | tr '[:upper:]' '[:lower:]')"
    if [[ $numero == 8 ]]; then
        # The hits picker, from the first MODIFICAR of the base-column editor.
        pulsar "MODIFICAR" "push button"
        fotoDialogo "$(xdotool search --sync --onlyvisible --name '^ACIERTOS$')" "8-aciertos"
        "$RAIZ/scripts/pulsar.py" "VOLVER" "push button"
    fi
    "$RAIZ/scripts/pulsar.py" "Volver" "push button"
    sleep 0.5
    numero=$((numero + 1))
done <<'EDITORES'
CBs Resul.|FILTRO Columnas Base por RESULTADOS
Grupos Gen.|FILTRO Grupos Generales
CBs Goles|FILTRO Columnas Base por GOLES
Sum. Goles|FILTRO Suma de GOLES
Grupos Res.|Filtro Grupos de RESULTADOS
Figuras|FILTRO Figuras de RESULTADOS
EDITORES
terminar

# 14. The evaluation dialogs over a calculated set-up ("Al directo", so "Calcular" ends at once),
# opened by their toolbar images through the accessibility bus, then left with "Volver". Window
# names are matched without their accents: xdotool reads them in the C library's locale.
pantalla 1600x1000
accesibilidad
arrancar
abrirEjemplo "" "$RAIZ/tests/data/directo12.xml"
teclas alt+d Return
sleep 1
numero=14
while IFS='|' read -r imagen titulo; do
    pulsar "$imagen" "push button"
    if dialogo="$(timeout 10 xdotool search --sync --onlyvisible --name "$titulo")"; then
        nombre="$numero-$(echo "$imagen" | tr -d ' .' | tr '[:upper:]' '[:lower:]' |
            sed 's/í/i/g; s/á/a/g')"
        fotoDialogo "$dialogo" "$nombre"
        if [[ $numero == 14 ]]; then
            # The guarantees once calculated ("&Calcular" of the dialog, by its shortcut).
            xdotool windowfocus --sync "$dialogo" key alt+c
            sleep 1
            eval "$(xdotool getwindowgeometry --shell "$dialogo")"
            import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
                "$DESTINO/$nombre-calculado.png"
            echo "$DESTINO/$nombre-calculado.png"
        fi
        "$RAIZ/scripts/pulsar.py" "Volver" "push button" || xdotool key --window "$dialogo" Escape
    else
        echo "No se abre el diálogo de $imagen" >&2
    fi
    sleep 0.5
    numero=$((numero + 1))
done <<'EVALUACIONES'
Garantías|de Porcentajes$
Escrutador|^ESCRUTAR$
Análisis|^ANALISIS$
EVALUACIONES
terminar

# 18. The file transposition, from its menu entry through the accessibility bus.
pantalla 1600x1000
accesibilidad
arrancar
pulsar "Trasponer Ficheros" "menu item"
if dialogo="$(timeout 10 xdotool search --sync --onlyvisible --name '^TRASPONER FICHEROS$')"; then
    fotoDialogo "$dialogo" 18-trasponer
else
    echo "No se abre el diálogo de trasponer" >&2
fi
terminar

# 17. The guarantees while they run: the full 16^6 system reduced "Al 5" (one cycle, about 15 s),
# then its guarantees, about 1.5 s, taken in the middle and at the end.
TODO16="$CASA/todo16.xml"
{
    echo '<XML><BASE><TipoBASE valor="1">'
    for partido in 1 2 3 4 5 6; do
        echo "<partido numero=\"$partido\" resultados=\"0-0,0-1,0-2,0-M,1-0,1-1,1-2,1-M,2-0,2-1,2-2,2-M,M-0,M-1,M-2,M-M\"/>"
    done
    echo '</TipoBASE><Reduccion><Algoritmo valor="0"/><Tipo valor="1"/><Porcentaje valor="100"/>'
    echo '<ActivarCiclos valor="0"/></Reduccion></BASE></XML>'
} >"$TODO16"
pantalla 1600x1000
accesibilidad
arrancar
abrirEjemplo "" "$TODO16"
teclas alt+d Return
sleep 4
foto 17-reduccion-del-sistema-completo
sleep 30
pulsar "Garantías" "push button"
if dialogo="$(timeout 20 xdotool search --sync --onlyvisible --name 'de Porcentajes$')"; then
    sleep 0.7
    xdotool windowfocus --sync "$dialogo" key alt+c
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$dialogo")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
        "$DESTINO/17-garantias-calculando.png"
    echo "$DESTINO/17-garantias-calculando.png"
    sleep 6
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
        "$DESTINO/17-garantias-resultado.png"
    echo "$DESTINO/17-garantias-resultado.png"
else
    echo "No se abre el diálogo de garantías" >&2
fi
terminar

# 19. The portal dialog over a calculated set-up, as it opens and after "Sellar en el portal":
# the product web site is still the installation's placeholder, so the submission stops at the
# directory and says why in the status box and in a box titled "SELLADO" (answered with Enter).
mkdir -p "$XDG_CONFIG_HOME/velmora"
printf '[General]\nCodigoReceptor=123456\n' >"$XDG_CONFIG_HOME/velmora/velmora.ini"
pantalla 1600x1000
accesibilidad
arrancar
abrirEjemplo "" "$RAIZ/tests/data/directo12.xml"
teclas alt+d Return
sleep 1
pulsar "Sellar" "push button"
if dialogo="$(timeout 10 xdotool search --sync --onlyvisible --name '^Ventana de Estado')"; then
    fotoDialogo "$dialogo" 19-sellado
    pulsar "Sellar en el portal" "push button"
    if caja="$(timeout 30 xdotool search --sync --onlyvisible --name '^SELLADO$')"; then
        sleep 0.7
        xdotool windowfocus --sync "$caja" key Return
        sleep 0.7
        eval "$(xdotool getwindowgeometry --shell "$dialogo")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
            "$DESTINO/19-sellado-estado.png"
        echo "$DESTINO/19-sellado-estado.png"
    fi
    "$RAIZ/scripts/pulsar.py" "Salir" "push button"
else
    echo "No se abre el diálogo de sellado" >&2
fi
terminar

# 20. The matchday loader, opened by the "J" beside the team names, then left with "Volver".
pantalla 1600x1000
accesibilidad
arrancar
pulsar "J" "push button"
if dialogo="$(timeout 10 xdotool search --sync --onlyvisible --name '^Cargar Jornada$')"; then
    fotoDialogo "$dialogo" "20-cargar-jornada"
    "$RAIZ/scripts/pulsar.py" "Volver" "push button"
else
    echo "No se abre el diálogo de cargar jornada" >&2
fi
terminar

# 21. The prize calculator, from the scrutiny's "RESUMEN DE PREMIOS", as it opens and with its
# download panel shown.
pantalla 1600x1000
accesibilidad
arrancar
abrirEjemplo "" "$RAIZ/tests/data/directo12.xml"
teclas alt+d Return
sleep 1
pulsar "Escrutador" "push button"
if escrutinio="$(timeout 10 xdotool search --sync --onlyvisible --name '^ESCRUTAR$')"; then
    sleep 0.7
    pulsar "RESUMEN DE PREMIOS" "push button"
    if dialogo="$(timeout 10 xdotool search --sync --onlyvisible --name '^Calculadora de Premios$')"; then
        fotoDialogo "$dialogo" 21-calculadora-premios
        pulsar "Cargar desde internet el fichero de premios de una jornada" "push button"
        sleep 1
        eval "$(xdotool getwindowgeometry --shell "$dialogo")"
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
            "$DESTINO/21-calculadora-premios-descarga.png"
        echo "$DESTINO/21-calculadora-premios-descarga.png"
    else
        echo "No se abre la calculadora de premios" >&2
    fi
else
    echo "No se abre el escrutinio" >&2
fi
terminar

# 22. The settings dialog, from "Configuración ..." in "Utilidades".
pantalla 1600x1000
accesibilidad
arrancar
pulsar "Configuración ..." "menu item"
if dialogo="$(timeout 10 xdotool search --sync --onlyvisible --name '^Configuraci')"; then
    fotoDialogo "$dialogo" 22-configuracion
    xdotool windowfocus --sync "$dialogo" key Escape
    sleep 0.5
else
    echo "No se abre la configuración" >&2
fi

# 23. Every menu opened, by its Alt shortcut, and the about dialog from "Ayuda".
numero=1
for atajo in alt+a alt+d alt+u alt+y; do
    teclas "$atajo"
    sleep 0.5
    import -window root -crop 1000x400+0+0 +repage "$DESTINO/23-menu-$numero.png"
    echo "$DESTINO/23-menu-$numero.png"
    xdotool key Escape
    sleep 0.3
    numero=$((numero + 1))
done
pulsar "Acerca de ..." "menu item"
if dialogo="$(timeout 10 xdotool search --sync --onlyvisible --name '^Acerca de')"; then
    sleep 1.5
    eval "$(xdotool getwindowgeometry --shell "$dialogo")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$DESTINO/23-acerca-de.png"
    echo "$DESTINO/23-acerca-de.png"
    xdotool windowfocus --sync "$dialogo" key Escape
else
    echo "No se abre Acerca de" >&2
fi
terminar

# 24. "Mejorar" over a reduction of the example (stopped after a few cycles): the window while it
# runs, with the best size in "Ciclos" and its chart, then stopped.
pantalla 1600x1000
accesibilidad
arrancar
abrirEjemplo
teclas alt+d Return
sleep 3
"$RAIZ/scripts/pulsar.py" "Detener el proceso" "push button" || true
sleep 1
pulsar "Mejorar reducción" "push button"
sleep 4
foto 24-mejorar
"$RAIZ/scripts/pulsar.py" "Detener el proceso" "push button" || true
sleep 1
foto 24-mejorar-terminado
terminar
