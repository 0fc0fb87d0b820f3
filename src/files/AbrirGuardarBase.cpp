/*
 * Ties the BASE XML save and open commands to the user. Each command asks the file dialog for a
 * path and passes the work to ComponerBaseXML with EscribirFichero, or to CargarBaseXML. The
 * outcome is reported through Mensajes. The combination's baseGuardada flag links the two
 * commands: a good save sets it, and opening asks first only while it is false.
 */
#include "files/AbrirGuardarBase.h"

#include "files/BaseXML.h"
#include "files/EscrituraFichero.h"
#include "files/NombreSinCarpeta.h"

namespace velmora {

namespace {

const QString kFiltroBase =
    QStringLiteral("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");

}  // namespace

void GuardarBaseXML(Combinacion& c, Mensajes& mensajes, DialogosFichero& dialogos,
                    const Reloj& reloj) {
    // With no file name kept yet, the dialog proposes a default name; otherwise it proposes the
    // name kept from the last save or load.
    const QString propuesto = c.ficheroBase.empty() ? QStringLiteral("Sin guardar.xml")
                                                    : QString::fromStdString(c.ficheroBase);
    const QString ruta = dialogos.DialogoGuardar(
        kFiltroBase, QStringLiteral("Guardar una BASE de quinigol en XML"), propuesto);
    // An empty path means the dialog was cancelled, so nothing is written.
    if (ruta.isEmpty()) return;
    const QByteArray documento = ComponerBaseXML(c, reloj.ahora());
    // An empty composed document and a non-empty text back from EscribirFichero both count as
    // failure. In either case the name and the saved flag stay as they were.
    if (documento.isEmpty() || !EscribirFichero(ruta, documento).isEmpty()) {
        mensajes.error(QStringLiteral("ERROR AL GUARDAR EL FICHERO, FICHERO NO GUARDADO"));
        return;
    }
    // Only the bare file name is kept, without its folder.
    c.ficheroBase = NombreSinCarpeta(ruta).toStdString();
    c.baseGuardada = true;
}

void AbrirBaseXML(Combinacion& c, Mensajes& mensajes, DialogosFichero& dialogos) {
    if (!c.baseGuardada &&
        !mensajes.pregunta(QStringLiteral("NO HA GUARDADO LA COMBINACION ACTUAL EN XML, ¿ DESEA "
                                          "CONTINUAR DE TODAS FORMAS ?"))) {
        return;
    }
    const QString ruta =
        dialogos.DialogoAbrir(kFiltroBase, QStringLiteral("Abrir una BASE de quinigol en XML"));
    if (ruta.isEmpty()) return;
    const CargaBaseXML carga = CargarBaseXML(c, ruta);
    // The load problems and the ASCII-source warning are independent, so one open can show both.
    if (!carga.errores.isEmpty()) mensajes.error(carga.mensajeErrores());
    if (!carga.baseAscii.isEmpty()) mensajes.aviso(carga.avisoBaseAscii());
}

}  // namespace velmora
