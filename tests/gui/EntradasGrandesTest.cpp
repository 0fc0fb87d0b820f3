// The window under large inputs: a long save keeps painting and shows how far it got, and a
// command that runs out of memory ends in a message, not in the end of the program.

#include <sys/resource.h>

#include <QFile>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "gui/VentanaPrueba.h"
#include "support/SinMemoria.h"
#include "support/FalloEscritura.h"

namespace velmora::pruebas {
namespace {

class EntradasGrandesTest : public VentanaPrueba {};

// Bytes of address space the process holds now, from the kernel's own count.
rlim_t EspacioActual() {
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linea : estado.readAll().split('\n')) {
        if (linea.startsWith("VmSize:")) {
            return linea.mid(7).trimmed().split(' ').first().toULongLong() * 1024;
        }
    }
    return 0;
}

// A million bets saved as .ARN take about a second: meanwhile the window handles its events,
// stays busy and its bar moves.
TEST_F(EntradasGrandesTest, AMillionBetSaveAsArnShowsItsProgress) {
    ajustes->fijarCodigoReceptor(QStringLiteral("246810"));
    Combinacion& c = combinacion();
    constexpr std::size_t kApuestas = 1000000;
    c.apuestasReducidas = AlmacenApuestas(kApuestas);
    for (std::size_t i = 0; i < kApuestas; ++i) {
        for (int m = 0; m < kPartidos; ++m) {
            c.apuestasReducidas.fila(i)[m] = static_cast<std::uint8_t>(1 + (i >> (4 * m)) % 16);
        }
    }
    c.tamanoSistema = kApuestas;
    ventana->refrescar();

    std::vector<int> barras;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (c.indicadores.ocupado) barras.push_back(c.indicadores.barra);
    });
    vigia.start(0);
    const QString ruta = carpeta.filePath(QStringLiteral("millon.ARN"));
    dialogos.respuestas = {{ruta, 0}};
    clic(QStringLiteral("imgGuardarARN"));
    vigia.stop();

    EXPECT_TRUE(mensajes.registro.empty());
    ASSERT_GE(barras.size(), 3u) << "the window handled no event during the save";
    EXPECT_TRUE(std::is_sorted(barras.begin(), barras.end()));
    EXPECT_GT(barras.back(), barras.front());
    EXPECT_FALSE(c.indicadores.ocupado);
    EXPECT_EQ(QFile(ruta).size(), 2 * (4 + 8 + 7 + 22 * qint64{kApuestas} + 10) + 2);
}

// Opening a set-up larger than the memory left: the user is told, and the program goes on
// (a child that ended on a signal would answer otherwise). The limit is put on a forked child
// only, so the test process keeps its memory.
TEST_F(EntradasGrandesTest, RunningOutOfMemoryOutsideCalcularEndsInAMessage) {
    SALTAR_CON_ASAN();
    // 64 MiB of set-up, with 32 MiB of address space to spare.
    const QString grande = carpeta.filePath(QStringLiteral("grande.xml"));
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<XML><BASE>");
        const QByteArray relleno(1 << 20, ' ');
        for (int i = 0; i < 64; ++i) f.write(relleno);
        f.write("</BASE></XML>");
    }
    combinacion().baseGuardada = true;  // no question before the open
    dialogos.respuestas = {{grande, 0}};
    const QString mostrado = EnHijo([&] {
        const rlim_t espacio = EspacioActual() + (rlim_t{32} << 20);
        const rlimit limite{espacio, espacio};
        if (EspacioActual() == 0 || setrlimit(RLIMIT_AS, &limite) != 0) {
            return QStringLiteral("<sin límite de memoria>");
        }
        // As a command that marked the window busy before it failed would leave it: the
        // window must not stay disabled for good.
        combinacion().indicadores.ocupado = true;
        clic(QStringLiteral("cmdAbrirBASE"));
        QString visto = mensajes.registro.empty() ? QString() : mensajes.registro.back().texto;
        if (combinacion().indicadores.ocupado ||
            !control(QStringLiteral("imgCalcular"))->isEnabled()) {
            visto += QStringLiteral(" [sigue ocupada]");
        }
        return visto;
    });
    EXPECT_EQ(mostrado.toStdString(), "ERROR: No hay memoria suficiente para completar la orden.");
}

}  // namespace
}  // namespace velmora::pruebas
