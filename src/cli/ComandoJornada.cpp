/*
 * Implements the "jornada" command: it checks the matchday number and season given as its two
 * arguments, downloads that matchday's team names from the settings' matchday service through a Qt
 * HTTP client, and prints one name per line on stdout. Wrong arguments end with kUso and a message
 * on stderr. A failed download ends with kError and prints no names. CrearComandoJornada builds
 * the command for the command list.
 */
#include <algorithm>

#include "cli/Comando.h"
#include "files/CargaJornada.h"
#include "modelo/Temporadas.h"
#include "platform/ClienteHttpQt.h"

namespace velmora::cli {

namespace {

class ComandoJornada final : public Comando {
  public:
    QString nombre() const override { return QStringLiteral("jornada"); }
    QString descripcion() const override {
        return QStringLiteral(
            "Pide al servicio de jornadas de los ajustes los partidos de la jornada NUMERO "
            "(1..99) de la TEMPORADA (1990/1991 .. 2050/2051) y escribe los doce equipos, uno por "
            "línea, en el orden de los equipos (vacía la línea de un equipo que la respuesta no "
            "da).");
    }
    QString sintaxis() const override { return QStringLiteral("NUMERO TEMPORADA"); }
    int minimoArgumentos() const override { return 2; }
    int maximoArgumentos() const override { return 2; }

    int ejecutar(Contexto& ctx) override {
        bool valido = false;
        // toInt clears valido for text that is not a whole number, such as "5a", so non-numeric
        // input takes the same usage path as an out-of-range number like 0 or 100.
        const int jornada = ctx.argumentos[0].toInt(&valido);
        if (!valido || jornada < 1 || jornada > 99) {
            ctx.errores << QStringLiteral("NUMERO debe ser una jornada del 1 al 99.") << Qt::endl;
            return kUso;
        }
        const QString temporada = ctx.argumentos[1];
        // The season is matched as exact text against the list's entries, with no parsing of the
        // years, so it must be spelled as an entry is.
        const auto temporadas = ListaTemporadas();
        if (std::find(temporadas.begin(), temporadas.end(), temporada.toStdString()) ==
            temporadas.end()) {
            ctx.errores << QStringLiteral(
                               "TEMPORADA debe ser una temporada de 1990/1991 a 2050/2051, como "
                               "2011/2012.")
                        << Qt::endl;
            return kUso;
        }

        ClienteHttpQt http(ctx.ajustes);
        NombresJornada nombres;
        const QString error =
            DescargarJornada(http, ctx.ajustes.servicioJornadas(), jornada, temporada, nombres);
        if (!error.isEmpty()) {
            // The names an answer gave before it failed are not a matchday: nothing is printed.
            ctx.errores << QString(error).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                        << Qt::endl;
            return kError;
        }
        // An empty name still gets its own empty line, so a line's position keeps telling which
        // team it is.
        for (const QString& equipo : nombres) ctx.salida << equipo << '\n';
        ctx.salida.flush();
        return kExito;
    }
};

}  // namespace

std::unique_ptr<Comando> CrearComandoJornada() {
    return std::make_unique<ComandoJornada>();
}

}  // namespace velmora::cli
