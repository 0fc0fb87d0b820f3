#include "filters/ui/FrmFiltroGruposResultados.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/ui/Boton.h"
#include "engine/ui/Celda.h"
#include "engine/ui/Iconos.h"
#include "engine/ui/NombreMatriz.h"
#include "filters/ui/EditoresFiltro.h"
#include "filters/ui/FrmAciertos.h"
#include "platform/Mensajes.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

namespace {

constexpr int kTipo = static_cast<int>(TipoFiltro::GruposResultados);
constexpr int kMaximoAciertos = kPartidos;  // a group hits in at most its six matches
constexpr int kAltoFila = 24;

template <std::size_t N>
bool Alguno(const std::array<bool, N>& banderas) {
    return std::find(banderas.begin(), banderas.end(), true) != banderas.end();
}

bool TieneSelecciones(const GrupoResultados& g) {
    return std::any_of(g.pronosticosPartido.begin(), g.pronosticosPartido.end(),
                       [](const auto& partido) { return Alguno(partido); });
}

}  // namespace

FrmFiltroGruposResultados::FrmFiltroGruposResultados(Filtros& filtros,
                                                     const NombresEquipos& equipos,
                                                     Mensajes& mensajes, QWidget* padre)
    : QDialog(padre), filtros_(filtros), mensajes_(mensajes) {
    setObjectName(QStringLiteral("frmFiltroGRUPOSRESULTADOS"));
    setModal(true);
    const ControlesEquipos controles = CrearControlesEquipos(equipos, this);

    cmdMENOSBloque_ = CrearBoton(QStringLiteral("cmdMENOSBloque"), QStringLiteral("-"),
                                 QStringLiteral("Grupo anterior"), this);
    cmdTituloGRUPO_ = CrearBoton(
        QStringLiteral("cmdTituloGRUPO"), QString(),
        QStringLiteral("Inicializa este Grupo (sólo los resultados de los partidos)"), this);
    cmdMASBloque_ = CrearBoton(QStringLiteral("cmdMASBloque"), QStringLiteral("+"),
                               QStringLiteral("Grupo siguiente"), this);
    // A screen reader names a button by its caption; the tooltip says what the sign does.
    cmdMENOSBloque_->setAccessibleDescription(cmdMENOSBloque_->toolTip());
    cmdMASBloque_->setAccessibleDescription(cmdMASBloque_->toolTip());
    for (QPushButton* signo : {cmdMENOSBloque_, cmdMASBloque_}) {
        signo->setFixedWidth(signo->fontMetrics().horizontalAdvance(QStringLiteral("+")) + 28);
    }
    // Wide enough for "GRUPO100", so the page buttons stay put while the number grows.
    cmdTituloGRUPO_->setMinimumWidth(
        cmdTituloGRUPO_->fontMetrics().horizontalAdvance(QStringLiteral("GRUPO100")) + 24);
    connect(cmdMENOSBloque_, &QPushButton::clicked, this, [this] { cambiarGrupo(-1); });
    connect(cmdMASBloque_, &QPushButton::clicked, this, [this] { cambiarGrupo(+1); });
    connect(cmdTituloGRUPO_, &QPushButton::clicked, this,
            &FrmFiltroGruposResultados::inicializarGrupo);

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(4);
    rejilla->addWidget(controles.titulo, 0, 0, 1, 4);
    auto* paginas = new QHBoxLayout;
    paginas->addStretch(1);
    paginas->addWidget(cmdMENOSBloque_);
    paginas->addWidget(cmdTituloGRUPO_);
    paginas->addWidget(cmdMASBloque_);
    paginas->addStretch(1);
    rejilla->addLayout(paginas, 0, 4);

    // One row per match, as in the main window's Base: its number, its two teams, its sixteen
    // results and the two images that fill or empty them.
    const int ancho = Celda::anchoPara(QStringLiteral("M M"));
    QList<QWidget*> orden = {cmdMENOSBloque_, cmdTituloGRUPO_, cmdMASBloque_};
    for (int m = 0; m < kPartidos; ++m) {
        const int fila = m + 1;
        controles.numeros[m]->setMinimumWidth(
            controles.numeros[m]->fontMetrics().horizontalAdvance(QStringLiteral("6")) + 8);
        rejilla->addWidget(controles.numeros[m], fila, 0);
        QLineEdit* local = controles.nombres[2 * m];
        QLineEdit* visitante = controles.nombres[2 * m + 1];
        rejilla->addWidget(local, fila, 1);
        rejilla->addWidget(new QLabel(QStringLiteral("-"), this), fila, 2);
        rejilla->addWidget(visitante, fila, 3);
        orden << local << visitante;

        auto* resultados = new QHBoxLayout;
        resultados->setSpacing(1);
        const QByteArray matriz = "lblPartido" + QByteArray::number(m + 1);
        for (int i = 0; i < kResultados; ++i) {
            auto* celda =
                new Celda(QString::fromStdString(TextoRejilla(static_cast<Resultado>(i + 1))),
                          Celda::Estilo::Base, this);
            celda->setObjectName(NombreMatriz(matriz.constData(), i));
            celda->setFixedSize(ancho, kAltoFila);
            // Named by its caption, as the main window's cells; the match goes in the
            // description, since the caption repeats in every row.
            celda->setAccessibleDescription(QStringLiteral("Partido %1").arg(m + 1));
            connect(celda, &Celda::pulsada, this, [this, m, i] { pulsarResultado(m, i); });
            lblPartido_[m][i] = celda;
            resultados->addWidget(celda);
            orden << celda;
        }
        rejilla->addLayout(resultados, fila, 4);

        QToolButton* todo =
            CrearImagen(NombreMatriz("imgALLPartido", m), Icono::Todo,
                        QStringLiteral("Selecciona todos los resultados del partido"), this);
        QToolButton* nada =
            CrearImagen(NombreMatriz("imgINIPartido", m), Icono::Nada,
                        QStringLiteral("Inicializa todos los resultados del partido"), this);
        connect(todo, &QToolButton::clicked, this, [this, m] { marcarPartido(m, true); });
        connect(nada, &QToolButton::clicked, this, [this, m] { marcarPartido(m, false); });
        auto* imagenes = new QHBoxLayout;
        imagenes->setSpacing(2);
        imagenes->addWidget(todo);
        imagenes->addWidget(nada);
        rejilla->addLayout(imagenes, fila, 5);
        orden << todo << nada;
    }

    auto* rotulo = new QLabel(QStringLiteral("Partidos acertados en el grupo : "), this);
    txtAciertos_ = new QLineEdit(this);
    txtAciertos_->setObjectName(QStringLiteral("txtAciertos"));
    txtAciertos_->setReadOnly(true);
    txtAciertos_->setFocusPolicy(Qt::TabFocus);
    txtAciertos_->setAccessibleName(QStringLiteral("Partidos acertados en el grupo"));
    // Room for every count, "0,1,2,3,4,5,6".
    txtAciertos_->setMinimumWidth(
        txtAciertos_->fontMetrics().horizontalAdvance(QStringLiteral("0,1,2,3,4,5,6")) + 16);
    rotulo->setBuddy(txtAciertos_);
    auto* cmdModificar = CrearBoton(QStringLiteral("cmdModificar"), QStringLiteral("MODIFICAR"),
                                    QStringLiteral("Modifica los aciertos"), this);
    connect(cmdModificar, &QPushButton::clicked, this, &FrmFiltroGruposResultados::modificar);
    auto* cmdVolver = CrearBoton(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"),
                                 QStringLiteral("Vuelve al menú anterior"), this);
    connect(cmdVolver, &QPushButton::clicked, this, &FrmFiltroGruposResultados::volver);
    auto* pie = new QHBoxLayout;
    pie->addWidget(rotulo);
    pie->addWidget(txtAciertos_);
    pie->addWidget(cmdModificar);
    pie->addStretch(1);
    pie->addWidget(cmdVolver);
    orden << txtAciertos_ << cmdModificar << cmdVolver;

    auto* columna = new QVBoxLayout(this);
    columna->addLayout(rejilla);
    columna->addSpacing(8);
    columna->addLayout(pie);
    columna->setSizeConstraint(QLayout::SetFixedSize);

    // Tab follows the reading order: the page row, each match's row, then the counts.
    for (int k = 1; k < orden.size(); ++k) setTabOrder(orden[k - 1], orden[k]);
    // The editor opens on what the user edits: the first result of match 1.
    lblPartido_[0][0]->setFocus();

    activar();
}

int FrmFiltroGruposResultados::grupo() const {
    return filtros_.bloqueActual[kTipo] - 1;
}

GrupoResultados& FrmFiltroGruposResultados::registro() {
    return filtros_.gruposResultados[grupo()];
}

// The caption counts the groups as they stand when the editor opens; it is not kept up to date.
void FrmFiltroGruposResultados::activar() {
    mostrarGrupo();
    setWindowTitle(TituloEditor("Filtro Grupos de RESULTADOS", "GRUPOS activos", filtros_,
                                "GRUPOS RESULTADOS"));
    QuitarCerrarMenuSistema(this, true);
}

// Paints the shown group's labels from the store and sets the title, the counts and the page
// buttons: "-" only past the first group, "+" only before the last.
void FrmFiltroGruposResultados::mostrarGrupo() {
    const GrupoResultados& g = registro();
    for (int m = 0; m < kPartidos; ++m) {
        for (int i = 0; i < kResultados; ++i) {
            lblPartido_[m][i]->setSeleccionada(g.pronosticosPartido[m][i]);
        }
    }
    txtAciertos_->setText(TextoValores(g.aciertos));
    cmdTituloGRUPO_->setText(QStringLiteral("GRUPO%1").arg(grupo() + 1));
    cmdMENOSBloque_->setEnabled(grupo() > 0);
    cmdMASBloque_->setEnabled(grupo() < kRegistrosFiltro - 1);
}

void FrmFiltroGruposResultados::guardarGrupo() {
    GrupoResultados& g = registro();
    for (int m = 0; m < kPartidos; ++m) {
        for (int i = 0; i < kResultados; ++i) {
            g.pronosticosPartido[m][i] = lblPartido_[m][i]->seleccionada();
        }
    }
}

void FrmFiltroGruposResultados::cambiarGrupo(int paso) {
    guardarGrupo();
    filtros_.bloqueActual[kTipo] =
        std::clamp(filtros_.bloqueActual[kTipo] + paso, 1, kRegistrosFiltro);
    mostrarGrupo();
}

void FrmFiltroGruposResultados::pulsarResultado(int partido, int indice) {
    Celda* celda = lblPartido_[partido][indice];
    celda->setSeleccionada(!celda->seleccionada());
    filtros_.activado[kTipo] = true;
}

void FrmFiltroGruposResultados::marcarPartido(int partido, bool seleccionar) {
    for (Celda* celda : lblPartido_[partido]) celda->setSeleccionada(seleccionar);
    filtros_.activado[kTipo] = true;
}

// Clears the shown group's results in the labels and the store at once; its counts stay, and
// the switch is left alone.
void FrmFiltroGruposResultados::inicializarGrupo() {
    GrupoResultados& g = registro();
    for (int m = 0; m < kPartidos; ++m) {
        for (int i = 0; i < kResultados; ++i) {
            lblPartido_[m][i]->setSeleccionada(false);
            g.pronosticosPartido[m][i] = false;
        }
    }
}

// The counts are offered up to six whatever the labels select: the selections may still grow
// before the user leaves. The labels are not saved here.
void FrmFiltroGruposResultados::modificar() {
    GrupoResultados& g = registro();
    for (int v = 0; v <= kMaximoAciertos; ++v) filtros_.aciertosSeleccionados[v] = g.aciertos[v];
    ElegirAciertos(filtros_.aciertosSeleccionados,
                   QStringLiteral("ACIERTOS EN GRUPO%1").arg(grupo() + 1), kMaximoAciertos, false,
                   this);
    for (int v = 0; v <= kMaximoAciertos; ++v) g.aciertos[v] = filtros_.aciertosSeleccionados[v];
    txtAciertos_->setText(TextoValores(g.aciertos));
    filtros_.activado[kTipo] = true;
}

// A group must have both results and counts, or neither; the first group that has only one of
// them is reported and the editor stays open.
void FrmFiltroGruposResultados::volver() {
    guardarGrupo();
    for (int n = 0; n < kRegistrosFiltro; ++n) {
        const GrupoResultados& g = filtros_.gruposResultados[n];
        const bool selecciones = TieneSelecciones(g);
        const bool aciertos = Alguno(g.aciertos);
        if (selecciones == aciertos) continue;
        mensajes_.error(QStringLiteral("ERROR en GRUPO%1%2")
                            .arg(n + 1)
                            .arg(selecciones
                                     ? QStringLiteral(" : Debe rellenar al menos un acierto en el "
                                                      "grupo")
                                     : QStringLiteral(" : No ha rellenado ningún resultado en "
                                                      "ningún partido")));
        return;
    }
    accept();
}

void EditarFiltroGruposResultados(Filtros& filtros, const NombresEquipos& equipos,
                                  Mensajes& mensajes, QWidget* padre) {
    FrmFiltroGruposResultados editor(filtros, equipos, mensajes, padre);
    editor.exec();
}

}  // namespace velmora
