// SPDX-License-Identifier: GPL-3.0-or-later
// The prediction page: the polynomial of the last regression run answers
// for new x values, or reads measured y values back to x, in a table that
// copies as tab-separated text and, when asked, as marks on the results
// chart.
#include "polyreg/core/calibrationtable.h"
#include "polyreg/core/polyprediction.h"
#include "polyreg/windows/tform1.h"
#include "shared/present/predictiontables.h"
#include "shared/present/statisticstables.h"
#include "toolkit/controls/look.h"
#include "toolkit/prompts/guard.h"
#include "windowtexts/windowtexts.h"

namespace {

constexpr PredictionTexts kPredictionTexts{
    kPredictionPageTexts,
    "&Valori x (cate una pe linie):",
    "&Valori y masurate (cate una pe linie):",
    "Calculati mai intai regresia (pagina 'Analiza de regresie', OK).",
};
constexpr const char* kInverseMethod =
    "Intervalul lui x: valorile x in care banda de predictie a mediei a k citiri noi, "
    "ŷ(x) ± t·s·√(1/k + q(x)), atinge y (intervalul lui Fieller, calibrare inversa).";

// The reported degree's polynomial over the span of the points' x.
class PolyPrediction : public PredictionSource {
 public:
  PolyPrediction(const PolyFitStatistics& fit, InputRange range) : fit_(fit), range_(range) {}

  const FitGoodness& Fit() const override { return fit_; }
  int32_t RowWidth() const override { return 1; }
  std::vector<std::string> WaitingLines() const override { return {}; }
  PredictionAnswer Answer(const ValueRows& values, PredictionRequest request,
                          char separator) const override {
    PredictionAnswer answer;
    answer.Lines = {"Gradul " + std::to_string(fit_.Degree) + "; domeniul datelor: x de la " +
                    StatisticCell(range_.Low, separator) + " la " +
                    StatisticCell(range_.High, separator)};
    if (request.Inverse) {
      const std::vector<InverseReading> readings =
          ReadCalibration(fit_, range_, values, request.Replicates);
      answer.Lines.push_back(kInverseMethod);
      answer.Table = InverseTable(readings, range_, separator);
      for (const InverseReading& r : readings) {
        for (const InverseSolution& s : r.Solutions) {
          answer.Marks.append(QPointF(static_cast<double>(s.X), static_cast<double>(r.Y)));
        }
      }
    } else {
      const std::vector<ForwardRow> rows = PredictPolynomial(fit_, range_, values);
      answer.Table = ForwardTable({"x"}, rows, separator);
      for (const ForwardRow& row : rows) {
        answer.Marks.append(QPointF(static_cast<double>(row.Inputs.front()),
                                    static_cast<double>(row.Result.Fitted)));
      }
    }
    return answer;
  }

 private:
  PolyFitStatistics fit_;
  InputRange range_;
};

}  // namespace

void TForm1::CreatePredictionPage() {
  // The page's room inside the page control, as the statistics page has it.
  prediction_ =
      new PredictionController(*PageControl1, prompts_, {true, true, {837, 546}}, kPredictionTexts);
  TabSheet5 = prediction_->Page();
  TabSheet5->setObjectName("TabSheet5");
  SetButtonFaceBackground(*TabSheet5);
  TabSheet5->Results->setFont(PixelFont(font(), 12, false));
  ConnectGuarded(prediction_, &PredictionController::MarksShown, &form2_,
                 &TForm2::ShowPredictionMarks, prompts_);
}

void TForm1::SetPredictionFit(const PolyFitStatistics& fit) {
  prediction_->SetSource(std::make_unique<PolyPrediction>(fit, PointRange(state_)));
}

void TForm1::ClearPrediction() {
  prediction_->Clear();
}
