// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/datafile/loadtexts.h"

std::string CountedNoun(int64_t n, const char* one, const char* many) {
  if (n == 1 || n == -1) return std::to_string(n) + " " + one;
  // From 20 on the noun takes "de", except after 01 .. 19 (101 puncte).
  const int64_t lastTwo = (n < 0 ? -n : n) % 100;
  const bool takesDe = (n >= 20 || n <= -20) && (lastTwo == 0 || lastTwo >= 20);
  return std::to_string(n) + (takesDe ? " de " : " ") + many;
}

std::string TooManyPointsDetail(int64_t points, int32_t limit) {
  return "Fisierul are " + CountedNoun(points, "punct", "puncte") +
         "; programul primeste cel mult " + std::to_string(limit) + ".";
}

std::string TooManyRowsDetail(int64_t rows, int32_t limit) {
  return "Fisierul are " + CountedNoun(rows, "determinare", "determinari") +
         "; programul primeste cel mult " + std::to_string(limit) + ".";
}

std::string TooManyParamsDetail(int32_t line, int32_t numbers, int32_t limit) {
  return "Linia " + std::to_string(line) + " are " + CountedNoun(numbers, "numar", "numere") +
         "; programul primeste cel mult " + CountedNoun(limit, "parametru", "parametri") + ".";
}

std::string DataAfterCtrlZWarning(int32_t line) {
  return "Datele de dupa caracterul Ctrl-Z de pe linia " + std::to_string(line) +
         " nu au fost citite.";
}

std::string UnevenPointLineWarning(int32_t line, int32_t count) {
  return "Atentie: linia " + std::to_string(line) + " are " +
         CountedNoun(count, "numar", "numere") +
         ", nu 2 (x si y). Punctele au fost citite doua cate doua numere, in ordinea din "
         "fisier, asa ca unele valori pot fi trecute la alt punct sau lasate deoparte. "
         "Verificati fisierul.";
}

std::string UnevenTableLineWarning(int32_t line, int32_t count, int32_t firstLine,
                                   int32_t firstCount) {
  const std::string first =
      firstLine == 1 ? "prima linie" : "linia " + std::to_string(firstLine) + ", prima cu numere,";
  return "Atentie: linia " + std::to_string(line) + " are " +
         CountedNoun(count, "numar", "numere") + ", iar " + first + " are " +
         std::to_string(firstCount) + ". Determinarile au fost citite cate " +
         CountedNoun(firstCount, "numar", "numere") +
         ", in ordinea din fisier, asa ca unele valori pot fi trecute la alta "
         "determinare sau lasate deoparte. Verificati fisierul.";
}
