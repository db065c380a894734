// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction page: the fit of the last computation answers for rows of
// values of the selected inputs, typed or pasted from a spreadsheet, in a
// table that copies as tab-separated text.
#include "multireg/core/fitstatistics.h"
#include "multireg/core/multiprediction.h"
#include "multireg/windows/tform1.h"
#include "shared/present/predictiontables.h"

namespace {

constexpr PredictionTexts kPredictionTexts{
    kPredictionPageTexts,
    "&Valori (un rand pe linie):",
    nullptr,
    "Calculati mai intai regresia (pagina 'Analiza de regresie', 'Buton de calcul').",
};
constexpr const char* kAfterCalcul = "Rezultatele apar aici dupa Calcul.";

// The fit with the selection and the columns it was made from, kept apart
// from the window's state, which a later selection changes.
class MultiPrediction : public PredictionSource {
 public:
  MultiPrediction(const MultiFitStatistics& fit, const MultiState& state) : fit_(fit) {
    state_.InputCount = state.InputCount;
    state_.RowCount = state.RowCount;
    state_.InputIndex = state.InputIndex;
    state_.WorkMatrix = state.WorkMatrix;
    state_.ColumnNames = state.ColumnNames;
  }

  const FitGoodness& Fit() const override { return fit_; }
  int32_t RowWidth() const override { return state_.InputCount; }
  // The legend of the value columns.
  std::vector<std::string> WaitingLines() const override { return {RowLegend(), kAfterCalcul}; }
  PredictionAnswer Answer(const ValueRows& values, PredictionRequest /*forward only*/,
                          char separator) const override {
    const std::vector<ForwardRow> rows = PredictMultiple(fit_, state_, values);
    return {{RowLegend()}, ForwardTable(ColumnNames(), rows, separator), {}};
  }

 private:
  // What each row of values holds, in order, by the inputs' names.
  std::string RowLegend() const {
    const std::vector<std::string> names = InputNames(InputParameters(state_), state_.ColumnNames);
    std::string order = "Fiecare rand: ";
    for (size_t j = 0; j < names.size(); ++j) order += (j == 0 ? "" : ", ") + names[j];
    return order;
  }
  // The columns by the inputs' own names where the table has them.
  std::vector<std::string> ColumnNames() const {
    std::vector<std::string> columns;
    for (int32_t j = 1; j <= state_.InputCount; ++j) {
      const auto column = static_cast<size_t>(state_.InputIndex[j] - 1);
      columns.push_back(column < state_.ColumnNames.size() ? state_.ColumnNames[column]
                                                           : "x" + std::to_string(j));
    }
    return columns;
  }

  MultiFitStatistics fit_;
  MultiState state_;
};

}  // namespace

void TForm1::CreatePredictionPage() {
  // The page's room inside the page control, as the statistics page has it.
  prediction_ = new PredictionController(*PageControl1, prompts_, {false, false, {770, 656}},
                                         kPredictionTexts);
  TabSheet4 = prediction_->Page();
  TabSheet4->setObjectName("TabSheet4");
}

void TForm1::SetPredictionFit(const MultiFitStatistics& fit) {
  prediction_->SetSource(std::make_unique<MultiPrediction>(fit, state_));
}

void TForm1::ClearPrediction() {
  prediction_->Clear();
}
