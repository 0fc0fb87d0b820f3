/*
 * Checks that Qt's built-in texts come out in Spanish: the buttons of a question box, the labels
 * and buttons of Qt's own file dialog, one translation in a newer context, and a line edit's
 * context menu.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <memory>

namespace velmora::pruebas {
namespace {

QStringList TextosDe(const QList<QAbstractButton*>& botones) {
    QStringList textos;
    // Mnemonic ampersands are stripped so a caption like "&Sí" compares equal to the plain word.
    for (const QAbstractButton* b : botones) textos << b->text().remove(QLatin1Char('&'));
    return textos;
}

// Qt's own texts come in Spanish: a question's buttons, the file dialog's labels and buttons,
// a text box's context menu.
TEST(TextosDeQt, AreSpanish) {
    QMessageBox pregunta(QMessageBox::Question, QStringLiteral("VELMORA"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(TextosDe(pregunta.buttons()).contains(QStringLiteral("Sí")))
        << TextosDe(pregunta.buttons()).join(QLatin1Char(',')).toStdString();

    QFileDialog dialogo;
    // The native dialog has no Qt child widgets, so the Qt one is forced to make its labels and
    // buttons searchable.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    // Save mode makes the accept button read Guardar.
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    QStringList etiquetas;
    for (const QLabel* l : dialogo.findChildren<QLabel*>()) etiquetas << l->text();
    QStringList botones;
    for (const QPushButton* b : dialogo.findChildren<QPushButton*>())
        botones << b->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(etiquetas.join(QLatin1Char('|')).contains(QStringLiteral("Nombre de fichero")))
        << etiquetas.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(botones.contains(QStringLiteral("Guardar"))) << botones.join(',').toStdString();
    EXPECT_TRUE(botones.contains(QStringLiteral("Cancelar"))) << botones.join(',').toStdString();

    // A context newer than Qt's Spanish catalogue: the file dialog's "Tipo" column.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder").toStdString(),
              "Carpeta");

    QLineEdit caja;
    // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it at
    // the end of the test.
    std::unique_ptr<QMenu> menu(caja.createStandardContextMenu());
    QStringList acciones;
    for (const QAction* a : menu->actions()) acciones << a->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(acciones.join(QLatin1Char('|')).contains(QStringLiteral("Pegar")))
        << acciones.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace velmora::pruebas
