// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/windowfit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// The window manager's frame is known only once the window is on the
// screen; until then the fit allows for a title bar and borders this size.
constexpr QSize kFrameEstimate(8, 34);
// The room a surface keeps right of its controls.
constexpr int kSurfaceMargin = 8;
// A surface fitting its window gets no smaller than this; below it, it
// scrolls again.
constexpr QSize kSmallestFit(480, 360);

QSize FrameOf(const QWidget& window) {
  const QSize frame = window.frameGeometry().size() - window.size();
  return frame.isEmpty() ? kFrameEstimate : frame;
}

QRect FreeArea(const QWidget& window) {
  const QScreen* screen = window.screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

// The designed size, or as much of it as the free area leaves; the
// scroll area shows the rest. A scroll bar along one side takes room from
// the other, which the window gets back where the screen has it.
void FitSize(QWidget& window, QSize designed) {
  const QRect area = FreeArea(window);
  if (area.isEmpty()) return;
  const QSize room = area.size() - FrameOf(window);
  QSize size = designed.boundedTo(room);
  const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (size.height() < designed.height()) size.rwidth() += bar;
  if (size.width() < designed.width()) size.rheight() += bar;
  window.resize(size.boundedTo(room));
}

void FitPosition(QWidget& window, QPoint framePos) {
  const QRect area = FreeArea(window);
  if (area.isEmpty()) return;
  const QSize frame = window.size() + FrameOf(window);
  const int x = std::clamp(area.left() + framePos.x(), area.left(),
                           std::max(area.left(), area.right() + 1 - frame.width()));
  const int y = std::clamp(area.top() + framePos.y(), area.top(),
                           std::max(area.top(), area.bottom() + 1 - frame.height()));
  window.move(x, y);
}

// Fits the window again as soon as its real frame is known, once: the
// estimate may have taken too much or too little room. Later moves and
// sizes are the user's.
class FitOnceFramed : public QObject {
 public:
  static constexpr const char* kName = "FitOnceFramed";
  FitOnceFramed(QWidget& window, QSize designed, std::optional<QPoint> framePos)
      : QObject(&window), window_(window), designed_(designed), framePos_(framePos) {
    setObjectName(kName);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show) return false;
    if (!window_.isVisible() || window_.frameGeometry().size() == window_.size()) return false;
    window_.removeEventFilter(this);
    FitSize(window_, designed_);
    if (framePos_) FitPosition(window_, *framePos_);
    deleteLater();
    return false;
  }

 private:
  QWidget& window_;
  QSize designed_;
  std::optional<QPoint> framePos_;
};

// The right edge of the container's rightmost control.
int ContentRight(const QWidget& container) {
  int right = 0;
  for (const QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    right = std::max(right, child->geometry().right() + 1);
  return right;
}

QSize DesignedSize(const QWidget& window) {
  const auto* surface = window.findChild<ScrollingSurface*>();
  return surface != nullptr ? surface->Designed() : window.size();
}

}  // namespace

ScrollingSurface::ScrollingSurface(QWidget& window, QSize designed)
    : scroller_(new QScrollArea(&window)), designed_(designed) {
  setObjectName("Surface");
  scroller_->setObjectName("SurfaceScroller");
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidgetResizable(true);
  // Tab goes from control to control; the view follows the focus.
  scroller_->setFocusPolicy(Qt::NoFocus);
  setMinimumSize(designed);
  scroller_->setWidget(this);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller_);
  window.resize(designed);
  // A control that takes the focus (by Tab, a shortcut or a handler) is
  // scrolled into view.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { ShowFocused(now); });
}

void ScrollingSurface::Let(QWidget& control, FollowEdges edges) {
  followers_.push_back({&control, control.geometry(), edges});
}

void ScrollingSurface::Widen(QWidget& control, int extra) {
  QWidget* inner = &control;
  while (extra > 0) {
    QWidget* outer = inner->parentWidget();
    const int before = ContentRight(*outer);
    // The controls beside it, right of it and level with it, move.
    const QRect place = inner->geometry();
    for (QWidget* sibling : outer->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      const QRect other = sibling->geometry();
      if (sibling != inner && other.left() > place.right() && other.top() <= place.bottom() &&
          other.bottom() >= place.top())
        sibling->move(other.x() + extra, other.y());
    }
    inner->resize(inner->width() + extra, inner->height());
    const int after = ContentRight(*outer);
    if (outer == this) {
      // The surface's own margin at the right goes first.
      designed_.setWidth(std::max(designed_.width(), after + kSurfaceMargin));
      setMinimumSize(designed_);
      return;
    }
    extra = after - before;
    inner = outer;
    auto* pages = qobject_cast<QTabWidget*>(outer->parentWidget()->parentWidget());
    if (pages != nullptr && qobject_cast<QStackedWidget*>(outer->parentWidget()) != nullptr) {
      // A page: its page control widens as far as its widest page needs.
      const int page = pageGrowth_[outer] += extra;
      int& tabs = pageGrowth_[pages];
      extra = std::max(0, page - tabs);
      tabs += extra;
      inner = pages;
    }
  }
}

void ScrollingSurface::FitWhileShown(QTabWidget& pages, QWidget& page) {
  // One connection for all such pages of the window: each page's own would
  // undo what another one's did.
  if (fittingPages_.empty()) {
    connect(&pages, &QTabWidget::currentChanged, this, [this, &pages] {
      SetFitting(std::find(fittingPages_.begin(), fittingPages_.end(), pages.currentWidget()) !=
                 fittingPages_.end());
    });
  }
  fittingPages_.push_back(&page);
}

void ScrollingSurface::SetFitting(bool fitting) {
  if (fitting == fitting_) return;
  fitting_ = fitting;
  setMinimumSize(fitting ? designed_.boundedTo(kSmallestFit) : designed_);
  resize(fitting ? scroller_->viewport()->size().expandedTo(minimumSize())
                 : size().expandedTo(designed_));
  Arrange();
}

void ScrollingSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void ScrollingSurface::Arrange() {
  // Smaller than designed only while fitting.
  const int dx = fitting_ ? width() - designed_.width() : std::max(0, width() - designed_.width());
  const int dy =
      fitting_ ? height() - designed_.height() : std::max(0, height() - designed_.height());
  for (const Follower& f : followers_) {
    QRect place = f.designed;
    if (f.edges & Follow::GrowRight) place.setWidth(place.width() + dx);
    if (f.edges & Follow::GrowRightHalf) place.setWidth(place.width() + dx / 2);
    if (f.edges & Follow::ShiftRightHalf) place.translate(dx / 2, 0);
    if (f.edges & Follow::GrowDown) place.setHeight(place.height() + dy);
    if (f.edges & Follow::ShiftRight) place.translate(dx, 0);
    if (f.edges & Follow::ShiftDown) place.translate(0, dy);
    place.setWidth(std::max(0, place.width()));
    place.setHeight(std::max(0, place.height()));
    f.control->setGeometry(place);
  }
}

void ScrollingSurface::ShowFocused(QWidget* focused) {
  if (focused != nullptr && isAncestorOf(focused) && focused->isVisible())
    scroller_->ensureWidgetVisible(focused, 8, 8);
}

void PlaceOnScreen(QWidget& window, const ScreenPlace& place) {
  const QList<QObject*> pending =
      window.findChildren<QObject*>(FitOnceFramed::kName, Qt::FindDirectChildrenOnly);
  qDeleteAll(pending);
  std::optional<QPoint> framePos = place.framePos;
  if (framePos && place.neighbour != nullptr)
    framePos->rx() += place.neighbour->frameGeometry().right() + 1 - FreeArea(window).left();
  FitSize(window, DesignedSize(window));
  if (framePos) FitPosition(window, *framePos);
  new FitOnceFramed(window, DesignedSize(window), framePos);
}
