#include "filters/AplicarFiltros.h"

#include <vector>

#include "filters/Evaluadores.h"

namespace velmora {

namespace {

// The records one run evaluates, compiled and in driver order: kind by kind, records in
// ascending number, FIGURASRESULTADOS last. Records that are not defined or reject no bet are
// left out, since they can neither mark a row nor change who marks it.
struct PlanFiltrado {
    std::vector<RegistroCompilado> registros;
    std::vector<std::uint8_t> tipos;  // kind of each record, for its counter
    FigurasCompilado figuras;         // definido only when its switch is on and it can reject

    bool vacio() const { return registros.empty() && !figuras.definido; }
};

template <class Registro, std::size_t N>
void Anadir(PlanFiltrado& plan, TipoFiltro tipo, const std::array<Registro, N>& registros,
            RegistroCompilado (*compilar)(const Registro&)) {
    for (const Registro& registro : registros) {
        RegistroCompilado compilado = compilar(registro);
        if (!compilado.definido || !compilado.puedeRechazar()) continue;
        plan.registros.push_back(compilado);
        plan.tipos.push_back(static_cast<std::uint8_t>(tipo));
    }
}

PlanFiltrado Planificar(const Filtros& f) {
    PlanFiltrado plan;
    const auto activo = [&](TipoFiltro t) { return f.activado[static_cast<int>(t)]; };
    if (activo(TipoFiltro::CBResultados)) {
        Anadir(plan, TipoFiltro::CBResultados, f.cbResultados, CompilarCBResultados);
    }
    if (activo(TipoFiltro::Grupos)) Anadir(plan, TipoFiltro::Grupos, f.grupos, CompilarGrupo);
    if (activo(TipoFiltro::CBGoles)) {
        Anadir(plan, TipoFiltro::CBGoles, f.cbGoles, CompilarCBGoles);
    }
    if (activo(TipoFiltro::SumaGoles)) {
        Anadir(plan, TipoFiltro::SumaGoles, f.sumaGoles, CompilarSumaGoles);
    }
    if (activo(TipoFiltro::GruposResultados)) {
        Anadir(plan, TipoFiltro::GruposResultados, f.gruposResultados, CompilarGrupoResultados);
    }
    if (activo(TipoFiltro::FigurasResultados)) {
        plan.figuras = CompilarFiguras(f.figurasResultados);
        if (!plan.figuras.puedeRechazar()) plan.figuras.definido = false;
    }
    return plan;
}

}  // namespace

// One pass over the rows gives the same marks and counters as running every record over the
// whole system in driver order: a live row is eliminated by the first record (in that order)
// that rejects it, and each record's walk would see it live exactly until then. Judging each
// row against the records in turn, stopping at the first rejection, therefore reproduces the
// record-by-record result while reading the rows and marks once instead of once per record.
std::int32_t AplicarFiltros(Filtros& filtros, const AlmacenApuestas& sistema,
                            MarcasEliminadas& marcas, Progreso& progreso) {
    filtros.eliminadasPorFiltro.fill(0);
    const PlanFiltrado plan = Planificar(filtros);
    if (plan.vacio()) return 0;

    std::array<std::int32_t, kTiposFiltro> eliminadas{};
    const RegistroCompilado* const registros = plan.registros.data();
    const std::size_t numRegistros = plan.registros.size();
    const bool figuras = plan.figuras.definido;
    const std::uint8_t* apuesta = sistema.datos();
    std::uint8_t* marca = marcas.datos();
    std::size_t siguienteCesion = kFilasPorCesion;  // 1-based number of the next row that yields
    for (std::size_t fila = 0; fila < sistema.filas();
         ++fila, apuesta += AlmacenApuestas::kCeldas) {
        if (fila + 1 == siguienteCesion) {
            progreso.ceder(PuntoCesion::Filtros);
            siguienteCesion += kFilasPorCesion;
        }
        if (marca[fila] != 0) continue;
        std::size_t j = 0;
        while (j < numRegistros && !registros[j].rechaza(apuesta)) ++j;
        if (j < numRegistros) {
            marca[fila] = 1;
            ++eliminadas[plan.tipos[j]];
        } else if (figuras && plan.figuras.rechaza(apuesta)) {
            marca[fila] = 1;
            ++eliminadas[static_cast<int>(TipoFiltro::FigurasResultados)];
        }
    }

    filtros.eliminadasPorFiltro = eliminadas;
    std::int32_t total = 0;
    for (std::int32_t n : eliminadas) total += n;
    return total;
}

}  // namespace velmora
