#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QTextStream>
#include <memory>
#include <vector>

#include "engine/Notificador.h"
#include "platform/Ajustes.h"

namespace velmora::cli {

// Exit statuses of every command.
enum Salida { kExito = 0, kError = 1, kUso = 2 };

// Any command that runs out of memory ends with this, and kError.
inline const QString kErrorMemoria = QStringLiteral(
    "ERROR: No hay memoria suficiente para completar la orden. Los ficheros que no se llegaron "
    "a escribir conservan su contenido anterior.");

// What a command gets to work with.
struct Contexto {
    QCommandLineParser& parser;  // already parsed with the global and the command's options
    QStringList argumentos;      // the command's positional arguments, its own name removed
    Ajustes& ajustes;
    QTextStream& salida;
    QTextStream& errores;
};

// The engine's messages on stderr. Remembers whether the last one was an error, since a command
// that ends on an error message exits with 1.
class NotificadorConsola final : public Notificador {
  public:
    explicit NotificadorConsola(QTextStream& errores) : errores_(errores) {}
    void error(const std::string& texto) override;
    void aviso(const std::string& texto) override;
    void error(const QString& texto);
    void aviso(const QString& texto);
    bool terminoEnError() const { return terminoEnError_; }

  private:
    QTextStream& errores_;
    bool terminoEnError_ = false;
};

class Comando {
  public:
    virtual ~Comando() = default;
    virtual QString nombre() const = 0;
    virtual QString descripcion() const = 0;
    // "BASE.xml [--salida FICHERO]" and the like, for the help text.
    virtual QString sintaxis() const = 0;
    virtual QList<QCommandLineOption> opciones() const { return {}; }
    virtual int minimoArgumentos() const { return 1; }
    virtual int maximoArgumentos() const { return 1; }
    virtual int ejecutar(Contexto& contexto) = 0;
};

std::vector<std::unique_ptr<Comando>> Comandos();

std::unique_ptr<Comando> CrearComandoCalcular();
std::unique_ptr<Comando> CrearComandoResumen();
std::unique_ptr<Comando> CrearComandoAnalisis();
std::unique_ptr<Comando> CrearComandoEscrutar();
std::unique_ptr<Comando> CrearComandoGarantias();
std::unique_ptr<Comando> CrearComandoConvertir();
std::unique_ptr<Comando> CrearComandoSellar();
std::unique_ptr<Comando> CrearComandoPremios();
std::unique_ptr<Comando> CrearComandoJornada();
std::unique_ptr<Comando> CrearComandoMejorar();

}  // namespace velmora::cli
