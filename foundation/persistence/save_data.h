#pragma once
// Base of every record written through SaveUtility.
#include <nlohmann/json_fwd.hpp>

namespace zelto {

class SaveData {
 public:
  virtual ~SaveData() = default;

  // Writes the record as one JSON object, members in declared order.
  virtual void WriteJson(nlohmann::ordered_json& out) const = 0;
  // Reads members by name and ignores any others; a missing member keeps its default. Throws
  // std::runtime_error naming the member when one holds the wrong kind of value.
  virtual void ReadJson(const nlohmann::ordered_json& in) = 0;
};

}  // namespace zelto
