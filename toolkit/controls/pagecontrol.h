// SPDX-License-Identifier: GPL-3.0-or-later
// A page control whose disabled pages can still be shown: the tab stays
// selectable and only the page's content takes no input. Ctrl+Tab and
// Ctrl+Shift+Tab show the next and the previous page from every control of
// the window. A page change that leaves the focus outside the shown page
// (the window did not move it) gives it to the page's first control that
// takes Tab, or to the tab row when the page has none or is disabled: it
// never stays on a control outside the pages.
#pragma once

#include <QTabWidget>

class PageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit PageControl(QWidget* parent = nullptr);

  void ShowPage(QWidget* page) { setCurrentWidget(page); }
  void SetPageEnabled(QWidget* page, bool enabled) { page->setEnabled(enabled); }
  bool IsPageEnabled(const QWidget* page) const { return page->isEnabledTo(this); }
  // The next page (step 1) or the previous one (step -1), round the end.
  void ShowPageAfter(int step);

 signals:
  // A page became the shown one; also the current page when the control
  // first appears on screen.
  void PageShown(QWidget* page);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void TakePageKeys();
  void KeepFocusOnPage(QWidget* page);
};
