#include "filters/ui/FrmFiltroCB.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "engine/ui/Boton.h"
#include "engine/ui/NombreMatriz.h"
#include "filters/ui/EditoresFiltro.h"
#include "filters/ui/FrmAciertos.h"
#include "platform/Mensajes.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

namespace {

// Rows of the grid: the headings, then two team rows a match with a thin gap after each match,
// then the hit counts, the MODIFICAR buttons and the page and exit buttons.
constexpr int kFilaCabecera = 0;
constexpr int kFilasPorPartido = 3;
int FilaEquipo(int equipo) {
    return 1 + (equipo / 2) * kFilasPorPartido + equipo % 2;
}
constexpr int kFilaAciertos = 1 + kPartidos * kFilasPorPartido;
constexpr int kFilaModificar = kFilaAciertos + 1;
constexpr int kFilaBotones = kFilaModificar + 1;
constexpr int kColumnaNumero = 0;
constexpr int kColumnaEquipo = 1;
constexpr int kPrimeraColumnaCB = 2;

const char* const kNombresListas[FrmFiltroCB::kColumnas] = {"cboCB_C1", "cboCB_C2", "cboCB_C3",
                                                            "cboCB_C4"};

QString TextoAciertos(std::span<const bool> aciertos) {
    std::array<bool, kEquipos + 1> permitidos{};
    std::copy(aciertos.begin(), aciertos.end(), permitidos.begin());
    return TextoValores(permitidos);
}

}  // namespace

FrmFiltroCB::FrmFiltroCB(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                         Mensajes& mensajes, QWidget* padre)
    : QDialog(padre), p_(ParametrosCB(tipo)), filtros_(filtros), mensajes_(mensajes) {
    setObjectName(QLatin1String(p_.ventana));
    crearControles(equipos);
    mostrarPagina();
    // The caption counts the active base columns once, as the editor opens.
    setWindowTitle(TituloEditor(p_.disenio, "CBs activas", filtros_, p_.tituloContar));
    QuitarCerrarMenuSistema(this, true);
}

void FrmFiltroCB::crearControles(const NombresEquipos& equipos) {
    auto* rejilla = new QGridLayout(this);
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(2);

    const ControlesEquipos controles = CrearControlesEquipos(equipos, this);
    rejilla->addWidget(controles.titulo, kFilaCabecera, kColumnaEquipo, Qt::AlignBottom);
    for (int t = 0; t < kEquipos; ++t) {
        rejilla->addWidget(controles.nombres[t], FilaEquipo(t), kColumnaEquipo);
    }
    for (int m = 0; m < kPartidos; ++m) {
        rejilla->addWidget(controles.numeros[m], FilaEquipo(2 * m), kColumnaNumero, 2, 1);
        if (m + 1 < kPartidos) rejilla->setRowMinimumHeight(FilaEquipo(2 * m) + 2, 6);
    }

    const auto boton = [this](const QString& nombre, const QString& texto, const QString& ayuda) {
        return CrearBoton(nombre, texto, ayuda, this);
    };

    QStringList elementos;
    for (const char* e : p_.elementos) elementos << QLatin1String(e);
    for (int c = 0; c < kColumnas; ++c) {
        const int columna = kPrimeraColumnaCB + c;
        titulos_[c] = boton(NombreMatriz("cmdTituloCB", c), QString(),
                            QStringLiteral("Inicializa esta columna base (sólo los resultados)"));
        connect(titulos_[c], &QPushButton::clicked, this, [this, c] { inicializarColumna(c); });
        rejilla->addWidget(titulos_[c], kFilaCabecera, columna);

        for (int fila = 0; fila < p_.filas; ++fila) {
            auto* lista = new QComboBox(this);
            lista->setObjectName(NombreMatriz(kNombresListas[c], fila + 1));
            lista->addItems(elementos);
            lista->installEventFilter(this);
            listas_[c][fila] = lista;
            // A match's list stands beside both its teams.
            if (p_.porEquipos()) {
                rejilla->addWidget(lista, FilaEquipo(fila), columna);
            } else {
                rejilla->addWidget(lista, FilaEquipo(2 * fila), columna, 2, 1);
            }
        }

        aciertos_[c] = new QLineEdit(this);
        aciertos_[c]->setObjectName(QStringLiteral("txtAciertos_C%1").arg(c + 1));
        aciertos_[c]->setReadOnly(true);
        aciertos_[c]->setFocusPolicy(Qt::NoFocus);
        aciertos_[c]->setAlignment(Qt::AlignCenter);
        // Room for "0,1,2,3,4,5,6" without scrolling; the goals' longer lists scroll.
        aciertos_[c]->setMinimumWidth(
            aciertos_[c]->fontMetrics().horizontalAdvance(QStringLiteral("0,1,2,3,4,5,6")) + 12);
        rejilla->addWidget(aciertos_[c], kFilaAciertos, columna);

        modificar_[c] = boton(NombreMatriz("cmdModificar", c), QStringLiteral("MODIFICAR"),
                              QStringLiteral("Modifica los aciertos"));
        connect(modificar_[c], &QPushButton::clicked, this, [this, c] { modificar(c); });
        rejilla->addWidget(modificar_[c], kFilaModificar, columna);
    }

    auto* tituloAciertos = new QLabel(QStringLiteral("ACIERTOS :"), this);
    tituloAciertos->setObjectName(QStringLiteral("lblTituloAciertos"));
    QFont negrita = tituloAciertos->font();
    negrita.setBold(true);
    tituloAciertos->setFont(negrita);
    rejilla->addWidget(tituloAciertos, kFilaAciertos, kColumnaNumero, 1, 2,
                       Qt::AlignRight | Qt::AlignVCenter);

    menos_ = boton(QStringLiteral("cmdMENOSBloque"), QStringLiteral("-"),
                   QStringLiteral("Muestra las cuatro columnas base anteriores"));
    mas_ = boton(QStringLiteral("cmdMASBloque"), QStringLiteral("+"),
                 QStringLiteral("Muestra las cuatro columnas base siguientes"));
    volver_ = boton(QStringLiteral("cmdVolver"), QStringLiteral("&Volver"),
                    QStringLiteral("Vuelve al menú anterior"));
    for (QPushButton* b : {menos_, mas_}) {
        b->setAccessibleDescription(b->toolTip());  // named by its caption, as every button
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("+")) * 2 + 32);
    }
    connect(menos_, &QPushButton::clicked, this, [this] { cambiarPagina(-1); });
    connect(mas_, &QPushButton::clicked, this, [this] { cambiarPagina(+1); });
    connect(volver_, &QPushButton::clicked, this, &FrmFiltroCB::volver);
    auto* botones = new QHBoxLayout;
    botones->addWidget(menos_);
    botones->addWidget(mas_);
    botones->addStretch(1);
    botones->addWidget(volver_);
    rejilla->addItem(new QSpacerItem(0, 8), kFilaBotones, 0);
    rejilla->addLayout(botones, kFilaBotones + 1, 0, 1, kPrimeraColumnaCB + kColumnas);
    rejilla->setSizeConstraint(QLayout::SetFixedSize);

    // Tab: the team boxes, then each column from its title down to MODIFICAR, then the pages.
    QWidget* anterior = controles.nombres[0];
    const auto siguiente = [&anterior](QWidget* w) {
        setTabOrder(anterior, w);
        anterior = w;
    };
    for (int t = 1; t < kEquipos; ++t) siguiente(controles.nombres[t]);
    for (int c = 0; c < kColumnas; ++c) {
        siguiente(titulos_[c]);
        for (int fila = 0; fila < p_.filas; ++fila) siguiente(listas_[c][fila]);
        siguiente(modificar_[c]);
    }
    siguiente(menos_);
    siguiente(mas_);
    siguiente(volver_);
    // Opening lands on the first team, so that opening alone switches nothing on.
    controles.nombres[0]->setFocus();
}

int& FrmFiltroCB::pagina() {
    return filtros_.bloqueActual[static_cast<int>(p_.tipo)];
}

int FrmFiltroCB::cbDeColumna(int columna) {
    return (pagina() - 1) * kColumnas + columna;
}

// Giving the focus to any list switches the kind on: the user is about to edit it.
bool FrmFiltroCB::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && qobject_cast<QComboBox*>(objeto) != nullptr) {
        filtros_.activado[static_cast<int>(p_.tipo)] = true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void FrmFiltroCB::mostrarPagina() {
    for (int c = 0; c < kColumnas; ++c) {
        const int cb = cbDeColumna(c);
        const QString nombre = QStringLiteral("CB%1").arg(cb + 1);
        const std::span<std::string> textos = p_.pronostico(filtros_, cb);
        for (int fila = 0; fila < p_.filas; ++fila) {
            QComboBox* lista = listas_[c][fila];
            lista->setCurrentText(QString::fromStdString(ElementoCB(p_, textos[fila])));
            lista->setAccessibleName(QStringLiteral("%1, %2 %3")
                                         .arg(nombre, p_.porEquipos() ? QStringLiteral("equipo")
                                                                      : QStringLiteral("partido"))
                                         .arg(fila + 1));
        }
        titulos_[c]->setText(nombre);
        mostrarAciertos(c);
        aciertos_[c]->setAccessibleName(QStringLiteral("Aciertos de %1").arg(nombre));
    }
    // The page buttons follow the page, so neither can leave 1..25.
    menos_->setEnabled(pagina() > 1);
    mas_->setEnabled(pagina() < kPaginas);
}

// A long list of goal counts does not fit its box: the box shows its beginning and the tooltip
// the whole list.
void FrmFiltroCB::mostrarAciertos(int columna) {
    QLineEdit* caja = aciertos_[columna];
    caja->setText(TextoAciertos(p_.aciertos(filtros_, cbDeColumna(columna))));
    caja->setCursorPosition(0);
    caja->setToolTip(caja->text());
}

void FrmFiltroCB::guardarPagina() {
    for (int c = 0; c < kColumnas; ++c) {
        const std::span<std::string> textos = p_.pronostico(filtros_, cbDeColumna(c));
        for (int fila = 0; fila < p_.filas; ++fila) {
            textos[fila] = GuardadoCB(listas_[c][fila]->currentText().trimmed().toStdString());
        }
    }
}

void FrmFiltroCB::cambiarPagina(int paso) {
    guardarPagina();
    pagina() += paso;
    mostrarPagina();
}

// Clears the forecast of a column; its hit counts stay, and leaving then asks for a forecast.
void FrmFiltroCB::inicializarColumna(int columna) {
    const std::span<std::string> textos = p_.pronostico(filtros_, cbDeColumna(columna));
    for (int fila = 0; fila < p_.filas; ++fila) {
        listas_[columna][fila]->setCurrentIndex(0);
        textos[fila] = kSinPronostico;
    }
}

// A base column allows hit counts only up to the rows it forecasts now: counts above that are
// offered disabled and cleared.
void FrmFiltroCB::modificar(int columna) {
    guardarPagina();
    const int cb = cbDeColumna(columna);
    const int maximo = FilasPuestasCB(p_, filtros_, cb);
    const std::span<bool> aciertos = p_.aciertos(filtros_, cb);
    auto& seleccion = filtros_.aciertosSeleccionados;
    for (int v = 0; v <= p_.filas; ++v) seleccion[v] = aciertos[v] && v <= maximo;

    ElegirAciertos(seleccion, QStringLiteral("ACIERTOS EN CB%1").arg(cb + 1), maximo, false, this);

    for (int v = 0; v <= p_.filas; ++v) aciertos[v] = seleccion[v];
    mostrarAciertos(columna);
    if (p_.modificarActiva) filtros_.activado[static_cast<int>(p_.tipo)] = true;
}

// Leaves once every base column is complete: a forecast with no hit count would reject every
// bet, and hit counts with no forecast mean nothing. Only the first fault is told.
void FrmFiltroCB::volver() {
    guardarPagina();
    for (int cb = 0; cb < kRegistrosFiltro; ++cb) {
        const bool puesta = FilasPuestasCB(p_, filtros_, cb) > 0;
        const std::span<bool> aciertos = p_.aciertos(filtros_, cb);
        const bool conAciertos =
            std::find(aciertos.begin(), aciertos.end(), true) != aciertos.end();
        if (puesta == conAciertos) continue;
        mensajes_.error(QStringLiteral("ERROR en CB%1 : %2")
                            .arg(cb + 1)
                            .arg(puesta ? QStringLiteral("Debe rellenar al menos un acierto")
                                        : QStringLiteral("No ha rellenado ningún partido")));
        return;
    }
    accept();
}

void EditarFiltroCB(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                    Mensajes& mensajes, QWidget* padre) {
    FrmFiltroCB editor(tipo, filtros, equipos, mensajes, padre);
    editor.exec();
}

}  // namespace velmora
