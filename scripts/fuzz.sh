#!/usr/bin/env bash
# Runs the fuzz targets of the readers: scripts/fuzz.sh [SECONDS] [TARGET...]
# Builds build-fuzz with clang when needed, then runs each target (all of them by default) for
# SECONDS (default 600) on a copy of its corpus in fuzz/corpus, one after the other. Stops with a
# failure at the first finding (crash, hang, leak, undefined behaviour); the input that found it
# is kept in the run's folder, whose path is printed. After a clean run the folder is removed.
set -euo pipefail

RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SEGUNDOS="${1:-600}"
shift || true

OBJETIVOS=(fuzz_base_xml fuzz_apuestas_ascii fuzz_arn fuzz_fichero_partidos
           fuzz_respuesta_jornada fuzz_premios_temporada fuzz_premios_jornada
           fuzz_directorio_portal fuzz_respuesta_portal)
if (($# > 0)); then OBJETIVOS=("$@"); fi

# The packages, without building the normal folder.
VELMORA_SOLO_PAQUETES=1 source "$RAIZ/scripts/preparar.sh"
COMPILACION_FUZZ="${VELMORA_BUILD_FUZZ:-$RAIZ/build-fuzz}"

if [[ ! -f "$COMPILACION_FUZZ/CMakeCache.txt" ]]; then
    CXX=clang++ cmake -S "$RAIZ" -B "$COMPILACION_FUZZ" -G Ninja -DVELMORA_FUZZ=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$COMPILACION_FUZZ" --parallel "$(nproc)" --target "${OBJETIVOS[@]}"

TRABAJO="$(mktemp -d "${TMPDIR:-/tmp}/velmora-fuzz.XXXXXX")"
echo "Carpeta de trabajo: $TRABAJO"
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$RAIZ/fuzz/lsan.supp:print_suppressions=0"
export QT_LOGGING_RULES="*.debug=false;*.warning=false"

declare -A DICCIONARIO=(
    [fuzz_base_xml]=base_xml [fuzz_respuesta_jornada]=respuesta_jornada
    [fuzz_premios_temporada]=premios [fuzz_premios_jornada]=premios
    [fuzz_directorio_portal]=directorio_portal [fuzz_respuesta_portal]=respuesta_portal)

for objetivo in "${OBJETIVOS[@]}"; do
    corpus="$TRABAJO/$objetivo"
    mkdir -p "$corpus"
    cp "$RAIZ/fuzz/corpus/$objetivo/"* "$corpus/"
    opciones=(-max_total_time="$SEGUNDOS" -timeout=10 -rss_limit_mb=2048 -max_len=16384
              -print_final_stats=1 -artifact_prefix="$TRABAJO/$objetivo-")
    if [[ -n "${DICCIONARIO[$objetivo]:-}" ]]; then
        opciones+=(-dict="$RAIZ/fuzz/diccionarios/${DICCIONARIO[$objetivo]}.dict")
    fi
    echo "== $objetivo: $SEGUNDOS s"
    if ! "$COMPILACION_FUZZ/fuzz/$objetivo" "${opciones[@]}" "$corpus" >"$TRABAJO/$objetivo.log" 2>&1; then
        tail -n 60 "$TRABAJO/$objetivo.log"
        echo "HALLAZGO en $objetivo: $(ls "$TRABAJO/$objetivo-"* 2>/dev/null | tr '\n' ' ')" >&2
        exit 1
    fi
    # The last line of the run: runs, coverage, corpus size, memory.
    grep -E "DONE" "$TRABAJO/$objetivo.log" | tail -n 1
done
rm -rf "$TRABAJO"
