/*
 * Contract between the huntress scavenge window and its logic: three child view models, each
 * exposed as a reactive property so that the window can follow a replacement, and a close action.
 */
#pragma once

#include <memory>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// Forward declarations are enough here, since shared_ptr can name an incomplete type; code that
// uses the children includes their headers.
class HuntressIdleLootWindowItemViewModel;
class HuntressScavengeWindowInProgressViewModel;
class HuntressScavengeWindowRequirementsViewModel;

// The huntress scavenge window: the loot-hunt entry and its two sections.
class IHuntressScavengeWindowViewModel : public Brask::IDisposable {
public:
    ~IHuntressScavengeWindowViewModel() override = default;
    virtual Brask::Reactive::IReactiveProperty<std::shared_ptr<HuntressIdleLootWindowItemViewModel>>& LootGeneratorViewModel() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::shared_ptr<HuntressScavengeWindowRequirementsViewModel>>&
    RequirementsViewModel() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::shared_ptr<HuntressScavengeWindowInProgressViewModel>>&
    InProgressViewModel() = 0;
    virtual void OnClosebutton() = 0;
};

}  // namespace Tundralis
