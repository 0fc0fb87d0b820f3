#include "files/ImportarApuestas.h"

#include "files/FicheroARN.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <new>

#include "files/CausasError.h"
#include "files/NombreSinCarpeta.h"

namespace velmora {

namespace {

constexpr int kCaracteresApuesta = kPartidos * 2;
constexpr std::uint64_t kCadaAvance = 5000;
constexpr qint64 kBloque = 1 << 20;

// The shortest line that holds a bet: twelve characters and one line end. Sizing by it (rather
// than by a CR LF line of fourteen bytes) leaves room for files written with CR or LF alone.
constexpr qint64 kLineaMinima = kCaracteresApuesta + 1;

bool EsSeparador(char c) {
    return c == ',' || c == ' ' || c == '-';
}

// The separator mode is decided by the first line alone.
bool PrimeraLineaConSeparadores(QFile& fichero) {
    const QByteArray bloque = fichero.read(kBloque);
    for (const char c : bloque) {
        if (c == '\r' || c == '\n') return false;
        if (EsSeparador(c)) return true;
    }
    return false;
}

// One line being read: its length as written and its first twelve characters once the
// separators are gone. Lines of any length cost no more than this.
struct Linea {
    std::uint64_t longitud = 0;
    int llenos = 0;
    char texto[kCaracteresApuesta];

    void limpiar() {
        longitud = 0;
        llenos = 0;
    }
    // Characters [desde, hasta) of the line, which may come in pieces across blocks.
    void anadir(const char* desde, const char* hasta, bool quitarSeparadores) {
        longitud += static_cast<std::uint64_t>(hasta - desde);
        for (; desde < hasta && llenos < kCaracteresApuesta; ++desde) {
            if (!quitarSeparadores || !EsSeparador(*desde)) texto[llenos++] = *desde;
        }
    }
};

// The code of every pair of characters, 0 for a pair that names no Resultado: one lookup per
// match of up to 16 million lines.
const std::array<std::uint8_t, 65536>& CodigosPares() {
    static const auto tabla = [] {
        std::array<std::uint8_t, 65536> t{};
        for (int a = 0; a < 256; ++a) {
            for (int b = 0; b < 256; ++b) {
                const int l = SignoDeLetra(static_cast<char>(a));
                const int v = SignoDeLetra(static_cast<char>(b));
                if (l >= 0 && v >= 0) {
                    t[a * 256 + b] =
                        ResultadoDeSignos(static_cast<Signo>(l), static_cast<Signo>(v));
                }
            }
        }
        return t;
    }();
    return tabla;
}

}  // namespace

bool EsFicheroARN(const QString& ruta) {
    return ruta.endsWith(QLatin1String(".ARN"), Qt::CaseInsensitive);
}

Importacion ImportarApuestasAscii(const QString& ruta, const AvanceImportacion& avance,
                                  std::uint64_t maximo) {
    Importacion r;
    QFile fichero(ruta);
    errno = 0;
    if (!fichero.open(QIODevice::ReadOnly)) {
        r.error = CausaLectura(ruta, errno);
        return r;
    }
    const std::uint64_t tope = std::min(maximo, kMaximoImportadas);
    const std::uint64_t capacidad = std::min<std::uint64_t>(
        static_cast<std::uint64_t>(std::max<qint64>(fichero.size(), 0) / kLineaMinima) + 2, tope);
    const bool quitarSeparadores = PrimeraLineaConSeparadores(fichero);
    if (!fichero.seek(0)) {
        r.error = CausaLectura(ruta, EIO);
        return r;
    }

    AlmacenApuestas apuestas;
    try {
        apuestas = AlmacenApuestas(capacidad);
    } catch (const std::bad_alloc&) {
        r.error = QStringLiteral("no hay memoria suficiente para sus apuestas");
        return r;
    }
    const auto& codigos = CodigosPares();
    std::uint64_t leidas = 0;
    bool parar = false;
    Linea linea;
    // Ends a line: a bet when it is long enough, or an error when the store is full (the file
    // grew while it was read).
    const auto terminar = [&] {
        if (linea.longitud < kCaracteresApuesta) return;
        if (leidas == capacidad) {
            r.error = QStringLiteral("el fichero tiene más líneas de apuestas de las que caben");
            parar = true;
            return;
        }
        // A line that lost separators may hold fewer than twelve characters: the missing ones
        // read as a pair that names nothing.
        std::fill(linea.texto + linea.llenos, linea.texto + kCaracteresApuesta, '\0');
        std::uint8_t* fila = apuestas.fila(leidas);
        for (int m = 0; m < kPartidos; ++m) {
            const auto l = static_cast<unsigned char>(linea.texto[2 * m]);
            const auto v = static_cast<unsigned char>(linea.texto[2 * m + 1]);
            const std::uint8_t codigo = codigos[l * 256 + v];
            if (codigo == 0) r.caracteresDistintos = true;
            fila[m] = codigo == 0 ? std::uint8_t{1} : codigo;
        }
        ++leidas;
        if (leidas == tope) {
            r.limiteAlcanzado = true;
            parar = true;
        } else if (avance && leidas % kCadaAvance == 0) {
            avance(leidas);
        }
    };

    // The bytes of a line are found by a tight scan for its end; only its first twelve
    // characters that are not separators are looked at.
    QByteArray bloque(kBloque, Qt::Uninitialized);
    bool trasCR = false;  // the LF of a CR LF pair ends nothing more
    while (!parar) {
        const qint64 n = fichero.read(bloque.data(), kBloque);
        if (n <= 0) break;
        const char* p = bloque.constData();
        const char* const fin = p + n;
        while (p < fin && !parar) {
            if (trasCR) {
                trasCR = false;
                if (*p == '\n') {
                    ++p;
                    continue;
                }
            }
            const char* q = p;
            while (q < fin && *q != '\r' && *q != '\n') ++q;
            linea.anadir(p, q, quitarSeparadores);
            if (q == fin) break;
            terminar();
            linea.limpiar();
            trasCR = *q == '\r';
            p = q + 1;
        }
    }
    if (!parar) terminar();  // a last line without its line end
    if (r.error.isEmpty() && fichero.error() != QFileDevice::NoError) {
        r.error = CausaLectura(ruta, EIO);
    }
    if (!r.error.isEmpty()) return r;
    apuestas.recortar(leidas);
    r.apuestas = std::move(apuestas);
    return r;
}

Importacion ImportarFicheroApuestas(const QString& ruta, const QByteArray& claveBase,
                                    const AvanceImportacion& avance) {
    if (!EsFicheroARN(ruta)) return ImportarApuestasAscii(ruta, avance);
    Importacion r;
    r.errorAbrirARN =
        LeerApuestasARN(claveBase, ruta, r.apuestas, [&avance](std::size_t hechas, std::size_t) {
            if (avance) avance(hechas);
        });
    return r;
}

bool AplicarImportacion(Combinacion& c, Importacion importacion, const QString& ruta,
                        Notificador& notificador) {
    c.ficheroAscii = NombreSinCarpeta(ruta).toStdString();
    c.tooltipFicheroAscii = ruta.toStdString();
    c.limpiarContadores();
    c.indicadores.ciclosACero();
    c.tamanoSistema = 0;
    c.importadas = 0;
    c.apuestasReducidas.vaciar();
    c.apuestasCondicionadas.vaciar();
    if (!importacion.error.isEmpty()) {
        c.fijarImportadas(AlmacenApuestas());
        notificador.error(kErrorImportar + importacion.error.toStdString() + ")");
        return false;
    }
    if (!importacion.errorAbrirARN.isEmpty()) {
        notificador.error("ERROR AL ABRIR EL FICHERO (" + importacion.errorAbrirARN.toStdString() +
                          ")");
    }
    if (importacion.limiteAlcanzado) notificador.aviso(kAvisoLimite);

    // The grid is marked with what the file uses, and the bets are at once the current
    // reduction, ready to be saved or scrutinised without a "Calcular".
    c.fijarImportadas(std::move(importacion.apuestas));
    try {
        c.apuestasReducidas = c.apuestasImportadas.copia();
        c.radioReducidas = 0;
    } catch (const std::bad_alloc&) {
        c.fijarImportadas(AlmacenApuestas());
        notificador.error(kErrorImportar +
                          std::string("no hay memoria suficiente para sus apuestas)"));
        return false;
    }
    const auto m = static_cast<std::int64_t>(c.importadas);
    c.contadores.importadas = m;
    c.contadores.condicionadas = m;
    c.contadores.reducidas = m;
    if (importacion.caracteresDistintos) {
        notificador.aviso(kAvisoCaracteres);
    } else if (m == 0) {
        notificador.aviso(kAvisoCero);
    }
    c.cambiosDesdeGeneracion = false;
    return true;
}

}  // namespace velmora
