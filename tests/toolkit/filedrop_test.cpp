// SPDX-License-Identifier: GPL-3.0-or-later
// Dropping on a window: one local file is taken, anything else is left to
// the controls as before.
#include "toolkit/window/filedrop.h"

#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>

namespace {

std::unique_ptr<QMimeData> Files(const QList<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  return data;
}

// Drags the data over the control and lets it go; whether the drag was taken.
bool DragAndDrop(QWidget* control, const QMimeData& data,
                 Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
  const QPoint centre = control->rect().center();
  QDragEnterEvent enter(centre, actions, &data, Qt::LeftButton, Qt::NoModifier);
  enter.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(control, &enter);
  QDropEvent drop(centre, actions, &data, Qt::LeftButton, Qt::NoModifier);
  drop.setDropAction(Qt::MoveAction);
  QApplication::sendEvent(control, &drop);
  if (enter.isAccepted() != drop.isAccepted()) return false;
  if (drop.isAccepted() && drop.dropAction() != Qt::CopyAction) return false;
  return drop.isAccepted();
}

}  // namespace

class FileDropTest : public QObject {
  Q_OBJECT
 private slots:
  void droppedFile_data();
  void droppedFile();
  void oneFileIsTakenOnAnyControl();
  void otherDropsAreLeftToTheControls();
  void moveOnlyDragIsRefused();
};

void FileDropTest::droppedFile_data() {
  QTemporaryDir dir;
  QTest::addColumn<QList<QUrl>>("urls");
  QTest::addColumn<QString>("path");  // empty: nothing
  const QUrl file = QUrl::fromLocalFile("/tmp/date/puncte.txt");
  QTest::newRow("one file") << QList<QUrl>{file} << "/tmp/date/puncte.txt";
  QTest::newRow("two files") << QList<QUrl>{file, QUrl::fromLocalFile("/tmp/b.txt")} << "";
  QTest::newRow("web address") << QList<QUrl>{QUrl("https://example.org/p.txt")} << "";
  QTest::newRow("folder") << QList<QUrl>{QUrl::fromLocalFile(QDir::tempPath())} << "";
  QTest::newRow("none") << QList<QUrl>{} << "";
}

void FileDropTest::droppedFile() {
  QFETCH(QList<QUrl>, urls);
  QFETCH(QString, path);
  std::optional<QString> dropped = DroppedFile(Files(urls).get());
  QCOMPARE(dropped.value_or(QString()), path);
  QMimeData text;
  text.setText("/tmp/date/puncte.txt");
  QCOMPARE(DroppedFile(&text), std::nullopt);
  QCOMPARE(DroppedFile(nullptr), std::nullopt);
}

void FileDropTest::oneFileIsTakenOnAnyControl() {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  FileDrop drop(window);
  QSignalSpy dropped(&drop, &FileDrop::Dropped);
  window.show();
  auto data = Files({QUrl::fromLocalFile("/tmp/puncte.txt")});
  QVERIFY(window.acceptDrops());
  QVERIFY(DragAndDrop(&window, *data));
  QVERIFY(DragAndDrop(edit, *data));
  QCOMPARE(edit->text(), QString());  // not taken as text
  QCOMPARE(dropped.count(), 0);       // once the drop is over
  QTRY_COMPARE(dropped.count(), 2);
  QCOMPARE(dropped.at(0).at(0).toString(), QString("/tmp/puncte.txt"));
}

void FileDropTest::otherDropsAreLeftToTheControls() {
  QWidget window;
  auto* edit = new QLineEdit(&window);
  FileDrop drop(window);
  QSignalSpy dropped(&drop, &FileDrop::Dropped);
  window.show();
  auto two = Files({QUrl::fromLocalFile("/tmp/a.txt"), QUrl::fromLocalFile("/tmp/b.txt")});
  auto web = Files({QUrl("https://example.org/p.txt")});
  QVERIFY(!DragAndDrop(&window, *two));
  QVERIFY(!DragAndDrop(&window, *web));
  QMimeData text;
  text.setText("12");
  QVERIFY(!DragAndDrop(&window, text));
  DragAndDrop(edit, text);  // an edit box takes a text as it always did
  QCOMPARE(edit->text(), QString("12"));
  QTest::qWait(20);
  QCOMPARE(dropped.count(), 0);
}

void FileDropTest::moveOnlyDragIsRefused() {
  QWidget window;
  FileDrop drop(window);
  QSignalSpy dropped(&drop, &FileDrop::Dropped);
  auto data = Files({QUrl::fromLocalFile("/tmp/puncte.txt")});
  QVERIFY(!DragAndDrop(&window, *data, Qt::MoveAction));
  QTest::qWait(20);
  QCOMPARE(dropped.count(), 0);
}

QTEST_MAIN(FileDropTest)
#include "filedrop_test.moc"
