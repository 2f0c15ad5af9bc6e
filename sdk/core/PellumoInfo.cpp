/*
 * Gives game code a read-only view of the SDK's state by forwarding each getter to PellumoManager.
 * Nothing is cached here, so a value read before start-up has finished may be empty or change
 * later.
 */
#include "sdk/core/PellumoInfo.h"

#include "sdk/core/IPellumoAdsLayer.h"
#include "sdk/core/PellumoManager.h"

namespace Pellumo {

using PellumoSpace::PellumoManager;

std::string PellumoInfo::gameId() const { return PellumoManager::gameId; }
std::string PellumoInfo::deviceId() const { return PellumoManager::deviceId; }
std::string PellumoInfo::deviceIDFA() const { return PellumoManager::deviceIDFA; }
std::string PellumoInfo::sessionId() const { return PellumoManager::sessionId; }
std::string PellumoInfo::deviceOS() const { return PellumoManager::deviceOS; }
std::string PellumoInfo::deviceModel() const { return PellumoManager::device; }
// Start-up may replace this version with the one from the remote configuration.
std::string PellumoInfo::gameVersion() const { return PellumoManager::appVersion; }
std::string PellumoInfo::buildVersionCode() const { return PellumoManager::buildVersionCode; }
std::string PellumoInfo::country() const { return PellumoManager::country; }
std::string PellumoInfo::countryCode() const { return PellumoManager::countryCode; }
std::string PellumoInfo::liveVersion() const { return PellumoManager::liveVersion; }
int PellumoInfo::eventSeq() const { return PellumoManager::eventSeq(); }

// The ads layer is optional; without one the identifier is an empty string, so callers need no
// null check of their own.
std::string PellumoInfo::interstitialCreativeIdentifier() const {
    const auto* ads = PellumoManager::AdsLayer();
    return ads != nullptr ? ads->interstitialCreativeIdentifier() : std::string();
}

std::string PellumoInfo::rewardedCreativeIdentifier() const {
    const auto* ads = PellumoManager::AdsLayer();
    return ads != nullptr ? ads->rewardedCreativeIdentifier() : std::string();
}

}  // namespace Pellumo
