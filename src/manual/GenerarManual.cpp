// velmora-manual: turns the Spanish chapters of docs/manual into the PDF the program opens as
// its help, at build time, with Qt's own text layout. Nothing but QtGui: it runs on the
// offscreen platform, on a build machine without a display.
//
//   velmora-manual CARPETA_MANUAL SALIDA.pdf
//
// The chapters are the files "NN-nombre.md" of the folder, in the order of their names; images
// are paths relative to that folder. Any problem (a missing image included) fails the build
// rather than shipping a manual with holes.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>
#include <QTextTable>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kPuntosPorPulgada = 300;
constexpr double kMargenMm = 20.0;
const QColor kColorTitulos(0x1f, 0x4e, 0x79);
const QString kVersion = QStringLiteral("5.12G");

// Page geometry is in the PDF's own dots; lengths inside the document (margins, tab stops,
// picture sizes) are in the 96 dpi units the text layout scales to the device.
int Mm(double milimetros) {
    return qRound(milimetros / 25.4 * kPuntosPorPulgada);
}
double Px(double milimetros) {
    return milimetros / 25.4 * 96.0;
}
double APx(double puntos) {
    return puntos * 96.0 / kPuntosPorPulgada;
}

[[noreturn]] void Fallar(const QString& texto) {
    std::fprintf(stderr, "velmora-manual: %s\n", qPrintable(texto));
    std::exit(1);
}

QString LeerCapitulos(const QDir& carpeta) {
    const QStringList nombres =
        carpeta.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
    if (nombres.isEmpty()) Fallar(QStringLiteral("no hay capítulos en ") + carpeta.path());
    QString texto;
    for (const QString& nombre : nombres) {
        QFile fichero(carpeta.filePath(nombre));
        if (!fichero.open(QIODevice::ReadOnly | QIODevice::Text)) {
            Fallar(QStringLiteral("no se puede leer ") + fichero.fileName());
        }
        texto += QString::fromUtf8(fichero.readAll()) + QStringLiteral("\n\n");
    }
    return texto;
}

// Headings in the manual's colours; every chapter starts on a page of its own.
void DarFormatoTitulos(QTextDocument& documento) {
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        const int nivel = bloque.blockFormat().headingLevel();
        if (nivel == 0) continue;
        QTextCursor cursor(bloque);
        QTextBlockFormat formatoBloque = bloque.blockFormat();
        QTextCharFormat formatoLetra;
        formatoLetra.setForeground(kColorTitulos);
        formatoLetra.setFontWeight(QFont::Bold);
        formatoLetra.setFontPointSize(nivel == 1 ? 20 : nivel == 2 ? 14 : 11.5);
        formatoBloque.setTopMargin(nivel == 1 ? 0 : Px(4));
        formatoBloque.setBottomMargin(nivel == 1 ? Px(6) : Px(1.5));
        if (nivel == 1) formatoBloque.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(formatoBloque);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(formatoLetra);
    }
}

void Centrar(const QTextBlock& bloque) {
    QTextBlockFormat centrado = bloque.blockFormat();
    centrado.setAlignment(Qt::AlignHCenter);
    QTextCursor(bloque).setBlockFormat(centrado);
}

// The caption under a picture is the italic line that follows it.
bool EsPie(const QTextBlock& bloque) {
    if (!bloque.isValid() || bloque.text().isEmpty()) return false;
    for (auto it = bloque.begin(); !it.atEnd(); ++it) {
        if (!it.fragment().charFormat().fontItalic()) return false;
    }
    return true;
}

// Loads every picture the chapters name, as wide as the text at most and at four fifths of its
// size on screen, which keeps the captions of the windows readable on paper. Each picture and
// its caption are centred.
void CargarImagenes(QTextDocument& documento, const QDir& carpeta, double anchoTexto) {
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        for (auto it = bloque.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            if (!fragmento.charFormat().isImageFormat()) continue;
            QTextImageFormat formato = fragmento.charFormat().toImageFormat();
            const QString nombre = formato.name();
            const QImage imagen(carpeta.filePath(nombre));
            if (imagen.isNull()) Fallar(QStringLiteral("falta la imagen ") + nombre);
            documento.addResource(QTextDocument::ImageResource, QUrl(nombre), imagen);
            const double escala = std::min(APx(anchoTexto) / imagen.width(), 0.8);
            formato.setWidth(imagen.width() * escala);
            formato.setHeight(imagen.height() * escala);
            QTextCursor cursor(&documento);
            cursor.setPosition(fragmento.position());
            cursor.setPosition(fragmento.position() + fragmento.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(formato);
            Centrar(bloque);
            if (EsPie(bloque.next())) Centrar(bloque.next());
        }
    }
}

// Tables with thin grey rules, some air in the cells and a tinted header row.
void DarFormatoTablas(QTextDocument& documento) {
    for (QTextFrame* marco : documento.rootFrame()->childFrames()) {
        auto* tabla = qobject_cast<QTextTable*>(marco);
        if (!tabla) continue;
        QTextTableFormat formato = tabla->format();
        formato.setBorder(0.6);
        formato.setBorderBrush(QColor(150, 150, 150));
        formato.setBorderCollapse(true);
        formato.setCellPadding(Px(1.2));
        formato.setCellSpacing(0);
        formato.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        formato.setTopMargin(Px(1.5));
        formato.setBottomMargin(Px(2.5));
        tabla->setFormat(formato);
        for (int columna = 0; columna < tabla->columns(); ++columna) {
            QTextTableCell celda = tabla->cellAt(0, columna);
            QTextCharFormat cabecera = celda.format();
            cabecera.setBackground(QColor(0xdd, 0xe8, 0xf2));
            celda.setFormat(cabecera);
        }
    }
}

struct Entrada {
    QString titulo;
    int nivel;
    QTextBlock bloque;
};

std::vector<Entrada> Titulos(const QTextDocument& documento) {
    std::vector<Entrada> entradas;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        const int nivel = bloque.blockFormat().headingLevel();
        if (nivel == 1 || nivel == 2) entradas.push_back({bloque.text(), nivel, bloque});
    }
    return entradas;
}

// The contents list goes before the first chapter, one line per chapter and section with its
// page at the right margin. Its lines are written with a placeholder number first, so that the
// final numbers, put in once the layout is known, change no line break and no page.
std::vector<QTextBlock> InsertarIndice(QTextDocument& documento,
                                       const std::vector<Entrada>& entradas, double anchoTexto) {
    QTextCursor cursor(&documento);
    cursor.movePosition(QTextCursor::Start);
    cursor.insertBlock();
    cursor.movePosition(QTextCursor::Start);

    QTextBlockFormat formatoTitulo;
    formatoTitulo.setBottomMargin(Px(6));
    QTextCharFormat letraTitulo;
    letraTitulo.setForeground(kColorTitulos);
    letraTitulo.setFontWeight(QFont::Bold);
    letraTitulo.setFontPointSize(20);
    cursor.setBlockFormat(formatoTitulo);
    cursor.insertText(QStringLiteral("Índice"), letraTitulo);

    std::vector<QTextBlock> lineas;
    for (const Entrada& entrada : entradas) {
        QTextBlockFormat formato;
        const double sangria = entrada.nivel == 1 ? 0 : Px(6);
        formato.setTabPositions(
            {QTextOption::Tab(APx(anchoTexto) - sangria - 1, QTextOption::RightTab)});
        formato.setLeftMargin(sangria);
        formato.setTopMargin(entrada.nivel == 1 ? Px(2.5) : 0);
        QTextCharFormat letra;
        letra.setFontPointSize(entrada.nivel == 1 ? 11 : 10);
        letra.setFontWeight(entrada.nivel == 1 ? QFont::Bold : QFont::Normal);
        cursor.insertBlock(formato, letra);
        cursor.insertText(entrada.titulo + QStringLiteral("\t00"));
        lineas.push_back(cursor.block());
    }
    return lineas;
}

int Pagina(const QTextDocument& documento, const QTextBlock& bloque, double altoPagina) {
    // The page of its first line: a heading that does not fit at the foot of a page starts
    // its block there, with its line moved over to the next page.
    const QRectF caja = documento.documentLayout()->blockBoundingRect(bloque);
    const QTextLayout* disposicion = bloque.layout();
    const double y = disposicion->lineCount() > 0
                         ? disposicion->position().y() + disposicion->lineAt(0).y()
                         : caja.top();
    return static_cast<int>(y / altoPagina) + 1;
}

// A section heading left at the foot of a page, with its text on the next one, starts that page
// instead. One heading moves at a time, since each move shifts every page after it.
void EvitarTitulosAlPie(QTextDocument& documento, double altoPagina) {
    const double hueco = Mm(22);
    for (bool movido = true; movido;) {
        movido = false;
        documento.markContentsDirty(0, documento.characterCount());
        for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
            QTextBlockFormat formato = bloque.blockFormat();
            if (formato.headingLevel() < 2 || bloque.layout()->lineCount() == 0 ||
                formato.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
                continue;
            }
            const double y = (Pagina(documento, bloque, altoPagina) - 1) * altoPagina;
            const QTextLayout* disposicion = bloque.layout();
            const double enPagina = disposicion->position().y() + disposicion->lineAt(0).y() - y;
            if (enPagina > altoPagina - hueco) {
                formato.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                QTextCursor(bloque).setBlockFormat(formato);
                movido = true;
                break;
            }
        }
    }
}

void EscribirNumeros(QTextDocument& documento, const std::vector<QTextBlock>& lineas,
                     const std::vector<Entrada>& entradas, double altoPagina) {
    // The layout followed every edit piece by piece, and a page break moved by an edit further
    // up leaves stale positions below it: the whole document is laid out afresh first.
    documento.markContentsDirty(0, documento.characterCount());
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const int pagina = Pagina(documento, entradas[i].bloque, altoPagina);
        QTextCursor cursor(lineas[i]);
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 2);
        cursor.insertText(QString::number(pagina).rightJustified(2, QLatin1Char(' ')));
    }
}

void PintarPortada(QPainter& pintor, const QRect& pagina, const QDir& carpeta) {
    const QImage icono(carpeta.filePath(QStringLiteral("imagenes/portada.png")));
    int y = pagina.top() + pagina.height() / 5;
    if (!icono.isNull()) {
        const int lado = Mm(45);
        pintor.drawImage(QRect(pagina.center().x() - lado / 2, y, lado, lado), icono);
        y += lado + Mm(12);
    }
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setBold(true);
    letra.setPointSize(40);
    pintor.setFont(letra);
    pintor.setPen(kColorTitulos);
    pintor.drawText(QRect(pagina.left(), y, pagina.width(), Mm(20)), Qt::AlignCenter,
                    QStringLiteral("VELMORA"));
    y += Mm(22);
    letra.setBold(false);
    letra.setPointSize(18);
    pintor.setFont(letra);
    pintor.setPen(Qt::black);
    pintor.drawText(QRect(pagina.left(), y, pagina.width(), Mm(12)), Qt::AlignCenter,
                    QStringLiteral("Manual del usuario"));
    y += Mm(12);
    letra.setPointSize(12);
    pintor.setFont(letra);
    pintor.drawText(QRect(pagina.left(), y, pagina.width(), Mm(10)), Qt::AlignCenter,
                    QStringLiteral("Versión ") + kVersion);
    pintor.drawText(QRect(pagina.left(), pagina.bottom() - Mm(30), pagina.width(), Mm(10)),
                    Qt::AlignCenter, QStringLiteral("Programa de combinaciones para el Quinigol"));
}

void PintarPie(QPainter& pintor, const QRect& cuerpo, int numero) {
    const int y = cuerpo.bottom() + Mm(6);
    pintor.setPen(QPen(QColor(160, 160, 160), Mm(0.2)));
    pintor.drawLine(cuerpo.left(), y, cuerpo.right(), y);
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPointSize(8);
    pintor.setFont(letra);
    pintor.setPen(QColor(90, 90, 90));
    const QRect linea(cuerpo.left(), y + Mm(1), cuerpo.width(), Mm(5));
    pintor.drawText(
        linea, Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("VELMORA ") + kVersion + QStringLiteral(" · Manual del usuario"));
    pintor.drawText(linea, Qt::AlignRight | Qt::AlignVCenter,
                    QStringLiteral("Página ") + QString::number(numero));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication aplicacion(argc, argv);
    const QStringList argumentos = aplicacion.arguments();
    if (argumentos.size() != 3) Fallar(QStringLiteral("uso: velmora-manual CARPETA SALIDA.pdf"));
    const QDir carpeta(argumentos[1]);
    const QString salida = argumentos[2];
    // Written aside and renamed at the end, so that a failed run leaves no PDF the build would
    // take for done.
    const QString provisional = salida + QStringLiteral(".tmp");

    QPdfWriter pdf(provisional);
    pdf.setResolution(kPuntosPorPulgada);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    pdf.setTitle(QStringLiteral("VELMORA - Manual del usuario"));
    pdf.setCreator(QStringLiteral("VELMORA ") + kVersion);

    // The body sits inside A4 margins, with room under it for the footer.
    const QRect pagina(0, 0, pdf.width(), pdf.height());
    const QRect cuerpo =
        pagina.adjusted(Mm(kMargenMm), Mm(kMargenMm), -Mm(kMargenMm), -Mm(kMargenMm + 8));

    QTextDocument documento;
    documento.documentLayout()->setPaintDevice(&pdf);
    QFont letra(QStringLiteral("DejaVu Serif"));
    letra.setPointSizeF(10.5);
    documento.setDefaultFont(letra);
    documento.setDocumentMargin(0);
    documento.setDefaultStyleSheet(QString());
    documento.setMarkdown(LeerCapitulos(carpeta), QTextDocument::MarkdownDialectGitHub);
    documento.setPageSize(cuerpo.size());

    DarFormatoTitulos(documento);
    DarFormatoTablas(documento);
    CargarImagenes(documento, carpeta, cuerpo.width());
    // The headings are looked up again once the contents list stands before them: inserting
    // it at the very start hands the first heading's block over to the contents' title.
    const std::vector<QTextBlock> lineas =
        InsertarIndice(documento, Titulos(documento), cuerpo.width());
    const std::vector<Entrada> entradas = Titulos(documento);
    if (entradas.size() != lineas.size()) Fallar(QStringLiteral("el índice no cuadra"));
    EvitarTitulosAlPie(documento, cuerpo.height());
    EscribirNumeros(documento, lineas, entradas, cuerpo.height());
    // The numbers change no length, but the layout redone piecemeal after those edits can keep
    // stale positions further down; the whole document is laid out again before painting.
    documento.markContentsDirty(0, documento.characterCount());
    // The numbers must still be right in the layout that is painted.
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const int pagina = Pagina(documento, entradas[i].bloque, cuerpo.height());
        if (!lineas[i].text().endsWith(QStringLiteral("\t%1").arg(pagina, 2))) {
            Fallar(QStringLiteral("el índice no coincide con las páginas: ") + entradas[i].titulo);
        }
    }

    QPainter pintor;
    if (!pintor.begin(&pdf)) Fallar(QStringLiteral("no se puede escribir ") + salida);
    PintarPortada(pintor,
                  pagina.adjusted(Mm(kMargenMm), Mm(kMargenMm), -Mm(kMargenMm), -Mm(kMargenMm)),
                  carpeta);
    const int paginas = documento.pageCount();
    for (int i = 0; i < paginas; ++i) {
        pdf.newPage();
        pintor.save();
        pintor.translate(cuerpo.left(), cuerpo.top() - i * cuerpo.height());
        documento.drawContents(&pintor,
                               QRectF(0, i * cuerpo.height(), cuerpo.width(), cuerpo.height()));
        pintor.restore();
        PintarPie(pintor, cuerpo, i + 1);
    }
    if (!pintor.end()) Fallar(QStringLiteral("no se puede escribir ") + salida);
    QFile::remove(salida);
    if (!QFile::rename(provisional, salida)) {
        Fallar(QStringLiteral("no se puede escribir ") + salida);
    }
    return 0;
}
