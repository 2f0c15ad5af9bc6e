/*
 * Runs one queued show from pool to finished transition. Execute asks the optional check, takes an
 * entity from the pool, lets the caller bind it, puts it on the layer's stack, places it under the
 * holder and starts its show transition. The command then stays incomplete until OnShowFinished
 * runs or the entity is gone, which holds back the commands queued behind it. A refused check or a
 * missing entity completes the command at once, so the queue goes on.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "ui_framework/UIConstants.h"
#include "ui_framework/commands/Command.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/layers/HierarchicalLayer.h"
#include "ui_framework/pool/IUIPool.h"
#include "ui_framework/screen/UIPlacement.h"
#include "ui_framework/transitions/UITransitionBase.h"

namespace Brask::UICore {

class UICallbacksBridge;

// Shows one new entity of type T on top of a layer's stack. The transition
// parameters name the kinds an override picks (UITransitionNone: no override).
template <typename T, typename TShowTransition, typename THideTransition>
class ShowUIEntityCommand final : public Command {
public:
    ShowUIEntityCommand(IUIPool* uiPool, HierarchicalLayer* layer, bool overrideShowTransition,
                        bool overrideHideTransition, std::function<void(T*)> onCreated,
                        UICallbacksBridge* uiCallbacksBridge, std::function<bool()> checkCanBeShown)
        : _uiPool(uiPool),
          _layer(layer),
          _overrideShowTransition(overrideShowTransition),
          _overrideHideTransition(overrideHideTransition),
          _onCreated(std::move(onCreated)),
          _uiCallbacksBridge(uiCallbacksBridge),
          _checkCanBeShown(std::move(checkCanBeShown)) {}

    void Execute() override {
        // Asked when the command's turn comes, not when the show was requested, so it sees the
        // effect of the commands that ran before it. A refusal takes nothing from the pool and
        // sends no notification.
        if (_checkCanBeShown && !_checkCanBeShown()) {
            _isCompleted = true;
            return;
        }
        T* entity = _uiPool->template Get<T>();
        if (entity == nullptr) {
            LogPoolReturnedNull();
            _isCompleted = true;
            return;
        }
        // Stored before the first notification and the caller's callback, so that the check after
        // them can tell whether the entity survived.
        _showingEntity = entity;
        entity->Notify(UIEntityNotification::Created, _uiCallbacksBridge);
        if (_onCreated) _onCreated(entity);
        // The caller's binding step may have destroyed it.
        if (!_showingEntity.IsUsable()) {
            LogPoolReturnedNull();
            _isCompleted = true;
            return;
        }
        entity->Notify(UIEntityNotification::ShowingStarted, _uiCallbacksBridge);

        HierarchicalEntitiesStorage& hierarchy = _layer->Hierarchy();
        // Added before the sorting order is computed, so GetDepth is read with this entity already
        // on the stack. At a depth of 3 the canvas gets three times the sorting step, which puts
        // it over canvases given a smaller depth.
        hierarchy.AddLeaf(entity);
        if (Engine::Canvas* canvas = entity->GetCanvas()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingLayerID(UIConstants::UISortingLayerId());
            canvas->SetSortingOrder(hierarchy.GetDepth() * UIConstants::CanvasSortingLayerStep);
        }
        Engine::Transform& transform = entity->GetGameObject()->GetTransform();
        if (Engine::Transform* holder = _layer->EntitiesHolder()) transform.SetParent(holder, true);
        // Scale and position are local values, so they are reset once the parent is set; the
        // entity becomes active only after it has been placed.
        transform.SetLocalScale(glm::vec3(1.0f));
        transform.SetLocalPosition(glm::vec3(0.0f));
        transform.SetAsLastSibling();
        UIPlacement::TryMakeFullScreen(&transform);
        entity->GetGameObject()->SetActive(true);

        // Both overrides must come before GetShowTransition below, or the entity's previous show
        // transition would play. The hide override has no effect here and waits for a later hide.
        if (_overrideShowTransition) entity->template OverrideShowTransition<TShowTransition>();
        if (_overrideHideTransition) entity->template OverrideHideTransition<THideTransition>();
        // The callback holds the command weakly: it neither keeps a dropped command alive nor
        // touches it after its end. This needs the command to be owned by a shared_ptr, as the
        // controller's make_shared provides.
        std::weak_ptr<Command> weak = weak_from_this();
        _playing = true;
        entity->GetShowTransition()->Play([weak] {
            if (auto self = std::static_pointer_cast<ShowUIEntityCommand>(weak.lock())) self->OnShowFinished();
        });
    }

    // An entity destroyed during its show transition never reports its end.
    bool IsCompleted() const override { return _isCompleted || (_playing && !_showingEntity.IsUsable()); }

    // Stays unset when the check refuses the show or the pool returns null.
    UIEntity* ShowingEntity() const { return _showingEntity.Get(); }

private:
    void OnShowFinished() {
        if (_showingEntity.IsUsable())
            _showingEntity->Notify(UIEntityNotification::ShowingCompleted, _uiCallbacksBridge);
        // Set after the notification: while the entity is usable, an Update called from that hook
        // still sees this command as running and starts no other.
        _isCompleted = true;
    }

    static void LogPoolReturnedNull() {
        BraskLogger::LogError("Failed to show UIEntity " + TypeExtensions::GetFullName(typeid(T)) +
                              " because pool returned null.");
    }

    IUIPool* _uiPool;
    // Not owned, like the pool and the bridge; the layer must outlive the command, including its
    // time in the queue.
    HierarchicalLayer* _layer;
    bool _overrideShowTransition;
    bool _overrideHideTransition;
    std::function<void(T*)> _onCreated;
    UICallbacksBridge* _uiCallbacksBridge;
    // An empty function means the show is not conditional.
    std::function<bool()> _checkCanBeShown;
    bool _isCompleted = false;
    // Turned on just before the transition starts. Until then an unusable entity reference alone
    // does not make IsCompleted true.
    bool _playing = false;
    Engine::Ref<UIEntity> _showingEntity;
};

}  // namespace Brask::UICore
