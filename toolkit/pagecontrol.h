// A page control whose disabled pages can still be shown: the tab stays
// selectable and only the page's content takes no input.
#pragma once

#include <QTabWidget>

class PageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit PageControl(QWidget* parent = nullptr);

  void ShowPage(QWidget* page) { setCurrentWidget(page); }
  void SetPageEnabled(QWidget* page, bool enabled) { page->setEnabled(enabled); }
  bool IsPageEnabled(const QWidget* page) const { return page->isEnabledTo(this); }

 signals:
  // A page became the shown one; also the current page when the control
  // first appears on screen.
  void PageShown(QWidget* page);

 protected:
  void showEvent(QShowEvent* event) override;
};
