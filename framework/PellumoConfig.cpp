/*
 * Holds the process-wide remote configuration, built on the first call.
 */
#include "framework/PellumoConfig.h"

namespace Brask {

RemoteGameConfig& PellumoConfig::remoteConfig() {
    static RemoteGameConfig config;
    return config;
}

}  // namespace Brask
