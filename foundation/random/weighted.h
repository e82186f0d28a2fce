#pragma once

namespace zelto {

// Anything with a selection weight (zero or more in use).
class IWeighted {
 public:
  virtual ~IWeighted() = default;
  [[nodiscard]] virtual float GetWeight() const = 0;
};

}  // namespace zelto
