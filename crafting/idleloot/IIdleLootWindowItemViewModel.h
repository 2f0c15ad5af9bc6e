#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/idleloot/IIdleLootGeneratorGroupInfoViewModel.h"
#include "crafting/idleloot/IIdleLootWindowItemViewModelBase.h"
#include "framework/reactive/IReactiveProperty.h"
#include "items/ItemId.h"

namespace Engine {
class Image;
}

namespace Tundralis {

// An entry's info lines; a new list each time they are rebuilt.
using IdleLootGeneratorInfos = std::shared_ptr<const std::vector<std::shared_ptr<const IIdleLootGeneratorGroupInfoViewModel>>>;

// One group's entry of the idle-loot window as its view binds it.
class IIdleLootWindowItemViewModel : public IIdleLootWindowItemViewModelBase {
public:
    using ItemIcons = std::vector<std::pair<ItemId, Engine::Image*>>;

    virtual const std::string& GeneratorIcon() const = 0;
    virtual Brask::Reactive::IReactiveProperty<IdleLootGeneratorInfos>& GeneratorsInfoViewModels() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& Progress() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeUntilClaimText() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsClaimButtonVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsInactiveClaimButtonVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsStartButtonVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() = 0;
    // Flies each shown amount from its cell's icon, then claims.
    virtual void HandleClaimButtonClick(const ItemIcons& itemIcons) = 0;
    virtual void HandleStartButtonClick() = 0;
    virtual void HandleSkipTimeButtonClick() = 0;
};

}  // namespace Tundralis
