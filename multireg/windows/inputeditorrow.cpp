// SPDX-License-Identifier: GPL-3.0-or-later
#include "multireg/windows/inputeditorrow.h"

#include "multireg/windows/windowmessages.h"

namespace {

// Ten rows per column in the "Intrari" group; one column of twenty in the
// current-settings group.
constexpr int kEditorRowsPerColumn = 10;
constexpr int kEditorColumnWidth = 370;
constexpr int kEditorRowHeight = 40;
constexpr int kMirrorRowHeight = 28;

QString Numbered(const char* prefix, int number) {
  return QString::fromUtf8(prefix) + QString::number(number);
}

}  // namespace

InputEditorRow MakeInputEditorRow(int k, QWidget* editorParent, QWidget* mirrorParent) {
  InputEditorRow row;
  row.k = k;
  row.enterMissingMessage = EditorEnterMissingMessage(k);

  const int column = (k - 1) / kEditorRowsPerColumn;
  const int y = 28 + ((k - 1) % kEditorRowsPerColumn) * kEditorRowHeight;
  row.label = new QLabel(QStringLiteral("Index intrare %1:").arg(k), editorParent);
  row.label->setObjectName(Numbered("Label", k == 1 ? 7 : k + 7));
  row.label->setGeometry(16 + column * kEditorColumnWidth, y + 4, 130, 22);
  row.editor = new EditBox(editorParent);
  row.editor->setObjectName(Numbered("Edit", k + 5));
  row.editor->setGeometry(150 + column * kEditorColumnWidth, y, 90, 28);
  row.editor->setText(QString::number(k));

  const int mirrorY = 8 + (k - 1) * kMirrorRowHeight;
  row.mirrorLabel = new QLabel(QStringLiteral("-index intrare %1:").arg(k), mirrorParent);
  row.mirrorLabel->setObjectName(Numbered("Label", k + 27));
  row.mirrorLabel->setGeometry(8, mirrorY + 3, 126, 22);
  row.mirror = new EditBox(mirrorParent);
  row.mirror->setObjectName(Numbered("Edit", k + 27));
  row.mirror->setGeometry(138, mirrorY, 60, 26);
  row.mirror->setReadOnly(true);
  row.mirror->setFocusPolicy(Qt::ClickFocus);
  row.mirror->setText(QString::number(k));

  row.ShowEditor(false);
  row.ShowMirror(false);
  return row;
}
