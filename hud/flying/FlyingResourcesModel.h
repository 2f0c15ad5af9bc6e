#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "crafting/IFlyingResources.h"
#include "framework/IDisposable.h"
#include "hud/flying/FlyingResourceViewModel.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"

namespace Brask {
class SimplePool;
}
namespace Engine {
class RectTransform;
}

namespace Tundralis {
class ItemsSettings;
}

namespace Tundralis::UI {

class FlyingResourceView;
class IResourcesFlightDestination;

// Amounts already in the inventory whose icons are still flying, and the
// pooled icons that carry them. No saved data.
class FlyingResourcesModel final : public ModelBase, public IFlyingResources, public Brask::IDisposable {
public:
    // Prewarmed, not a cap: the pool makes more when all are out.
    static constexpr int MaxFlyingViewsCount = 30;
    // A stagger of this draws 0.03 to 0.07 s per icon.
    static constexpr float RandomDelay = -1.0f;

    using ViewModels = std::vector<std::shared_ptr<FlyingResourceViewModel>>;

    struct FlightArgs {
        ItemId itemId = ItemId::Undefined;
        int amount = 0;
        glm::vec3 start{0.0f};
        Engine::RectTransform* root = nullptr;
        IResourcesFlightDestination* destination = nullptr;
        int maxFlyingItemsCount = 0;
        bool useLocalStartPosition = false;
        float delayBetweenItem = RandomDelay;
        bool moveInCircleRadius = true;
    };

    FlyingResourcesModel(Brask::SimplePool& pool, const ItemsSettings* items);
    ~FlyingResourcesModel() override;

    Engine::Event<ItemId, int>& PendingResourceCountChanged() override { return _pendingResourceCountChanged; }
    Engine::Event<FlyingResourceViewModel&>& FlyingResourceRemoved() { return _flyingResourceRemoved; }

    void ScheduleFlight(ItemId id, int count) override { ChangedPendingResourcesCount(id, count); }
    void ChangedPendingResourcesCount(ItemId id, int delta);
    int GetPendingResources(ItemId id) const override;

    // None (empty) when nothing flies; the view models stay valid while flying.
    ViewModels StartFlight(const FlightArgs& args, FlyingResourceViewModel::Landed onViewReachedDestination = {});
    // The same one frame later, without a landing callback.
    void StartFlightInNextFrame(const FlightArgs& args);

    void ItemReachedDestination(FlyingResourceViewModel& viewModel);
    bool IsStillFlying(const FlyingResourceViewModel& viewModel) const;
    size_t FlyingCount() const { return _flyingViews.size(); }
    void ForceFinishFlight() override;

    void LoadAssets() override;
    bool AreAssetsLoaded() override { return true; }
    void Dispose() override;

private:
    struct Flying {
        std::shared_ptr<FlyingResourceViewModel> viewModel;
        Engine::Ref<FlyingResourceView> view;
    };

    // A start that can no longer run gives its amount back as arrived.
    void DropPending(ItemId id, int amount);
    void StopAllRoutines();

    Engine::Ref<Brask::SimplePool> _poolRef;
    const ItemsSettings* _items;
    std::unordered_map<ItemId, int> _pendingResources;
    std::vector<std::pair<ItemId, int>> _pendingScratch;
    ViewModels _flyingScratch;
    std::unordered_map<const FlyingResourceViewModel*, Flying> _flyingViews;
    std::vector<Engine::RoutineHandle> _startFlightInNextFrameRoutines;
    Engine::Event<ItemId, int> _pendingResourceCountChanged;
    Engine::Event<FlyingResourceViewModel&> _flyingResourceRemoved;
};

}  // namespace Tundralis::UI
