// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the programs show on refusing a data file, written out here
// rather than taken from the code, so that a changed or mistyped text in the
// code fails the tests. Every test program that checks them uses these.
#pragma once

#include <string>

// The character check refused the file.
inline constexpr const char* kRefusedDataFileText =
    "Fisierul introdus nu este valid. ATENTIE - pentru crearea fiserului folositi doar "
    "simbolurile: \"0\",.., \"9\", spatiu, \"+\", \"-\" si \".\".";

// The file is a device, a pipe or a socket.
inline std::string NotRegularFileText(const std::string& name) {
  return "Fisierul \"" + name +
         "\" nu este un fisier obisnuit (ci un dispozitiv, un canal sau un socket) si nu poate "
         "fi folosit.";
}

// The data file is the report or table file the run would write.
inline std::string DataFileIsReportText(const std::string& reportName) {
  return "Fisierul de date este chiar fisierul de rezultate \"" + reportName +
         "\", pe care calculul l-ar suprascrie. Mutati sau redenumiti fisierul de date.";
}

// The error box of a data file that is not there: the error's text, then
// the line that says what happened.
inline constexpr const char* kFileNotFoundBox =
    "File not found.\nFisierul sau directorul lui nu exista.";
