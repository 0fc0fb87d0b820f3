/*
 * Drives the Qt file dialogs of DialogosFicheroQt for real. Before each call, AlAbrirse queues a
 * callback that finds the open QFileDialog, lets the test read it, then rejects it, so the
 * blocking call returns as a cancel. Visibles reads the names the dialog lists, waiting while the
 * folder loads. The filter string gives label and pattern pairs joined by '|'.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/DialogosFicheroQt.h"

namespace velmora {
namespace {

// Two label and pattern pairs with a closing '|'. The dialog is expected to list only the labels.
const QString kFiltroBase =
    QStringLiteral("Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|");

// Looks at the file dialog once it is open, then closes it as a cancel would.
void AlAbrirse(std::function<void(QFileDialog&)> mirar) {
    // A zero-delay timer runs on the next pass of the event loop, which is the dialog's own loop
    // once the call under test has opened it.
    QTimer::singleShot(0, [mirar] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            if (dialogo == nullptr || !dialogo->isVisible()) continue;
            mirar(*dialogo);
            // Without the reject, the call under test would not return.
            dialogo->reject();
            return;
        }
        ADD_FAILURE() << "no file dialog open";
    });
}

// The names the dialog's list shows, once at least `esperados` are there (the folder is read in
// the background) or a while has passed.
QStringList Visibles(QFileDialog& dialogo, int esperados) {
    auto* lista = dialogo.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (lista == nullptr) return {};
    const auto filas = [lista] { return lista->model()->rowCount(lista->rootIndex()); };
    // Waits two seconds at most. On timeout the empty list makes the comparison fail.
    if (!QTest::qWaitFor([&] { return filas() >= esperados; }, 2000)) return {};
    QStringList nombres;
    for (int f = 0; f < filas(); ++f) {
        nombres << lista->model()->index(f, 0, lista->rootIndex()).data().toString();
    }
    nombres.sort();
    return nombres;
}

TEST(DialogosFicheroQt, TheSaveDialogProposesTheNameAsGiven) {
    DialogosFicheroQt dialogos;
    QString propuesto;
    AlAbrirse(
        [&](QFileDialog& d) { propuesto = QFileInfo(d.selectedFiles().value(0)).fileName(); });
    EXPECT_EQ(dialogos.DialogoGuardar(kFiltroBase, QStringLiteral("Guardar"),
                                      QStringLiteral("Sin guardar.xml")),
              QString());
    EXPECT_EQ(propuesto.toStdString(), "Sin guardar.xml");
}

TEST(DialogosFicheroQt, AllFilesShowsNamesWithoutExtension) {
    QTemporaryDir carpeta;
    // A name with no extension, a lower-case .xml and a .txt, so each filter shows a different
    // set.
    for (const char* nombre : {"miBase", "otra.xml", "nota.txt"}) {
        QFile f(carpeta.filePath(QString::fromLatin1(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    DialogosFicheroQt dialogos;
    QStringList todos, base, entradas;
    AlAbrirse([&](QFileDialog& d) {
        if (auto* tipos = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            for (int i = 0; i < tipos->count(); ++i) entradas << tipos->itemText(i);
        }
        d.setDirectory(carpeta.path());
        base = Visibles(d, 1);
        d.selectNameFilter(d.nameFilters().value(1));
        todos = Visibles(d, 3);
    });
    dialogos.DialogoAbrir(kFiltroBase, QStringLiteral("Abrir"));
    // The entry keeps its text and means every file.
    EXPECT_EQ(entradas.join('|').toStdString(), "Fichero BASE (*.XML)|Todos los archivos (*.*)");
    EXPECT_EQ(todos.join(' ').toStdString(), "miBase nota.txt otra.xml");
    // The *.XML pattern also lists the lower-case otra.xml.
    EXPECT_EQ(base.join(' ').toStdString(), "otra.xml");
}

}  // namespace
}  // namespace velmora
