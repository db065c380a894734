// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction page: the fit of the last computation answers for rows of
// values of the selected inputs, typed or pasted from a spreadsheet, in a
// table that copies as tab-separated text.
#include "guard.h"
#include "localedecimal.h"
#include "multireg/core/fitstatistics.h"
#include "multireg/core/multiprediction.h"
#include "multireg/windows/tform1.h"
#include "predictiontables.h"
#include "statisticstables.h"

namespace {

constexpr const char* kAfterCalcul = "Rezultatele apar aici dupa Calcul.";
constexpr const char* kNoFitMessage =
    "Calculati mai intai regresia (pagina 'Analiza de regresie', 'Buton de calcul').";

}  // namespace

void TForm1::CreatePredictionPage() {
  // The page's room inside the page control, as the statistics page has it.
  TabSheet4 = new PredictionPage({false, false, {770, 690}},
                                 "Rezultatele apar aici dupa Calcul; regresia se calculeaza mai "
                                 "intai pe pagina 'Analiza de regresie'.");
  TabSheet4->setObjectName("TabSheet4");
  TabSheet4->Results->setAccessibleName("Rezultatele predictiei");
  TabSheet4->SetValuesCaption("&Valori (un rand pe linie):");
  PageControl1->addTab(TabSheet4, "Predictie");
  connect(TabSheet4, &PredictionPage::ComputeAsked, this, &TForm1::PredictionCompute);
  connect(TabSheet4, &PredictionPage::CopyAsked, this, &TForm1::StatsTableCopy);
}

void TForm1::TabSheet4Show() {
  RunGuarded(prompts_, [&] { TabSheet4->ValuesBox->setFocus(); });
}

void TForm1::PredictionCompute() {
  RunGuarded(prompts_, [&] {
    if (!predictionFit_) {
      prompts_.ShowMessage(kNoFitMessage);
      return;
    }
    // A refused Calcul leaves the legend of the rows, and no table of
    // other values.
    ShowPredictionLegend();
    const char separator = LocaleDecimalSeparator();
    const ValueRows values = ReadValueRows(TabSheet4->ValuesBox->toPlainText().toStdString(),
                                           predictionState_.InputCount, {true, separator, "Linia"});
    const std::vector<ForwardRow> rows = PredictMultiple(*predictionFit_, predictionState_, values);
    std::vector<std::string> lines = PredictionLines(*predictionFit_, separator);
    lines.push_back(RowLegend());
    TabSheet4->Results->Clear();
    TabSheet4->Results->AddLines(lines);
    // The columns by the inputs' own names where the table has them.
    std::vector<std::string> columns;
    for (int32_t j = 1; j <= predictionState_.InputCount; ++j) {
      const auto column = static_cast<size_t>(predictionState_.InputIndex[j] - 1);
      columns.push_back(column < predictionState_.ColumnNames.size()
                            ? predictionState_.ColumnNames[column]
                            : "x" + std::to_string(j));
    }
    TabSheet4->Results->AddTable(ForwardTable(columns, rows, separator));
  });
}

void TForm1::SetPredictionFit(const MultiFitStatistics& fit) {
  predictionFit_ = fit;
  // The selection and the columns the fit was made from, kept apart from
  // the state, which a later selection changes.
  predictionState_.InputCount = state_.InputCount;
  predictionState_.RowCount = state_.RowCount;
  predictionState_.InputIndex = state_.InputIndex;
  predictionState_.WorkMatrix = state_.WorkMatrix;
  predictionState_.ColumnNames = state_.ColumnNames;
  ShowPredictionLegend();
}

// What each row of values holds, in order, by the inputs' names.
std::string TForm1::RowLegend() const {
  const std::vector<std::string> names =
      InputNames(InputParameters(predictionState_), predictionState_.ColumnNames);
  std::string order = "Fiecare rand: ";
  for (size_t j = 0; j < names.size(); ++j) order += (j == 0 ? "" : ", ") + names[j];
  return order;
}

// Before the first Calcul of a fit, and after a refused one: the legend of
// the value columns alone.
void TForm1::ShowPredictionLegend() {
  TabSheet4->Results->Clear();
  TabSheet4->Results->AddLines({RowLegend(), kAfterCalcul});
}

void TForm1::ClearPrediction() {
  predictionFit_.reset();
  TabSheet4->Results->Clear();
}
