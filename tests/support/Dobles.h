#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <deque>
#include <functional>
#include <vector>

#include "platform/DialogosFichero.h"
#include "platform/Mensajes.h"
#include "platform/Navegador.h"
#include "platform/Reloj.h"
#include "platform/VisorTexto.h"

namespace velmora::pruebas {

// Records every message box and answers questions from a script (No when the script is empty,
// which is what the preselected button would give). `alMostrar`, when set, is asked what stands
// behind each box at the moment it opens, and its answer is recorded with the box.
class MensajesDoble final : public Mensajes {
  public:
    enum class Tipo { Error, Aviso, Informacion, Pregunta };
    struct Mensaje {
        Tipo tipo;
        QString texto;
        QString titulo;
        QString detras;
    };

    void error(const QString& texto, const QString& titulo) override;
    void aviso(const QString& texto, const QString& titulo) override;
    void informacion(const QString& texto, const QString& titulo) override;
    bool pregunta(const QString& texto, const QString& titulo) override;

    std::vector<Mensaje> registro;
    std::deque<bool> respuestas;
    std::function<QString()> alMostrar;

  private:
    void anotar(Tipo tipo, const QString& texto, const QString& titulo);
};

// Answers file dialogs from a script and records what each one was asked.
class DialogosFicheroDoble final : public DialogosFichero {
  public:
    struct Peticion {
        bool guardar;
        QStringList filtros;
        int indiceInicial;
        QString titulo;
        QString nombrePropuesto;
    };

    std::deque<Eleccion> respuestas;  // an empty script cancels
    std::vector<Peticion> peticiones;

  protected:
    Eleccion abrir(const QStringList& filtros, int indiceInicial, const QString& titulo) override;
    Eleccion guardar(const QStringList& filtros, int indiceInicial, const QString& titulo,
                     const QString& nombrePropuesto) override;

  private:
    Eleccion responder();
};

class VisorTextoDoble final : public VisorTexto {
  public:
    QString mostrar(const QString& ruta) override;
    std::vector<QString> mostrados;
    QString fallo;  // what the next calls report; empty is success
};

class NavegadorDoble final : public Navegador {
  public:
    bool abrir(const QUrl& direccion) override;
    std::vector<QUrl> abiertos;
    bool resultado = true;
};

class RelojDoble final : public Reloj {
  public:
    QDateTime ahora() const override { return momento; }
    QDateTime momento = QDateTime(QDate(2019, 7, 15), QTime(12, 0));
};

}  // namespace velmora::pruebas
