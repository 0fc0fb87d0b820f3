/*
 * Holds, as compile-time C strings, the application title, its version, confirmation questions for
 * discarding unsaved changes, error and warning messages, and short labels used with counters and
 * progress.
 */
#pragma once

// The program's own texts that more than one place shows.
namespace velmora::textos {

inline constexpr const char* kTitulo = "VELMORA";
inline constexpr const char* kVersion = "5.12G";
// A separate literal, so it has to be kept in step with kTitulo and kVersion by hand.
inline constexpr const char* kTituloVentana = "VELMORA 5.12G";

inline constexpr const char* kPreguntaCambioVista =
    "Ha habido cambios en su pronóstico y estos se perderán al cambiar de vista, "
    "¿ desea cambiar de todas formas ?";
inline constexpr const char* kPreguntaCambioModo =
    "Ha habido cambios en su pronóstico y/o en los filtros y estos se perderán si cambia el "
    "tipo de Base, ¿ desea cambiar de todas formas ?";
inline constexpr const char* kPreguntaInicializar =
    "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA INICIALIZARLA DE TODAS FORMAS ?";
inline constexpr const char* kPreguntaSalir =
    "NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA SALIR DE TODAS FORMAS ?";

inline constexpr const char* kErrorSistemaVacio = "ERROR: Apuestas del sistema TOTAL igual a 0.";
inline constexpr const char* kErrorSinSupervivientes =
    "ERROR: Se han generado 0 apuestas después de condicionar, cambie las condiciones o el "
    "pronóstico";
inline constexpr const char* kAvisoRepetidas =
    "AVISO: El sistema importado tiene apuestas repetidas y serán eliminadas";
// Ends in a colon and a space, ready for a value to be appended.
inline constexpr const char* kTotalRepetidas = "TOTAL apuestas repetidas: ";
inline constexpr const char* kErrorMemoria =
    "ERROR: No hay memoria suficiente para calcular el sistema. La combinación anterior se "
    "conserva.";
inline constexpr const char* kErrorMemoriaOrden =
    "ERROR: No hay memoria suficiente para completar la orden.";
inline constexpr const char* kErrorReductor = "ERROR: El reductor elegido no está disponible.";
// guardarMejor appends the cycle number to it for the tooltip of the reduced count.
inline constexpr const char* kObtenidaEnCiclo = "Obtenida en el ciclo: ";
inline constexpr const char* kUltimaSemilla = "Ultima semilla: ";
inline constexpr const char* kAnalizando = "Analizando ...";
inline constexpr const char* kSinGuardar = "Sin guardar.xml";

}  // namespace velmora::textos
