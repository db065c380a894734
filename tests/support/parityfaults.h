// SPDX-License-Identifier: GPL-3.0-or-later
// Faulty inputs that every front end meets with the same words: regfit
// poly and predict poly and the polyreg window's run for the point files,
// regfit multi and predict multi and the multireg window's validation and
// computation for the table files. Each row is a file, the request made on
// it, and what the user is told: a refusal (nothing written), a warning (the
// run goes on) or a run-time error (the error box's two lines).
#pragma once

#include <string>
#include <vector>

enum class Told { Refusal, Warning, Error };

struct PointFault {
  std::string name;
  std::string file;
  std::string degree;
  Told told;
  std::string words;
};

struct TableFault {
  std::string name;
  std::string file;
  int output;
  std::vector<int> inputs;
  Told told;
  std::string words;
};

inline const std::string kInvalidFileWords =
    "Fisierul introdus nu este valid. ATENTIE - pentru crearea fiserului folositi doar "
    "simbolurile: \"0\",.., \"9\", spatiu, \"+\", \"-\" si \".\".";

inline const std::vector<PointFault> kPointFaults = {
    {"a letter", "1 2\n3 4e1\n5 6\n", "1", Told::Refusal, kInvalidFileWords},
    {"three points at degree 3", "1 2\n2 3\n3 5\n", "3", Told::Refusal,
     "Sunt doar 3 puncte, iar gradul 3 are 4 coeficienti."},
    {"three points at one x", "1 2\n1 3\n1 5\n", "1", Told::Refusal,
     "Punctele au doar 1 valori distincte ale lui x, iar gradul 1 are 2 coeficienti."},
    {"degree out of range", "1 2\n2 3\n3 5\n4 4\n", "6", Told::Refusal,
     "Gradul polinomului este cuprins intre 1 si 5."},
    {"degree not an integer", "1 2\n2 3\n3 5\n4 4\n", "2.5", Told::Refusal,
     "Gradul polinomului este un numar de tip intreg. Introduceti va rog o cifra cuprinsa "
     "intre 1 si 5."},
    {"degree of a blank", "1 2\n2 3\n3 5\n4 4\n", " ", Told::Error,
     "' ' is not a valid integer value.\n"
     "Gradul polinomului: ' ' nu este un numar intreg intre 1 si 5."},
    {"a line of three numbers", "0 1\n1 3\n2 5 9\n3 7\n", "1", Told::Warning,
     "Atentie: linia 3 are 3 numere, nu 2 (x si y). Punctele au fost citite doua cate doua "
     "numere, in ordinea din fisier, asa ca unele valori pot fi trecute la alt punct sau lasate "
     "deoparte. Verificati fisierul."},
    {"a number with two points", "1 2\n2 3\n3 1.2.3\n", "1", Told::Error,
     "Invalid numeric input.\nLinia 3: '1.2.3' nu este un numar."},
};

inline const std::vector<TableFault> kTableFaults = {
    {"a comma", "1 2 3\n2 1 5\n3,5 4 4\n", 3, {1, 2}, Told::Refusal, kInvalidFileWords},
    {"the output among the inputs",
     "1 2 3\n2 1 5\n3 4 4\n4 3 9\n5 6 7\n",
     1,
     {1, 2},
     Told::Refusal,
     "Parametrul 1 este iesirea si nu poate fi si intrare."},
    {"one input twice",
     "1 2 3 4\n2 1 5 3\n3 4 4 6\n4 3 9 2\n5 6 7 8\n",
     4,
     {1, 1},
     Told::Refusal,
     "A-ti introdus doi sau mai multi indexi egali si nu aveti voie. Verificati valorile "
     "introduse.\nx1 (parametrul 1) si x2 (parametrul 1) sunt acelasi parametru."},
    {"a constant input",
     "1 2 3\n2 2 5\n3 2 4\n4 2 9\n5 2 7\n",
     3,
     {1, 2},
     Told::Refusal,
     "Intrarea x2 (parametrul 2) este constanta."},
    {"too few determinations",
     "1 2 3\n2 1 5\n",
     3,
     {1, 2},
     Told::Refusal,
     "Sunt doar 2 determinari pentru 3 coeficienti (2 intrari si termenul liber)."},
    {"more inputs than parameters beside the output",
     "1 2 3\n2 1 5\n3 4 4\n4 3 9\n",
     3,
     {1, 2, 3},
     Told::Refusal,
     "Tabelul are 3 parametri, unul fiind iesirea: cel mult 2 pot fi intrari."},
    {"a short line",
     "1 2 3\n2 1\n3 4 4\n4 3 9\n5 6 7 8\n6 5 2\n",
     3,
     {1, 2},
     Told::Warning,
     "Atentie: linia 2 are 2 numere, iar prima linie are 3. Determinarile au fost citite cate 3 "
     "numere, in ordinea din fisier, asa ca unele valori pot fi trecute la alta determinare sau "
     "lasate deoparte. Verificati fisierul."},
    {"a number with two points",
     "1 2 3\n2 1 5\n3 4 1.2.3\n",
     3,
     {1, 2},
     Told::Error,
     "Invalid numeric input.\nLinia 3: '1.2.3' nu este un numar."},
    // Full rank in the file's digits, singular in the report's doubles.
    {"inputs twice one another but for 1e-16",
     "3 1 2\n1 2 4\n4 3 6.0000000000000001\n2 4 8\n6 5 10\n",
     1,
     {2, 3},
     Told::Error,
     "Invalid floating point operation.\nx2 (parametrul 3) este aproape 2 · x1: rotunjite la "
     "double pentru raport, intrarile devin exact dependente si ecuatiile lui normale nu au "
     "solutie unica. Statisticile exacte raman valabile."},
};
