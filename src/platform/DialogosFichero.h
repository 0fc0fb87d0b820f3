#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// The open and save dialogs every file command goes through. A filter text is a list of
// description and pattern pairs, each item followed by "|", as in
// "Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|". Both return the chosen path
// without surrounding blanks, or an empty text when the user cancels.
//
// The index of the filter entry used last is one value for the whole program: every dialog
// starts on the entry at that position of its own list, and every completed dialog updates it.
class DialogosFichero {
  public:
    virtual ~DialogosFichero() = default;

    QString DialogoAbrir(const QString& filtro, const QString& titulo);
    QString DialogoGuardar(const QString& filtro, const QString& titulo,
                           const QString& nombrePropuesto);

    int indiceFiltro() const { return indiceFiltro_; }

    // "desc|pattern|..." as the platform's name filters, one "desc (patterns)" per entry.
    static QStringList FiltrosPlataforma(const QString& filtro);

    struct Eleccion {
        QString ruta;      // empty when cancelled
        int indiceFiltro;  // entry chosen in the dialog
    };

  protected:
    virtual Eleccion abrir(const QStringList& filtros, int indiceInicial,
                           const QString& titulo) = 0;
    virtual Eleccion guardar(const QStringList& filtros, int indiceInicial, const QString& titulo,
                             const QString& nombrePropuesto) = 0;

  private:
    QString concluir(const Eleccion& eleccion);

    int indiceFiltro_ = 0;
};

}  // namespace velmora
