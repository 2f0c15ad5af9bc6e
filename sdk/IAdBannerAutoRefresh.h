#pragma once

namespace Pellumo {

// The SDK access model's switch of the advert banner's automatic refresh
// (PellumoModel implements it).
class IAdBannerAutoRefresh {
public:
    virtual ~IAdBannerAutoRefresh() = default;
    virtual void EnableAdBannerAutoRefresh(bool enable) = 0;
};

}  // namespace Pellumo
