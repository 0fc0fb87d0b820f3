/*
 * Qt file-dialog implementation of DialogosFichero: abrir and guardar show a modal QFileDialog and
 * report the chosen path and filter.
 */
#pragma once

#include "platform/DialogosFichero.h"

namespace velmora {

class DialogosFicheroQt final : public DialogosFichero {
  protected:
    Eleccion abrir(const QStringList& filtros, int indiceInicial, const QString& titulo) override;
    Eleccion guardar(const QStringList& filtros, int indiceInicial, const QString& titulo,
                     const QString& nombrePropuesto) override;
};

}  // namespace velmora
