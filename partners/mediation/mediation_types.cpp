/*
 * Renders ad information as one bracketed line and error codes as their names, changing neither.
 */
#include "partners/mediation/mediation_types.h"

#include "partners/common/call_record.h"

namespace partners {

std::string AdInfo::ToString() const {
  // Empty fields keep their label, so a missing placement reads "placement: , creativeIdentifier:
  // ". Revenue goes through ArgText, the formatter also used for recorded call arguments.
  return "[AdInfo adUnitIdentifier: " + adUnitIdentifier + ", adFormat: " + adFormat + ", networkName: " + networkName +
         ", networkPlacement: " + networkPlacement + ", placement: " + placement + ", creativeIdentifier: " +
         creativeIdentifier + ", revenue: " + ArgText(revenue) + ", revenuePrecision: " + revenuePrecision +
         ", dspName: " + dspName + "]";
}

const char* ErrorCodeName(ErrorCode code) {
  switch (code) {
    case ErrorCode::Unspecified: return "Unspecified";
    case ErrorCode::NoFill: return "NoFill";
    case ErrorCode::AdLoadFailed: return "AdLoadFailed";
    case ErrorCode::AdDisplayFailed: return "AdDisplayFailed";
    case ErrorCode::NetworkError: return "NetworkError";
    case ErrorCode::NetworkTimeout: return "NetworkTimeout";
    case ErrorCode::NoNetwork: return "NoNetwork";
    case ErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case ErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer; the result
  // is never null.
  return "?";
}

}  // namespace partners
