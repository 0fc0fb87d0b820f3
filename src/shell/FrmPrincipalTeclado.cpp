// The keyboard order of the main window: Tab goes through the commands as the eye reads them,
// left to right and top to bottom, so that everything can be done without a mouse. Widgets a
// mode hides are skipped by Tab itself.
#include <QStringList>
#include <QWidget>

#include "engine/ui/NombreMatriz.h"
#include "shell/FrmPrincipal.h"

namespace velmora {

namespace {

// One match of the Base: its two team names, the cells of whichever view is shown, its count
// images and the winning column of its two teams.
void FilaPartido(QStringList& orden, int m) {
    const int local = 2 * m, visitante = 2 * m + 1;
    orden << NombreMatriz("txtPartido", local) << NombreMatriz("txtPartido", visitante);
    const QByteArray resultados = "lblPartido" + QByteArray::number(m + 1);
    for (int i = 0; i < kResultados; ++i) orden << NombreMatriz(resultados.constData(), i);
    for (const char* signo : {"lblSigno0", "lblSigno1", "lblSigno2", "lblSigno3"}) {
        orden << NombreMatriz(signo, local);
    }
    for (const char* signo : {"lblSigno0", "lblSigno1", "lblSigno2", "lblSigno3"}) {
        orden << NombreMatriz(signo, visitante);
    }
    orden << NombreMatriz("imgALLPartido", m) << NombreMatriz("imgINIPartido", m);
    for (int t : {local, visitante}) {
        for (const char* clase :
             {"lblResultado0", "lblResultado1", "lblResultado2", "lblResultadoM"}) {
            orden << NombreMatriz(clase, t);
        }
    }
}

}  // namespace

void FrmPrincipal::ordenarTabulacion() {
    QStringList orden = {
        QStringLiteral("imgCalcular"),      QStringLiteral("imgMejorar"),
        QStringLiteral("imgGarantias"),     QStringLiteral("imgEscrutador"),
        QStringLiteral("imgAnalisis"),      QStringLiteral("imgGuardarARN"),
        QStringLiteral("imgAyuda"),         QStringLiteral("lblCalcular"),
        QStringLiteral("cmdDetener"),       QStringLiteral("imgInicializarPartidos"),
        QStringLiteral("cmdCargarJornada"), QStringLiteral("cmdSWITCH"),
        QStringLiteral("cmdAlAzar"),        QStringLiteral("imgALLPronostico"),
        QStringLiteral("imgINIPronostico"), QStringLiteral("imgINICombinacion"),
    };
    // "Sellar" follows the evaluations in the toolbar.
    orden.insert(orden.indexOf(QStringLiteral("imgAnalisis")) + 1, QStringLiteral("imgSellado"));
    for (int m = 0; m < kPartidos; ++m) FilaPartido(orden, m);
    orden << QStringLiteral("optQuinigolBase(0)") << QStringLiteral("optQuinigolBase(1)")
          << QStringLiteral("txtFicheroBASE") << QStringLiteral("cmdAbrirBASE")
          << QStringLiteral("cmdGuardarBASE") << QStringLiteral("txtFicheroASCII")
          << QStringLiteral("cmdDesdeFichero") << QStringLiteral("cmdAbrirFiltrosSOLO")
          << QStringLiteral("cmdGuardarFiltrosSOLO") << QStringLiteral("cboReductor")
          << QStringLiteral("cmdOpcionesAvanzadas") << QStringLiteral("imgINIOpciones")
          << QStringLiteral("cboTipoReduccion") << QStringLiteral("cboModos")
          << QStringLiteral("chkActivarCiclos");
    const char* editores[kTiposFiltro] = {
        "cmdFiltroCBporRESULTADOS", "cmdFiltroGrupos",           "cmdFiltroCBporGOLES",
        "cmdFiltroSumaGOLES",       "cmdFiltroGruposResultados", "cmdFiltroFigurasResultados"};
    for (int k = 0; k < kTiposFiltro; ++k) {
        orden << NombreMatriz("chkFiltros", k) << QLatin1String(editores[k]);
    }
    orden << QStringLiteral("imgDesactivarFiltros") << QStringLiteral("imgVerInformeEliminadas")
          << QStringLiteral("cmdVerResumen") << QStringLiteral("optTipo(0)")
          << QStringLiteral("txtNColumnas") << QStringLiteral("optTipo(1)")
          << QStringLiteral("txtPorcentaje") << QStringLiteral("cmdPorcentaje")
          << QStringLiteral("chkRandom") << QStringLiteral("cmdCerrarOpcionesREDUCTORES")
          << QStringLiteral("txtPasadas") << QStringLiteral("txtSemilla")
          << QStringLiteral("txtSECTOR");

    QWidget* anterior = nullptr;
    for (const QString& nombre : orden) {
        auto* control = findChild<QWidget*>(nombre);
        Q_ASSERT_X(control != nullptr, "ordenarTabulacion", qPrintable(nombre));
        if (anterior != nullptr) setTabOrder(anterior, control);
        anterior = control;
    }
}

}  // namespace velmora
