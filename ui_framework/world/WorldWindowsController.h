#pragma once

#include <array>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "ui_framework/controllers/HideInHierarchyStrategy.h"
#include "ui_framework/controllers/HierarchicalLayerController.h"
#include "ui_framework/controllers/IHideInHierarchyStrategy.h"
#include "ui_framework/controllers/IShowInHierarchyStrategy.h"
#include "ui_framework/layers/HierarchicalLayer.h"
#include "ui_framework/world/UIOwner.h"
#include "ui_framework/world/WorldWindow.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Brask::UICore {

class UIEntitiesHolder;

// One window stack per UIOwner, all driven by the facade's one command queue,
// and the per-frame placement of every world window over its owner.
class WorldWindowsController {
public:
    WorldWindowsController(HierarchicalLayerController* hierarchicalLayerController, UIEntitiesHolder* entitiesHolder);
    ~WorldWindowsController();
    WorldWindowsController(const WorldWindowsController&) = delete;
    WorldWindowsController& operator=(const WorldWindowsController&) = delete;

    void InjectGameplayCamera(Engine::Camera* camera);
    void InjectUICamera(Engine::Camera* camera);
    Engine::Camera* GameplayCamera() const { return _gameplayCamera.Get(); }
    Engine::Camera* UICamera() const { return _uiCamera.Get(); }

    // While set, show requests are dropped, not deferred.
    void BlockController(bool value) { _block = value; }
    bool IsBlocked() const { return _block; }

    // Per-frame step, after the command queue.
    void Update();

    template <typename T, typename TShowTransition, typename THideTransition>
    void Show(UIOwner* owner, const IShowInHierarchyStrategy& showStrategy, bool overrideShowTransition,
              bool overrideHideTransition, std::function<void(T*)> onCreated) {
        static_assert(std::is_base_of_v<WorldWindow, T>, "world windows derive from WorldWindow");
        if (_block || owner == nullptr) return;
        if (!owner->IsVisible())
            Engine::Log::Info(
                "Trying to show window, whose UIOwner says it shouldn't be visible. Maybe UIOwner has incorrect data?");
        HierarchicalLayer* layer = FindLayer(owner);
        if (layer == nullptr) layer = &RegisterLayer(owner);
        // Dropped when the stack was unregistered before the show's turn.
        _hierarchicalLayerController->ShowEntity<T, TShowTransition, THideTransition>(
            *layer, showStrategy, overrideShowTransition, overrideHideTransition, std::move(onCreated),
            [this, layer] { return CheckLayerActive(layer); });
    }

    // The owner's topmost T; a stack left empty before its first show has
    // run is unregistered, so that show is dropped.
    template <typename T>
    void Hide(UIOwner* owner, const IHideInHierarchyStrategy& hideStrategy) {
        HierarchicalLayer* layer = FindLayer(owner);
        if (layer == nullptr) return;
        _hierarchicalLayerController->HideEntity<T>(*layer, hideStrategy);
        if (layer->Hierarchy().GetDepth() == 0) Unregister(owner);
    }

    // Queued shows are not counted.
    template <typename T>
    bool HasWindow(UIOwner* owner) const {
        const HierarchicalLayer* layer = FindLayer(owner);
        return layer != nullptr && layer->Hierarchy().HasNode<T>();
    }

    template <typename T>
    bool TryGetWorldWindow(UIOwner* owner, T*& window) const {
        window = nullptr;
        const HierarchicalLayer* layer = FindLayer(owner);
        if (layer == nullptr) return false;
        int depth = -1;
        window = layer->Hierarchy().FindNode<T>(depth);
        return window != nullptr;
    }

    template <typename T>
    void EnsureWindowOnTop(UIOwner* owner) {
        T* window = nullptr;
        if (HasWindow<T>(owner) && TryGetWorldWindow<T>(owner, window)) window->MoveToTheTop();
    }

    // Releases every owner's windows and forgets every owner at once, so
    // world-window shows still waiting in the queue are dropped.
    void ReleaseAll();

    void ForceUpdateWindowsPositions() { UpdateWindowsPositions(true); }
    void UpdateWindowsPositions(bool force);
    void UpdateWindowPosition(const UIOwner* owner, WorldWindow* window) const;
    // The point of the holder's rectangle over a world position (z = 0).
    glm::vec3 GetViewAnchoredPosition(const glm::vec3& worldPosition) const;
    static void SetViewPosition(Engine::RectTransform* rectTransform, const glm::vec3& position,
                                const glm::vec3& offset);
    // Whether the stack is still registered for some owner.
    bool CheckLayerActive(const HierarchicalLayer* layer) const;

    int RegisteredOwnersCount() const { return static_cast<int>(_layersByOwner.size()); }

private:
    struct OwnerLayer {
        Engine::Ref<UIOwner> owner;
        std::unique_ptr<HierarchicalLayer> layer;
    };
    // The holder's rectangle as the placement reads it, taken once per pass.
    struct HolderGeometry {
        bool present = false;
        std::array<glm::vec3, 4> corners{};
        glm::vec2 size{0.0f};
        glm::vec2 pivot{0.5f};
    };

    HolderGeometry ReadHolderGeometry() const;
    glm::vec3 AnchoredPosition(const HolderGeometry& holder, const glm::vec3& worldPosition) const;
    void PlaceWindow(const HolderGeometry& holder, const UIOwner* owner, WorldWindow* window) const;

    HierarchicalLayer* FindLayer(const UIOwner* owner) const;
    HierarchicalLayer& RegisterLayer(UIOwner* owner);
    void Unregister(const UIOwner* owner);
    void Retire(OwnerLayer& entry);
    void ReleaseDestroyedOwners();
    void FreeRetiredLayers();

    HierarchicalLayerController* _hierarchicalLayerController;
    Engine::Ref<UIEntitiesHolder> _entitiesHolder;
    std::vector<OwnerLayer> _layersByOwner;
    // Unregistered stacks stay alive while queued commands may still point at them.
    std::vector<std::unique_ptr<HierarchicalLayer>> _retiredLayers;
    Engine::Ref<Engine::Camera> _gameplayCamera;
    Engine::Ref<Engine::Camera> _uiCamera;
    bool _block = false;
};

}  // namespace Brask::UICore
