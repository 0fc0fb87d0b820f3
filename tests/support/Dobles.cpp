/*
 * Test doubles that stand in for the platform's message boxes, file dialogs, text viewer and
 * browser. Each call is appended to a public vector before it is answered, so a test can check
 * what was asked and in what order. Scripted answers are taken from the front of a deque, one per
 * call, so a test pushes them in the order the calls will come.
 */
#include "support/Dobles.h"

namespace velmora::pruebas {

void MensajesDoble::anotar(Tipo tipo, const QString& texto, const QString& titulo) {
    // `alMostrar` is called at the moment the box opens; when it is unset, `detras` stays empty.
    registro.push_back({tipo, texto, titulo, alMostrar ? alMostrar() : QString()});
}

void MensajesDoble::error(const QString& texto, const QString& titulo) {
    anotar(Tipo::Error, texto, titulo);
}

void MensajesDoble::aviso(const QString& texto, const QString& titulo) {
    anotar(Tipo::Aviso, texto, titulo);
}

void MensajesDoble::informacion(const QString& texto, const QString& titulo) {
    anotar(Tipo::Informacion, texto, titulo);
}

bool MensajesDoble::pregunta(const QString& texto, const QString& titulo) {
    anotar(Tipo::Pregunta, texto, titulo);
    // An exhausted script answers No, as the preselected button would.
    if (respuestas.empty()) return false;
    const bool si = respuestas.front();
    respuestas.pop_front();
    return si;
}

DialogosFichero::Eleccion DialogosFicheroDoble::responder() {
    // An exhausted script gives an empty path with index -1, which is the cancelled choice.
    if (respuestas.empty()) return {QString(), -1};
    Eleccion eleccion = respuestas.front();
    respuestas.pop_front();
    return eleccion;
}

DialogosFichero::Eleccion DialogosFicheroDoble::abrir(const QStringList& filtros, int indiceInicial,
                                                      const QString& titulo) {
    // The request is recorded before answering, so a cancelled dialog still shows up in
    // `peticiones`; an open request carries no proposed name.
    peticiones.push_back({false, filtros, indiceInicial, titulo, {}});
    return responder();
}

DialogosFichero::Eleccion DialogosFicheroDoble::guardar(const QStringList& filtros,
                                                        int indiceInicial, const QString& titulo,
                                                        const QString& nombrePropuesto) {
    peticiones.push_back({true, filtros, indiceInicial, titulo, nombrePropuesto});
    return responder();
}

QString VisorTextoDoble::mostrar(const QString& ruta) {
    mostrados.push_back(ruta);
    return fallo;
}

bool NavegadorDoble::abrir(const QUrl& direccion) {
    abiertos.push_back(direccion);
    return resultado;
}

}  // namespace velmora::pruebas
