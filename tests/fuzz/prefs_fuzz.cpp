// The preferences file "prefs.json" of the data folder.
#include <filesystem>

#include "engine/core/prefs.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Folders& folders = fuzz::Fresh();
  std::filesystem::remove_all(folders.data);  // a bad file is moved aside; start clean
  std::filesystem::create_directories(folders.data);
  fuzz::Write(folders.data / "prefs.json", data, size);
  (void)engine::PlayerPrefs::GetInt("level", 0);
  (void)engine::PlayerPrefs::GetFloat("volume", 0);
  (void)engine::PlayerPrefs::GetString("name", "");
  return 0;
}
