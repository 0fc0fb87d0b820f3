#include "filters/ui/FrmFiltroFiguras.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/ui/NombreMatriz.h"
#include "filters/ui/EditoresFiltro.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

namespace {

constexpr int kTipo = static_cast<int>(TipoFiltro::FigurasResultados);

}  // namespace

FrmFiltroFiguras::FrmFiltroFiguras(Filtros& filtros, QWidget* padre)
    : QDialog(padre), filtros_(filtros) {
    setObjectName(QStringLiteral("frmFiltroFIGURASRESULTADOS"));
    setWindowTitle(QStringLiteral("FILTRO Figuras de RESULTADOS"));
    setModal(true);

    auto* cabecera = new QLabel(QStringLiteral("FIGURAS POSIBLES"), this);
    cabecera->setObjectName(QStringLiteral("lblFigurasPosibles"));
    QFont negrita = cabecera->font();
    negrita.setBold(true);
    cabecera->setFont(negrita);
    cabecera->setAlignment(Qt::AlignCenter);
    // The rows alone would make a window narrower than its caption, which the title bar would
    // cut short.
    cabecera->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 120);

    // Row i: its number, the figure's name and its box; the name is the box's label for screen
    // readers.
    auto* filas = new QGridLayout;
    filas->setHorizontalSpacing(10);
    filas->setVerticalSpacing(4);
    for (int i = 1; i <= kFiguras; ++i) {
        auto* numero = new QLabel(QStringLiteral("%1.").arg(i), this);
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* nombre = new QLabel(QLatin1String(NombreFigura(i)), this);
        nombre->setObjectName(NombreMatriz("lblTipoFigura", i));
        auto* caja = new QCheckBox(this);
        caja->setObjectName(NombreMatriz("chkFigura", i));
        caja->setAccessibleName(QStringLiteral("Figura %1").arg(QLatin1String(NombreFigura(i))));
        nombre->setBuddy(caja);
        chkFigura_[i - 1] = caja;
        filas->addWidget(numero, i - 1, 0);
        filas->addWidget(nombre, i - 1, 1);
        filas->addWidget(caja, i - 1, 2);
    }

    auto* cmdVolver = new QPushButton(QStringLiteral("&Volver"), this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setToolTip(QStringLiteral("Vuelve al menú anterior"));
    cmdVolver->setAutoDefault(false);
    connect(cmdVolver, &QPushButton::clicked, this, &FrmFiltroFiguras::volver);
    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(cmdVolver);
    pie->addStretch(1);

    auto* centro = new QHBoxLayout;
    centro->addStretch(1);
    centro->addLayout(filas);
    centro->addStretch(1);

    auto* columna = new QVBoxLayout(this);
    columna->addWidget(cabecera);
    columna->addLayout(centro);
    columna->addSpacing(8);
    columna->addLayout(pie);
    columna->setSizeConstraint(QLayout::SetFixedSize);

    // Every change of a box switches the kind on, and so does ticking the allowed figures here:
    // opening the editor on a set of figures counts as choosing them.
    for (int i = 0; i < kFiguras; ++i) {
        connect(chkFigura_[i], &QCheckBox::toggled, this,
                [this] { filtros_.activado[kTipo] = true; });
        chkFigura_[i]->setChecked(filtros_.figurasResultados[i]);
    }
    QuitarCerrarMenuSistema(this, true);
}

void FrmFiltroFiguras::volver() {
    for (int i = 0; i < kFiguras; ++i) filtros_.figurasResultados[i] = chkFigura_[i]->isChecked();
    accept();
}

void EditarFiltroFiguras(Filtros& filtros, QWidget* padre) {
    FrmFiltroFiguras editor(filtros, padre);
    editor.exec();
}

}  // namespace velmora
