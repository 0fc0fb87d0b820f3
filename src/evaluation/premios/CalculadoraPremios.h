#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>

#include "evaluation/Escrutinio.h"

namespace velmora {

// The prize categories of the calculator, in the order of its rows: 6, 5, 4, 3 and 2 hits.
inline constexpr int kCategoriasPremio = 5;
inline constexpr std::array<int, kCategoriasPremio> kAciertosCategoria{6, 5, 4, 3, 2};

// The ten fields of the calculator as the user typed them (or a prize file gave them): per
// category the number of prizes and the euros of one prize.
struct CamposPremios {
    std::array<QString, kCategoriasPremio> numeroPremios;
    std::array<QString, kCategoriasPremio> euros;

    // Every field "0", as the calculator starts and as every failed load leaves it.
    static CamposPremios Iniciales();
};

// What RecalcularTotales shows: the total collected ("0.00") and the share of the stake it
// returns ("99,95%"), drawn green from 100% on.
struct TotalesPremios {
    QString total;
    QString porcentaje;
    bool recuperado = false;  // 100% or more
};

// Σ prizes × euros over the five categories in the locale's notation; a field that does not
// convert makes the total 0. The percentage is the total as shown × 100 / R, rounded to two
// decimals; with no bets (R = 0) nothing was staked and it reads "0%".
TotalesPremios RecalcularTotales(const CamposPremios& campos, std::int64_t apuestas,
                                 const QLocale& locale = QLocale());

// The twelve characters of a prize file's winning column: "0", "1", "2", "3" (M) per team;
// anything else, or a character missing, gives 0.
ColumnaGanadora ColumnaDeValor(const QString& valor);

// The winning column as the prize files write it: one digit 0..3 per team.
QString ValorDeColumna(const ColumnaGanadora& ganadora);

// The winning column as the report shows it: two teams per match, M for three or more goals,
// matches joined by "-" (1M-00-21-10-02-MM).
QString TextoColumnaGanadora(const ColumnaGanadora& ganadora);

// Everything the prize report tells.
struct DatosInformePremios {
    QString jornada;
    QString temporada;
    QString combinacion;  // the name of the Base's file as the main window shows it
    std::int64_t apuestas = 0;
    ColumnaGanadora ganadora{};
    CamposPremios campos;
    TotalesPremios totales;
};

// The text of "VELMORA_TEMP.txt": CR LF after every line, and one more at the end.
QString TextoInformePremios(const DatosInformePremios& datos, const QLocale& locale = QLocale());

}  // namespace velmora
