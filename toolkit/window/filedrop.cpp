// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/window/filedrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace {

// Copy only: a source offered a move could delete the file once dropped.
bool TakeAsCopy(QDropEvent& event) {
  if (!(event.possibleActions() & Qt::CopyAction)) return false;
  event.setDropAction(Qt::CopyAction);
  event.accept();
  return true;
}

}  // namespace

std::optional<QString> DroppedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
  const QUrl url = data->urls().front();
  if (!url.isLocalFile()) return std::nullopt;
  QString path = url.toLocalFile();
  if (QFileInfo(path).isDir()) return std::nullopt;
  return path;
}

FileDrop::FileDrop(QWidget& window) : QObject(&window) {
  window.setAcceptDrops(true);
  window.installEventFilter(this);
  // A drop goes to the control under the mouse first; an edit box would
  // take the file's path as text.
  for (QWidget* control : window.findChildren<QWidget*>()) control->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject*, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto& drop = static_cast<QDropEvent&>(*event);
  std::optional<QString> path = DroppedFile(drop.mimeData());
  if (!path || !TakeAsCopy(drop)) return false;
  if (type == QEvent::Drop) {
    QMetaObject::invokeMethod(
        this, [this, file = *path] { emit Dropped(file); }, Qt::QueuedConnection);
  }
  return true;
}
