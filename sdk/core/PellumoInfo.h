#pragma once

#include <string>

namespace Pellumo {

// Read-only device and session values; every property reads the SDK's
// current value.
class PellumoInfo {
public:
    std::string gameId() const;
    std::string deviceId() const;
    std::string deviceIDFA() const;
    std::string sessionId() const;
    std::string deviceOS() const;
    std::string deviceModel() const;
    std::string gameVersion() const;
    std::string buildVersionCode() const;
    std::string country() const;
    std::string countryCode() const;
    std::string liveVersion() const;
    int eventSeq() const;
    std::string interstitialCreativeIdentifier() const;
    std::string rewardedCreativeIdentifier() const;
};

}  // namespace Pellumo
