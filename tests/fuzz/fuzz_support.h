#pragma once
// What every fuzz target shares: the types of all layers registered, and scratch folders for the
// data folder and a content root that mirrors the project's content, so that a fuzzed scene can
// use the real prefabs and assets. Files under test are written there for each input, and every
// input starts from a freshly reset engine.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

struct Folders {
  std::filesystem::path data;     // the persistent data folder
  std::filesystem::path content;  // content root: the project's prefabs, assets and scenes, linked
  std::filesystem::path scratch;  // for other files
};

// Returns the engine to its start-up state and points it at the scratch folders (made on the
// first call).
const Folders& Fresh();

// Replaces the file's content with the fuzzer's bytes.
void Write(const std::filesystem::path& file, const uint8_t* data, size_t size);

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
