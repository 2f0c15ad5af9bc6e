#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// The HUD's offer of the gathering-tool booster for a rewarded advert: the
// offer while it can be taken, the countdown while the booster runs.
class IToolDamageOfferViewModel : public Brask::IDisposable {
public:
    using Flag = Brask::Reactive::IReactiveProperty<bool>;
    using Text = Brask::Reactive::IReactiveProperty<std::string>;

    ~IToolDamageOfferViewModel() override = default;

    virtual Flag& IsBoosterActive() = 0;
    // Not running, not cooling down and an advert ready.
    virtual Flag& CanActivate() = 0;
    // The booster's time left ("2m 59s"); empty while it does not run.
    virtual Text& TimeLeft() = 0;
    // The held main tool's icon.
    virtual Text& ToolIcon() = 0;
    virtual void HandleButtonClick() = 0;
};

}  // namespace Tundralis::UI
