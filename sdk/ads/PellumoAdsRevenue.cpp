/*
 * Passes a paid advert's revenue to attribution tracking and analytics, and keeps running counts
 * in the player preferences. Forward sends the tracker record first, whatever the analytics switch
 * says; the switch then gates analytics and the ten-advert sum. That sum and its count are members
 * written back after each change, so LoadRevenueData has to run before the first advert is logged,
 * or the stored values are overwritten from zero.
 */
#include "sdk/ads/PellumoAdsRevenue.h"

#include <charconv>
#include <cmath>
#include <string>

#include "framework/TextFormat.h"
#include "platform/io/PlayerPrefs.h"
#include "platform/services/AttributionTracker.h"
#include "sdk/core/PellumoPlatformManager.h"
#include "sdk/core/PellumoRemoteConfig.h"

namespace Pellumo::PellumoSpace {

namespace {

using Prefs = Engine::PlayerPrefs;

// Ordinal, ignoring ASCII case.
bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    // Tries each start that leaves room for the whole word: "Main_Rewarded" (13) against
    // "rewarded" (8) tries 0 to 5 and matches at 5.
    for (size_t start = 0; start + word.size() <= text.size(); ++start) {
        size_t i = 0;
        while (i < word.size() && lower(text[start + i]) == lower(word[i])) ++i;
        if (i == word.size()) return true;
    }
    return false;
}

}  // namespace

void PellumoAdsRevenue::Forward(Format format, const Engine::AdInfo& info) {
    SendAdInfoAttribution(info);
    if (!PellumoRemoteConfig::gameInternalSettings.analytics_ads_events_enabled) return;
    PellumoPlatformManager::AnalyticsAdRevenue(info.format, info.revenue, info.networkName, info.adUnitIdentifier,
                                               format == Format::Banner);
    if (format == Format::Interstitial || format == Format::Rewarded) LogAggregatedAdRevenue(info);
}

void PellumoAdsRevenue::SendAdInfoAttribution(const Engine::AdInfo& info) {
    Engine::AttributionTracker::AdRevenue record;
    record.source = kTrackerSource;
    record.revenue = info.revenue;
    record.currency = "USD";
    record.network = info.networkName;
    record.placement = info.placement;
    // The count is attached only when the placement named a counter; "app_open" names none, so its
    // record goes out without one.
    if (CountWatchedAds(info.placement)) record.impressionsCount = _watchedAdsCounter;
    Engine::AttributionTracker::TrackAdRevenue(std::move(record));
}

bool PellumoAdsRevenue::CountWatchedAds(std::string_view placement) {
    if (placement.empty()) return false;
    std::string_view key;
    // Rewarded is tested first, so "rewarded_interstitial" advances the rewarded counter alone.
    if (ContainsIgnoringCase(placement, "rewarded")) key = kRewardedCounterKey;
    else if (ContainsIgnoringCase(placement, "interstitial")) key = kInterstitialCounterKey;
    else return false;
    const int next = Prefs::GetInt(key, 0) + 1;
    Prefs::SetInt(key, next);
    Prefs::Save();
    _watchedAdsCounter = next;
    return true;
}

void PellumoAdsRevenue::LogAggregatedAdRevenue(const Engine::AdInfo& info) {
    ++_counterForAdsRevenue;
    // One NaN or infinity would spoil the sum for good, so such an advert is counted but adds
    // nothing.
    if (std::isfinite(info.revenue)) _sumAdsRewarded += info.revenue;
    SaveRevenueData();
    if (_counterForAdsRevenue != kAggregateSize) return;
    PellumoPlatformManager::AnalyticsCustomLogEvent("AdsShown10", {{"RevenueAdsShown10", _sumAdsRewarded}});
    // If the app stops before this reset is saved, the stored count of 10 loads as 0, so the same
    // ten are not reported twice.
    _counterForAdsRevenue = 0;
    _sumAdsRewarded = 0.0;
    SaveRevenueData();
}

void PellumoAdsRevenue::SaveRevenueData() const {
    Prefs::SetString(kSumKey, Brask::TextFormat::FormatDouble(_sumAdsRewarded));
    Prefs::SetInt(kCountKey, _counterForAdsRevenue);
    Prefs::Save();
}

void PellumoAdsRevenue::LoadRevenueData() {
    const std::string text = Prefs::GetString(kSumKey, "0");
    double sum = 0.0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, sum);
    // The whole text has to be a finite number: "1.5x" stops at the x and "nan" parses without
    // being finite, so both give 0.
    _sumAdsRewarded = (error == std::errc() && at == end && std::isfinite(sum)) ? sum : 0.0;
    _counterForAdsRevenue = Prefs::GetInt(kCountKey, 0);
    // A stored count outside 0..9 would never reach the report again.
    if (_counterForAdsRevenue < 0 || _counterForAdsRevenue >= kAggregateSize) {
        _counterForAdsRevenue = 0;
        _sumAdsRewarded = 0.0;
    }
}

}  // namespace Pellumo::PellumoSpace
