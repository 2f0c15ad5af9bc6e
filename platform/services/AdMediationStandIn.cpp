/*
 * Simulates an advert mediation SDK on a clock that the caller advances through Step. Load and
 * show calls change a per-unit record, and Step later compares its times with the clock and raises
 * the matching events. Interstitial, rewarded and app-open adverts share this one path, with the
 * format choosing which events fire. The banner is kept apart, as a single set of fields. Requests
 * are timed from the last Step, so the clock reads 0 until the first one.
 */
#include "platform/services/AdMediationStandIn.h"

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/io/File.h"

namespace Engine {

namespace {

// Both limits are accepted and an absent field keeps the fallback, but a field present with a null
// value is an error. The negated comparison also refuses NaN.
double ReadSeconds(const nlohmann::json& fields, const std::string& file, const char* field, double fallback) {
    const auto found = fields.find(field);
    if (found == fields.end()) return fallback;
    if (!found->is_number() || !(found->get<double>() >= 0.0) || found->get<double>() > 86400.0)
        throw ContentError(file, "", field, "expected a number of seconds from 0 to 86400");
    return found->get<double>();
}

}  // namespace

AdMediationSettings AdMediationSettings::Load(const std::filesystem::path& file) {
    AdMediationSettings settings;
    if (!File::Exists(file)) {
        Log::Warning("[AdMediation] No settings at " + file.string() + ": adverts never fill");
        // The struct's own default is to fill, so a missing file behaves differently from a file
        // whose "fields" object is empty: the latter gives fill, 1 second to load and 3 to show.
        settings.fill = false;
        return settings;
    }
    nlohmann::json document;
    ReadContentDocument(file, document);
    const std::string name = file.string();
    if (!document.is_object()) throw ContentError(name, "", "fields", "expected an object");
    const auto fieldsAt = document.find("fields");
    if (fieldsAt == document.end() || !fieldsAt->is_object())
        throw ContentError(name, "", "fields", "expected an object");
    const nlohmann::json& fields = *fieldsAt;
    if (const auto fill = fields.find("fill"); fill != fields.end()) {
        if (!fill->is_boolean()) throw ContentError(name, "", "fill", "expected true or false");
        settings.fill = fill->get<bool>();
    }
    settings.loadSeconds = ReadSeconds(fields, name, "loadSeconds", settings.loadSeconds);
    settings.showSeconds = ReadSeconds(fields, name, "showSeconds", settings.showSeconds);
    return settings;
}

AdMediationStandIn::AdMediationStandIn(AdMediationSettings settings) : _settings(settings) {}

// Only records the wish; the next Step marks the SDK initialized and raises the event.
void AdMediationStandIn::Initialize() { _initializeAsked = true; }

std::vector<MediatedNetwork> AdMediationStandIn::AvailableMediatedNetworks() const {
    return {MediatedNetwork{kNetworkName, "1.0.0", "1.0.0"}};
}

// Finds or creates the unit's record, building a string key only on insertion. The latest load or
// show decides the format. Records are never erased and map nodes don't move, so the returned
// reference stays valid.
AdMediationStandIn::Unit& AdMediationStandIn::UnitFor(std::string_view adUnit, Format format) {
    auto found = _units.find(adUnit);
    if (found == _units.end()) found = _units.emplace(std::string(adUnit), Unit{}).first;
    found->second.format = format;
    return found->second;
}

// Builds the info from the unit and the current settings, not from those at the time of the
// request. With loadSeconds 1.0 the latency is 1000 ms, and the waterfall holds one response,
// loaded or unfilled according to the fill setting.
AdInfo AdMediationStandIn::InfoFor(const std::string& adUnit, const Unit& unit) const {
    AdInfo info;
    info.adUnitIdentifier = adUnit;
    info.format = unit.format == Format::Interstitial ? "INTER" : unit.format == Format::Rewarded ? "REWARDED" : "APPOPEN";
    info.networkName = kNetworkName;
    info.networkPlacement = "standin_" + adUnit;
    info.creativeIdentifier = "standin_creative";
    info.placement = unit.placement;
    info.revenue = kRevenue;
    info.waterfall.name = "StandInWaterfall";
    info.waterfall.latencyMillis = static_cast<long long>(_settings.loadSeconds * 1000.0);
    info.waterfall.networkResponses.push_back(
        AdNetworkResponse{kNetworkName, _settings.fill ? "AD_LOADED" : "FAILED_TO_LOAD", info.waterfall.latencyMillis,
                          !_settings.fill, _settings.fill ? "" : "NO_FILL", _settings.fill ? "" : "No fill"});
    return info;
}

void AdMediationStandIn::Load(std::string_view adUnit, Format format) {
    Unit& unit = UnitFor(adUnit, format);
    // Counts each request, including those ignored below.
    ++unit.loadRequests;
    // A repeated request keeps the first answer time: asked at 10.0 with loadSeconds 1.0, a second
    // call at 10.5 still leaves the answer due at 11.0. An advert on screen does not block
    // loading, since showing clears ready.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    unit.loadAnswerAt = _now + _settings.loadSeconds;
}

void AdMediationStandIn::LoadInterstitial(std::string_view adUnit) { Load(adUnit, Format::Interstitial); }
void AdMediationStandIn::LoadRewardedAd(std::string_view adUnit) { Load(adUnit, Format::Rewarded); }

// Serves the other two formats too, because the unit's format is not checked. An unknown unit is
// not ready and gets no record. A unit loaded again during a show reports ready once that show is
// hidden.
bool AdMediationStandIn::IsInterstitialReady(std::string_view adUnit) const {
    const auto found = _units.find(adUnit);
    return found != _units.end() && found->second.ready && !found->second.showing;
}
bool AdMediationStandIn::IsRewardedAdReady(std::string_view adUnit) const { return IsInterstitialReady(adUnit); }

// Starts a show that Step carries on, or fails at once: the display-failed event is raised inside
// this call, not on a later step.
void AdMediationStandIn::Show(std::string_view adUnit, Format format, std::string_view placement,
                              std::string_view customData) {
    Unit& unit = UnitFor(adUnit, format);
    _lastShowPlacement = placement;
    _lastCustomData = customData;
    // Stored before the check so that the failure event's info carries the requested placement.
    unit.placement = placement;
    if (!unit.ready || unit.showing) {
        AdErrorInfo error{"Advert not ready", -24, {}};
        const AdInfo info = InfoFor(std::string(adUnit), unit);
        if (format == Format::Interstitial) OnInterstitialDisplayFailed.Raise(info, error);
        else if (format == Format::Rewarded) OnRewardedAdDisplayFailed.Raise(info, error);
        else OnAppOpenAdDisplayFailed.Raise(info, error);
        return;
    }
    // A load pays for one show; the unit must be loaded again before the next.
    unit.ready = false;
    unit.showing = true;
    unit.displayedSent = false;
    unit.showStartedAt = _now;
}

void AdMediationStandIn::ShowInterstitial(std::string_view adUnit, std::string_view placement,
                                          std::string_view customData) {
    Show(adUnit, Format::Interstitial, placement, customData);
}
void AdMediationStandIn::ShowRewardedAd(std::string_view adUnit, std::string_view placement,
                                        std::string_view customData) {
    Show(adUnit, Format::Rewarded, placement, customData);
}

void AdMediationStandIn::LoadAppOpenAd(std::string_view adUnit) { Load(adUnit, Format::AppOpen); }
bool AdMediationStandIn::IsAppOpenAdReady(std::string_view adUnit) const { return IsInterstitialReady(adUnit); }
void AdMediationStandIn::ShowAppOpenAd(std::string_view adUnit, std::string_view placement,
                                       std::string_view customData) {
    Show(adUnit, Format::AppOpen, placement, customData);
}

void AdMediationStandIn::SetLocalExtraParameter(std::string_view adUnit, std::string_view key, std::string_view value) {
    // The newline separates unit from key, so unit "ab" with key "c" and unit "a" with key "bc"
    // get different entries.
    _extraParameters.insert_or_assign(std::string(adUnit) + "\n" + std::string(key), std::string(value));
}

std::string AdMediationStandIn::LocalExtraParameter(std::string_view adUnit, std::string_view key) const {
    const auto found = _extraParameters.find(std::string(adUnit) + "\n" + std::string(key));
    return found == _extraParameters.end() ? std::string() : found->second;
}

int AdMediationStandIn::LoadRequests(std::string_view adUnit) const {
    const auto found = _units.find(adUnit);
    return found == _units.end() ? 0 : found->second.loadRequests;
}

// There is one banner: a second call replaces its unit and position, and leaves its visibility as
// it was.
void AdMediationStandIn::CreateBanner(std::string_view adUnit, BannerPosition position) {
    _bannerCreated = true;
    _bannerUnit = adUnit;
    _bannerPosition = position;
}
// Shares its field with the full-screen shows, so the last caller of either kind is the one read
// back.
void AdMediationStandIn::SetBannerCustomData(std::string_view, std::string_view customData) {
    _lastCustomData = customData;
}
void AdMediationStandIn::ShowBanner(std::string_view adUnit) {
    // Ignored before CreateBanner or for another unit; it is not remembered for later.
    if (_bannerCreated && adUnit == _bannerUnit) _bannerVisible = true;
}
void AdMediationStandIn::HideBanner(std::string_view adUnit) {
    if (adUnit == _bannerUnit) _bannerVisible = false;
}

// Moves one unit forward: first a due load answer, then the show. A handler for the loaded event
// may call Show, and the advert is then displayed within this same call.
void AdMediationStandIn::StepUnit(const std::string& adUnit, Unit& unit, double realNow) {
    // Read once, so the events raised here stay in one family even if a handler uses the unit
    // under another format.
    const Format format = unit.format;
    if (unit.loading && realNow >= unit.loadAnswerAt) {
        // Cleared before any event, so that a handler for a failed load can ask again at once;
        // that request is answered on a later step.
        unit.loading = false;
        if (_settings.fill) {
            unit.ready = true;
            const AdInfo info = InfoFor(adUnit, unit);
            if (format == Format::Interstitial) OnInterstitialLoaded.Raise(adUnit, info);
            else if (format == Format::Rewarded) OnRewardedAdLoaded.Raise(adUnit, info);
            else OnAppOpenAdLoaded.Raise(adUnit, info);
        } else {
            // The unit ends neither loading nor ready, so a new request starts a fresh wait.
            const AdErrorInfo error{"No fill", 204, InfoFor(adUnit, unit).waterfall};
            if (format == Format::Interstitial) OnInterstitialLoadFailed.Raise(adUnit, error);
            else if (format == Format::Rewarded) OnRewardedAdLoadFailed.Raise(adUnit, error);
            else OnAppOpenAdLoadFailed.Raise(adUnit, error);
        }
    }
    if (!unit.showing) return;
    if (!unit.displayedSent) {
        unit.displayedSent = true;
        const AdInfo info = InfoFor(adUnit, unit);
        if (format == Format::Interstitial) {
            OnInterstitialDisplayed.Raise(adUnit, info);
            OnInterstitialRevenuePaid.Raise(adUnit, info);
        } else if (format == Format::Rewarded) {
            // For this format the reward event takes the place of a displayed event.
            OnRewardedAdReceivedReward.Raise(adUnit, info);
            OnRewardedAdRevenuePaid.Raise(adUnit, info);
        } else {
            OnAppOpenAdDisplayed.Raise(adUnit, info);
            OnAppOpenAdRevenuePaid.Raise(adUnit, info);
        }
        // Display and hiding fall on different steps, even with showSeconds at 0.
        return;
    }
    // Counted from the clock at the Show call, not from the displayed event: asked at 10.0 with
    // showSeconds 3.0, it is hidden on the first step at 13.0 or later.
    if (realNow >= unit.showStartedAt + _settings.showSeconds) {
        unit.showing = false;
        const AdInfo info = InfoFor(adUnit, unit);
        if (format == Format::Interstitial) OnInterstitialHidden.Raise(adUnit, info);
        else if (format == Format::Rewarded) OnRewardedAdHidden.Raise(adUnit, info);
        else OnAppOpenAdHidden.Raise(adUnit, info);
    }
}

void AdMediationStandIn::Step(double realNow) {
    // Set before any event so that loads and shows made by handlers are timed from this step.
    _now = realNow;
    if (_initializeAsked && !_initialized) {
        // Set before the event so handlers already see IsInitialized return true. It is not reset,
        // so the event is raised once however often Initialize is called.
        _initialized = true;
        OnSdkInitialized.Raise();
    }
    // Handlers may add units during this loop, since inserting into a std::map leaves its
    // iterators valid.
    for (auto& [adUnit, unit] : _units) StepUnit(adUnit, unit, realNow);
    if (_bannerCreated && _bannerVisible && !_bannerPaid) {
        // Banner revenue is paid once in this object's lifetime; hiding, showing or creating the
        // banner again does not repeat it.
        _bannerPaid = true;
        AdInfo info;
        info.adUnitIdentifier = _bannerUnit;
        info.format = "BANNER";
        info.networkName = kNetworkName;
        info.placement = "banner";
        info.revenue = kRevenue;
        OnBannerRevenuePaid.Raise(_bannerUnit, info);
    }
}

}  // namespace Engine
