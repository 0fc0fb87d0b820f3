/*
 * Sends each filter kind to its editor: the two base-column kinds share one editor and the two
 * group kinds another, each told its kind so it uses the matching parameters.
 */
#include "filters/ui/EditoresFiltro.h"

namespace velmora {

void EditarFiltro(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                  Mensajes& mensajes, QWidget* padre) {
    switch (tipo) {
        case TipoFiltro::CBResultados:
        case TipoFiltro::CBGoles:
            EditarFiltroCB(tipo, filtros, equipos, mensajes, padre);
            return;
        case TipoFiltro::Grupos:
        case TipoFiltro::SumaGoles:
            EditarFiltroGrupos(tipo, filtros, equipos, mensajes, padre);
            return;
        case TipoFiltro::GruposResultados:
            EditarFiltroGruposResultados(filtros, equipos, mensajes, padre);
            return;
        case TipoFiltro::FigurasResultados:
            // The figures editor needs neither team names nor messages.
            EditarFiltroFiguras(filtros, padre);
            return;
    }
}

}  // namespace velmora
