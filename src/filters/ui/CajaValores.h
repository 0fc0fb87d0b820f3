#pragma once

#include <QLabel>
#include <QStringList>

namespace velmora {

// A locked multi-line box for a long set of values ("0,1,2,...,36"). It holds the text exactly as
// the program gives it — what a screen reader reads and what text() returns — and draws it with
// lines broken only after a comma: the line breaker takes "0,1,...,36" for one long number and
// would otherwise break a line inside "16".
class CajaValores final : public QLabel {
    Q_OBJECT
  public:
    explicit CajaValores(QWidget* padre = nullptr);

    // The lines as drawn in a box of the current width.
    QStringList lineasMostradas() const;

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QRect areaTexto() const;
    static QString Partible(const QString& texto);
};

}  // namespace velmora
