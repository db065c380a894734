// SPDX-License-Identifier: GPL-3.0-or-later
// The handler guard: whatever a handler body throws ends the body and shows
// the error box, and nothing reaches Qt's event loop. A handler connected
// through ConnectGuarded holds no guard of its own, and its window goes on
// working after the box.
#include "toolkit/prompts/guard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>
#include <new>
#include <stdexcept>

#include "shared/base/runerrors.h"
#include "tests/support/fakeprompts.h"
#include "toolkit/prompts/waitcursor.h"

using Thrower = std::function<void()>;
Q_DECLARE_METATYPE(Thrower)

namespace {

// A window of two buttons and a box, its handlers connected as the
// programs' are: the first button's and the box's run the body of the test
// row, unguarded.
class GuardedWindow : public QWidget {
 public:
  GuardedWindow(Prompts& prompts, Thrower body) : body_(std::move(body)) {
    auto* layout = new QVBoxLayout(this);
    for (QWidget* control : std::initializer_list<QWidget*>{Button1, Button2, Edit1})
      layout->addWidget(control);
    ConnectGuarded(Button1, &QPushButton::clicked, this, &GuardedWindow::Button1Click, prompts);
    ConnectGuarded(Button2, &QPushButton::clicked, this, &GuardedWindow::Button2Click, prompts);
    ConnectGuarded(
        Edit1, &QLineEdit::textEdited, this,
        [this](const QString& text) {
          edited << text;
          body_();
        },
        prompts);
  }

  QPushButton* Button1 = new QPushButton(QStringLiteral("Unu"), this);
  QPushButton* Button2 = new QPushButton(QStringLiteral("Doi"), this);
  QLineEdit* Edit1 = new QLineEdit(this);
  int button1Ends = 0;
  int button2Clicks = 0;
  QStringList edited;

 private:
  void Button1Click() {
    body_();
    ++button1Ends;
  }
  void Button2Click() { ++button2Clicks; }

  Thrower body_;
};

}  // namespace

class GuardTest : public QObject {
  Q_OBJECT
 private slots:
  void errorBoxShowsWhatWasThrown_data();
  void errorBoxShowsWhatWasThrown();
  void connectedHandlerShowsTheErrorBox_data() { errorBoxShowsWhatWasThrown_data(); }
  void connectedHandlerShowsTheErrorBox();
  void queuedHandlerShowsTheErrorBox();
  void waitCursorEndsBeforeTheErrorBox();
};

void GuardTest::errorBoxShowsWhatWasThrown_data() {
  QTest::addColumn<Thrower>("body");
  QTest::addColumn<QString>("shown");
  // The error's own text under the period rule, then one Romanian line that
  // says what happened: the raising code's, or the kind's general one.
  QTest::newRow("run-time error") << Thrower([] {
    throw RangeError();
  }) << "Range check error.\nUn indice a iesit din limitele tabelelor programului.";
  QTest::newRow("run-time error with its place") << Thrower([] {
    throw RangeError("Fisierul are 101 puncte; programul primeste cel mult 100.");
  }) << "Range check error.\nFisierul are 101 puncte; programul primeste cel mult 100.";
  QTest::newRow("file error") << Thrower([] { throw InputOutputError(2); })
                              << "File not found.\nFisierul nu exista.";
  QTest::newRow("own Romanian text") << Thrower([] { throw FileRefusedError("Nu."); }) << "Nu.";
  QTest::newRow("busy folder") << Thrower([] {
    throw FolderBusyError("Dosarul este folosit de alta rulare.");
  }) << "Dosarul este folosit de alta rulare.";
  QTest::newRow("integer text") << Thrower([] {
    throw ConvertError("x");
  }) << "'x' is not a valid integer value.\n'x' nu este un numar intreg.";
  QTest::newRow("integer overflow")
      << Thrower([] { throw IntOverflowError(); })
      << "Integer overflow.\nUn numar intreg a depasit limitele de 32 de biti.";
  QTest::newRow("invalid operation") << Thrower([] { throw InvalidOpError(); })
                                     << "Invalid floating point operation.\nCalculul a ajuns la o "
                                        "operatie fara rezultat (0/0 sau radical dintr-un numar "
                                        "negativ).";
  QTest::newRow("division by zero")
      << Thrower([] { throw ZeroDivideError(); })
      << "Floating point division by zero.\nCalculul a ajuns la o impartire la zero.";
  QTest::newRow("overflow") << Thrower([] { throw OverflowError(); })
                            << "Floating point overflow.\nUn rezultat al calculului depaseste cel "
                               "mai mare numar pe care programul il poate tine.";
  QTest::newRow("failed allocation")
      << Thrower([] { throw std::bad_alloc(); })
      << "Out of memory.\nMemoria calculatorului nu ajunge pentru aceasta operatie.";
  QTest::newRow("library error") << Thrower([] { throw std::out_of_range("vector"); })
                                 << "vector.\nA aparut o eroare neasteptata.";
  QTest::newRow("not a std::exception")
      << Thrower([] { throw 42; }) << "Unknown error.\nA aparut o eroare neasteptata.";
}

void GuardTest::errorBoxShowsWhatWasThrown() {
  QFETCH(Thrower, body);
  QFETCH(QString, shown);
  FakePrompts prompts;
  bool after = false;
  RunGuarded(prompts, [&] {
    body();
    after = true;
  });
  QVERIFY(!after);
  QCOMPARE(prompts.Errors(), QStringList{shown});
  QVERIFY(prompts.Messages().isEmpty());
}

// Each way into the handlers shows the box and leaves the window working:
// the other button, the box (whose handler gets the text) and the same
// button again, its connection kept.
void GuardTest::connectedHandlerShowsTheErrorBox() {
  QFETCH(Thrower, body);
  QFETCH(QString, shown);
  FakePrompts prompts;
  GuardedWindow window(prompts, body);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QTest::mouseClick(window.Button1, Qt::LeftButton);
  QCOMPARE(window.button1Ends, 0);
  QCOMPARE(prompts.Errors(), QStringList{shown});

  QTest::mouseClick(window.Button2, Qt::LeftButton);
  QCOMPARE(window.button2Clicks, 1);
  QTest::keyClick(window.Edit1, Qt::Key_7);
  QCOMPARE(window.edited, QStringList{"7"});
  window.Button1->setFocus();
  QTest::keyClick(window.Button1, Qt::Key_Space);
  QCOMPARE(prompts.Errors(), (QStringList{shown, shown, shown}));
  QCOMPARE(window.button1Ends, 0);
  QVERIFY(prompts.Messages().isEmpty());
  QVERIFY(window.isVisible());
}

// A handler that Qt calls later from its event loop, as a window's first
// file is opened, is guarded the same way.
void GuardTest::queuedHandlerShowsTheErrorBox() {
  FakePrompts prompts;
  QObject context;
  QMetaObject::invokeMethod(&context, Guarded(prompts, [] { throw InputOutputError(2); }),
                            Qt::QueuedConnection);
  QVERIFY(prompts.Errors().isEmpty());
  QTRY_COMPARE(prompts.Errors(), QStringList{"File not found.\nFisierul nu exista."});
}

// A run that fails takes its wait cursor away before its error box shows,
// so that the box and the window after it have the usual cursor.
void GuardTest::waitCursorEndsBeforeTheErrorBox() {
  struct CursorAtBox : FakePrompts {
    void ShowError(const QString& text) override {
      waitingAtBox = QGuiApplication::overrideCursor() != nullptr;
      FakePrompts::ShowError(text);
    }
    bool waitingAtBox = true;
  } prompts;
  QPushButton button;
  Qt::CursorShape during = Qt::ArrowCursor;
  ConnectGuarded(
      &button, &QPushButton::clicked, &button,
      [&during] {
        const WaitCursor waiting;
        during = QGuiApplication::overrideCursor()->shape();
        throw InvalidOpError();
      },
      prompts);
  button.click();
  QCOMPARE(during, Qt::WaitCursor);
  QCOMPARE(prompts.Errors().size(), 1);
  QVERIFY(!prompts.waitingAtBox);
  QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(GuardTest)
#include "guard_test.moc"
