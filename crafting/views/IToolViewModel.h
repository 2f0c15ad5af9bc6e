/*
 * Lets a view bind one tool's display through reactive properties and send back a single action,
 * the skip click.
 */
#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// The HUD's held-tool view of one tool kind as its view binds it.
class IToolViewModel : public Brask::IDisposable {
public:
    // Each getter returns a reference, so the implementer has to keep the property alive for as
    // long as a view is bound to it.
    virtual Brask::Reactive::IReactiveProperty<bool>& IsVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsUpgradingStateVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsUpgradingCompleteStateVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsBoostActive() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsSkipTimeVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeLeft() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& CurrentToolIcon() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& CurrentLevelText() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& UpgradeProgress() = 0;
    virtual void HandleSkipTimeClick() = 0;
};

}  // namespace Tundralis
