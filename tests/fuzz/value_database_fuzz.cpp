// Value-database files "<name>.zelto", read as an integer store and as a flag store.
#include "foundation/persistence/save_utility.h"
#include "foundation/persistence/value_database.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Folders& folders = fuzz::Fresh();
  fuzz::Write(folders.data / "fuzz.zelto", data, size);
  zelto::ValueDatabase<int>::SerializedData integers;
  (void)zelto::SaveUtility::LoadInto("fuzz", integers);
  zelto::ValueDatabase<bool>::SerializedData flags;
  (void)zelto::SaveUtility::LoadInto("fuzz", flags);
  return 0;
}
