#include "engine/Calcular.h"

#include <cstring>
#include <new>

#include "engine/Expansion.h"
#include "engine/Textos.h"
#include "filters/AplicarFiltros.h"
#include "modelo/Aleatorio.h"

namespace velmora {

namespace {

constexpr std::size_t kFilasPorCesionCopia = 5000;

// The system one "Calcular" builds before it replaces the window's stores.
struct SistemaNuevo {
    ResultadosUsados usados;
    AlmacenApuestas sistema;
    MarcasEliminadas marcas;
    bool todoEsObjetivo = false;
    std::uint64_t supervivientes = 0;  // N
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

std::int32_t Filtrar(Combinacion& c, SistemaNuevo& nuevo, Progreso& progreso) {
    const std::int32_t eliminadas =
        AplicarFiltros(c.filtros, nuevo.sistema, nuevo.marcas, progreso);
    if (c.filtros.algunoActivo()) {
        nuevo.todoEsObjetivo = false;
        c.baseGuardada = false;
    }
    return eliminadas;
}

void Expandir(SistemaNuevo& nuevo, std::uint8_t marcaInicial) {
    const std::uint64_t total = nuevo.usados.total();
    nuevo.sistema = AlmacenApuestas(total);
    Expandir(nuevo.usados, nuevo.sistema);
    nuevo.marcas = MarcasEliminadas(total, marcaInicial);
}

SistemaNuevo DesdeCero(Combinacion& c, Progreso& progreso) {
    SistemaNuevo nuevo;
    nuevo.todoEsObjetivo = true;
    nuevo.usados = ResultadosUsados::DesdeMascara(c.mascara());
    Expandir(nuevo, 0);
    const std::int32_t eliminadas = Filtrar(c, nuevo, progreso);
    nuevo.supervivientes = nuevo.sistema.filas() - static_cast<std::uint64_t>(eliminadas);
    return nuevo;
}

// Only the combinations that occur among the imported bets stay unmarked; a bet whose mark is
// already 0 is a repetition.
SistemaNuevo DesdeFichero(Combinacion& c, Progreso& progreso, Notificador& notificador) {
    SistemaNuevo nuevo;
    nuevo.usados = ResultadosUsados::DesdeConteo(c.conteoResultados);
    Expandir(nuevo, 1);
    std::uint64_t repetidas = 0;
    const AlmacenApuestas& importadas = c.apuestasImportadas;
    for (std::size_t f = 0; f < importadas.filas(); ++f) {
        std::uint8_t posiciones[kPartidos];
        std::memcpy(posiciones, importadas.fila(f), kPartidos);
        nuevo.usados.APosiciones(posiciones);
        std::uint8_t& marca = nuevo.marcas[nuevo.usados.IndiceLineal(posiciones)];
        if (marca == 1) {
            marca = 0;
        } else {
            ++repetidas;
        }
    }
    c.repetidas = repetidas;
    if (repetidas > 0) {
        notificador.aviso(std::string(textos::kAvisoRepetidas) + "\n" + textos::kTotalRepetidas +
                          std::to_string(repetidas));
    }
    const std::int32_t eliminadas = Filtrar(c, nuevo, progreso);
    nuevo.supervivientes = importadas.filas() - repetidas - static_cast<std::uint64_t>(eliminadas);
    return nuevo;
}

// The survivors in row order, as codes (direct copy) or as positions (for a reducer). The direct
// copy yields every 5,000 SistemaTotal rows with the progress bar.
void Recoger(const SistemaNuevo& nuevo, bool comoPosiciones, AlmacenApuestas& destino,
             Combinacion& c, Progreso& progreso) {
    const std::size_t total = nuevo.sistema.filas();
    std::uint8_t* salida = destino.datos();
    for (std::size_t inicio = 0; inicio < total; inicio += kFilasPorCesionCopia) {
        const std::size_t fin = std::min(total, inicio + kFilasPorCesionCopia);
        if (nuevo.todoEsObjetivo && !comoPosiciones) {
            const std::size_t bytes = (fin - inicio) * AlmacenApuestas::kCeldas;
            std::memcpy(salida, nuevo.sistema.fila(inicio), bytes);
            salida += bytes;
        } else {
            for (std::size_t f = inicio; f < fin; ++f) {
                if (nuevo.marcas[f] != 0) continue;
                std::memcpy(salida, nuevo.sistema.fila(f), AlmacenApuestas::kCeldas);
                if (comoPosiciones) nuevo.usados.APosiciones(salida);
                salida += AlmacenApuestas::kCeldas;
            }
        }
        if (!comoPosiciones) {
            c.indicadores.barra = static_cast<int>(fin * 100 / total);
            progreso.ceder(PuntoCesion::CopiaDirecta);
        }
    }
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

void MostrarSupervivientes(Combinacion& c, std::uint64_t n) {
    c.contadores.condicionadas = static_cast<std::int64_t>(n);
    c.contadores.reducidas = static_cast<std::int64_t>(n);
    c.contadores.tooltipReducidas.clear();
}

void Terminar(Combinacion& c) {
    c.indicadores.barra = 0;
    c.indicadores.ocupado = false;
    c.peticionDetener = true;
    c.indicadores.detenerVisible = false;
}

void Comprometer(Combinacion& c, SistemaNuevo& nuevo) {
    c.usados = nuevo.usados;
    if (c.modo() == ModoBase::DesdeCero) {
        c.conteoResultados = ConteoDeSistema(nuevo.usados);
    } else {
        c.tamanoSistema = nuevo.usados.total();
    }
    c.todoEsObjetivo = nuevo.todoEsObjetivo;
    c.sistemaTotal = std::move(nuevo.sistema);
    c.marcaEliminada = std::move(nuevo.marcas);
}

}  // namespace

void Calcular(Combinacion& c, const CatalogoReductores& reductores, Progreso& progreso,
              Notificador& notificador) {
    if (c.tamanoSistema == 0 && c.importadas == 0) {
        notificador.error(textos::kErrorSistemaVacio);
        return;
    }
    c.indicadores.ocupado = true;
    c.repetidas = 0;
    const int radio = c.ajustes.tipo;
    NormalizarAjustes(c.ajustes);
    const std::uint64_t porcentaje = ValorNumerico(c.ajustes.porcentaje);
    c.indicadores.detenerVisible = radio > 0 || porcentaje < 100;
    c.peticionDetener = false;
    c.indicadores.ciclosACero();
    c.indicadores.barra = 0;

    const bool directa = radio == 0 && porcentaje == 100;
    Reductor* reductor = directa ? nullptr : reductores.elegido(c.ajustes.reductor);
    if (!directa && reductor == nullptr) {
        notificador.error(textos::kErrorReductor);
        Terminar(c);
        return;
    }

    SistemaNuevo nuevo;
    AlmacenApuestas condicionadas;
    try {
        nuevo = c.modo() == ModoBase::DesdeCero ? DesdeCero(c, progreso)
                                                : DesdeFichero(c, progreso, notificador);
        if (nuevo.supervivientes == 0) {
            MostrarSupervivientes(c, 0);
            notificador.error(textos::kErrorSinSupervivientes);
            Comprometer(c, nuevo);
            if (c.modo() == ModoBase::DesdeFichero) {
                c.sistemaTotal.vaciar();
                c.marcaEliminada.vaciar();
            }
            c.apuestasCondicionadas.vaciar();
            c.apuestasReducidas.vaciar();
            Terminar(c);
            return;
        }
        condicionadas = AlmacenApuestas(nuevo.supervivientes);
        if (directa) {
            AlmacenApuestas reducidas(nuevo.supervivientes);
            MostrarSupervivientes(c, nuevo.supervivientes);
            Recoger(nuevo, false, condicionadas, c, progreso);
            std::memcpy(reducidas.datos(), condicionadas.datos(),
                        condicionadas.filas() * AlmacenApuestas::kCeldas);
            c.apuestasReducidas = std::move(reducidas);
        } else {
            Recoger(nuevo, true, condicionadas, c, progreso);
            reductor->preparar(nuevo.usados, nuevo.supervivientes, radio, nuevo.todoEsObjetivo);
            MostrarSupervivientes(c, nuevo.supervivientes);
        }
    } catch (const std::bad_alloc&) {
        if (reductor != nullptr) reductor->liberar();
        notificador.error(textos::kErrorMemoria);
        Terminar(c);
        return;
    }
    Comprometer(c, nuevo);
    c.apuestasCondicionadas = std::move(condicionadas);

    if (!directa) {
        c.apuestasReducidas.vaciar();
        const ParametrosReduccion parametros =
            LeerParametros(c, radio, porcentaje, c.apuestasCondicionadas.filas());
        reductor->reducir(c, parametros, progreso);
        const bool sinResultado =
            ValorNumerico(c.indicadores.ciclos) < 1 || c.apuestasReducidas.vacio();
        if (sinResultado) {
            c.contadores.reducidas = 0;
            c.contadores.tooltipReducidas.clear();
            c.apuestasReducidas.vaciar();
        } else {
            for (std::size_t f = 0; f < c.apuestasReducidas.filas(); ++f) {
                c.usados.ACodigos(c.apuestasReducidas.fila(f));
            }
        }
        for (std::size_t f = 0; f < c.apuestasCondicionadas.filas(); ++f) {
            c.usados.ACodigos(c.apuestasCondicionadas.fila(f));
        }
        reductor->liberar();
    }
    Terminar(c);
    c.cambiosDesdeGeneracion = false;
}

}  // namespace velmora
