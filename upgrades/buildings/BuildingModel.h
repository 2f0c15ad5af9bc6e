#pragma once

#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

class IGameplayCameraEvents;

// Hands the gameplay camera's focus on a target to every building of the
// scene, so a building hides its roof while one of its task items is focused.
class BuildingModel final : public ModelBase, public Brask::IDisposable {
public:
    using Buildings = std::vector<Engine::Ref<Engine::Component>>;

    // The scene context's building list (kept by the context for the
    // state's life). Either may be null: no list, no buildings; no camera, no focus.
    BuildingModel(const Buildings* buildings, IGameplayCameraEvents* camera);
    ~BuildingModel() override;

    void Dispose() override;

private:
    template <typename F>
    void ForEachBuilding(F action) const;

    const Buildings* _buildings;
    IGameplayCameraEvents* _camera;
    Engine::SubscriptionId _focusStarted = 0;
    Engine::SubscriptionId _focusEnded = 0;
    bool _subscribed = false;
};

}  // namespace Tundralis::Gameplay
