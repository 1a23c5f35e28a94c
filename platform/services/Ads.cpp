/*
 * Gives each kind of ad error its enumerator's spelling; a value outside the enumeration comes out
 * as "Unknown".
 */
#include "platform/services/Ads.h"

namespace platform {

std::string nameOf(AdError error) {
    switch (error) {
    case AdError::NotInitialized: return "NotInitialized";
    case AdError::InvalidArgument: return "InvalidArgument";
    case AdError::NotReady: return "NotReady";
    case AdError::AlreadyShowing: return "AlreadyShowing";
    }
    return "Unknown";
}

} // namespace platform
