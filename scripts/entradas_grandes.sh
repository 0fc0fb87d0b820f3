#!/usr/bin/env bash
# Runs velmora-cli end to end on the largest inputs and prints the time and the peak memory of
# each step (see docs/BENCHMARKS.md, "Entradas grandes de punta a punta"):
#   the full 16^6 system through every filter kind, "Al 5" with "Trebol", one cycle;
#   the guarantees of that reduction against the full system;
#   an import of 16,777,216 lines;
#   the scrutiny, the analysis and the .ARN save of a million bets.
# Usage: scripts/entradas_grandes.sh [CARPETA]   (default: a new folder under /tmp; it needs
# about 700 MB of disk). The build folder is $VELMORA_BUILD or build/.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CLI="${VELMORA_BUILD:-$RAIZ/build}/velmora-cli"
CARPETA="${1:-$(mktemp -d /tmp/velmora-grandes.XXXXXX)}"
mkdir -p "$CARPETA"
cd "$CARPETA"
printf '[General]\nCodigoReceptor=123456\n' > ajustes.ini

TODOS="0-0,0-1,0-2,0-M,1-0,1-1,1-2,1-M,2-0,2-1,2-2,2-M,M-0,M-1,M-2,M-M"
# A set-up over the full Base: `$1` the reduction, `$2` the filters (XML).
base() {
    printf '<XML><BASE><TipoBASE valor="1">'
    for m in 1 2 3 4 5 6; do printf '<partido numero="%s" resultados="%s"/>' "$m" "$TODOS"; done
    printf '</TipoBASE><Reduccion>%s</Reduccion><Filtros>%s</Filtros></BASE></XML>\n' "$1" "$2"
}
# Every filter kind, each with a rule that removes part of the system.
FILTROS='<Filtro nombre="CBRESULTADOS" activado="1"><cb numero="1">
<pronostico valores="0-0,1-1,---,---,2-0,---"/><aciertos valores="0,1"/></cb></Filtro>
<Filtro nombre="GRUPOS" activado="1"><grupo numero="1"><partidosActivos valores="1,2,3"/>
<victoriaslocales valores="0,1,2"/><empates valores=""/><derrotaslocales valores=""/></grupo></Filtro>
<Filtro nombre="CBGOLES" activado="1"><cb numero="2">
<pronostico valores="0  ,1  ,---,M  ,2  ,---,---,---,---,---,---,0  "/><aciertos valores="0,1,2,3"/>
</cb></Filtro>
<Filtro nombre="SUMAGOLES" activado="1"><grupo numero="1"><partidosActivos valores="1,2,3,4"/>
<sumagoles valores="0,1,2,3,4,5,6,7,8,9"/></grupo></Filtro>
<Filtro nombre="GRUPOSRESULTADOS" activado="1"><grupo numero="1">
<pronosticosPartido numero="1" valores="1,6"/><pronosticosPartido numero="2" valores="1"/>
<pronosticosPartido numero="3" valores=""/><pronosticosPartido numero="4" valores=""/>
<pronosticosPartido numero="5" valores=""/><pronosticosPartido numero="6" valores="16"/>
<aciertos valores="0,1,2"/></grupo></Filtro>
<Filtro nombre="FIGURASRESULTADOS" activado="1"><FigurasResultados valores="0,1,1,1,1,1,1,1,1,1,1"/>
</Filtro>'
AL5='<Algoritmo valor="1"/><Tipo valor="1"/><Porcentaje valor="100"/>'
DIRECTO='<Tipo valor="0"/><Porcentaje valor="100"/>'
base "$AL5" "$FILTROS" > filtros_al5.xml
base "$AL5" "" > todo_al5.xml
base "$DIRECTO" "" > todo_directo.xml

# Prints "name: seconds, peak KB" for one command; its own output goes to paso_NAME.txt.
medir() {
    local nombre="$1"
    shift
    /usr/bin/time -v "$@" > "paso_$nombre.txt" 2> "tiempo_$nombre.txt" || {
        echo "$nombre: FALLÓ (véase $CARPETA/tiempo_$nombre.txt)"
        return 0
    }
    awk -v n="$nombre" '/Elapsed \(wall clock\)/ {t=$NF} /Maximum resident set size/ {m=$NF}
        END {printf "%-28s %10s  %9d KB\n", n, t, m}' "tiempo_$nombre.txt"
}

A=(--ajustes ajustes.ini)
medir sistema_16_6_directo "$CLI" "${A[@]}" calcular todo_directo.xml --salida sistema.txt
medir filtros_al5_un_ciclo "$CLI" "${A[@]}" calcular filtros_al5.xml --ciclos 1 \
    --salida reducidas_filtros.txt --condicionadas condicionadas_filtros.txt
medir todo_al5_un_ciclo "$CLI" "${A[@]}" calcular todo_al5.xml --ciclos 1 --salida reducidas.txt
medir garantias_al5 "$CLI" "${A[@]}" garantias todo_al5.xml reducidas.txt
medir importar_16777216 "$CLI" "${A[@]}" calcular todo_directo.xml --importar sistema.txt \
    --salida /dev/null
head -n 1000000 sistema.txt > millon.txt
medir escrutar_millon "$CLI" "${A[@]}" escrutar millon.txt --ganadora 000000000000 --posibles 6
medir analisis_millon "$CLI" "${A[@]}" analisis millon.txt
medir guardar_arn_millon "$CLI" "${A[@]}" convertir millon.txt millon.ARN
medir leer_arn_millon "$CLI" "${A[@]}" convertir millon.ARN /dev/null
echo "Ficheros y salidas en $CARPETA"
