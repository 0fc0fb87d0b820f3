#include "cli/Comando.h"
#include "cli/FicherosApuestas.h"

namespace velmora::cli {

namespace {

// A bet file into the other format or into the same one.
class ComandoConvertir final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("convertir"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Lee el fichero de apuestas ENTRADA y lo escribe en SALIDA, cada uno en el formato de "
            "su nombre (.ARN encriptado, cualquier otro ASCII).");
    }
    QString sintaxis() const override {
        return QStringLiteral("ENTRADA SALIDA [--codigo-receptor CODIGO]");
    }
    QList<QCommandLineOption> opciones() const override { return {kCodigoReceptor}; }
    int minimoArgumentos() const override { return 2; }
    int maximoArgumentos() const override { return 2; }

    int ejecutar(Contexto& ctx) override {
        NotificadorConsola notificador(ctx.errores);
        AlmacenApuestas apuestas;
        QString error = LeerFicheroApuestas(ctx, ctx.argumentos[0], apuestas);
        if (!error.isEmpty()) {
            notificador.error(QStringLiteral("ERROR AL ABRIR EL FICHERO (") + error +
                              QStringLiteral(")"));
            return kError;
        }
        // The whole file is read before the output is opened, and the output replaces its file
        // only once written: converting a file onto itself is safe.
        error = GuardarFicheroApuestas(ctx, apuestas, ctx.argumentos[1]);
        if (!error.isEmpty()) {
            notificador.error(QStringLiteral("ERROR AL GUARDAR EL FICHERO (") + error +
                              QStringLiteral(")"));
            return kError;
        }
        ctx.salida << QStringLiteral("Apuestas: ") << apuestas.filas() << Qt::endl;
        return kExito;
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoConvertir() {
    return std::make_unique<ComandoConvertir>();
}

}  // namespace velmora::cli
