#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "ui_framework/controllers/IFlatShowStrategy.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/layers/FlatLayer.h"
#include "ui_framework/pool/IUIPool.h"

namespace Brask::UICore {

class UICallbacksBridge;

// Shows and hides entities of flat layers at once, without a queue: a show
// returns the entity in the same call. Flat entities get no HidingStarted.
class FlatLayerController {
public:
    FlatLayerController(IUIPool* uiPool, UICallbacksBridge* uiCallbacksBridge);

    // The new entity (before its show transition has ended), or null.
    template <typename T>
    T* Show(FlatLayer& layer, const IFlatShowStrategy& showStrategy, std::function<void(T*)> onCreated = nullptr) {
        T* entity = _uiPool->template Get<T>();
        if (entity == nullptr) {
            BraskLogger::LogError("Failed to show UIEntity " + TypeExtensions::GetFullName(typeid(T)) +
                                  " because pool returned null.");
            return nullptr;
        }
        entity->Notify(UIEntityNotification::Created, _uiCallbacksBridge);
        if (onCreated) onCreated(entity);
        ShowCreated(layer, showStrategy, *entity);
        return entity;
    }

    void Hide(FlatLayer& layer, UIEntity* entity);
    void HideAll(FlatLayer& layer);

    // Entities of exactly type T.
    template <typename T>
    void HideAllOfType(FlatLayer& layer) {
        _entitiesToRemove = layer.Entities().template Get<T>();
        HideCollected(layer);
    }

private:
    void ShowCreated(FlatLayer& layer, const IFlatShowStrategy& showStrategy, UIEntity& entity);
    void HideCollected(FlatLayer& layer);
    void OnHidden(FlatLayer& layer, UIEntity& entity);

    IUIPool* _uiPool;
    UICallbacksBridge* _uiCallbacksBridge;
    // Copied first: an instant transition removes entities during the walk.
    std::vector<UIEntity*> _entitiesToRemove;
};

}  // namespace Brask::UICore
