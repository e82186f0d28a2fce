#pragma once
#include <string_view>

namespace engine {

// How many X.509 certificates a PEM text holds that TLS can read (0 for text with none).
[[nodiscard]] int CountPemCertificates(std::string_view pem);

}  // namespace engine
