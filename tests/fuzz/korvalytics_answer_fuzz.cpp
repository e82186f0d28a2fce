// The analytics service's answer bodies, read as each kind of answer; a remote-configuration table
// is then turned into values and logged, as the client does.
#include <string>

#include "fuzz_support.h"
#include "sdk/services/analytics/korvalytics_models.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body = fuzz::Text(data, size);
  std::string error;
  korval::KorvalyticsResponseNewSession session;
  (void)korval::ReadResponse(body, session, error);
  korval::KorvalyticsResponseHandleAttribution attribution;
  (void)korval::ReadResponse(body, attribution, error);
  korval::KorvalyticsResponseHandleRemoteConfig config;
  if (korval::ReadResponse(body, config, error) && config.Rc) {
    const korval::ValueMap table = std::get<korval::Nested<korval::ValueMap>>(korval::FromJson(*config.Rc)).get();
    (void)korval::LogText(table);
  }
  return 0;
}
