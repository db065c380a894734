// NIST's certified values of the StRD linear least-squares sets, read from
// certified.json in the reference folder NIST_DIR at run time.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The numbers of one entry of a data set: a list such as "parameters" or a
// single value such as "sd_n_minus_1".
inline std::vector<long double> CertifiedValues(const std::string& name, const std::string& key) {
  std::ifstream in(std::string(NIST_DIR) + "/certified.json");
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string json = buffer.str();
  const size_t entry = json.find("\"" + key + "\": ", json.find("\"" + name + "\": {"));
  size_t open = json.find('"', entry + key.size() + 2);
  const bool isList = json.find('[', entry) < open;
  const size_t listEnd = isList ? json.find(']', entry) : open + 1;
  std::vector<long double> values;
  for (; open < listEnd; open = json.find('"', open + 1)) {
    const size_t close = json.find('"', open + 1);
    values.push_back(std::strtold(json.substr(open + 1, close - open - 1).c_str(), nullptr));
    open = close;
  }
  return values;
}

// The reference folder lies beside the project, not in it: without it the
// tests that need it are skipped rather than failed.
#define SKIP_WITHOUT_NIST_DATA()                                           \
  if (!std::filesystem::exists(std::string(NIST_DIR) + "/certified.json")) \
  GTEST_SKIP() << "no reference data in " NIST_DIR
