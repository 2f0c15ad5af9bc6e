#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What a failed bid reports.
struct PrebidError {
    int code = 0;
    std::string message;
    std::string errorObject;  // the library's error object, handed on to the mediation
};

enum class PrebidSlotKind { Interstitial = 0, Video = 1, Banner = 2 };

// One bid request: the slot, its size (video and banner) and the ad network
// that will use the bid.
struct PrebidRequest {
    PrebidSlotKind kind = PrebidSlotKind::Interstitial;
    std::string slotId;
    int width = 0;
    int height = 0;
    std::string adNetwork;
};

// The advert pre-bidding service's client library as the advert layer
// reaches it. Answers arrive on the frame loop; a disposed request answers
// no more.
class IAdPrebidding {
public:
    using RequestId = int;

    virtual ~IAdPrebidding() = default;

    virtual void Initialize(std::string_view appId) = 0;
    virtual void SetUseGeolocation(bool enabled) = 0;
    virtual void SetCustomMraidPolicy(const std::vector<std::string>& supportedVersions) = 0;
    virtual void SetLogging(bool enabled) = 0;
    virtual void SetTestMode(bool enabled) = 0;

    virtual RequestId SendBidRequest(const PrebidRequest& request, std::function<void(const std::string&)> onSuccess,
                                     std::function<void(const PrebidError&)> onFailure) = 0;
    virtual void Dispose(RequestId request) = 0;
};

}  // namespace Engine
