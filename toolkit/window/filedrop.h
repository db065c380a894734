// SPDX-License-Identifier: GPL-3.0-or-later
// One local file dropped anywhere on a window, as if chosen in the
// file-open dialog. Any other drop (several files, a web address, a
// folder, plain text) is none of the window's business: the control under
// the mouse handles it as it always did, and the window ignores it.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QMimeData;
class QWidget;

// The path of the one local file that the data holds, else nothing.
std::optional<QString> DroppedFile(const QMimeData* data);

class FileDrop : public QObject {
  Q_OBJECT
 public:
  // Watches the window and every control it holds now; build it after the
  // controls.
  explicit FileDrop(QWidget& window);

 signals:
  // Sent once the drop is over, so that the source is not kept waiting on
  // the message boxes of loading the file.
  void Dropped(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
