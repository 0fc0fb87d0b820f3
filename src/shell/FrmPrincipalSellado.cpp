#include "platform/ui/FrmConfiguracion.h"
#include "portal/Sellado.h"
#include "portal/ui/FrmZUBRANConexionSellado.h"
#include "shell/AbrirEvaluacion.h"
#include "shell/FrmPrincipal.h"

namespace velmora {

// "Sellar": the entry check of the evaluations, then the portal dialog over the reduced bets.
// The outlet's receptor code is asked for before the dialog opens: without one the portal could
// only answer that the outlet is unknown.
void FrmPrincipal::sellar() {
    if (combinacion_.indicadores.ocupado) return;
    std::int32_t cuenta = 0;
    AbrirSellado(combinacion_, servicios_.mensajes, cuenta, [&] {
        if (!PedirCodigoReceptor(servicios_.ajustes, servicios_.mensajes, this,
                                 QStringLiteral("sellar en el portal"))) {
            return;
        }
        ServiciosSellado servicios{servicios_.mensajes, servicios_.navegador, servicios_.ajustes,
                                   servicios_.http};
        MostrarSellado(combinacion_.apuestasReducidas, cuenta, servicios, this);
    });
    refrescar();
}

}  // namespace velmora
