/*
 * Starts the windowed program. It first sets the application's names, style, icon and desktop file
 * name and loads the translations. It then builds the platform services and the two reducers as
 * locals of main and hands them to the main window, which runs inside the event loop.
 */
#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "engine/ReductorCobertura.h"
#include "platform/Ajustes.h"
#include "platform/ClienteHttpQt.h"
#include "platform/Reloj.h"
#include "platform/Traducciones.h"
#include "platform/ui/DialogosFicheroQt.h"
#include "platform/ui/MensajesQt.h"
#include "platform/ui/NavegadorQt.h"
#include "platform/ui/VisorTextoQt.h"
#include "shell/AplicacionVelmora.h"
#include "shell/FrmPrincipal.h"

int main(int argc, char* argv[]) {
    // The application object must exist before the static Qt calls below and before any widget is
    // built.
    velmora::AplicacionVelmora app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setOrganizationName(QStringLiteral("velmora"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmora.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("velmora"));
    velmora::CargarTraduccionesQt(app);

    velmora::Ajustes ajustes;
    velmora::MensajesQt mensajes;
    velmora::DialogosFicheroQt dialogos;
    velmora::VisorTextoQt visor(ajustes);
    velmora::NavegadorQt navegador;
    velmora::RelojSistema reloj;
    velmora::ClienteHttpQt http(ajustes);

    velmora::Reductor007R r007;
    velmora::ReductorTrebol trebol;
    // The services and reducers are declared before the window, so the window is destroyed before
    // them when main returns.
    velmora::FrmPrincipal ventana(velmora::Servicios{
        mensajes, dialogos, visor, navegador, ajustes, http, reloj, {&r007, &trebol}});
    ventana.show();
    return QApplication::exec();
}
