#pragma once

#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

// Analytics batching. Values are read from the remote configuration at each call.
class AnalyticsRemoteSettings {
public:
    int AnalyticsBatchEnabled() const { return RemoteConfigSource::Live().analyticsBatchEnabled; }
    float AnalyticsBatchSendWaitTime() const { return RemoteConfigSource::Live().analyticsBatchSendWaitTime; }
};

}  // namespace Tundralis
