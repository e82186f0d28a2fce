/*
 * Hands out property ids by counting up from 0 and maps them back to names, with one lock over
 * both directions.
 */
#include "engine/render/shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {
struct PropertyTable {
  std::mutex mutex;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};
PropertyTable& Table() {
  static PropertyTable table;
  return table;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
  auto& t = Table();
  std::lock_guard lock(t.mutex);
  // The next id is the current name count, so ids index names directly; a known name keeps its old
  // id.
  auto [it, added] = t.ids.try_emplace(std::string(name), int(t.names.size()));
  if (added) t.names.emplace_back(name);
  return it->second;
}

std::string Shader::PropertyName(int id) {
  auto& t = Table();
  std::lock_guard lock(t.mutex);
  return id >= 0 && size_t(id) < t.names.size() ? t.names[size_t(id)] : std::string();
}

}  // namespace engine
