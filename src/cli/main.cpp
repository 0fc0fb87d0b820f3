// velmora-cli: the calculation engine of VELMORA without a window.
#include <QCoreApplication>
#include <QFileInfo>
#include <csignal>
#include <new>

#include "cli/Comando.h"
#include "engine/Textos.h"
#include "platform/Traducciones.h"

using namespace velmora;
using namespace velmora::cli;

namespace {

const QCommandLineOption kAyuda({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Muestra esta ayuda."));
const QCommandLineOption kVersion({QStringLiteral("v"), QStringLiteral("version")},
                                  QStringLiteral("Muestra la versión."));
// This option takes a value, and NombreComando skips that value when it looks for the command
// name.
const QCommandLineOption kAjustes(QStringLiteral("ajustes"),
                                  QStringLiteral("Usa otro fichero de ajustes (INI)."),
                                  QStringLiteral("FICHERO"));

// The command is the first argument that is neither an option nor the value of --ajustes, so
// that global options may come before it.
QString NombreComando(const QStringList& argumentos) {
    for (int i = 1; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == QLatin1String("--ajustes")) {
            // This skips the value after "--ajustes", so "velmora-cli --ajustes x.ini orden" finds
            // "orden", not "x.ini". The form "--ajustes=x.ini" starts with '-' and is passed over
            // anyway.
            ++i;
        } else if (!a.startsWith(QLatin1Char('-'))) {
            return a;
        }
    }
    // With no command, EjecutarOrden shows the usage text without an "unknown" line.
    return {};
}

QString Uso(const std::vector<std::unique_ptr<Comando>>& comandos) {
    QString texto = QStringLiteral(
        "Uso: velmora-cli [--ajustes FICHERO] ORDEN ARGUMENTOS [OPCIONES]\n\n"
        "Órdenes:\n");
    for (const auto& c : comandos) {
        texto +=
            QStringLiteral("  %1 %2\n      %3\n").arg(c->nombre(), c->sintaxis(), c->descripcion());
    }
    texto += QStringLiteral(
        "\nOpciones generales:\n"
        "  --ajustes FICHERO  usa otro fichero de ajustes (INI)\n"
        "  -h, --help         muestra esta ayuda (velmora-cli ORDEN --help: la de la orden)\n"
        "  -v, --version      muestra la versión\n"
        "\nSalida: 0 correcto, 1 la operación terminó con un mensaje de error, 2 uso "
        "incorrecto.\n");
    return texto;
}

QString AyudaComando(const Comando& c) {
    QString texto = QStringLiteral("Uso: velmora-cli %1 %2\n\n%3\n")
                        .arg(c.nombre(), c.sintaxis(), c.descripcion());
    const auto opciones = c.opciones();
    if (!opciones.isEmpty()) texto += QStringLiteral("\nOpciones:\n");
    for (const auto& o : opciones) {
        // Only the first name of each option is shown. The value name is appended only for options
        // that take a value.
        QString nombre = QStringLiteral("--") + o.names().constFirst();
        if (!o.valueName().isEmpty()) nombre += QLatin1Char(' ') + o.valueName();
        texto += QStringLiteral("  %1\n      %2\n").arg(nombre, o.description());
    }
    return texto;
}

int EjecutarOrden(QTextStream& salida, QTextStream& errores) {
    const auto comandos = Comandos();
    const QStringList argumentos = QCoreApplication::arguments();
    const QString nombre = NombreComando(argumentos);
    Comando* comando = nullptr;
    for (const auto& c : comandos) {
        // There is no break, so if two commands share a name the last one wins.
        if (c->nombre() == nombre) comando = c.get();
    }

    QCommandLineParser parser;
    parser.addOptions({kAyuda, kVersion, kAjustes});
    // The command's own options must be registered before parsing, or the parser rejects them.
    // With an unknown command, any such option fails the parse and returns kUso before the
    // unknown-command message.
    if (comando != nullptr) parser.addOptions(comando->opciones());
    if (!parser.parse(argumentos)) {
        errores << parser.errorText() << Qt::endl << Qt::endl << Uso(comandos);
        return kUso;
    }
    // --version is checked before --help. Both succeed even when no valid command was given.
    if (parser.isSet(kVersion)) {
        salida << textos::kTituloVentana << Qt::endl;
        return kExito;
    }
    if (parser.isSet(kAyuda)) {
        salida << (comando != nullptr ? AyudaComando(*comando) : Uso(comandos));
        return kExito;
    }
    if (comando == nullptr) {
        if (!nombre.isEmpty())
            errores << QStringLiteral("Orden desconocida: ") << nombre << Qt::endl << Qt::endl;
        errores << Uso(comandos);
        return kUso;
    }

    QStringList posicionales = parser.positionalArguments();
    // The parser leaves out option values, so the first positional is the command name that
    // NombreComando found. Only the command's arguments remain.
    posicionales.removeFirst();
    // For example, with a minimum of 1 and a maximum of 2, "orden a b c" has 3 arguments and fails
    // with kUso and the command's help.
    if (posicionales.size() < comando->minimoArgumentos() ||
        posicionales.size() > comando->maximoArgumentos()) {
        errores << QStringLiteral("Número de argumentos incorrecto.") << Qt::endl
                << Qt::endl
                << AyudaComando(*comando);
        return kUso;
    }

    std::unique_ptr<Ajustes> ajustes;
    if (parser.isSet(kAjustes)) {
        const QString fichero = parser.value(kAjustes);
        // A missing or non-regular settings file is a usage error, and the command never runs.
        if (!QFileInfo(fichero).isFile()) {
            errores << QStringLiteral("No existe el fichero de ajustes: ") << fichero << Qt::endl;
            return kUso;
        }
        ajustes = std::make_unique<Ajustes>(fichero);
    } else {
        ajustes = std::make_unique<Ajustes>();
    }

    // The unique_ptr keeps the settings alive until EjecutarOrden returns, so the reference in
    // Contexto stays valid while ejecutar runs.
    Contexto contexto{parser, posicionales, *ajustes, salida, errores};
    return comando->ejecutar(contexto);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setOrganizationName(QStringLiteral("velmora"));
    CargarTraduccionesQt(app);
    // A pipe whose reader has gone fails the write with its cause instead of ending the
    // program without a word.
    std::signal(SIGPIPE, SIG_IGN);
    QTextStream salida(stdout);
    QTextStream errores(stderr);
    // Wherever memory runs out (a huge set-up file, the engine's stores, a write), the stack
    // unwinds: a file being replaced is discarded and the previous one stays.
    try {
        return EjecutarOrden(salida, errores);
    } catch (const std::bad_alloc&) {
        // Flushing stdout first writes out the output already produced before the memory message
        // goes to stderr.
        salida.flush();
        errores << kErrorMemoria << Qt::endl;
        // kError is the exit status 1 that the usage text describes.
        return kError;
    }
}
