#pragma once

#include <string_view>

#include "platform/services/IAdMediation.h"

namespace Pellumo::PellumoSpace {

// Where advert revenue goes: the attribution tracker, the analytics service
// and the running ten-advert aggregate kept in the player preferences.
class PellumoAdsRevenue {
public:
    enum class Format { Interstitial, Rewarded, Banner, AppOpen };

    static constexpr std::string_view kSumKey = "pellumo_revenue10x_sum";
    static constexpr std::string_view kCountKey = "pellumo_revenue10x_count";
    static constexpr std::string_view kRewardedCounterKey = "WATCHED_REWARDED_AD_COUNTER";
    static constexpr std::string_view kInterstitialCounterKey = "WATCHED_INTERSTITIAL_AD_COUNTER";
    static constexpr int kAggregateSize = 10;
    // The tracker's revenue-source identifier for the mediation SDK.
    static constexpr const char* kTrackerSource = "mediation_sdk";

    // After the format's paid event: the tracker record, then the analytics
    // service and, for interstitial and rewarded adverts, the aggregate.
    void Forward(Format format, const Engine::AdInfo& info);
    void SendAdInfoAttribution(const Engine::AdInfo& info);
    void LogAggregatedAdRevenue(const Engine::AdInfo& info);
    // Advances the watched-advert counter the placement names; false when it names none.
    bool CountWatchedAds(std::string_view placement);

    void SaveRevenueData() const;
    // An unparsable stored sum restarts the aggregate from 0.
    void LoadRevenueData();

    int counterForAdsRevenue() const { return _counterForAdsRevenue; }
    double sumAdsRewarded() const { return _sumAdsRewarded; }
    int watchedAdsCounter() const { return _watchedAdsCounter; }

private:
    int _counterForAdsRevenue = 0;
    double _sumAdsRewarded = 0.0;
    int _watchedAdsCounter = 0;
};

}  // namespace Pellumo::PellumoSpace
