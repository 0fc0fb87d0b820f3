/*
 * Builds a dialog with one combo box per match, offering 1 to kResultados Resultados, plus a
 * checkbox that starts ticked. Pressing the fill button reads every combo into an array of counts
 * and passes it, with the checkbox state, to RellenarBaseAlAzar on the shared Combinacion. It then
 * calls the callback so that the owner can redraw. The Combinacion is held by reference, so it
 * must outlive the dialog.
 */
#include "engine/ui/FrmAlazar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "engine/BaseAlAzar.h"
#include "engine/ui/NombreMatriz.h"

namespace velmora {

FrmAlazar::FrmAlazar(Combinacion& combinacion, std::function<void()> rellenada, QWidget* padre)
    : QDialog(padre), combinacion_(combinacion), rellenada_(std::move(rellenada)) {
    setObjectName(QStringLiteral("frmAlazar"));
    setWindowTitle(QStringLiteral("Generar Base Al azar"));
    auto* rejilla = new QGridLayout(this);
    for (int m = 0; m < kPartidos; ++m) {
        auto* etiqueta = new QLabel(QStringLiteral("Partido %1").arg(m + 1));
        etiqueta->setObjectName(NombreMatriz("Label1", m));
        auto* lista = new QComboBox;
        lista->setObjectName(NombreMatriz("cboPartido", m));
        // Item k - 1 holds the text k, so currentIndex() + 1 in rellenar gives the chosen count
        // back; index 0 means one Resultado.
        for (int k = 1; k <= kResultados; ++k) lista->addItem(QString::number(k));
        lista->setCurrentIndex(0);
        cboPartido_[m] = lista;
        rejilla->addWidget(etiqueta, m, 0);
        rejilla->addWidget(lista, m, 1);
    }
    auto* lblActivarPleno = new QLabel(QStringLiteral("Respetar orden de partidos :"));
    lblActivarPleno->setObjectName(QStringLiteral("lblActivarPleno"));
    chkOrden_ = new QCheckBox;
    chkOrden_->setObjectName(QStringLiteral("chkOrden"));
    chkOrden_->setChecked(true);
    lblActivarPleno->setBuddy(chkOrden_);
    rejilla->addWidget(lblActivarPleno, kPartidos, 0);
    rejilla->addWidget(chkOrden_, kPartidos, 1);
    auto* cmdRellenar = new QPushButton(QStringLiteral("Rellenar Base"));
    cmdRellenar->setObjectName(QStringLiteral("cmdRellenar"));
    // Without autoDefault the button does not become the dialog's default, so pressing Enter in a
    // combo box does not fill the Base.
    cmdRellenar->setAutoDefault(false);
    connect(cmdRellenar, &QPushButton::clicked, this, &FrmAlazar::rellenar);
    rejilla->addWidget(cmdRellenar, kPartidos + 1, 0, 1, 2);
}

void FrmAlazar::rellenar() {
    std::array<int, kPartidos> cuantos{};
    for (int m = 0; m < kPartidos; ++m) cuantos[m] = cboPartido_[m]->currentIndex() + 1;
    RellenarBaseAlAzar(combinacion_, cuantos, chkOrden_->isChecked());
    // An empty callback is allowed: the Base is still filled, but no one is told.
    if (rellenada_) rellenada_();
}

}  // namespace velmora
