#pragma once

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Rect.h"
#include "ui_framework/controllers/FlatLayerController.h"
#include "ui_framework/controllers/IFlatShowStrategy.h"
#include "ui_framework/entity/ITooltipsOwner.h"
#include "ui_framework/layers/FlatLayer.h"
#include "ui_framework/layers/OwnerLayers.h"
#include "ui_framework/Direction.h"
#include "ui_framework/tooltips/IndependentTooltipsOwner.h"
#include "ui_framework/tooltips/Tooltip.h"
#include "ui_framework/tooltips/TooltipOrientation.h"
#include "ui_framework/tooltips/TooltipOrientationSelectionParams.h"
#include "ui_framework/tooltips/TooltipParams.h"

namespace Engine {
class Canvas;
}

namespace Brask::UICore {

class UIEntitiesHolder;

// Shows tooltips at once (no queue), one flat layer per owner, each placed on
// the first side where it fits the allowed screen area; follows moving
// targets and closes tooltips on input or when their owner starts hiding.
class TooltipsController {
public:
    static constexpr float AdBannerHeight = 300.0f;

    TooltipsController(FlatLayerController* flatLayerController, UIEntitiesHolder* entitiesHolder,
                       Engine::Canvas* mainCanvas);
    ~TooltipsController();
    TooltipsController(const TooltipsController&) = delete;
    TooltipsController& operator=(const TooltipsController&) = delete;

    // Shown, placed and returned; null when the pool cannot provide a T.
    template <typename T>
    T* Show(const TooltipParams& tooltipParams, const IFlatShowStrategy& showStrategy,
            std::function<void(T*)> onInit = nullptr) {
        static_assert(std::is_base_of_v<Tooltip, T>, "tooltips derive from Tooltip");
        OwnerLayer& entry = _layers.FindOrRegister(ResolveOwner(tooltipParams.Owner()));
        Subscribe(entry);
        T* tooltip = _flatLayerController->Show<T>(*entry.layer, showStrategy);
        if (tooltip == nullptr) return nullptr;
        tooltip->Initialize(tooltipParams);
        if (onInit) onInit(tooltip);
        SetupTooltip(*tooltip, tooltip->CalculateTargetCenter());
        return tooltip;
    }

    void Hide(Tooltip* tooltip, ITooltipsOwner* owner);

    // Every tooltip of exactly type T of the owner.
    template <typename T>
    void HideAllOfType(ITooltipsOwner* owner) {
        if (OwnerLayer* entry = _layers.Find(ResolveOwner(owner))) {
            for (UIEntity* entity : entry->layer->Entities().Get<T>()) static_cast<Tooltip*>(entity)->MarkHideRequested();
            _flatLayerController->HideAllOfType<T>(*entry->layer);
        }
    }

    template <typename T>
    bool HasTooltip(ITooltipsOwner* owner) const {
        const OwnerLayer* entry = _layers.Find(ResolveOwner(owner));
        return entry != nullptr && entry->layer->Entities().HasEntity<T>();
    }

    // Starts hiding every tooltip and forgets every owner.
    void ReleaseAll();

    void UpdateAdBannerStatus(bool isActive) { _isAdBannerActive = isActive; }
    bool IsAdBannerActive() const { return _isAdBannerActive; }

    // Per-frame step, after the world windows.
    void Update();

    // The screen area a tooltip must lie in, in pixels.
    Engine::Rect GetScreenBounds(const TooltipParams& params) const;
    // The order directions are tried in; a preference reorders it for good.
    const std::array<Direction, 4>& Directions() const { return _directions; }
    bool HasLayer(ITooltipsOwner* owner) const { return _layers.Find(ResolveOwner(owner)) != nullptr; }
    ITooltipsOwner* IndependentOwner() { return &_independentTooltipsOwner; }

private:
    struct OwnerEvents {
        static Engine::SubscriptionId Subscribe(ITooltipsOwner& owner, ITooltipsOwner::Handler handler) {
            return owner.SubscribeTooltipOwnerHidingStarted(std::move(handler));
        }
        static void Unsubscribe(ITooltipsOwner& owner, Engine::SubscriptionId id) {
            owner.UnsubscribeTooltipOwnerHidingStarted(id);
        }
    };
    using Layers = OwnerLayers<ITooltipsOwner, OwnerEvents>;
    using OwnerLayer = Layers::Entry;

    ITooltipsOwner* ResolveOwner(ITooltipsOwner* owner) const {
        return owner != nullptr ? owner : const_cast<IndependentTooltipsOwner*>(&_independentTooltipsOwner);
    }
    void Subscribe(OwnerLayer& entry);
    void OnOwnerHidingStarted(ITooltipsOwner* owner);

    void SetupTooltip(Tooltip& tooltip, const glm::vec3& targetCenter);
    TooltipOrientation CalculateTooltipOrientation(Tooltip& tooltip, const glm::vec2& targetCenter);
    glm::vec2 CalculateTooltipOffsetFromTarget(const TooltipOrientationSelectionParams& selection) const;
    void ReplaceDynamicTooltip(Tooltip& tooltip);

    Engine::Ref<Engine::Canvas> _mainCanvas;
    FlatLayerController* _flatLayerController;
    Layers _layers;
    IndependentTooltipsOwner _independentTooltipsOwner;
    std::array<Direction, 4> _directions{Direction::Up, Direction::Down, Direction::Right, Direction::Left};
    std::vector<std::pair<Tooltip*, ITooltipsOwner*>> _entitiesToHide;
    bool _isAdBannerActive = false;
};

}  // namespace Brask::UICore
