#include "evaluation/premios/CalculadoraPremios.h"

#include <cmath>

#include "platform/Formato.h"

namespace velmora {

namespace {

const QString kFinLinea = QStringLiteral("\r\n");

// Money is written as "0.00": the locale's decimal separator and no grouping.
QLocale SinGrupos(QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// The locale's rules for grouping are strict about where a separator may stand (in Spanish
// "1.234" is not grouped at all), but a user types an amount as "1.234,50": the grouping
// separators are left out before the text is converted.
QString SinSeparadores(const QString& texto, const QLocale& locale) {
    return QString(texto).remove(locale.groupSeparator());
}

}  // namespace

CamposPremios CamposPremios::Iniciales() {
    CamposPremios campos;
    campos.numeroPremios.fill(QStringLiteral("0"));
    campos.euros.fill(QStringLiteral("0"));
    return campos;
}

TotalesPremios RecalcularTotales(const CamposPremios& campos, std::int64_t apuestas,
                                 const QLocale& locale) {
    double total = 0;
    for (int i = 0; i < kCategoriasPremio; ++i) {
        bool premiosValidos = false;
        bool eurosValidos = false;
        const qlonglong premios =
            locale.toLongLong(SinSeparadores(campos.numeroPremios[i], locale), &premiosValidos);
        const double euros =
            locale.toDouble(SinSeparadores(campos.euros[i], locale), &eurosValidos);
        if (!premiosValidos || !eurosValidos) {
            total = 0;
            break;
        }
        total += static_cast<double>(premios) * euros;
    }
    TotalesPremios totales;
    const QLocale dinero = SinGrupos(locale);
    totales.total = dinero.toString(total, 'f', 2);

    // The percentage starts from the total as shown, in whole cents, and is rounded in integers
    // (half away from zero): a double's nearest value to 99.95 may sit just below the half.
    std::int64_t centesimas = 0;
    if (apuestas > 0) {
        const auto centimos =
            static_cast<std::int64_t>(std::llround(dinero.toDouble(totales.total) * 100));
        // total × 100 / R in hundredths = cents × 100 / R.
        const std::int64_t numerador = centimos * 100;
        centesimas = (numerador + apuestas / 2) / apuestas;
    }
    totales.recuperado = centesimas >= 100 * 100;
    totales.porcentaje = TextoCentesimas(centesimas, locale) + QLatin1Char('%');
    return totales;
}

ColumnaGanadora ColumnaDeValor(const QString& valor) {
    ColumnaGanadora ganadora{};
    for (int t = 0; t < kEquipos && t < valor.size(); ++t) {
        const QChar c = valor[t];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('3'))
            ganadora[t] = static_cast<Signo>(c.unicode() - '0');
    }
    return ganadora;
}

QString ValorDeColumna(const ColumnaGanadora& ganadora) {
    QString valor;
    for (Signo s : ganadora) valor += QChar(QLatin1Char(static_cast<char>('0' + s)));
    return valor;
}

QString TextoColumnaGanadora(const ColumnaGanadora& ganadora) {
    QString texto;
    for (int t = 0; t < kEquipos; ++t) {
        texto += ganadora[t] >= 3 ? QChar(QLatin1Char('M'))
                                  : QChar(QLatin1Char(static_cast<char>('0' + ganadora[t])));
        if (t % 2 == 1 && t + 1 < kEquipos) texto += QLatin1Char('-');
    }
    return texto;
}

QString TextoInformePremios(const DatosInformePremios& d, const QLocale& locale) {
    const std::int64_t boletos = (d.apuestas + 5) / 6;
    QString texto;
    const auto linea = [&texto](const QString& s) { texto += s + kFinLinea; };
    linea(QStringLiteral("Jornada                  : ") + d.jornada);
    linea(QStringLiteral("Temporada                : ") + d.temporada);
    linea(QStringLiteral("Combinación Escrutada    : ") + d.combinacion);
    linea(QStringLiteral("Total Apuestas           : ") + QString::number(d.apuestas));
    linea(QStringLiteral("Total Boletos(de 6 apu.) : ") + QString::number(boletos));
    linea(QStringLiteral("Combinación Ganadora     : ") + TextoColumnaGanadora(d.ganadora));
    linea({});
    linea(QStringLiteral("Resultados"));
    linea(QStringLiteral("----------"));
    linea(QStringLiteral("Categoría NºPremios Euros"));
    for (int i = 0; i < kCategoriasPremio; ++i) {
        linea(QString::number(kAciertosCategoria[i]) + QStringLiteral("         ") +
              d.campos.numeroPremios[i].leftJustified(10) + d.campos.euros[i]);
    }
    linea({});
    linea(QStringLiteral("Invertido             : ") +
          SinGrupos(locale).toString(static_cast<double>(d.apuestas), 'f', 2) +
          QStringLiteral(" Euros"));
    linea(QStringLiteral("Total Cobrado         : ") + d.totales.total + QStringLiteral(" Euros"));
    linea(QStringLiteral("Porcentaje Recuperado : ") + d.totales.porcentaje);
    return texto + kFinLinea;
}

}  // namespace velmora
