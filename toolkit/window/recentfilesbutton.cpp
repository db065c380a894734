// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/recentfilesbutton.h"

#include <QDir>
#include <QFontMetrics>

#include "toolkit/files/recentfiles.h"

namespace {

constexpr int kShownPathWidth = 480;  // pixels; a longer path loses its middle

}  // namespace

RecentFilesButton::RecentFilesButton(QWidget& window, QWidget& fileButton,
                                     const RecentFilesTexts& texts, QWidget* parent)
    : QToolButton(parent), menu_(new QMenu(this)), none_(QString::fromUtf8(texts.none)) {
  // The arrow alone: a menu set on the button would add its own indicator.
  setArrowType(Qt::DownArrow);
  connect(this, &QToolButton::clicked, this,
          [this] { menu_->popup(mapToGlobal(rect().bottomLeft())); });
  setToolTip(QString::fromUtf8(texts.hint));
  setAccessibleName(QString::fromUtf8(texts.name));
  setCursor(Qt::PointingHandCursor);

  reload_ = new QAction(QString::fromUtf8(texts.reload), this);
  reload_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F5)});
  window.addAction(reload_);
  clear_ = new QAction(QString::fromUtf8(texts.clear), this);
  connect(reload_, &QAction::triggered, this, &RecentFilesButton::ReloadAsked);
  connect(clear_, &QAction::triggered, this, [] { RecentFiles::Clear(); });
  connect(menu_, &QMenu::aboutToShow, this, &RecentFilesButton::ListFiles);

  fileButton.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&fileButton, &QWidget::customContextMenuRequested, this,
          [this, &fileButton](const QPoint& at) { menu_->popup(fileButton.mapToGlobal(at)); });
}

// Rebuilt at each opening: another window of the program may have changed
// the list.
void RecentFilesButton::ListFiles() {
  menu_->clear();
  const QStringList files = RecentFiles::Files();
  const QFontMetrics metrics(menu_->font());
  for (int i = 0; i < files.size(); ++i) {
    const QString shown = QDir::toNativeSeparators(files[i]);
    // "&&" keeps an ampersand of the path from becoming an Alt letter.
    const QString text = QStringLiteral("&%1  %2").arg(i + 1).arg(
        metrics.elidedText(shown, Qt::ElideMiddle, kShownPathWidth).replace("&", "&&"));
    QAction* entry = menu_->addAction(text);
    entry->setToolTip(shown);
    connect(entry, &QAction::triggered, this, [this, path = files[i]] { emit FileChosen(path); });
  }
  if (files.isEmpty()) menu_->addAction(none_)->setEnabled(false);
  menu_->addSeparator();
  menu_->addAction(reload_);
  menu_->addAction(clear_);
  clear_->setEnabled(!files.isEmpty());
}
