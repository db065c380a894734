// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a data file's columns, as a spreadsheet's header gave them
// at the import. The data file holds numbers only, so the names live in a
// companion file beside it: the data file's name with ".nume" added, one
// name a line (UTF-8). A data file without one, or with one that does not
// name each of its columns, has no names.
#pragma once

#include <string>
#include <vector>

std::string ColumnNamesFileName(const std::string& dataFileName);
// The names of the file's `columns` columns, or none.
std::vector<std::string> ReadColumnNames(const std::string& dataFileName, int columns);
// Writes the names beside the data file; with no names, removes a
// companion file left from an earlier import of that name.
void WriteColumnNames(const std::string& dataFileName, const std::vector<std::string>& names);
