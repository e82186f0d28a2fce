#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/engine_test.h"

namespace testsupport {

// Reads a file of the data folder; none when it does not exist.
inline std::optional<std::string> ReadDataFile(const std::filesystem::path& dataDir, const std::string& name) {
  std::ifstream in(dataDir / name, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteDataFile(const std::filesystem::path& dataDir, const std::string& name, const std::string& text) {
  std::ofstream(dataDir / name, std::ios::binary) << text;
}

// Puts a non-empty folder where a save file belongs, so the next write to it fails.
inline void BlockFile(const std::filesystem::path& dataDir, const std::string& name) {
  std::filesystem::remove(dataDir / name);
  std::filesystem::create_directories(dataDir / name / "blocker");
}

inline void UnblockFile(const std::filesystem::path& dataDir, const std::string& name) {
  std::filesystem::remove_all(dataDir / name);
}

}  // namespace testsupport
