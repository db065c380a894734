// SPDX-License-Identifier: GPL-3.0-or-later
// A report's pages on paper or in a PDF file: the paper of the user's
// locale in portrait, the pages laid out for the device they go to and
// drawn as vectors with their fonts embedded.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>
#include <vector>

#include "toolkit/report/reportlayout.h"

class QPagedPaintDevice;
class QPrinter;

// Letter for a paper of Letter's size (216 x 279 mm), A4 for any other.
QPageSize PageSizeForPaper(int widthMillimetres, int heightMillimetres);
// The paper of the locale's LC_PAPER (through LC_ALL and LANG as the C
// library takes them); A4 where the locale names none.
QPageSize LocalePageSize();
// Portrait, on the locale's paper, with margins of 15 mm.
QPageLayout ReportPageLayout();

// The bands of a report's content for a device and the width of its text
// area, in the device's units.
using ReportContent = std::function<std::vector<PageBand>(const QPaintDevice& device,
                                                          const ReportFonts& fonts, double width)>;

// The pages of the content on the device, with the header and the footer.
std::vector<LaidOutPage> LayOutReport(const ReportContent& content, const ReportHeader& header,
                                      const QPagedPaintDevice& device);
// The text area of a page on the device, in its units.
QSizeF TextArea(const QPagedPaintDevice& device);

// The PDF file's bytes, the document titled with title.
QByteArray ReportPdf(const ReportContent& content, const ReportHeader& header,
                     const QString& title);
// The report on the printer the user has chosen.
void PrintReport(QPrinter& printer, const ReportContent& content, const ReportHeader& header);
