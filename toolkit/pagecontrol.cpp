#include "pagecontrol.h"

#include <QShowEvent>

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    // Adding the first page while the window is built selects it; that is
    // not a showing: the page is shown when the window appears.
    if (isVisible() && index >= 0) emit PageShown(widget(index));
  });
}

void PageControl::showEvent(QShowEvent* event) {
  QTabWidget::showEvent(event);
  if (!event->spontaneous() && currentWidget() != nullptr) emit PageShown(currentWidget());
}
