// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction page: the fit of the last regression run answers for new
// x values, or reads measured y values back to x, in a table that copies
// as tab-separated text and, when asked, as marks on the results chart.
#include "guard.h"
#include "localedecimal.h"
#include "look.h"
#include "numberformats.h"
#include "polyreg/core/calibrationtable.h"
#include "polyreg/core/polyprediction.h"
#include "polyreg/windows/tform1.h"
#include "predictiontables.h"
#include "statisticstables.h"

namespace {

constexpr const char* kForwardCaption = "&Valori x (cate una pe linie):";
constexpr const char* kInverseCaption = "&Valori y masurate (cate una pe linie):";
constexpr const char* kNoFitMessage =
    "Calculati mai intai regresia (pagina 'Analiza de regresie', OK).";
constexpr const char* kInverseMethod =
    "Intervalul lui x: valorile x in care banda de predictie a mediei a k citiri noi, "
    "ŷ(x) ± t·s·√(1/k + q(x)), atinge y (intervalul lui Fieller, calibrare inversa).";

int32_t ReplicatesOf(const EditBox& box) {
  const std::optional<int> k = ParseInteger(box.text().toStdString());
  if (!k || *k < 1) {
    throw ValueInputError("Numarul de citiri repetate k este un numar intreg de la 1 in sus");
  }
  return *k;
}

}  // namespace

void TForm1::CreatePredictionPage() {
  // The page's room inside the page control, as the statistics page has it.
  TabSheet5 = new PredictionPage({true, true, {837, 546}},
                                 "Rezultatele apar aici dupa Calcul; regresia se calculeaza "
                                 "mai intai pe pagina 'Analiza de regresie'.");
  TabSheet5->setObjectName("TabSheet5");
  SetButtonFaceBackground(*TabSheet5);
  TabSheet5->Results->setFont(PixelFont(font(), 12, false));
  TabSheet5->Results->setAccessibleName("Rezultatele predictiei");
  TabSheet5->SetValuesCaption(kForwardCaption);
  PageControl1->addTab(TabSheet5, "Predictie");
}

void TForm1::ConnectPredictionPage() {
  connect(TabSheet5, &PredictionPage::ComputeAsked, this, &TForm1::PredictionCompute);
  connect(TabSheet5, &PredictionPage::DirectionChanged, this, &TForm1::PredictionDirectionChange);
  connect(TabSheet5, &PredictionPage::MarksSwitched, this, &TForm1::PredictionMarksSwitch);
  connect(TabSheet5, &PredictionPage::CopyAsked, this, &TForm1::StatsTableCopy);
}

void TForm1::TabSheet5Show() {
  RunGuarded(prompts_, [&] { TabSheet5->ValuesBox->setFocus(); });
}

void TForm1::PredictionCompute() {
  RunGuarded(prompts_, [&] {
    if (!predictionFit_) {
      prompts_.ShowMessage(kNoFitMessage);
      return;
    }
    // A refused Calcul leaves no table of other values.
    TabSheet5->Results->Clear();
    predictionMarks_.clear();
    ShowPredictionMarks();
    const char separator = LocaleDecimalSeparator();
    const bool inverse = TabSheet5->InverseChosen();
    const int32_t replicates = inverse ? ReplicatesOf(*TabSheet5->ReplicatesBox) : 1;
    const ValueRows values = ReadValueRows(TabSheet5->ValuesBox->toPlainText().toStdString(), 1,
                                           {true, separator, "Linia"});
    const PolyFitStatistics& fit = *predictionFit_;
    const InputRange range = predictionRange_;
    std::vector<std::string> lines = PredictionLines(fit, separator);
    lines.push_back("Gradul " + std::to_string(fit.Degree) + "; domeniul datelor: x de la " +
                    StatisticCell(range.Low, separator) + " la " +
                    StatisticCell(range.High, separator));
    if (inverse) {
      const std::vector<InverseReading> readings = ReadCalibration(fit, range, values, replicates);
      lines.push_back(kInverseMethod);
      TabSheet5->Results->AddLines(lines);
      TabSheet5->Results->AddTable(InverseTable(readings, range, separator));
      for (const InverseReading& r : readings) {
        for (const InverseSolution& s : r.Solutions) {
          predictionMarks_.append(QPointF(static_cast<double>(s.X), static_cast<double>(r.Y)));
        }
      }
    } else {
      const std::vector<ForwardRow> rows = PredictPolynomial(fit, range, values);
      TabSheet5->Results->AddLines(lines);
      TabSheet5->Results->AddTable(ForwardTable({"x"}, rows, separator));
      for (const ForwardRow& row : rows) {
        predictionMarks_.append(QPointF(static_cast<double>(row.Inputs.front()),
                                        static_cast<double>(row.Result.Fitted)));
      }
    }
    ShowPredictionMarks();
  });
}

void TForm1::PredictionDirectionChange() {
  RunGuarded(prompts_, [&] {
    TabSheet5->SetValuesCaption(TabSheet5->InverseChosen() ? kInverseCaption : kForwardCaption);
    TabSheet5->Results->Clear();
    predictionMarks_.clear();
    ShowPredictionMarks();
  });
}

void TForm1::PredictionMarksSwitch() {
  RunGuarded(prompts_, [&] { ShowPredictionMarks(); });
}

void TForm1::ShowPredictionMarks() {
  form2_.ShowPredictionMarks(TabSheet5->MarksBox->isChecked() ? predictionMarks_
                                                              : QList<QPointF>{});
}

void TForm1::SetPredictionFit(const PolyFitStatistics& fit) {
  predictionFit_ = fit;
  predictionRange_ = PointRange(state_);
}

void TForm1::ClearPrediction() {
  predictionFit_.reset();
  TabSheet5->Results->Clear();
  predictionMarks_.clear();
  ShowPredictionMarks();
}
