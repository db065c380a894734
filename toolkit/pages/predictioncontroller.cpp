// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pages/predictioncontroller.h"

#include "shared/numbers/numberformats.h"
#include "shared/present/predictiontables.h"
#include "toolkit/controls/localedecimal.h"
#include "toolkit/prompts/guard.h"

namespace {

// Throws ValueInputError when the text does not parse as an integer or is below 1: "0" is refused,
// "1" is the smallest k returned. Compute is connected through ConnectGuarded, so the refusal ends
// in the error box.
int32_t ReplicatesOf(const EditBox& box, const PredictionPageTexts& texts) {
  const std::optional<int> k = ParseInteger(box.text().toStdString());
  if (!k || *k < 1) throw ValueInputError(texts.replicatesRefused);
  return *k;
}

}  // namespace

// The controller is a child of pages and lives no longer than it; prompts is kept by reference and
// must outlive the controller.
PredictionController::PredictionController(PageControl& pages, Prompts& prompts,
                                           PredictionPage::Options options, PredictionTexts texts)
    : QObject(&pages),
      prompts_(prompts),
      texts_(texts),
      page_(new PredictionPage(options, texts.page)) {
  page_->Results->setAccessibleName(QString::fromUtf8(texts.page.resultsName));
  page_->SetValuesCaption(texts.forwardCaption);
  pages.addTab(page_, QString::fromUtf8(texts.page.tab));
  ConnectGuarded(
      &pages, &PageControl::PageShown, this,
      [this](QWidget* page) {
        if (page == page_) page_->ValuesBox->setFocus();
      },
      prompts_);
  ConnectGuarded(page_, &PredictionPage::ComputeAsked, this, &PredictionController::Compute,
                 prompts_);
  ConnectGuarded(page_, &PredictionPage::DirectionChanged, this,
                 &PredictionController::DirectionChanged, prompts_);
  ConnectGuarded(page_, &PredictionPage::MarksSwitched, this, &PredictionController::ShowMarks,
                 prompts_);
  ConnectGuarded(
      page_, &PredictionPage::CopyAsked, this,
      [this](TextGrid* table) { prompts_.CopyTextToClipboard(table->SelectionText()); }, prompts_);
}

// The source is replaced first because ShowWaiting takes its lines from source_. MarksShown goes
// out only if there were marks to remove.
void PredictionController::SetSource(std::unique_ptr<PredictionSource> source) {
  source_ = std::move(source);
  ShowWaiting();
  if (!marks_.isEmpty()) ForgetMarks();
}

void PredictionController::Clear() {
  source_.reset();
  page_->Results->Clear();
  ForgetMarks();
}

void PredictionController::Compute() {
  if (!source_) {
    prompts_.ShowMessage(texts_.noFitMessage);
    return;
  }
  // A refused Calcul leaves no table of other values.
  ShowWaiting();
  // Runs before the input is read, since ReplicatesOf may throw and the old marks would then stay
  // on the chart.
  ForgetMarks();
  const char separator = LocaleDecimalSeparator();
  PredictionRequest request{page_->InverseChosen(), 1};
  // ReplicatesBox exists only with the inverse option; without it InverseChosen is false and the
  // null pointer is not touched.
  if (request.Inverse) request.Replicates = ReplicatesOf(*page_->ReplicatesBox, texts_.page);
  const ValueRows values =
      ReadValueRows(page_->ValuesBox->toPlainText().toStdString(), source_->RowWidth(),
                    {.SpreadsheetCells = true, .DecimalSeparator = separator});
  const PredictionAnswer answer = source_->Answer(values, request, separator);
  std::vector<std::string> lines = PredictionLines(source_->Fit(), separator);
  lines.insert(lines.end(), answer.Lines.begin(), answer.Lines.end());
  // The waiting lines give way only once Answer has returned, so an exception from it leaves them
  // on the page.
  page_->Results->Clear();
  page_->Results->AddLines(lines);
  page_->Results->AddTable(answer.Table);
  // Kept even while the switch is off, so that turning it on shows them without another
  // computation.
  marks_ = answer.Marks;
  ShowMarks();
}

void PredictionController::DirectionChanged() {
  page_->SetValuesCaption(page_->InverseChosen() ? texts_.inverseCaption : texts_.forwardCaption);
  ShowWaiting();
  ForgetMarks();
}

// Without a source the results are left empty.
void PredictionController::ShowWaiting() {
  page_->Results->Clear();
  const std::vector<std::string> lines =
      source_ ? source_->WaitingLines() : std::vector<std::string>{};
  if (!lines.empty()) page_->Results->AddLines(lines);
}

void PredictionController::ForgetMarks() {
  marks_.clear();
  ShowMarks();
}

// Emits an empty list when the switch is off, which takes the marks off the chart; a page without
// the switch emits nothing.
void PredictionController::ShowMarks() {
  if (page_->MarksBox != nullptr)
    emit MarksShown(page_->MarksBox->isChecked() ? marks_ : QList<QPointF>{});
}
