/*
 * Builds one editor for two filter kinds, chosen by DisenioDe: groups of matches with sets of
 * allowed wins, draws and losses, or groups of teams with allowed goal sums. The constructor lays
 * out a grid with the team names per match on the left and one column per group of the current
 * page; each column has a title button, member check boxes and value boxes, each box with its edit
 * button. The columns' widgets are reused for every page: mostrarPagina paints them from the
 * Filtros store through the design's function pointers, and guardarPagina writes the member boxes
 * back. The page number lives in the store's bloqueActual, and cargando_ keeps the editor's own
 * box changes from switching the kind on.
 */
#include "filters/ui/FrmFiltroGrupos.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/ui/NombreMatriz.h"
#include "filters/ui/CajaValores.h"
#include "filters/ui/EditoresFiltro.h"
#include "filters/ui/FrmAciertos.h"
#include "platform/Mensajes.h"
#include "platform/ui/QuitarCerrarMenuSistema.h"

namespace velmora {

namespace {

// Member flags of a 0-based group, taken straight from the store so writes through the span change
// it.
std::span<bool> MiembrosGrupo(Filtros& f, int grupo) {
    return f.grupos[grupo].partidosActivos;
}
std::span<bool> ValoresGrupo(Filtros& f, int grupo, int indice) {
    Grupo& g = f.grupos[grupo];
    // Index 0 is wins and 1 draws; every other index, 2 included, falls to losses.
    switch (indice) {
        case 0:
            return g.victoriaslocales;
        case 1:
            return g.empates;
        default:
            return g.derrotaslocales;
    }
}
std::span<bool> MiembrosSuma(Filtros& f, int grupo) {
    return f.sumaGoles[grupo].partidosActivos;
}
// The sum kind has a single value set, so the set index is ignored.
std::span<bool> ValoresSuma(Filtros& f, int grupo, int) {
    return f.sumaGoles[grupo].sumagoles;
}

// An empty span has no true flag and gives false.
bool Alguno(std::span<const bool> flags) {
    return std::find(flags.begin(), flags.end(), true) != flags.end();
}

// Rows of the member grid: a heading, then per match its two team rows and a bar below all but
// the last.
constexpr int kFilasPorPartido = 3;
// Row 0 holds the headings, so match m starts at row 1 + 3m: match 0 uses rows 1 and 2 with its
// bar on row 3, and match 1 starts at row 4.
int FilaPartido(int partido) {
    return 1 + kFilasPorPartido * partido;
}
constexpr int kPrimeraColumnaGrupo = 2;  // after the match numbers and the team names

// The constructor creates only QLineEdit and CajaValores boxes, so any box that is not a line box
// is taken as a CajaValores.
void PonerTextoCaja(QWidget* caja, const QString& texto) {
    if (auto* linea = qobject_cast<QLineEdit*>(caja)) {
        linea->setText(texto);
        // Puts the cursor back at the start so a text longer than the box shows its first values.
        linea->setCursorPosition(0);
    } else {
        static_cast<CajaValores*>(caja)->setText(texto);
    }
}

// "EMPATES :" names its boxes "EMPATES".
QString SinDosPuntos(const char* etiqueta) {
    // For example "VICTORIAS LOCALES :" becomes "VICTORIAS LOCALES".
    QString texto = QString::fromUtf8(etiqueta);
    texto.remove(QLatin1Char(':'));
    return texto.trimmed();
}

}  // namespace

// Both designs are built once, on the first call; any kind other than SumaGoles gets the groups
// design.
const DisenioGrupos& DisenioDe(TipoFiltro tipo) {
    // Four groups per page, one box per match, one point per member, and kPartidos + 1 flags for
    // the values 0..kPartidos, shown in one line box per set.
    static const DisenioGrupos grupos{
        TipoFiltro::Grupos,
        "frmFiltroGRUPOS",
        "FILTRO Grupos Generales",
        "GRUPOS GENERALES",
        4,
        kPartidos,
        "Partido",
        1,
        kPartidos + 1,
        false,
        false,
        {{"txtAciertosVICTORIAS_G", "cmdModificarV", "M", "Modifica el número",
          "VICTORIAS LOCALES :", "NUMERO VICTORIAS EN GRUPO "},
         {"txtAciertosEMPATES_G", "cmdModificarE", "M", "Modifica el número",
          "EMPATES :", "NUMERO EMPATES EN GRUPO "},
         {"txtAciertosDERROTAS_G", "cmdModificarD", "M", "Modifica el número",
          "DERROTAS LOCALES :", "NUMERO DERROTAS EN GRUPO "}},
        MiembrosGrupo,
        ValoresGrupo,
    };
    // Two groups per page, one box per team, three goals per team, 37 flags for the sums 0..36, a
    // picker that shows 16..36, and a single tall box.
    static const DisenioGrupos suma{
        TipoFiltro::SumaGoles,
        "frmFiltroSUMAGOLES",
        "FILTRO Suma de GOLES",
        "SUMAS GOLES",
        2,
        kEquipos,
        "Equipo",
        3,  // M counts as three goals
        37,
        true,
        true,
        {{"txtAciertos_G", "cmdModificar", "MODIFICAR", "Modifica los aciertos",
          "SUMA DE GOLES :", "NUMERO GOLES EN GRUPO "}},
        MiembrosSuma,
        ValoresSuma,
    };
    return tipo == TipoFiltro::SumaGoles ? suma : grupos;
}

FrmFiltroGrupos::FrmFiltroGrupos(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                                 Mensajes& mensajes, QWidget* padre)
    : QDialog(padre), disenio_(DisenioDe(tipo)), filtros_(filtros), mensajes_(mensajes) {
    setObjectName(QLatin1String(disenio_.nombre));
    const int nColumnas = disenio_.gruposPorPagina;
    const int nConjuntos = static_cast<int>(disenio_.conjuntos.size());
    std::vector<QWidget*> orden;  // Tab order: teams, then each column top to bottom, then pages

    // Names 2m and 2m + 1 are the home and away teams of match m, placed on the match's two rows.
    const ControlesEquipos equiposUi = CrearControlesEquipos(equipos, this);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(10);
    rejilla->setVerticalSpacing(2);
    rejilla->addWidget(equiposUi.titulo, 0, 0, 1, 2, Qt::AlignCenter);
    for (int m = 0; m < kPartidos; ++m) {
        // The match number spans both of its team rows.
        rejilla->addWidget(equiposUi.numeros[m], FilaPartido(m), 0, 2, 1);
        for (int lado = 0; lado < 2; ++lado) {
            QLineEdit* nombre = equiposUi.nombres[2 * m + lado];
            rejilla->addWidget(nombre, FilaPartido(m) + lado, 1);
            orden.push_back(nombre);
        }
        if (m + 1 < kPartidos) {
            auto* barra = new QFrame(this);
            barra->setObjectName(NombreMatriz("linSeparador", m));
            barra->setFrameShape(QFrame::HLine);
            barra->setFrameShadow(QFrame::Sunken);
            // The bar crosses the number, name and every group column.
            rejilla->addWidget(barra, FilaPartido(m) + 2, 0, 1, kPrimeraColumnaGrupo + nColumnas);
        }
    }
    // A last bar sits below the last match; label and value rows follow it, one per set, from
    // filaBarraValores + 1.
    const int filaBarraValores = FilaPartido(kPartidos - 1) + 2;
    auto* barra = new QFrame(this);
    barra->setFrameShape(QFrame::HLine);
    barra->setFrameShadow(QFrame::Sunken);
    rejilla->addWidget(barra, filaBarraValores, 0, 1, kPrimeraColumnaGrupo + nColumnas);

    for (int s = 0; s < nConjuntos; ++s) {
        auto* etiqueta = new QLabel(QString::fromUtf8(disenio_.conjuntos[s].etiqueta), this);
        QFont negrita = etiqueta->font();
        negrita.setBold(true);
        etiqueta->setFont(negrita);
        rejilla->addWidget(etiqueta, filaBarraValores + 1 + s, 0, 1, 2,
                           Qt::AlignRight | Qt::AlignVCenter);
    }

    const QFontMetrics metricas = fontMetrics();
    // One Columna per group on a page; the page changes only what these widgets show.
    columnas_.resize(nColumnas);
    for (int c = 0; c < nColumnas; ++c) {
        Columna& columna = columnas_[c];
        const int x = kPrimeraColumnaGrupo + c;
        columna.titulo = new QPushButton(this);
        columna.titulo->setObjectName(NombreMatriz("cmdTituloGRUPO", c));
        columna.titulo->setToolTip(QStringLiteral("Inicializa este Grupo (sólo los partidos)"));
        columna.titulo->setAutoDefault(false);
        // Only the column is captured; inicializarGrupo works out its group at click time, so the
        // button follows page changes.
        connect(columna.titulo, &QPushButton::clicked, this, [this, c] { inicializarGrupo(c); });
        rejilla->addWidget(columna.titulo, 0, x);
        orden.push_back(columna.titulo);

        // One box per match spans the match's two team rows; one per team sits on its row.
        const bool porPartido = disenio_.miembros == kPartidos;
        const QString matriz = QStringLiteral("chkGRU_C%1").arg(c + 1);
        for (int i = 0; i < disenio_.miembros; ++i) {
            auto* caja = new QCheckBox(this);
            caja->setObjectName(NombreMatriz(matriz.toLatin1().constData(), i + 1));
            // Changes made while the editor loads a page happen under cargando_; only the user's
            // clicks switch the kind on.
            connect(caja, &QCheckBox::toggled, this, [this] {
                if (!cargando_) activarTipo();
            });
            // By team, member i sits on match i / 2's row plus i % 2: team 5 is the away side of
            // match 2, row FilaPartido(2) + 1 = 8.
            const int fila = porPartido ? FilaPartido(i) : FilaPartido(i / 2) + i % 2;
            rejilla->addWidget(caja, fila, x, porPartido ? 2 : 1, 1, Qt::AlignCenter);
            columna.miembros.push_back(caja);
            orden.push_back(caja);
        }

        for (int s = 0; s < nConjuntos; ++s) {
            const ConjuntoValores& conjunto = disenio_.conjuntos[s];
            QWidget* caja = nullptr;
            if (disenio_.cajaMultilinea) {
                auto* texto = new CajaValores(this);
                // Every sum 0..36 fits in the four lines the box shows: a line breaks only after
                // a comma, so it holds a quarter of the whole text and room for one more value.
                FrmAciertos::Seleccion todas;
                todas.fill(true);
                // Frame and margin count on both sides, for the width and for the height below.
                const int margenes = 2 * texto->frameWidth() + 2 * texto->margin();
                texto->setMinimumWidth(metricas.horizontalAdvance(TextoValores(todas)) / 4 +
                                       metricas.horizontalAdvance(QStringLiteral("36,")) +
                                       margenes);
                texto->setFixedHeight(metricas.lineSpacing() * 4 + margenes);
                caja = texto;
            } else {
                auto* linea = new QLineEdit(this);
                linea->setReadOnly(true);
                // Wide enough for every count of a six-match group plus padding.
                linea->setMinimumWidth(metricas.horizontalAdvance(QStringLiteral("0,1,2,3,4,5,6")) +
                                       16);
                caja = linea;
            }
            // For example "txtAciertosEMPATES_G" with "2" for column 1.
            caja->setObjectName(QLatin1String(conjunto.caja) + QString::number(c + 1));
            // The value boxes are read-only displays, reached by Tab but not by a click.
            caja->setFocusPolicy(Qt::TabFocus);
            auto* boton = new QPushButton(QString::fromUtf8(conjunto.textoBoton), this);
            boton->setObjectName(NombreMatriz(conjunto.boton, c));
            boton->setToolTip(QString::fromUtf8(conjunto.ayudaBoton));
            boton->setAutoDefault(false);
            if (!disenio_.cajaMultilinea) {
                boton->setFixedWidth(metricas.horizontalAdvance(QStringLiteral("MM")) + 16);
            }
            connect(boton, &QPushButton::clicked, this, [this, c, s] { modificar(c, s); });

            auto* fila = new QHBoxLayout;
            fila->setSpacing(2);
            fila->addWidget(caja, 1);
            // Beside the tall box the button stays at its top instead of centring.
            fila->addWidget(boton, 0, disenio_.cajaMultilinea ? Qt::AlignTop : Qt::Alignment());
            rejilla->addLayout(fila, filaBarraValores + 1 + s, x);
            columna.cajas.push_back(caja);
            orden.push_back(caja);
            orden.push_back(boton);
        }
        rejilla->setColumnStretch(x, 1);
    }

    // Buttons are not auto-default, so Enter in the dialog presses none of them.
    const auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        return b;
    };
    menos_ = boton("cmdMENOSBloque", QStringLiteral("-"));
    mas_ = boton("cmdMASBloque", QStringLiteral("+"));
    menos_->setToolTip(QStringLiteral("Página anterior"));
    mas_->setToolTip(QStringLiteral("Página siguiente"));
    // Named by their captions, as every button; the tooltip says what the sign does.
    menos_->setAccessibleDescription(menos_->toolTip());
    mas_->setAccessibleDescription(mas_->toolTip());
    for (QPushButton* b : {menos_, mas_}) {
        b->setFixedWidth(metricas.horizontalAdvance(QStringLiteral("MMM")) + 16);
    }
    QPushButton* volver = boton("cmdVolver", QStringLiteral("&Volver"));
    volver->setToolTip(QStringLiteral("Vuelve al menú anterior"));
    connect(menos_, &QPushButton::clicked, this, [this] { cambiarPagina(-1); });
    connect(mas_, &QPushButton::clicked, this, [this] { cambiarPagina(+1); });
    connect(volver, &QPushButton::clicked, this, &FrmFiltroGrupos::volver);
    // The page buttons and "&Volver" come last in the tab chain, after every column.
    orden.insert(orden.end(), {menos_, mas_, volver});
    auto* botones = new QHBoxLayout;
    botones->addWidget(menos_);
    botones->addWidget(mas_);
    botones->addStretch(1);
    botones->addWidget(volver);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(rejilla);
    principal->addSpacing(8);
    principal->addLayout(botones);
    // Chains each widget to the next, in the order gathered above.
    for (std::size_t i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);

    // The first paint sets boxes from the store, which must not count as an edit.
    cargando_ = true;
    mostrarPagina();
    cargando_ = false;
    // The title counts the active groups in the store, so it is set after the page is painted.
    setWindowTitle(
        TituloEditor(disenio_.titulo, "GRUPOS activos", filtros_, disenio_.tituloContar));
    QuitarCerrarMenuSistema(this, true);
}

// A reference, so cambiarPagina steps the stored 1-based page itself.
int& FrmFiltroGrupos::pagina() {
    return filtros_.bloqueActual[static_cast<int>(disenio_.tipo)];
}

int FrmFiltroGrupos::grupoDe(int columna) const {
    // Page 2 with four groups per page, column 1: (2 - 1) * 4 + 1 = group 5, shown as "GRUPO6".
    return (filtros_.bloqueActual[static_cast<int>(disenio_.tipo)] - 1) * disenio_.gruposPorPagina +
           columna;
}

// Check boxes, titles and value texts of the page in bloqueActual; the page buttons follow it.
// Callers hold the loading guard, since setting a box is no user edit.
void FrmFiltroGrupos::mostrarPagina() {
    const QString miembro = QString::fromUtf8(disenio_.miembro);
    for (int c = 0; c < disenio_.gruposPorPagina; ++c) {
        Columna& columna = columnas_[c];
        const int grupo = grupoDe(c);
        const QString titulo = QStringLiteral("GRUPO%1").arg(grupo + 1);
        columna.titulo->setText(titulo);
        // Sets the page's boxes from the store; callers hold cargando_ so no edit is recorded.
        const std::span<bool> miembros = disenio_.partidosActivos(filtros_, grupo);
        for (int i = 0; i < disenio_.miembros; ++i) {
            columna.miembros[i]->setChecked(miembros[i]);
            columna.miembros[i]->setAccessibleName(
                QStringLiteral("%1 %2 del %3").arg(miembro).arg(i + 1).arg(titulo));
        }
        for (int s = 0; s < static_cast<int>(columna.cajas.size()); ++s) {
            const QString nombre = QStringLiteral("%1 del %2")
                                       .arg(SinDosPuntos(disenio_.conjuntos[s].etiqueta), titulo);
            // A line box says its value on its own; the tall box is read by its text, which is
            // the value, so what it holds goes in the description.
            if (disenio_.cajaMultilinea) {
                columna.cajas[s]->setAccessibleDescription(nombre);
            } else {
                columna.cajas[s]->setAccessibleName(nombre);
            }
            mostrarValores(c, s);
        }
    }
    // The page buttons are disabled at pages 1 and paginas(), which keeps cambiarPagina inside
    // that range.
    menos_->setEnabled(pagina() > 1);
    mas_->setEnabled(pagina() < disenio_.paginas());
}

// Only membership is written here; the value sets went to the store when their picker closed.
void FrmFiltroGrupos::guardarPagina() {
    for (int c = 0; c < disenio_.gruposPorPagina; ++c) {
        const std::span<bool> miembros = disenio_.partidosActivos(filtros_, grupoDe(c));
        for (int i = 0; i < disenio_.miembros; ++i) {
            miembros[i] = columnas_[c].miembros[i]->isChecked();
        }
    }
}

void FrmFiltroGrupos::cambiarPagina(int paso) {
    cargando_ = true;
    // The shown page is saved before the step, so its boxes land in its own groups and not in
    // those of the next page.
    guardarPagina();
    pagina() += paso;
    mostrarPagina();
    cargando_ = false;
}

// The title button empties the group's membership at once and keeps its values. Every box that
// actually changes is a user edit, so an empty group switches nothing on.
void FrmFiltroGrupos::inicializarGrupo(int columna) {
    // Not under cargando_: each box that goes from ticked to clear is a user edit and switches the
    // kind on.
    for (QCheckBox* caja : columnas_[columna].miembros) caja->setChecked(false);
    const std::span<bool> miembros = disenio_.partidosActivos(filtros_, grupoDe(columna));
    std::fill(miembros.begin(), miembros.end(), false);
}

int FrmFiltroGrupos::CalcularMaximoPartidosGrupo(int nuGrupo) {
    // Saves first so the count includes boxes ticked on this page that are not yet in the store.
    guardarPagina();
    const std::span<bool> miembros = disenio_.partidosActivos(filtros_, grupoDe(nuGrupo));
    // Four matches ticked in a group give 4; five teams in a sum group give 5 * 3 = 15.
    return disenio_.puntosPorMiembro *
           static_cast<int>(std::count(miembros.begin(), miembros.end(), true));
}

// The values a group can allow are bounded by its size now: values above it are cleared, even
// if the user picks nothing.
void FrmFiltroGrupos::modificar(int columna, int conjunto) {
    const int maximo = CalcularMaximoPartidosGrupo(columna);
    const int grupo = grupoDe(columna);
    const std::span<bool> valores = disenio_.conjunto(filtros_, grupo, conjunto);
    auto& seleccion = filtros_.aciertosSeleccionados;
    // Loads the shared selection, dropping values above the maximum: with a maximum of 4, flags 5
    // and 6 start clear.
    for (int v = 0; v < disenio_.valores; ++v) seleccion[v] = valores[v] && v <= maximo;
    ElegirAciertos(
        seleccion,
        QString::fromUtf8(disenio_.conjuntos[conjunto].tituloPicker) + QString::number(grupo + 1),
        maximo, disenio_.mostrar16a36, this);
    // The set is rewritten from the selection after the picker, so values cut above the maximum
    // stay cleared.
    for (int v = 0; v < disenio_.valores; ++v) valores[v] = seleccion[v];
    mostrarValores(columna, conjunto);
    activarTipo();
}

void FrmFiltroGrupos::mostrarValores(int columna, int conjunto) {
    // Both kinds' sets fit the widest one, so every editor's text comes from the one rule.
    const std::span<bool> valores = disenio_.conjunto(filtros_, grupoDe(columna), conjunto);
    // Zero-filled, so the entries past this set's flags stay false in the text.
    FrmAciertos::Seleccion permitidos{};
    std::copy(valores.begin(), valores.end(), permitidos.begin());
    PonerTextoCaja(columnas_[columna].cajas[conjunto], TextoValores(permitidos));
}

void FrmFiltroGrupos::activarTipo() {
    filtros_.activado[static_cast<int>(disenio_.tipo)] = true;
}

// A group must have both members and allowed values, or neither; the first group that fails is
// told and the editor stays on the page it shows.
void FrmFiltroGrupos::volver() {
    // The shown page is saved so that its boxes take part in the check.
    guardarPagina();
    // Every group of every page is checked, not only the ones on screen.
    for (int grupo = 0; grupo < kRegistrosFiltro; ++grupo) {
        const bool miembro = Alguno(disenio_.partidosActivos(filtros_, grupo));
        bool tiene = false;
        for (int s = 0; s < static_cast<int>(disenio_.conjuntos.size()); ++s) {
            // Any set with a flag counts as having values.
            tiene = tiene || Alguno(disenio_.conjunto(filtros_, grupo, s));
        }
        // A group with both members and values, or with neither, passes.
        if (miembro == tiene) continue;
        const QString prefijo = QStringLiteral("ERROR en GRUPO%1").arg(grupo + 1);
        mensajes_.error(miembro ? prefijo + QStringLiteral(" : Debe rellenar al menos un acierto")
                                : prefijo + QStringLiteral(" : No ha marcado ningún partido y hay "
                                                           "aciertos seleccionados"));
        // Leaving by return keeps the dialog open on the page it was showing.
        return;
    }
    accept();
}

void EditarFiltroGrupos(TipoFiltro tipo, Filtros& filtros, const NombresEquipos& equipos,
                        Mensajes& mensajes, QWidget* padre) {
    // The store is edited in place; the editor lives until its modal loop ends.
    FrmFiltroGrupos editor(tipo, filtros, equipos, mensajes, padre);
    editor.exec();
}

}  // namespace velmora
