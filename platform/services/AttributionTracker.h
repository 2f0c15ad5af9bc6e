#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Stand-in for the attribution and ad-revenue tracker's client: it records
// the advert-revenue records it is handed, so tests and the host can read them.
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

    static void TrackAdRevenue(AdRevenue record);
    static const std::vector<AdRevenue>& AdRevenues();
    static void Reset();
};

}  // namespace Engine
