/*
 * Lets a view show a snowbike skin, swap it and switch the preview on or off without handling the
 * rig itself. The implementation keeps a reference to the rig, an observable bike name and the
 * current skin. UpdateSkinToDisplay changes the name and the rig's mesh together, so an observer
 * of BikeName needs no separate call.
 */
#pragma once

#include <functional>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "items/views/ItemViewSettings.h"
#include "platform/core/Object.h"
#include "player/snowbike/PreviewContext.h"
#include "player/snowbike/SnowbikePreviewHandler.h"

namespace Engine {
class Transform;
}
namespace Tundralis {
class SnowbikeSkinSettings;
}

namespace Tundralis::UI {

// A snowbike skin shown on the scene's preview rig (the first one
// registered); without a rig every call on it does nothing.
class ISnowbikePreviewViewModel : public Brask::IDisposable {
public:
    virtual void EnablePreview(const Gameplay::PreviewContext& context) = 0;
    virtual void DisablePreview() = 0;
    virtual void RewardClaimed(std::function<void()> rewardClaimedAnimDone) = 0;
    virtual void UpdateSkinToDisplay(ItemId skinIdToDisplay) = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* BikeName() = 0;
    // Null when there is no rig, so callers must test it.
    virtual Engine::Transform* PreviewParent() const = 0;
};

class SnowbikePreviewViewModel final : public ISnowbikePreviewViewModel {
public:
    SnowbikePreviewViewModel(const ItemViewSettings& settings, ItemId skinIdToDisplay);

    void EnablePreview(const Gameplay::PreviewContext& context) override;
    void DisablePreview() override;
    void RewardClaimed(std::function<void()> rewardClaimedAnimDone) override;
    void UpdateSkinToDisplay(ItemId skinIdToDisplay) override;
    // Points at a member, so it is valid only while this view model lives.
    Brask::Reactive::IReactiveProperty<std::string>* BikeName() override { return &_bikeName; }
    Engine::Transform* PreviewParent() const override;
    void Dispose() override {}

private:
    ItemViewSettings _settings;
    // Reads the reference anew on each call; the result may be null and must be tested.
    Gameplay::SnowbikePreviewHandler* Rig() const { return _snowbikePreviewHandler.Get(); }

    Engine::Ref<Gameplay::SnowbikePreviewHandler> _snowbikePreviewHandler;
    Brask::Reactive::ReactiveProperty<std::string> _bikeName;
    // Null until a skin is found, and again after an id that gives none.
    const SnowbikeSkinSettings* _skinToDisplay = nullptr;
};

}  // namespace Tundralis::UI
