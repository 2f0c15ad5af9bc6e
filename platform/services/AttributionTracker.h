#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

// Stand-in for the attribution and ad-revenue tracker's client. It records
// what it is told (revenue, events, its start) so tests and the host can read
// it back, and answers its two questions (the tracker's device id, the
// install's attribution) with what a test or the host set, synchronously.
class AttributionTracker {
public:
    struct AdRevenue {
        std::string source;  // the tracker's identifier of the mediation SDK
        double revenue = 0.0;
        std::string currency;
        std::string network;
        std::string placement;
        std::optional<int> impressionsCount;
    };

    // How the tracker is started.
    struct Config {
        std::string appToken;
        std::string environment;  // "production" or "sandbox"
        std::string externalDeviceId;
        bool costDataInAttribution = false;
        bool sendInBackground = false;
    };

    // Where the install came from, as the tracker knows it.
    struct Attribution {
        std::string trackerToken;
        std::string trackerName;
        std::string network;
        std::string campaign;
        std::string adgroup;
        std::string creative;
        std::string clickLabel;
        std::string costType;
        std::optional<double> costAmount;
        std::string costCurrency;
        // The social SDK's install-referrer record as JSON text ("" when none):
        // {"publisher_platform": ..., "campaign_group_name": ..., "adgroup_name": ...}.
        std::string socialInstallReferrer;
    };

    struct Event {
        std::string token;
        std::vector<std::pair<std::string, std::string>> partnerParameters;
    };

    static constexpr const char* kProductionEnvironment = "production";

    static void TrackAdRevenue(AdRevenue record);
    static const std::vector<AdRevenue>& AdRevenues();

    static void AddGlobalCallbackParameter(std::string key, std::string value);
    static void InitSdk(Config config);
    static void TrackEvent(Event event);
    // Each answers once, at once.
    static void GetAdid(const std::function<void(const std::string&)>& onAnswer);
    static void GetAttribution(const std::function<void(const std::optional<Attribution>&)>& onAnswer);

    // What the stand-in answers ("" and none until set).
    static void SetAdid(std::string adid);
    static void SetAttribution(std::optional<Attribution> attribution);

    // What it was told.
    static const std::optional<Config>& StartedWith();
    static const std::vector<std::pair<std::string, std::string>>& GlobalCallbackParameters();
    static const std::vector<Event>& TrackedEvents();
    static int AttributionRequests();

    static void Reset();
};

}  // namespace Engine
