// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/controls/textboxkeys.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

#include "toolkit/prompts/guard.h"

namespace {

// An event filter that sees the box's events before the box does. The box is its parent and so
// deletes it; the prompts are held by reference and must live as long as the copy key can be
// pressed.
class CopyKey : public QObject {
 public:
  CopyKey(QPlainTextEdit& box, Prompts& prompts) : QObject(&box), box_(box), prompts_(prompts) {
    box.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The type is tested first, because only key events may be cast to QKeyEvent.
    const bool copyKey =
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (!copyKey) return QObject::eventFilter(watched, event);
    // The override only claims the key, so that no shortcut elsewhere takes it.
    if (event->type() == QEvent::KeyPress) {
      RunGuarded(prompts_, [&] {
        const QString selected = box_.textCursor().selectedText();
        // The box's paragraph separators become line ends in the copy.
        QString text = selected.isEmpty() ? box_.toPlainText() : selected;
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        prompts_.CopyTextToClipboard(text);
      });
    }
    event->accept();
    // Returning true stops the event here, so the box's built-in copy does not run as well.
    return true;
  }

 private:
  QPlainTextEdit& box_;
  Prompts& prompts_;
};

}  // namespace

void ReachByKeyboard(QPlainTextEdit& box, Prompts& prompts) {
  box.setFocusPolicy(Qt::StrongFocus);
  box.setTabChangesFocus(true);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The filter installs itself and belongs to the box, so no pointer is kept.
  new CopyKey(box, prompts);
}
