/*
 * Implements the "resumen" command, which loads one set-up file and writes its summary report to
 * stdout, built by TextoResumen with the settings' product website.
 */
#include "cli/Carga.h"
#include "files/Resumen.h"

namespace velmora::cli {

namespace {

class ComandoResumen final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("resumen"); }
    QString descripcion() const override {
        return QStringLiteral("Escribe el informe resumen de la BASE tal como se carga.");
    }
    QString sintaxis() const override { return QStringLiteral("BASE.xml"); }

    int ejecutar(Contexto& ctx) override {
        NotificadorConsola notificador(ctx.errores);
        Combinacion combinacion;
        // A file that is not a set-up at all has nothing to summarise.
        if (CargarBase(ctx.argumentos[0], combinacion, notificador) != Carga::Leida) {
            return kError;
        }
        ctx.salida << TextoResumen(combinacion, ctx.ajustes.webProducto());
        ctx.salida.flush();
        return kExito;
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoResumen() {
    return std::make_unique<ComandoResumen>();
}

}  // namespace velmora::cli
