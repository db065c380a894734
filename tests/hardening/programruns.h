// SPDX-License-Identifier: GPL-3.0-or-later
// The two programs behind one face, so that a test of the report files can
// run against both: load the good data once, run the fit, and compare
// everything the fit may touch with a snapshot.
#pragma once

#include <string>

#include "tests/hardening/runs.h"

class ProgramRun {
 public:
  virtual ~ProgramRun() = default;
  virtual void Load() = 0;  // writes the good data file and loads it
  virtual void Fit() = 0;
  virtual void Snapshot() = 0;
  virtual bool SameAsSnapshot() const = 0;
  virtual const char* ReportFile() const = 0;
  virtual const char* TableFile() const = 0;
};

class PolyRun : public ProgramRun {
 public:
  void Load() override;
  void Fit() override { RunPolyFit(state_, 2); }
  void Snapshot() override { snapshot_ = state_; }
  bool SameAsSnapshot() const override;
  const char* ReportFile() const override { return kPolyReportFile; }
  const char* TableFile() const override { return kPolyTableFile; }

 private:
  PolyState state_;
  PolyState snapshot_;
};

class MultiRun : public ProgramRun {
 public:
  void Load() override;
  void Fit() override { RunMultiFit(state_); }
  void Snapshot() override { snapshot_ = state_; }
  bool SameAsSnapshot() const override;
  const char* ReportFile() const override { return kMultiReportFile; }
  const char* TableFile() const override { return kMultiTableFile; }

 private:
  MultiState state_;
  MultiState snapshot_;
};
