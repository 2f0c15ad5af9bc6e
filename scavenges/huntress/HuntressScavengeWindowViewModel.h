#pragma once

#include <memory>

#include "framework/SerializableGuid.h"
#include "framework/reactive/ReactiveProperty.h"
#include "scavenges/huntress/HuntressScavengeWindowContext.h"
#include "scavenges/huntress/IHuntressScavengeWindowViewModel.h"

namespace Tundralis {

class HuntressScavengeModel;

// The window over the huntress's delivery source: made once with its entry
// and both sections; close hides the window.
class HuntressScavengeWindowViewModel final : public IHuntressScavengeWindowViewModel {
public:
    HuntressScavengeWindowViewModel(const HuntressScavengeWindowContext& context, HuntressScavengeModel& huntress,
                                    SerializableGuid source);

    Brask::Reactive::IReactiveProperty<std::shared_ptr<HuntressIdleLootWindowItemViewModel>>& LootGeneratorViewModel() override {
        return _lootGenerator;
    }
    Brask::Reactive::IReactiveProperty<std::shared_ptr<HuntressScavengeWindowRequirementsViewModel>>& RequirementsViewModel()
        override {
        return _requirements;
    }
    Brask::Reactive::IReactiveProperty<std::shared_ptr<HuntressScavengeWindowInProgressViewModel>>& InProgressViewModel()
        override {
        return _inProgress;
    }
    void OnClosebutton() override;
    // The sections are the window's views' to dispose; this lets go of the UI.
    void Dispose() override { _context.ui = nullptr; }

private:
    HuntressScavengeWindowContext _context;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<HuntressIdleLootWindowItemViewModel>> _lootGenerator;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<HuntressScavengeWindowRequirementsViewModel>> _requirements;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<HuntressScavengeWindowInProgressViewModel>> _inProgress;
};

}  // namespace Tundralis
