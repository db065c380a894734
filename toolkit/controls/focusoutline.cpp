// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/focusoutline.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {

// Frames a control while it has the focus, using a child widget laid over it. The child filters
// the control's events: gaining the focus fits, raises and shows it, losing the focus hides it,
// and a resize refits it.
constexpr int kOutlineWidth = 2;

// Drawn over the control, its viewport and scroll bars included, and
// passing the mouse through.
class FocusOutline : public QWidget {
 public:
  explicit FocusOutline(QWidget& control) : QWidget(&control), control_(control) {
    setObjectName("FocusOutline");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    control.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
        setGeometry(control_.rect());
        raise();
        show();
        break;
      case QEvent::FocusOut:
        hide();
        break;
      case QEvent::Resize:
        setGeometry(control_.rect());
        break;
      default:
        break;
    }
    // The event goes on to the control, which still handles it itself.
    return false;
  }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kOutlineWidth));
    // The pen is centred on the rectangle's edge, so one pixel inwards keeps its full width of 2
    // inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }

 private:
  QWidget& control_;
};

}  // namespace

void OutlineWhenFocused(QWidget& control) {
  new FocusOutline(control);
}
