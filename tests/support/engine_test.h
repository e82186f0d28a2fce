#pragma once
// The shared fixture: a fresh engine with statics reset, a temporary data folder and content
// folder, a fixed frame time and seed, frame stepping and a capture of the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace testsupport {

class LogCapture {
 public:
  void Start();
  void Stop();
  [[nodiscard]] const std::vector<engine::LogEntry>& entries() const { return entries_; }
  [[nodiscard]] std::vector<std::string> Messages() const;
  [[nodiscard]] bool Contains(std::string_view text) const;
  [[nodiscard]] int Count(std::string_view text) const;
  [[nodiscard]] int CountOfType(engine::LogType type) const;
  [[nodiscard]] std::string Dump() const;  // every entry, one per line, for failure messages
  void Clear() { entries_.clear(); }

 private:
  std::vector<engine::LogEntry> entries_;
  int handler_ = 0;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Frame stepping at the fixed headless step (1/60 s).
  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Steps until `condition` holds; false when `maxFrames` ran out first.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600);

  // Writes a file under the test's content folder (which is the content root).
  void WriteContent(const std::string& relativePath, const std::string& text);
  // Uses a copy of the project's content folder, which WriteContent can change; made once per
  // test, so changes written before a later call stay.
  void UseProjectContent();

  std::filesystem::path dataDir;
  std::filesystem::path contentDir;
  LogCapture log;

 private:
  bool projectContentCopied_ = false;
};

}  // namespace testsupport
