#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "ui_framework/controllers/FlatLayerController.h"
#include "ui_framework/controllers/IFlatShowStrategy.h"
#include "ui_framework/entity/IHintsOwner.h"
#include "ui_framework/hints/Hint.h"
#include "ui_framework/hints/HintParams.h"
#include "ui_framework/hints/IndependentHintsOwner.h"
#include "ui_framework/layers/FlatLayer.h"
#include "ui_framework/layers/OwnerLayers.h"

namespace Brask::UICore {

class IRoutineRunner;
class UIEntitiesHolder;

// Shows hints at once (no queue), one flat layer per owner, each centred on
// its target; dynamic ones follow their target every frame. An owner that
// starts hiding closes its hints.
class HintsController {
public:
    // routineRunner: where hints run their routines (may be null: they run none).
    HintsController(FlatLayerController* flatLayerController, UIEntitiesHolder* hintsHolder,
                    IRoutineRunner* routineRunner = nullptr);
    ~HintsController();
    HintsController(const HintsController&) = delete;
    HintsController& operator=(const HintsController&) = delete;

    void SetRoutineRunner(IRoutineRunner* routineRunner) { _routineRunner = routineRunner; }

    // Shown, placed and returned; null when the pool cannot provide a T.
    template <typename T>
    T* Show(const HintParams& hintParams, const IFlatShowStrategy& showStrategy,
            std::function<void(T*)> onInit = nullptr) {
        static_assert(std::is_base_of_v<Hint, T>, "hints derive from Hint");
        OwnerLayer& entry = _layers.FindOrRegister(ResolveOwner(hintParams.Owner()));
        Subscribe(entry);
        // The runner is given before the show: an instant show completes inside it.
        T* hint = _flatLayerController->Show<T>(*entry.layer, showStrategy,
                                                [this](T* created) { created->SetRoutineRunner(_routineRunner); });
        if (hint == nullptr) return nullptr;
        hint->Initialize(hintParams);
        if (onInit) onInit(hint);
        UpdatePosition(*hint);
        return hint;
    }

    void Hide(Hint* hint, IHintsOwner* owner);

    // Every hint of exactly type T of the owner.
    template <typename T>
    void HideAllOfType(IHintsOwner* owner) {
        if (OwnerLayer* entry = _layers.Find(ResolveOwner(owner))) _flatLayerController->HideAllOfType<T>(*entry->layer);
    }

    template <typename T>
    bool HasHint(IHintsOwner* owner) const {
        const OwnerLayer* entry = _layers.Find(ResolveOwner(owner));
        return entry != nullptr && entry->layer->Entities().HasEntity<T>();
    }

    // Starts hiding every hint and forgets every owner.
    void ReleaseAll();

    // Puts the hint's rectangle on its target's centre.
    static void UpdatePosition(Hint& hint);

    // Per-frame step, after the tooltips.
    void Update();

    bool HasLayer(IHintsOwner* owner) const { return _layers.Find(ResolveOwner(owner)) != nullptr; }

private:
    struct OwnerEvents {
        static Engine::SubscriptionId Subscribe(IHintsOwner& owner, IHintsOwner::Handler handler) {
            return owner.SubscribeHintsOwnerHidingStarted(std::move(handler));
        }
        static void Unsubscribe(IHintsOwner& owner, Engine::SubscriptionId id) {
            owner.UnsubscribeHintsOwnerHidingStarted(id);
        }
    };
    using Layers = OwnerLayers<IHintsOwner, OwnerEvents>;
    using OwnerLayer = Layers::Entry;

    IHintsOwner* ResolveOwner(IHintsOwner* owner) const {
        return owner != nullptr ? owner : const_cast<IndependentHintsOwner*>(&_independentHintsOwner);
    }
    void Subscribe(OwnerLayer& entry);
    void OnOwnerHidingStarted(IHintsOwner* owner);

    FlatLayerController* _flatLayerController;
    Layers _layers;
    IndependentHintsOwner _independentHintsOwner;
    IRoutineRunner* _routineRunner;
};

}  // namespace Brask::UICore
