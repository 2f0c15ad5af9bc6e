#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "scavenges/ui/ScavengeEntranceReward.h"

namespace Tundralis::UI {
class IResourcesPanelViewModel;
}

namespace Tundralis {

// The full entrance window: the level's title, picture and fuel cost, the
// items to find, the level-unlocked note, the currency bar, and its start,
// start-without-fuel and close buttons.
class IScavengeEntranceWindowViewModel : public Brask::IDisposable {
public:
    ~IScavengeEntranceWindowViewModel() override = default;
    virtual const std::string& TitleText() const = 0;
    virtual const std::string& LevelUpText() const = 0;
    virtual bool IsLevelUpShown() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual int Cost() const = 0;
    virtual const std::string& FuelIcon() const = 0;
    virtual const std::vector<ScavengeEntranceReward>& ItemIconBackgroundPairs() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& HasEnoughFuel() = 0;
    virtual std::shared_ptr<UI::IResourcesPanelViewModel> ResourcesPanelViewModel() const = 0;
    virtual void HandleStartButtonClick() = 0;
    virtual void HandleStartInactiveButtonClick() = 0;
    virtual void HandleCloseButtonClick() = 0;
};

}  // namespace Tundralis
