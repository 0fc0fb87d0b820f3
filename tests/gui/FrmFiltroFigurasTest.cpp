// The figure editor driven through its window, and both result editors opened from their
// main-window buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "filters/ui/FrmFiltroFiguras.h"
#include "gui/VentanaPrueba.h"

namespace velmora::pruebas {
namespace {

constexpr int kTipo = static_cast<int>(TipoFiltro::FigurasResultados);

class FrmFiltroFigurasTest : public ::testing::Test {
  protected:
    FrmFiltroFigurasTest() { InicializarFiltros(filtros); }
    void abrir() {
        editor = std::make_unique<FrmFiltroFiguras>(filtros);
        editor->show();
    }
    QCheckBox* figura(int i) {
        return editor->findChild<QCheckBox*>(QStringLiteral("chkFigura(%1)").arg(i));
    }

    Filtros filtros;
    std::unique_ptr<FrmFiltroFiguras> editor;
};

TEST_F(FrmFiltroFigurasTest, ShowsTheElevenFiguresAsStored) {
    filtros.figurasResultados[2] = filtros.figurasResultados[10] = true;
    abrir();
    EXPECT_EQ(editor->windowTitle(), "FILTRO Figuras de RESULTADOS");
    for (int i = 1; i <= kFiguras; ++i) {
        ASSERT_NE(figura(i), nullptr) << i;
        EXPECT_EQ(figura(i)->isChecked(), i == 3 || i == 11) << i;
        EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("lblTipoFigura(%1)").arg(i))->text(),
                  QLatin1String(NombreFigura(i)));
    }
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
}

// Opening switches the kind on exactly when a figure is allowed, since ticking the boxes counts
// as a change; any change by the user does too.
TEST_F(FrmFiltroFigurasTest, OpeningOnAllowedFiguresOrTickingABoxSwitchesTheKindOn) {
    abrir();
    EXPECT_FALSE(filtros.activado[kTipo]);
    figura(5)->click();
    EXPECT_TRUE(filtros.activado[kTipo]);

    InicializarFiltros(filtros);
    filtros.activado[kTipo] = false;
    filtros.figurasResultados[10] = true;
    abrir();
    EXPECT_TRUE(filtros.activado[kTipo]);
}

TEST_F(FrmFiltroFigurasTest, VolverStoresTheBoxesWhateverTheyHold) {
    filtros.figurasResultados[0] = true;
    abrir();
    figura(1)->click();
    figura(7)->click();
    EXPECT_TRUE(filtros.figurasResultados[0]);  // the boxes reach the store on leaving
    EXPECT_FALSE(filtros.figurasResultados[6]);
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdVolver")), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    std::array<bool, kFiguras> esperadas{};
    esperadas[6] = true;
    EXPECT_EQ(filtros.figurasResultados, esperadas);

    // No figure at all is accepted too.
    abrir();
    figura(7)->click();
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdVolver")), Qt::LeftButton);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(filtros.figurasResultados, (std::array<bool, kFiguras>{}));
}

// The main window's buttons open each editor on its first page and show the switch it left.
class EditoresResultadosVentanaTest : public VentanaPrueba {
  protected:
    // Clicks `boton` and, inside the editor it opens, runs `dentro`, then leaves with "&Volver".
    QString editar(const char* boton, const std::function<void(QWidget&)>& dentro) {
        QString abierto;
        QTimer::singleShot(0, ventana.get(), [&] {
            QWidget* editor = QApplication::activeModalWidget();
            if (editor == nullptr) return;
            abierto = editor->objectName();
            dentro(*editor);
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdVolver")),
                              Qt::LeftButton);
        });
        clic(QLatin1String(boton));
        return abierto;
    }
    bool interruptor(int k) {
        return control<QCheckBox>(QStringLiteral("chkFiltros(%1)").arg(k))->isChecked();
    }
};

TEST_F(EditoresResultadosVentanaTest, TheButtonsOpenTheEditorsAndTheSwitchesFollow) {
    combinacion().filtros.bloqueActual[4] = 7;
    QString grupo;
    const QString abierto = editar("cmdFiltroGruposResultados", [&](QWidget& editor) {
        grupo = editor.findChild<QPushButton*>(QStringLiteral("cmdTituloGRUPO"))->text();
        auto* etiqueta = editor.findChild<QLabel*>(QStringLiteral("lblPartido1(0)"));
        QTest::mouseClick(etiqueta, Qt::LeftButton);
        QTest::mouseClick(etiqueta, Qt::LeftButton);
    });
    EXPECT_EQ(abierto, "frmFiltroGRUPOSRESULTADOS");
    EXPECT_EQ(grupo, "GRUPO1");
    EXPECT_TRUE(interruptor(4));

    combinacion().filtros.figurasResultados[10] = true;
    EXPECT_EQ(editar("cmdFiltroFigurasResultados", [](QWidget&) {}), "frmFiltroFIGURASRESULTADOS");
    EXPECT_TRUE(interruptor(5));
}

}  // namespace
}  // namespace velmora::pruebas
