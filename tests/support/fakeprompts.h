// A recording stand-in for the modal parts of the windows: it keeps every
// message and error box in the order shown, answers the file-open dialog
// from a queue (nothing once the queue is empty) and keeps the last image
// put on the clipboard.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "prompts.h"

class FakePrompts : public Prompts {
 public:
  struct Box {
    bool isError;
    QString text;
  };

  void ShowMessage(const QString& text) override { boxes.push_back({false, text}); }
  void ShowError(const QString& text) override { boxes.push_back({true, text}); }
  std::optional<QString> AskOpenFileName() override {
    ++asks;
    if (answers.empty()) return std::nullopt;
    QString answer = answers.front();
    answers.pop_front();
    if (answer.isNull()) return std::nullopt;
    return answer;
  }
  void CopyImageToClipboard(const QImage& image) override {
    clipboard = image;
    ++copies;
  }

  void QueueFile(const QString& path) { answers.push_back(path); }
  // The user cancels the dialog.
  void QueueCancel() { answers.push_back(QString()); }

  QStringList Messages() const { return Texts(false); }
  QStringList Errors() const { return Texts(true); }
  void Forget() { boxes.clear(); }

  std::vector<Box> boxes;
  std::deque<QString> answers;  // a null text: cancelled
  int asks = 0;
  QImage clipboard;
  int copies = 0;

 private:
  QStringList Texts(bool errors) const {
    QStringList texts;
    for (const Box& box : boxes) {
      if (box.isError == errors) texts << box.text;
    }
    return texts;
  }
};
