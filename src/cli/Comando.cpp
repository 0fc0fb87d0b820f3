/*
 * Sends the engine's messages to the console's error stream and lists the commands. Warnings and
 * errors are written the same way, one per line. Only an error sets the flag that makes a command
 * exit with 1, and nothing clears it. Each call to Comandos builds new command objects, and the
 * returned list owns them.
 */
#include "cli/Comando.h"

namespace velmora::cli {

// The std::string overloads convert from UTF-8 and forward, so both kinds of caller share the same
// flag handling.
void NotificadorConsola::error(const std::string& texto) {
    error(QString::fromStdString(texto));
}

void NotificadorConsola::aviso(const std::string& texto) {
    aviso(QString::fromStdString(texto));
}

void NotificadorConsola::error(const QString& texto) {
    errores_ << texto << Qt::endl;
    terminoEnError_ = true;
}

void NotificadorConsola::aviso(const QString& texto) {
    errores_ << texto << Qt::endl;
}

std::vector<std::unique_ptr<Comando>> Comandos() {
    std::vector<std::unique_ptr<Comando>> comandos;
    comandos.push_back(CrearComandoCalcular());
    comandos.push_back(CrearComandoMejorar());
    comandos.push_back(CrearComandoResumen());
    comandos.push_back(CrearComandoAnalisis());
    comandos.push_back(CrearComandoEscrutar());
    comandos.push_back(CrearComandoGarantias());
    comandos.push_back(CrearComandoConvertir());
    comandos.push_back(CrearComandoSellar());
    comandos.push_back(CrearComandoPremios());
    comandos.push_back(CrearComandoJornada());
    return comandos;
}

}  // namespace velmora::cli
