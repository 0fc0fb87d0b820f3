#include "engine/Calcular.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "engine/Expansion.h"
#include "engine/Textos.h"
#include "filters/AplicarFiltros.h"
#include "modelo/Aleatorio.h"
#include "modelo/PasadasParalelas.h"

namespace velmora {

namespace {

constexpr std::size_t kFilasPorCesionCopia = 5000;
// Rows collected between two rounds of yields (a whole number of 5,000-row steps), and the rows
// of one range of a block.
constexpr std::size_t kFilasPorBloqueRecogida = 200 * kFilasPorCesionCopia;
constexpr std::size_t kFilasPorTramoRecogida = std::size_t{1} << 14;

// Everything one "Calcular" produces before the reducer runs. It is built aside and handed to
// the combinacion in one step (Comprometer), so that running out of memory on the way leaves
// the window exactly as it was: stores, counters, filter counts, flags and settings texts.
struct SistemaNuevo {
    AjustesReduccion ajustes;  // the settings texts, normalised
    ResultadosUsados usados;
    AlmacenApuestas sistema;
    MarcasEliminadas marcas;
    std::array<std::int32_t, kTiposFiltro> eliminadasPorFiltro{};
    bool todoEsObjetivo = false;
    bool filtrado = false;             // some filter kind was on: BaseGuardada is cleared
    std::uint64_t repetidas = 0;       // D
    std::uint64_t supervivientes = 0;  // N
    AlmacenApuestas condicionadas;
    AlmacenApuestas reducidas;  // the direct copy; a reducer fills its own later
};

ConteoResultados ConteoDeSistema(const ResultadosUsados& usados) {
    ConteoResultados conteo{};
    const std::uint64_t total = usados.total();
    for (int m = 0; m < kPartidos; ++m) {
        const int c = usados.opciones(m);
        for (int p = 1; p <= c; ++p) {
            conteo[m][usados.codigo(m, p) - 1] = static_cast<std::uint32_t>(total / c);
        }
    }
    return conteo;
}

// The filter driver keeps its per-kind counts in the filter store; they are taken into the new
// system and the store keeps the previous ones until the commit, also when the step throws.
std::int32_t Filtrar(Filtros& filtros, SistemaNuevo& nuevo, Progreso& progreso) {
    const auto anteriores = filtros.eliminadasPorFiltro;
    std::int32_t eliminadas = 0;
    try {
        eliminadas = AplicarFiltros(filtros, nuevo.sistema, nuevo.marcas, progreso);
    } catch (...) {
        filtros.eliminadasPorFiltro = anteriores;
        throw;
    }
    nuevo.eliminadasPorFiltro = filtros.eliminadasPorFiltro;
    filtros.eliminadasPorFiltro = anteriores;
    if (filtros.algunoActivo()) {
        nuevo.todoEsObjetivo = false;
        nuevo.filtrado = true;
    }
    return eliminadas;
}

void Expandir(SistemaNuevo& nuevo, std::uint8_t marcaInicial) {
    const std::uint64_t total = nuevo.usados.total();
    nuevo.sistema = AlmacenApuestas(total);
    Expandir(nuevo.usados, nuevo.sistema);
    nuevo.marcas = MarcasEliminadas(total, marcaInicial);
}

void DesdeCero(Combinacion& c, SistemaNuevo& nuevo, Progreso& progreso) {
    nuevo.todoEsObjetivo = true;
    nuevo.usados = ResultadosUsados::DesdeMascara(c.mascara());
    Expandir(nuevo, 0);
    const std::int32_t eliminadas = Filtrar(c.filtros, nuevo, progreso);
    nuevo.supervivientes = nuevo.sistema.filas() - static_cast<std::uint64_t>(eliminadas);
}

// Only the combinations that occur among the imported bets stay unmarked; a bet whose mark is
// already 0 is a repetition.
void DesdeFichero(Combinacion& c, SistemaNuevo& nuevo, Progreso& progreso) {
    nuevo.usados = ResultadosUsados::DesdeConteo(c.conteoResultados);
    Expandir(nuevo, 1);
    const AlmacenApuestas& importadas = c.apuestasImportadas;
    for (std::size_t f = 0; f < importadas.filas(); ++f) {
        std::uint8_t posiciones[kPartidos];
        std::memcpy(posiciones, importadas.fila(f), kPartidos);
        nuevo.usados.APosiciones(posiciones);
        std::uint8_t& marca = nuevo.marcas[nuevo.usados.IndiceLineal(posiciones)];
        if (marca == 1) {
            marca = 0;
        } else {
            ++nuevo.repetidas;
        }
    }
    const std::int32_t eliminadas = Filtrar(c.filtros, nuevo, progreso);
    nuevo.supervivientes =
        importadas.filas() - nuevo.repetidas - static_cast<std::uint64_t>(eliminadas);
}

// The survivors in row order, as codes (direct copy) or as positions (for a reducer). The direct
// copy yields every 5,000 SistemaTotal rows with the progress bar.
//
// The rows go in blocks of a million on every core: each range of a block counts its survivors,
// the counts add up to where each range's survivors start, and then every range copies its own
// into place, so the order is that of the rows whatever the split. The block's yields follow it,
// each with the bar its 5,000 rows reach.
void Recoger(const SistemaNuevo& nuevo, bool comoPosiciones, AlmacenApuestas& destino,
             Combinacion& c, Progreso& progreso) {
    const std::size_t total = nuevo.sistema.filas();
    const bool todas = nuevo.todoEsObjetivo && !comoPosiciones;
    std::uint8_t* salida = destino.datos();
    std::vector<std::size_t> primera;  // per range of the block: its first survivor's place
    for (std::size_t bloque = 0; bloque < total; bloque += kFilasPorBloqueRecogida) {
        const std::size_t fin = std::min(total, bloque + kFilasPorBloqueRecogida);
        if (todas) {
            const std::size_t bytes = (fin - bloque) * AlmacenApuestas::kCeldas;
            CopiarEnParalelo(salida, nuevo.sistema.fila(bloque), bytes);
            salida += bytes;
        } else {
            const std::size_t tramos =
                (fin - bloque + kFilasPorTramoRecogida - 1) / kFilasPorTramoRecogida;
            const auto filasDe = [&](std::size_t t) {
                const std::size_t desde = bloque + t * kFilasPorTramoRecogida;
                return std::pair{desde, std::min(fin, desde + kFilasPorTramoRecogida)};
            };
            primera.assign(tramos + 1, 0);
            ParaCadaTramo(tramos, 1, [&](std::size_t primero, std::size_t ultimo) {
                for (std::size_t t = primero; t < ultimo; ++t) {
                    const auto [desde, hasta] = filasDe(t);
                    std::size_t vivas = 0;
                    for (std::size_t f = desde; f < hasta; ++f) vivas += nuevo.marcas[f] == 0;
                    primera[t + 1] = vivas;
                }
            });
            for (std::size_t t = 0; t < tramos; ++t) primera[t + 1] += primera[t];
            ParaCadaTramo(tramos, 1, [&](std::size_t primero, std::size_t ultimo) {
                for (std::size_t t = primero; t < ultimo; ++t) {
                    const auto [desde, hasta] = filasDe(t);
                    std::uint8_t* a = salida + primera[t] * AlmacenApuestas::kCeldas;
                    for (std::size_t f = desde; f < hasta; ++f) {
                        if (nuevo.marcas[f] != 0) continue;
                        std::memcpy(a, nuevo.sistema.fila(f), AlmacenApuestas::kCeldas);
                        if (comoPosiciones) nuevo.usados.APosiciones(a);
                        a += AlmacenApuestas::kCeldas;
                    }
                }
            });
            salida += primera[tramos] * AlmacenApuestas::kCeldas;
        }
        if (!comoPosiciones) {
            for (std::size_t paso = bloque; paso < fin; paso += kFilasPorCesionCopia) {
                const std::size_t hasta = std::min(total, paso + kFilasPorCesionCopia);
                c.indicadores.barra = static_cast<int>(hasta * 100 / total);
                progreso.ceder(PuntoCesion::CopiaDirecta);
            }
        }
    }
}

// Rewrites rows of positions as codes, on every core.
void ACodigos(const ResultadosUsados& usados, AlmacenApuestas& apuestas) {
    ParaCadaTramo(apuestas.filas(), kFilasPorTramoRecogida,
                  [&](std::size_t inicio, std::size_t fin) {
                      for (std::size_t f = inicio; f < fin; ++f) usados.ACodigos(apuestas.fila(f));
                  });
}

// Every step that may run out of memory: the new system, its marks, the survivors and, for a
// reduction, the reducer's tables. Nothing of the combinacion but the progress bar changes.
void Construir(Combinacion& c, SistemaNuevo& nuevo, Reductor* reductor, int radio,
               Progreso& progreso) {
    if (c.modo() == ModoBase::DesdeCero) {
        DesdeCero(c, nuevo, progreso);
    } else {
        DesdeFichero(c, nuevo, progreso);
    }
    if (nuevo.supervivientes == 0) return;
    nuevo.condicionadas = AlmacenApuestas(nuevo.supervivientes);
    if (reductor == nullptr) {
        nuevo.reducidas = AlmacenApuestas(nuevo.supervivientes);
        Recoger(nuevo, false, nuevo.condicionadas, c, progreso);
        std::memcpy(nuevo.reducidas.datos(), nuevo.condicionadas.datos(),
                    nuevo.condicionadas.filas() * AlmacenApuestas::kCeldas);
    } else {
        Recoger(nuevo, true, nuevo.condicionadas, c, progreso);
        reductor->preparar(nuevo.usados, nuevo.supervivientes, radio, nuevo.todoEsObjetivo);
    }
}

// The new system becomes the combinacion's, all at once; nothing here allocates.
void Comprometer(Combinacion& c, SistemaNuevo& nuevo) {
    c.ajustes = std::move(nuevo.ajustes);
    c.usados = nuevo.usados;
    if (c.modo() == ModoBase::DesdeCero) {
        c.conteoResultados = ConteoDeSistema(nuevo.usados);
    } else {
        c.tamanoSistema = nuevo.usados.total();
    }
    c.todoEsObjetivo = nuevo.todoEsObjetivo;
    c.sistemaTotal = std::move(nuevo.sistema);
    c.marcaEliminada = std::move(nuevo.marcas);
    c.filtros.eliminadasPorFiltro = nuevo.eliminadasPorFiltro;
    if (nuevo.filtrado) c.baseGuardada = false;
    c.repetidas = nuevo.repetidas;
    c.apuestasCondicionadas = std::move(nuevo.condicionadas);
    c.apuestasReducidas = std::move(nuevo.reducidas);
    c.radioReducidas = 0;
    c.indicadores.ciclosACero();
    const auto n = static_cast<std::int64_t>(nuevo.supervivientes);
    c.contadores.condicionadas = n;
    c.contadores.reducidas = n;
    c.contadores.tooltipReducidas.clear();
}

ParametrosReduccion LeerParametros(Combinacion& c, int radio, std::uint64_t porcentaje,
                                   std::uint64_t supervivientes) {
    const AjustesReduccion& a = c.ajustes;
    ParametrosReduccion p;
    p.radio = radio;
    p.porcentaje = porcentaje;
    p.columnas = ValorNumerico(a.columnas);
    p.porColumnas = a.porColumnas;
    p.masGoles = a.modo == 0;
    p.ciclos = a.ciclos;
    p.aleatoria = a.aleatoria;
    p.pasadas = ValorNumerico(a.pasadas);
    p.sectores = ValorNumerico(a.sectores);
    p.desorden = static_cast<std::int64_t>(supervivientes / 8);
    const std::uint64_t semilla = ValorNumerico(a.semilla);
    if (semilla > 0) {
        p.semilla = semilla;
        c.ajustes.tooltipSemilla.clear();
    } else if (a.aleatoria) {
        const double u = GeneradorCompartido().siguiente();
        p.semilla = static_cast<std::uint64_t>(u * 9999999.0 + 1.0);
        c.ajustes.tooltipSemilla = textos::kUltimaSemilla + std::to_string(p.semilla);
    }
    return p;
}

void Reducir(Combinacion& c, Reductor& reductor, const ParametrosReduccion& parametros,
             Progreso& progreso) {
    reductor.reducir(c, parametros, progreso);
    const bool sinResultado =
        ValorNumerico(c.indicadores.ciclos) < 1 || c.apuestasReducidas.vacio();
    if (sinResultado) {
        c.contadores.reducidas = 0;
        c.contadores.tooltipReducidas.clear();
        c.apuestasReducidas.vaciar();
    } else {
        ACodigos(c.usados, c.apuestasReducidas);
    }
    ACodigos(c.usados, c.apuestasCondicionadas);
    reductor.liberar();
}

void Terminar(Combinacion& c) {
    c.indicadores.barra = 0;
    c.indicadores.ocupado = false;
    c.peticionDetener = true;
    c.indicadores.detenerVisible = false;
}

}  // namespace

void Calcular(Combinacion& c, const CatalogoReductores& reductores, Progreso& progreso,
              Notificador& notificador) {
    if (c.tamanoSistema == 0 && c.importadas == 0) {
        notificador.error(textos::kErrorSistemaVacio);
        return;
    }
    SistemaNuevo nuevo;
    nuevo.ajustes = c.ajustes;
    NormalizarAjustes(nuevo.ajustes);
    const int radio = nuevo.ajustes.tipo;
    const std::uint64_t porcentaje = ValorNumerico(nuevo.ajustes.porcentaje);
    const bool directa = radio == 0 && porcentaje == 100;
    Reductor* reductor = directa ? nullptr : reductores.elegido(nuevo.ajustes.reductor);
    if (!directa && reductor == nullptr) {
        notificador.error(textos::kErrorReductor);
        return;
    }

    c.indicadores.ocupado = true;
    c.indicadores.detenerVisible = !directa;
    c.peticionDetener = false;
    c.indicadores.barra = 0;
    try {
        Construir(c, nuevo, reductor, radio, progreso);
    } catch (const std::bad_alloc&) {
        if (reductor != nullptr) reductor->liberar();
        Terminar(c);
        notificador.error(textos::kErrorMemoria);
        return;
    }
    Comprometer(c, nuevo);

    // The messages come once the window can show the numbers they speak of.
    if (c.repetidas > 0) {
        notificador.aviso(std::string(textos::kAvisoRepetidas) + "\n" + textos::kTotalRepetidas +
                          std::to_string(c.repetidas));
    }
    if (c.apuestasCondicionadas.vacio()) {
        notificador.error(textos::kErrorSinSupervivientes);
        if (c.modo() == ModoBase::DesdeFichero) {
            c.sistemaTotal.vaciar();
            c.marcaEliminada.vaciar();
        }
        Terminar(c);
        return;
    }
    if (reductor != nullptr) {
        const ParametrosReduccion parametros =
            LeerParametros(c, radio, porcentaje, c.apuestasCondicionadas.filas());
        Reducir(c, *reductor, parametros, progreso);
        // Only a reduction to 100 % covers every conditioned bet; one by percentage or by
        // a number of columns leaves some out on purpose.
        if (radio > 0 && porcentaje == 100 && !parametros.porColumnas &&
            !c.apuestasReducidas.vacio()) {
            c.radioReducidas = radio;
        }
    }
    Terminar(c);
    c.cambiosDesdeGeneracion = false;
}

}  // namespace velmora
