/*
 * Builds the team widgets that every filter editor shows, and the editor caption. All widgets are
 * created with the caller's parent, which then owns them; the caller adds them to its own layout.
 * TituloEditor joins the design caption, what is counted and the count of active entries into one
 * line.
 */
#include "filters/ui/ComunEditores.h"

#include <QLabel>
#include <QLineEdit>

#include "engine/ui/NombreMatriz.h"

namespace velmora {

ControlesEquipos CrearControlesEquipos(const NombresEquipos& equipos, QWidget* padre) {
    ControlesEquipos c;
    c.titulo = new QLabel(QStringLiteral("Equipos"), padre);
    c.titulo->setObjectName(QStringLiteral("lblTituloEquipos"));
    QFont negrita = c.titulo->font();
    negrita.setBold(true);
    c.titulo->setFont(negrita);
    for (int t = 0; t < kEquipos; ++t) {
        auto* caja = new QLineEdit(QString::fromStdString(equipos[t]), padre);
        caja->setObjectName(NombreMatriz("txtPartido", t));
        caja->setReadOnly(true);
        // TabFocus lets Tab reach the locked name boxes, but a click gives them no focus.
        caja->setFocusPolicy(Qt::TabFocus);
        caja->setAccessibleName(QStringLiteral("Equipo %1").arg(t + 1));
        // At least ten 'W' widths wide, room for about ten broad letters.
        caja->setMinimumWidth(caja->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 10);
        c.nombres[t] = caja;
    }
    QFont grande = negrita;
    // The match numbers are 1.4 times the bold heading size; 10 points becomes 14.
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    for (int m = 0; m < kPartidos; ++m) {
        // The shown number is 1-based, while the object name keeps the 0-based index m.
        auto* numero = new QLabel(QString::number(m + 1), padre);
        numero->setObjectName(NombreMatriz("Label8", m));
        numero->setFont(grande);
        numero->setAlignment(Qt::AlignCenter);
        c.numeros[m] = numero;
    }
    return c;
}

QString TituloEditor(const char* disenio, const char* contados, const Filtros& filtros,
                     const char* tituloContar) {
    // All three values go into a single arg call, so a "%1" inside the design text is not
    // substituted again.
    return QStringLiteral("%1 (%2 %3)")
        .arg(QString::fromUtf8(disenio), QString::fromUtf8(contados),
             QString::fromStdString(ContarActivos(filtros, tituloContar)));
}

}  // namespace velmora
