// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes, file-open dialog and clipboard, driven while
// they are open, with Qt's texts in Romanian as in the programs.
#include "toolkit/prompts/qtprompts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

#include "tests/support/modal.h"
#include "tests/support/windowfolder.h"
#include "toolkit/prompts/filedetails.h"
#include "toolkit/window/qttranslation.h"
#include "windowtexts/windowtexts.h"

namespace {}  // namespace

// Each test hands WhenModal a function before it calls the prompt, because the prompt blocks until
// its dialog closes. That function inspects the open dialog, copies what it saw into locals
// captured by reference, and closes the dialog. The comparisons follow once the prompt has
// returned. Qt Test runs initTestCase first and then the slots in the order they are declared
// here, and it runs a slot once per row of the _data slot with the same name.
class QtPromptsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // Qt's dialogs keep their sizes and folders in the user's settings; the
    // test starts from none and leaves none behind.
    QVERIFY(settings.isValid());
    // Must be set before the first file dialog is made, since Qt finds the user's settings folder
    // through this variable.
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    // Installed once for the whole run. The captions, buttons and labels that the later tests
    // compare depend on it.
    QVERIFY(InstallRomanianQtTexts());
  }
  void messageBoxHasTitleTextOkAndNoIcon();
  void boxIsWideEnoughForItsTitle();
  void errorBoxHasErrorIcon();
  void typedNameOfMissingFileIsAccepted();
  void cancelledDialogGivesNothing();
  void importDialogHasItsTitleAndFilters();
  void imageGoesToClipboard();
  void saveDialogCompletesTheExtension_data();
  void saveDialogCompletesTheExtension();
  void cancelledSaveDialogGivesNothing();
  void textGoesToClipboard();
  // Last: a dialog that was shown leaves Qt's remembered folder behind.
  void fileDialogShowsWholeDetails();
  void fileDialogDetailsInRomanian();
  void fileTypesAndSizesInRomanian_data();
  void fileTypesAndSizesInRomanian();
  void dialogsSpeakRomanian_data();
  void dialogsSpeakRomanian();

 private:
  // A member rather than a local of initTestCase, so that the folder outlives every test that
  // opens a dialog. It is deleted with its contents when the test object is destroyed.
  QTemporaryDir settings;
  QtPrompts prompts{"Titlu aplicatie", kPromptTexts};
};

// The icon starts as Warning, so that the comparison with NoIcon fails if the function given to
// WhenModal did not run.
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

// Here the icon starts as NoIcon, the opposite of the expected Critical, so that an unvisited box
// cannot pass.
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

// The message is much shorter than the title, so a box sized by its text alone would cut the title
// off.
void QtPromptsTest::boxIsWideEnoughForItsTitle() {
  const QString title = "Program pentru analiza de regresie polinomiala";
  QtPrompts longTitle(title, kPromptTexts);
  int width = 0;
  WhenModal([&](QWidget* modal) {
    width = modal->width();
    qobject_cast<QDialog*>(modal)->accept();
  });
  longTitle.ShowError("Eroare.");
  QFont bold = QApplication::font();
  bold.setBold(true);
  // The title is measured in bold, and the box must exceed that width by more than 100 pixels,
  // which leaves room beside the text in the title bar. On failure the message gives the actual
  // width.
  QVERIFY2(width > QFontMetrics(bold).horizontalAdvance(title) + 100,
           qPrintable(QString::number(width)));
}

// Sizes, types and dates in full, and the places on the left by their
// whole names.
void QtPromptsTest::fileDialogShowsWholeDetails() {
  QTemporaryDir dir;
  QFile file(dir.filePath("masuratori din 2024.txt"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("1 2\r\n");
  file.close();
  QStringList shown;
  QList<int> widths, needed;
  int placesWidth = 0, placesNeeded = 0;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    dialog->setDirectory(dir.path());
    auto* details = dialog->findChild<QTreeView*>("treeView");
    auto* places = dialog->findChild<QListView*>("sidebar");
    // The file system model fills in its rows in the background, so the test waits until the
    // single file of the new folder is listed. If a view is not found or the wait runs out, the
    // lists stay empty and the size check after the dialog fails.
    if (details != nullptr && places != nullptr &&
        QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) == 1; })) {
      // Lets pending layout and resize events run, so that the column widths read below are the
      // settled ones.
      QApplication::processEvents();
      const QModelIndex row = details->model()->index(0, 0, details->rootIndex());
      // Column 0 holds the file name. Columns 1 to 3 hold the size, the type and the date.
      for (int column = 1; column < 4; ++column) {
        shown << row.siblingAtColumn(column).data().toString();
        widths << details->columnWidth(column);
        needed << details->fontMetrics().horizontalAdvance(shown.last());
      }
      // The viewport is the area that shows the items, without the frame or a vertical scroll bar.
      // It is compared with the width that the widest place asks for.
      placesWidth = places->viewport()->width();
      placesNeeded = places->sizeHintForColumn(0);
    }
    dialog->reject();
  });
  prompts.AskOpenFileName();
  // This check comes first because the loop below indexes all three lists up to 2.
  QCOMPARE(shown.size(), 3);
  for (int column = 0; column < 3; ++column)
    QVERIFY2(widths[column] > needed[column], qPrintable(shown[column]));
  QVERIFY(placesWidth >= placesNeeded);
}

// What the details view of the dialog shows, in a folder of a data file:
// its size in octets, its type by the program's own name, its date in the
// Romanian form (day.month.year, no English month).
void QtPromptsTest::fileDialogDetailsInRomanian() {
  QTemporaryDir dir;
  QFile file(dir.filePath("date.txt"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // Five bytes: the two digits, the space, CR and LF. The file is opened without the Text flag, so
  // the line end is written as it stands, and the details must show "5 octeti".
  file.write("1 2\r\n");
  file.close();
  QStringList shown;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    dialog->setDirectory(dir.path());
    auto* details = dialog->findChild<QTreeView*>("treeView");
    if (details != nullptr &&
        QTest::qWaitFor([&] { return details->model()->rowCount(details->rootIndex()) == 1; })) {
      QApplication::processEvents();
      const QModelIndex row = details->model()->index(0, 0, details->rootIndex());
      for (int column = 1; column < 4; ++column)
        shown << row.siblingAtColumn(column).data().toString();
    }
    dialog->reject();
  });
  prompts.AskOpenFileName();
  QCOMPARE(shown.size(), 3);
  QCOMPARE(shown[0], QString("5 octeti"));
  QCOMPARE(shown[1], QString("Fisier text"));
  // The expected date is read from the file itself, which nothing has written to since it was
  // closed, so the test depends on neither the clock nor a fixed date.
  const QDateTime modified = QFileInfo(file.fileName()).lastModified();
  QCOMPARE(shown[2], modified.toString("dd.MM.yyyy HH:mm"));
}

// The rows cover the edges of both texts. One byte takes the singular "octet", while zero takes
// the plural. 1280 bytes is 1280 / 1024 = 1.25, written with a decimal comma as "1,25 KiB". An
// extension in capitals is still recognised, an unknown one is shown in capitals, and a trailing
// "~" decides the type ahead of the "txt" before it.
void QtPromptsTest::fileTypesAndSizesInRomanian_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("bytes");
  QTest::addColumn<QString>("type");
  QTest::addColumn<QString>("size");
  QTest::newRow("report") << "reg1_dat.dat" << 271 << "Fisier de date"
                          << "271 octeti";
  QTest::newRow("results in JSON") << "rezultate.json" << 1280 << "Document JSON"
                                   << "1,25 KiB";
  QTest::newRow("spreadsheet export") << "masuratori.CSV" << 0 << "Fisier CSV"
                                      << "0 octeti";
  QTest::newRow("backup") << "date.txt~" << 3 << "Copie de siguranta"
                          << "3 octeti";
  QTest::newRow("unknown kind") << "nota.xyz" << 1 << "Fisier XYZ"
                                << "1 octet";
  QTest::newRow("no extension") << "README" << 2 << "Fisier"
                                << "2 octeti";
}

void QtPromptsTest::fileTypesAndSizesInRomanian() {
  QFETCH(QString, name);
  QFETCH(int, bytes);
  QFETCH(QString, type);
  QFETCH(QString, size);
  QTemporaryDir dir;
  QFile file(dir.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // Fills the file with exactly the row's number of bytes, since the size text is read from the
  // file on disk.
  file.write(QByteArray(bytes, 'x'));
  file.close();
  const QFileInfo info(file.fileName());
  QCOMPARE(FileTypeText(info, kPromptTexts.details), type);
  QCOMPARE(FileSizeText(info, kPromptTexts.details), size);
  // A folder gets its own type name. This does not depend on the row, so it is simply repeated for
  // each one.
  QCOMPARE(FileTypeText(QFileInfo(dir.path()), kPromptTexts.details), QString("Dosar"));
}

// The "&" in the expected button texts marks the keyboard mnemonic, which is part of what is
// compared.
void QtPromptsTest::dialogsSpeakRomanian_data() {
  QTest::addColumn<bool>("save");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("accept");
  QTest::newRow("open") << false << "Deschidere"
                        << "&Deschide";
  QTest::newRow("save") << true << "Salvare ca"
                        << "&Salveaza";
}

// Both programs' dialogs carry Qt's own caption, with no program name
// added, and Romanian labels and buttons.
void QtPromptsTest::dialogsSpeakRomanian() {
  QFETCH(bool, save);
  QFETCH(QString, caption);
  QFETCH(QString, accept);
  QString seenCaption, seenAccept, seenCancel, seenName;
  WhenModal([&](QWidget* modal) {
    seenCaption = modal->windowTitle();
    auto* buttons = modal->findChild<QDialogButtonBox*>("buttonBox");
    QVERIFY(buttons != nullptr);
    for (QAbstractButton* button : buttons->buttons()) {
      // The buttons are told apart by role, because their order depends on the platform's style
      // and their texts are what is being tested.
      if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) seenAccept = button->text();
      if (buttons->buttonRole(button) == QDialogButtonBox::RejectRole) seenCancel = button->text();
    }
    seenName = modal->findChild<QLabel*>("fileNameLabel")->text();
    qobject_cast<QDialog*>(modal)->reject();
  });
  if (save) {
    prompts.AskSaveFileName({"Imagine PNG (*.png)"});
  } else {
    prompts.AskOpenFileName();
  }
  QCOMPARE(seenCaption, caption);
  QCOMPARE(seenAccept, accept);
  QCOMPARE(seenCancel, QString("Renunta"));
  QCOMPARE(seenName, QString("&Nume fisier:"));
}

// The open dialog accepts a name that does not exist yet and returns it as a full path in the
// current test's folder. The test creates no such file.
void QtPromptsTest::typedNameOfMissingFileIsAccepted() {
  const WindowFolder dir;
  WhenModal([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name != nullptr);
    QTest::keyClicks(name, "nou.txt");
    QTest::keyClick(name, Qt::Key_Return);
  });
  std::optional<QString> chosen = prompts.AskOpenFileName();
  QCOMPARE(chosen, std::optional<QString>(QDir(dir.path()).filePath("nou.txt")));
}

// A rejected dialog gives an empty optional, which callers can tell apart from any chosen name.
void QtPromptsTest::cancelledDialogGivesNothing() {
  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  QCOMPARE(prompts.AskOpenFileName(), std::nullopt);
}

// The caption and filters are read before the dialog is rejected, so the same run also shows that
// a cancelled import gives nothing. The filters are compared in order, with the CSV one first.
void QtPromptsTest::importDialogHasItsTitleAndFilters() {
  QString seenCaption;
  QStringList seenFilters;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    seenCaption = dialog->windowTitle();
    seenFilters = dialog->nameFilters();
    dialog->reject();
  });
  QCOMPARE(prompts.AskImportFileName(), std::nullopt);
  QCOMPARE(seenCaption, QString("Import"));
  QCOMPARE(seenFilters, (QStringList{"Fisiere CSV (*.csv *.txt *.tsv)", "Toate fisierele (*)"}));
}

void QtPromptsTest::imageGoesToClipboard() {
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  prompts.CopyImageToClipboard(image);
  QCOMPARE(QApplication::clipboard()->image().size(), QSize(30, 20));
}

// The filter column is an index into the two filters offered by the test. The last row types
// "grafic.png" while the SVG filter is selected: an extension that the user typed is kept, not
// replaced or doubled.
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
  const WindowFolder dir;
  QStringList filters;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    filters = dialog->nameFilters();
    // The list starts on the first filter, so the row's index is also the number of Down presses:
    // none for PNG, one for SVG.
    auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
    QVERIFY(types != nullptr);
    // The user picks the file type with the keyboard.
    for (int i = 0; i < filter; ++i) QTest::keyClick(types, Qt::Key_Down);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name != nullptr);
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
  });
  std::optional<QString> answer =
      prompts.AskSaveFileName({"Imagine PNG (*.png)", "Desen SVG (*.svg)"});
  const QString now = QDir::currentPath();
  QCOMPARE(filters, (QStringList{"Imagine PNG (*.png)", "Desen SVG (*.svg)"}));
  // With value_or a dialog that gave no answer fails with a readable text in place of the path.
  QCOMPARE(answer.value_or("(nothing)"), QDir(dir.path()).filePath(chosen));
  // The current folder must be that of the chosen file once the prompt has returned. It is
  // compared with the canonical path because the system reports the current folder with symbolic
  // links resolved.
  QCOMPARE(now, QDir(dir.path()).canonicalPath());
}

void QtPromptsTest::cancelledSaveDialogGivesNothing() {
  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  QCOMPARE(prompts.AskSaveFileName({"Imagine PNG (*.png)"}), std::nullopt);
}

// Tabs and line ends must come back unchanged, since they separate the cells and rows of a copied
// table.
void QtPromptsTest::textGoesToClipboard() {
  prompts.CopyTextToClipboard("X\tY\n1\t2\n");
  QCOMPARE(QApplication::clipboard()->text(), QString("X\tY\n1\t2\n"));
}

QTEST_MAIN(QtPromptsTest)
#include "qtprompts_test.moc"
