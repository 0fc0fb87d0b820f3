/*
 * Tests the settings values: every field is validated with its own message, values equal to their
 * defaults are left out of the ini so they keep following those defaults, and placeholder
 * addresses are recognised. A fresh Ajustes over a temporary ini supplies the defaults each test
 * starts from.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "platform/Ajustes.h"
#include "platform/ValoresAjustes.h"

using namespace velmora;

namespace {

TEST(ValoresAjustes, EveryValueIsCheckedBeforeItIsStored) {
    QTemporaryDir carpeta;
    const Ajustes ajustes(carpeta.filePath(QStringLiteral("a.ini")));
    const ValoresAjustes buenos = LeerValoresAjustes(ajustes);
    // An empty text means the values are accepted; the defaults must be.
    EXPECT_EQ(ValidarValoresAjustes(buenos), QString());

    struct Caso {
        // A pointer to member lets each case change one field of a copy of the good values.
        QString ValoresAjustes::*campo;
        QString valor;
        const char* problema;  // empty: accepted
    };
    const Caso casos[] = {
        {&ValoresAjustes::codigoReceptor, "", ""},
        {&ValoresAjustes::codigoReceptor, "012345", ""},
        {&ValoresAjustes::codigoReceptor, "12345", "EL CÓDIGO DE RECEPTOR DEBE TENER SEIS CIFRAS"},
        {&ValoresAjustes::codigoReceptor, "12345a", "EL CÓDIGO DE RECEPTOR DEBE TENER SEIS CIFRAS"},
        {&ValoresAjustes::webProducto, "https://quinigol.ejemplo.es", ""},
        {&ValoresAjustes::webProducto, "ftp://x.es",
         "LA WEB DEL PRODUCTO DEBE SER UNA DIRECCIÓN http:// O https:// COMPLETA"},
        {&ValoresAjustes::servicioJornadas, "www.sin-esquema.es",
         "EL SERVICIO DE JORNADAS DEBE SER UNA DIRECCIÓN http:// O https:// COMPLETA"},
        {&ValoresAjustes::carpetaPremios, "http://",
         "LA CARPETA DE PREMIOS DEBE SER UNA DIRECCIÓN http:// O https:// COMPLETA"},
        {&ValoresAjustes::carpetaInformes, " ", "FALTA LA CARPETA DE LOS INFORMES"},
        {&ValoresAjustes::limiteHttpSegundos, "600", ""},
        {&ValoresAjustes::limiteHttpSegundos, "0",
         "EL LÍMITE DE ESPERA DEBE ESTAR ENTRE 1 Y 600 SEGUNDOS"},
        {&ValoresAjustes::limiteHttpSegundos, "",
         "EL LÍMITE DE ESPERA DEBE ESTAR ENTRE 1 Y 600 SEGUNDOS"},
        {&ValoresAjustes::textoClaveARN, "ABCDEFGH", ""},
        {&ValoresAjustes::textoClaveARN, "ABCDEFG",
         "EL TEXTO DE LA CLAVE .ARN DEBE TENER 8 CARACTERES, SIN ESPACIOS NI ACENTOS"},
        {&ValoresAjustes::textoClaveARN, "ABCD FGH",
         "EL TEXTO DE LA CLAVE .ARN DEBE TENER 8 CARACTERES, SIN ESPACIOS NI ACENTOS"},
        {&ValoresAjustes::textoClaveARN, "ABCDEFGÑ",
         "EL TEXTO DE LA CLAVE .ARN DEBE TENER 8 CARACTERES, SIN ESPACIOS NI ACENTOS"},
    };
    for (const Caso& c : casos) {
        ValoresAjustes v = buenos;
        v.*(c.campo) = c.valor;
        // Only one field is wrong at a time, so the one message returned names that field.
        EXPECT_EQ(ValidarValoresAjustes(v), QString::fromUtf8(c.problema)) << c.valor.toStdString();
    }
}

// Addresses left at their defaults keep following the web site when it changes later.
TEST(ValoresAjustes, ValuesEqualToTheirDefaultsAreNotStored) {
    QTemporaryDir carpeta;
    const QString ini = carpeta.filePath(QStringLiteral("a.ini"));
    Ajustes ajustes(ini);
    ValoresAjustes v = LeerValoresAjustes(ajustes);
    v.codigoReceptor = QStringLiteral("246810");
    v.webProducto = QStringLiteral("https://quinigol.ejemplo.es");
    v.servicioJornadas = v.webProducto;  // as the dialog makes them follow
    // Both addresses equal what follows from webProducto, so neither is written to the ini.
    v.carpetaPremios = v.webProducto + QStringLiteral("/premios/");
    v.limiteHttpSegundos = QStringLiteral("45");
    ASSERT_EQ(GuardarValoresAjustes(ajustes, v), QString());

    EXPECT_EQ(ajustes.servicioJornadas(), "https://quinigol.ejemplo.es");
    EXPECT_EQ(ajustes.carpetaPremios(), "https://quinigol.ejemplo.es/premios/");
    const QSettings escritos(ini, QSettings::IniFormat);
    // Only the three values that differ from their defaults are stored.
    EXPECT_EQ(escritos.allKeys(),
              (QStringList{"CodigoReceptor", "LimiteHttpSegundos", "WebProducto"}));

    v = LeerValoresAjustes(ajustes);
    v.webProducto = QStringLiteral("http://otra.es");
    ASSERT_EQ(GuardarValoresAjustes(ajustes, v), QString());
    // After webProducto changes, this value no longer equals its new default, so it is stored and
    // keeps the old site.
    EXPECT_EQ(ajustes.servicioJornadas(),
              "https://quinigol.ejemplo.es");  // shown as it was, so kept
    EXPECT_EQ(ajustes.limiteHttpSegundos(), 45);
}

TEST(ValoresAjustes, PlaceholderAddressesAreRecognised) {
    EXPECT_TRUE(
        Ajustes::EsDireccionDeEjemplo(QUrl(QStringLiteral("http://www.velmora.example/x"))));
    // The placeholder host is recognised in any letter case; a real-looking host or a loopback
    // address is not.
    EXPECT_TRUE(Ajustes::EsDireccionDeEjemplo(QUrl(QStringLiteral("https://EXAMPLE"))));
    EXPECT_FALSE(Ajustes::EsDireccionDeEjemplo(QUrl(QStringLiteral("http://example.com"))));
    EXPECT_FALSE(Ajustes::EsDireccionDeEjemplo(QUrl(QStringLiteral("http://127.0.0.1:8080"))));
}

}  // namespace
