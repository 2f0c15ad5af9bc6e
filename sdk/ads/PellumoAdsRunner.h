#pragma once

#include "platform/core/Component.h"

namespace Pellumo::PellumoSpace {

class PellumoAds;

// The component on "[Ads]" that steps the advert layer once per frame.
class PellumoAdsRunner : public Engine::Component {
public:
    void Attach(PellumoAds* ads) { _ads = ads; }

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    PellumoAds* _ads = nullptr;  // the layer detaches itself before it goes
};

}  // namespace Pellumo::PellumoSpace
