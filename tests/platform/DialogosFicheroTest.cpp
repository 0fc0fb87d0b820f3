/*
 * Tests DialogosFichero through a scripted subclass: filter text in the "description|pattern|"
 * form becomes platform filter strings, DialogoAbrir and DialogoGuardar pass title, filters and
 * proposed name down to the overridden hooks, and the filter entry last chosen is remembered
 * across dialogs. Each queued answer is consumed once, first in first out, and every call is
 * recorded for the checks.
 */
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <vector>

#include "platform/DialogosFichero.h"

// Readable failure messages for Qt texts.
void PrintTo(const QString& texto, std::ostream* salida) {
    *salida << '"' << texto.toStdString() << '"';
}

namespace velmora {
namespace {

// Answers every dialog from a script and records what each one was shown.
class DialogosGuionados final : public DialogosFichero {
  public:
    struct Llamada {
        bool guardar;
        QStringList filtros;
        int indiceInicial;
        QString titulo;
        QString nombrePropuesto;
    };

    // Queues one answer: the chosen path and the filter entry it ended on.
    void responder(const QString& ruta, int indiceFiltro) {
        respuestas_.push_back({ruta, indiceFiltro});
    }
    // An empty path with index -1 plays a cancelled dialog.
    void cancelar() { respuestas_.push_back({QString(), -1}); }

    std::vector<Llamada> llamadas;

  protected:
    Eleccion abrir(const QStringList& filtros, int indiceInicial, const QString& titulo) override {
        llamadas.push_back({false, filtros, indiceInicial, titulo, QString()});
        return siguiente();
    }
    Eleccion guardar(const QStringList& filtros, int indiceInicial, const QString& titulo,
                     const QString& nombrePropuesto) override {
        llamadas.push_back({true, filtros, indiceInicial, titulo, nombrePropuesto});
        return siguiente();
    }

  private:
    Eleccion siguiente() {
        // Each test queues one answer for every dialog it opens.
        Eleccion e = respuestas_.front();
        respuestas_.pop_front();
        return e;
    }

    std::deque<Eleccion> respuestas_;
};

const QString kFiltroBase =
    QStringLiteral("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");
const QString kFiltroArn =
    QStringLiteral("Fichero ARN (*.ARN)|*.ARN|Todos los archivos (*.*)|*.*|Otros|*.TXT|");

TEST(DialogosFichero, FilterTextBecomesOneDescriptionWithPatternPerEntry) {
    const struct {
        QString texto;
        QStringList filtros;
    } casos[] = {
        {kFiltroBase, {"Fichero BASE (*.XML)", "Todos los archivos (*.*)"}},
        {"Ficheros ASCII (*.TXT;*.ASC)|*.TXT;*.ASC|", {"Ficheros ASCII (*.TXT *.ASC)"}},
        {"Equipos|*.txt|", {"Equipos (*.txt)"}},
        {"Premios (*.xml)|*.XML|", {"Premios (*.XML)"}},
        {"Sin barra final|*.dat", {"Sin barra final (*.dat)"}},
        {"", {}},
    };
    // The pattern field replaces the one in the description ("(*.xml)" becomes "(*.XML)"),
    // semicolons become blanks, a missing final bar still ends an entry, and empty text gives no
    // filters.
    for (const auto& caso : casos) {
        EXPECT_EQ(DialogosFichero::FiltrosPlataforma(caso.texto), caso.filtros)
            << caso.texto.toStdString();
    }
}

TEST(DialogosFichero, DialogsReceiveTitleFiltersAndProposedName) {
    DialogosGuionados d;
    d.responder("/datos/base.xml", 0);
    d.responder("/datos/apuestas", 0);
    EXPECT_EQ(d.DialogoAbrir(kFiltroBase, "Abrir BASE"), "/datos/base.xml");
    // The chosen path comes back as is; the proposed name's extension is not added.
    EXPECT_EQ(d.DialogoGuardar(kFiltroArn, "Guardar ARN", "APUESTAS.ARN"), "/datos/apuestas")
        << "no extension is added";

    ASSERT_EQ(d.llamadas.size(), 2u);
    EXPECT_FALSE(d.llamadas[0].guardar);
    EXPECT_EQ(d.llamadas[0].titulo, "Abrir BASE");
    EXPECT_EQ(d.llamadas[0].filtros, DialogosFichero::FiltrosPlataforma(kFiltroBase));
    EXPECT_EQ(d.llamadas[0].indiceInicial, 0);
    EXPECT_TRUE(d.llamadas[1].guardar);
    EXPECT_EQ(d.llamadas[1].titulo, "Guardar ARN");
    EXPECT_EQ(d.llamadas[1].nombrePropuesto, "APUESTAS.ARN");
    // kFiltroArn holds three description and pattern pairs.
    EXPECT_EQ(d.llamadas[1].filtros.size(), 3);
}

// The filter entry is one value for the whole program: whatever entry a completed dialog ended
// on is where the next dialog of any command starts; a cancelled dialog changes nothing.
TEST(DialogosFichero, LastFilterEntryCarriesOverAndCancelKeepsIt) {
    DialogosGuionados d;
    // The remembered entry starts at the first filter.
    EXPECT_EQ(d.indiceFiltro(), 0);

    d.responder("/datos/a.xml", 1);
    d.DialogoAbrir(kFiltroBase, "Abrir BASE");
    EXPECT_EQ(d.indiceFiltro(), 1);

    d.cancelar();
    // A cancel returns an empty path.
    EXPECT_EQ(d.DialogoGuardar(kFiltroArn, "Guardar ARN", "X.ARN"), "");
    EXPECT_EQ(d.indiceFiltro(), 1);

    d.responder("/datos/b.arn", 2);
    d.DialogoAbrir(kFiltroArn, "Abrir ARN");

    d.cancelar();
    d.DialogoAbrir(kFiltroBase, "Abrir BASE");

    ASSERT_EQ(d.llamadas.size(), 4u);
    EXPECT_EQ(d.llamadas[1].indiceInicial, 1) << "starts on the entry of the previous dialog";
    EXPECT_EQ(d.llamadas[2].indiceInicial, 1) << "the cancel in between changed nothing";
    // The fourth dialog starts on entry 2 from the third, although it opens a different filter
    // list.
    EXPECT_EQ(d.llamadas[3].indiceInicial, 2);
    EXPECT_EQ(d.indiceFiltro(), 2);
}

TEST(DialogosFichero, ChosenPathLosesSurroundingBlanks) {
    DialogosGuionados d;
    // Blanks and the tab around the path are removed; the blank inside it stays.
    d.responder("  /datos/mi base.xml \t", 1);
    EXPECT_EQ(d.DialogoAbrir(kFiltroBase, "Abrir"), "/datos/mi base.xml");

    d.responder("   ", 0);
    EXPECT_EQ(d.DialogoAbrir(kFiltroBase, "Abrir"), "");
    // A path of blanks only returns empty and leaves the remembered entry at 1, not the 0 it was
    // answered with.
    EXPECT_EQ(d.indiceFiltro(), 1) << "a blank answer counts as a cancel";
}

}  // namespace
}  // namespace velmora
