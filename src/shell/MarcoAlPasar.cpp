/*
 * Shows a highlight frame around a widget while the pointer is over it. PonerMarcoAlPasar creates
 * a hidden, mouse-transparent sibling frame and attaches a MarcoAlPasar event filter to the
 * target. The filter shows the frame on Enter, hides it on Leave, Hide or EnabledChange, and moves
 * it on Move or Resize. The frame is the target's rectangle grown by kHolgura on every side.
 */
#include "shell/MarcoAlPasar.h"

#include <QEvent>
#include <QFrame>

namespace velmora {

namespace {

// Growth of the frame on each side. With the target at (10, 10, 80×24), the frame covers (8, 8,
// 84×28), so the 2px border sits just outside the target.
constexpr int kHolgura = 2;

class MarcoAlPasar final : public QObject {
  public:
    // Parented to the target, so the filter is destroyed with it. The frame itself belongs to the
    // target's parent.
    MarcoAlPasar(QWidget* objetivo, QFrame* marco)
        : QObject(objetivo), objetivo_(objetivo), marco_(marco) {
        objetivo->installEventFilter(this);
    }

    // Always returns false, so the target still receives every event; the filter only watches.
    bool eventFilter(QObject*, QEvent* evento) override {
        switch (evento->type()) {
            case QEvent::Enter:
                // Disabled targets get no frame. Becoming enabled does not show it either; the
                // next Enter does.
                if (objetivo_->isEnabled()) {
                    colocar();
                    marco_->show();
                    // raise puts the frame above the target and any sibling stacked later, so the
                    // border is not hidden.
                    marco_->raise();
                }
                break;
            case QEvent::Leave:
            case QEvent::Hide:
            case QEvent::EnabledChange:
                marco_->hide();
                break;
            case QEvent::Move:
            case QEvent::Resize:
                colocar();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    // geometry() is in the parent's coordinates, which are also the frame's, since both share that
    // parent.
    void colocar() {
        marco_->setGeometry(
            objetivo_->geometry().adjusted(-kHolgura, -kHolgura, kHolgura, kHolgura));
    }

    QWidget* objetivo_;
    QFrame* marco_;
};

}  // namespace

QFrame* PonerMarcoAlPasar(QWidget* objetivo, const QString& nombreMarco) {
    // A sibling rather than a child, so the frame can extend past the target's own rectangle
    // without being clipped.
    auto* marco = new QFrame(objetivo->parentWidget());
    marco->setObjectName(nombreMarco);
    // Clicks on the border pass through to the widgets beneath it.
    marco->setAttribute(Qt::WA_TransparentForMouseEvents);
    marco->setFocusPolicy(Qt::NoFocus);
    marco->setStyleSheet(
        QStringLiteral("QFrame { border: 2px solid palette(highlight); "
                       "border-radius: 4px; background: transparent; }"));
    marco->hide();
    // Not kept anywhere: the filter lives as long as its parent, the target.
    new MarcoAlPasar(objetivo, marco);
    return marco;
}

}  // namespace velmora
