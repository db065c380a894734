// The real message boxes, file-open dialog and clipboard, driven while
// they are open.
#include "qtprompts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

// Runs act on the modal window as soon as it is open.
void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    }
  });
  timer->start(10);
}

}  // namespace

class QtPromptsTest : public QObject {
  Q_OBJECT
 private slots:
  void messageBoxHasTitleTextOkAndNoIcon();
  void errorBoxHasErrorIcon();
  void typedNameOfMissingFileIsAccepted();
  void cancelledDialogGivesNothing();
  void imageGoesToClipboard();
  void saveDialogCompletesTheExtension_data();
  void saveDialogCompletesTheExtension();
  void cancelledSaveDialogGivesNothing();
  void textGoesToClipboard();

 private:
  QtPrompts prompts{"Titlu aplicatie"};
};

void QtPromptsTest::messageBoxHasTitleTextOkAndNoIcon() {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::Warning;
  QMessageBox::StandardButtons buttons;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    buttons = box->standardButtons();
    box->accept();
  });
  prompts.ShowMessage("Un mesaj.");
  QCOMPARE(title, QString("Titlu aplicatie"));
  QCOMPARE(text, QString("Un mesaj."));
  QCOMPARE(icon, QMessageBox::NoIcon);
  QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void QtPromptsTest::errorBoxHasErrorIcon() {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString text;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    icon = box->icon();
    text = box->text();
    box->accept();
  });
  prompts.ShowError("Range check error.");
  QCOMPARE(icon, QMessageBox::Critical);
  QCOMPARE(text, QString("Range check error."));
}

void QtPromptsTest::typedNameOfMissingFileIsAccepted() {
  QTemporaryDir dir;
  const QString start = QDir::currentPath();
  QDir::setCurrent(dir.path());
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name != nullptr);
    QTest::keyClicks(name, "nou.txt");
    QTest::keyClick(name, Qt::Key_Return);
  });
  std::optional<QString> chosen = prompts.AskOpenFileName();
  QDir::setCurrent(start);
  QCOMPARE(chosen, std::optional<QString>(QDir(dir.path()).filePath("nou.txt")));
}

void QtPromptsTest::cancelledDialogGivesNothing() {
  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  QCOMPARE(prompts.AskOpenFileName(), std::nullopt);
}

void QtPromptsTest::imageGoesToClipboard() {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  prompts.CopyImageToClipboard(image);
  QCOMPARE(QApplication::clipboard()->image().size(), QSize(30, 20));
}

void QtPromptsTest::saveDialogCompletesTheExtension_data() {
  QTest::addColumn<int>("filter");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("chosen");
  QTest::newRow("png filter") << 0 << "grafic"
                              << "grafic.png";
  QTest::newRow("svg filter") << 1 << "grafic"
                              << "grafic.svg";
  QTest::newRow("own extension") << 1 << "grafic.png"
                                 << "grafic.png";
}

void QtPromptsTest::saveDialogCompletesTheExtension() {
  QFETCH(int, filter);
  QFETCH(QString, typed);
  QFETCH(QString, chosen);
  QTemporaryDir dir;
  const QString start = QDir::currentPath();
  QDir::setCurrent(dir.path());
  QStringList filters;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    filters = dialog->nameFilters();
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types != nullptr);
    // The user picks the file type with the keyboard.
    for (int i = 0; i < filter; ++i) QTest::keyClick(types, Qt::Key_Down);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name != nullptr);
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
  });
  std::optional<QString> answer = prompts.AskSaveFileName();
  const QString now = QDir::currentPath();
  QDir::setCurrent(start);
  QCOMPARE(filters, (QStringList{"Imagine PNG (*.png)", "Desen SVG (*.svg)"}));
  QCOMPARE(answer.value_or("(nothing)"), QDir(dir.path()).filePath(chosen));
  QCOMPARE(now, QDir(dir.path()).canonicalPath());
}

void QtPromptsTest::cancelledSaveDialogGivesNothing() {
  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  QCOMPARE(prompts.AskSaveFileName(), std::nullopt);
}

void QtPromptsTest::textGoesToClipboard() {
  prompts.CopyTextToClipboard("X\tY\n1\t2\n");
  QCOMPARE(QApplication::clipboard()->text(), QString("X\tY\n1\t2\n"));
}

QTEST_MAIN(QtPromptsTest)
#include "qtprompts_test.moc"
