#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/SerializableGuid.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "scavenges/huntress/HuntressScavengeWindowContext.h"
#include "scavenges/huntress/HuntressScavengeWindowSectionViewModel.h"

namespace Engine {
class Image;
}

namespace Tundralis {

// The running hunt: progress, time left, skip while it runs and claim once it
// is due. Shown while the huntress's delivery is active.
class HuntressScavengeWindowInProgressViewModel final : public HuntressScavengeWindowSectionViewModel {
public:
    static constexpr int MaxFlyingIcons = 10;
    using ItemIcons = std::vector<std::pair<ItemId, Engine::Image*>>;

    HuntressScavengeWindowInProgressViewModel(const HuntressScavengeWindowContext& context, SerializableGuid source);
    ~HuntressScavengeWindowInProgressViewModel() override;

    Brask::Reactive::IReactiveProperty<bool>& IsSkipButtonVisible() { return _isSkipButtonVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimButtonVisible() { return _isClaimButtonVisible; }
    Brask::Reactive::IReactiveProperty<float>& Progress() { return _progress; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() { return _timeLeftText; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() { return _isCompletedStateVisible; }

    void OnSkipTimeButtonClick();
    // Claims the hunt; only a claim that went through flies its items, each
    // from its cell's icon (an item without a cell flies nothing).
    void OnClaimButtonClick(const ItemIcons& itemIcons);
    void Dispose() override;

    // The seconds tick's step, also for tests.
    void UpdateProgress();

private:
    void UpdateAll();
    void UpdateButtons();

    HuntressScavengeWindowContext _context;
    SerializableGuid _source;
    Brask::Reactive::ReactiveProperty<bool> _isSkipButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isClaimButtonVisible;
    Brask::Reactive::ReactiveProperty<float> _progress;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeftText;
    Brask::Reactive::ReactiveProperty<bool> _isCompletedStateVisible;
    // The whole seconds the time text shows; the text is made only when they change.
    std::int64_t _shownSeconds = -1;
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Tundralis
