// "Mejorar reducción ...": a smaller set of reduced bets with the same guarantee, searched while
// the window stays busy as during "Calcular".
#include <QAction>
#include <QToolButton>
#include <new>
#include <optional>
#include <string>

#include "engine/MejorarReduccion.h"
#include "engine/Textos.h"
#include "shell/FrmPrincipal.h"
#include "shell/ProgresoVentana.h"

namespace velmora {

namespace {

// The window's yields of "Calcular" (repaint and let the stop image be clicked, at most every few
// milliseconds), and each smaller covering shown at once.
class ProgresoMejoraVentana final : public ProgresoMejora {
  public:
    ProgresoMejoraVentana(Combinacion& c, std::function<void()> refrescar,
                          std::function<void(std::size_t)> mejorada)
        : ventana_(c, std::move(refrescar)), mejorada_(std::move(mejorada)) {}

    bool ceder(PuntoCesion punto) override { return ventana_.ceder(punto); }
    void mejorada(std::size_t apuestas) override { mejorada_(apuestas); }

  private:
    ProgresoVentana ventana_;
    std::function<void(std::size_t)> mejorada_;
};

}  // namespace

// Only reduced bets a reducer made to 100 % cover every conditioned bet within a known radius.
bool FrmPrincipal::puedeMejorar() const {
    const Combinacion& c = combinacion_;
    return c.radioReducidas > 0 && !c.apuestasReducidas.vacio() && !c.apuestasCondicionadas.vacio();
}

void FrmPrincipal::refrescarMejorar() {
    const bool activo = !combinacion_.indicadores.ocupado && puedeMejorar();
    imgMejorar_->setEnabled(activo);
    menuMejorar_->setEnabled(activo);
}

// The best size so far shows in lblCiclos and in the chart; at the end, or on the stop image,
// the smallest covering found replaces the reduced bets and their counters. Nothing changes when
// nothing smaller was found, and the set-up is not touched, so no flag changes.
void FrmPrincipal::mejorar() {
    Combinacion& c = combinacion_;
    if (c.indicadores.ocupado || !puedeMejorar()) return;
    const std::string ciclos = c.indicadores.ciclos;
    const std::size_t inicial = c.apuestasReducidas.filas();
    c.indicadores.ocupado = true;
    c.indicadores.detenerVisible = true;
    c.indicadores.barra = 0;
    c.indicadores.ciclos = std::to_string(inicial);
    c.peticionDetener = false;
    evolucion_ = {QPointF(0, double(inicial))};
    ejeEvolucion_ = QStringLiteral("Mejora");
    mostrarEvolucion();
    refrescar();

    int mejoras = 0;
    ProgresoMejoraVentana progreso(
        c,
        [this] {
            refrescarIndicadores();
            refrescarContadores();
        },
        [&](std::size_t apuestas) {
            c.indicadores.ciclos = std::to_string(apuestas);
            evolucion_.append(QPointF(++mejoras, double(apuestas)));
            mostrarEvolucion();
        });
    std::optional<ResultadoMejora> resultado;
    bool sorteada = false;
    const std::uint64_t semilla = SemillaMejora(c.ajustes.semilla, sorteada);
    bool sinMemoria = false;
    try {
        resultado = MejorarReduccion(c.apuestasCondicionadas, c.radioReducidas, c.apuestasReducidas,
                                     semilla, progreso);
    } catch (const std::bad_alloc&) {
        sinMemoria = true;
    }
    if (resultado && resultado->estado == EstadoMejora::Mejorada) {
        c.apuestasReducidas = std::move(resultado->reduccion);
        c.contadores.reducidas = static_cast<std::int64_t>(c.apuestasReducidas.filas());
    }
    c.indicadores.ciclos = ciclos;
    c.indicadores.ocupado = false;
    c.indicadores.detenerVisible = false;
    c.indicadores.barra = 0;
    c.peticionDetener = true;
    mostrarEvolucion();
    refrescar();
    if (sinMemoria) {
        servicios_.mensajes.error(QString::fromUtf8(textos::kErrorMemoriaOrden));
    } else if (resultado && resultado->estado == EstadoMejora::NoCubre) {
        servicios_.mensajes.error(QStringLiteral(
            "ERROR: Las apuestas reducidas no cubren todas las apuestas condicionadas. No se "
            "puede mejorar una reducción incompleta."));
    }
}

}  // namespace velmora
