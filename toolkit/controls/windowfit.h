// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that fit the screen. A window's controls sit on a surface of the
// size the window was designed for, inside a scroll area that fills the
// window: a window smaller than its design (a small screen, a large scale
// factor, or the user shrinking it) scrolls, so that every control stays
// reachable; a larger one gives its extra room to the controls told to grow.
#pragma once

#include <QFlags>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <map>
#include <optional>
#include <vector>

class QScrollArea;
class QTabWidget;

// How a control follows the surface when the window is larger than its
// design: its right or bottom edge moves with the surface's (Grow), or the
// whole control does (Shift). Two controls side by side share the extra
// width: the left one grows by half of it, the right one shifts by half
// and grows by half.
enum class Follow {
  GrowRight = 1,
  GrowDown = 2,
  ShiftRight = 4,
  ShiftDown = 8,
  GrowRightHalf = 16,
  ShiftRightHalf = 32
};
Q_DECLARE_FLAGS(FollowEdges, Follow)
Q_DECLARE_OPERATORS_FOR_FLAGS(FollowEdges)

class ScrollingSurface : public QWidget {
  Q_OBJECT
 public:
  // Fills the window with a scroll area showing this surface, which is
  // never smaller than the designed size; the window gets that size.
  ScrollingSurface(QWidget& window, QSize designed);

  // The control, anywhere on the surface, keeps the place it has now while
  // the surface has its designed size, and follows the surface's edges
  // named when it is larger. A control inside a container that grows gets
  // the same extra room as the container.
  void Let(QWidget& control, FollowEdges edges);
  // Before the window is first shown and before any Let: the control
  // becomes wider by extra, as if it had been designed so. In each of its
  // containers the controls beside it on the right move right, and the container
  // widens as far as its controls now reach beyond where they reached; a
  // page control as far as its widest page needs, the surface into its
  // own margin first.
  void Widen(QWidget& control, int extra);
  // While the page is the one shown, the surface takes the window's size
  // even when that is smaller than designed, down to a floor: the controls
  // told to follow shrink with it, so that a page that scrolls by itself
  // shows its top, its tab and only its own scroll bars. Any number of
  // pages of one page control.
  void FitWhileShown(QTabWidget& pages, QWidget& page);

  QScrollArea& Scroller() const { return *scroller_; }
  QSize Designed() const { return designed_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Follower {
    QWidget* control;
    QRect designed;
    FollowEdges edges;
  };
  void ShowFocused(QWidget* focused);
  void SetFitting(bool fitting);
  void Arrange();

  QScrollArea* scroller_;
  QSize designed_;
  std::vector<Follower> followers_;
  // How much wider the controls of each page, and each page control, reach.
  std::map<const QWidget*, int> pageGrowth_;
  std::vector<QWidget*> fittingPages_;
  bool fitting_ = false;
};

// Where a window's frame goes on the screen.
struct ScreenPlace {
  // At framePos from the top left corner of the screen's free area.
  static ScreenPlace At(QPoint framePos) { return {framePos, nullptr}; }
  // Right of the neighbour's frame, at top from the free area's top.
  static ScreenPlace Beside(const QWidget& neighbour, int top) {
    return {QPoint(0, top), &neighbour};
  }
  // Where the window manager puts it.
  static ScreenPlace ByWindowManager() { return {}; }

  std::optional<QPoint> framePos;
  // framePos's x counted from this window's right edge.
  const QWidget* neighbour = nullptr;
};

// The one way a window is placed, for every window of both programs: sized
// to fit the screen's free area (its design, or as much of it as the area
// leaves, the rest scrolled), and its frame put at place, moved in as far
// as it takes to keep the frame on the screen (beside a neighbour, over its
// right part where the screen has no room beside it). Sized and placed
// again once the real frame is known. Replaces an earlier place; call
// before the window is shown.
void PlaceOnScreen(QWidget& window, const ScreenPlace& place);
