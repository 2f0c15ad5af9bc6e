#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class Character;
class IColdAreaZones;
class Ladder;
class LadderModel;
class LadderTransition;

// One end of a ladder: standing still in its trigger starts a climb to the
// other end, unless the point is blocked by a climb that arrives at it.
// Field: `_positionOffset` (local arrival spot).
class LadderPoint : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(LadderPoint, Component)

    bool IsInteractable() const override { return true; }
    bool Blocked() const { return _blocked; }
    void SetBlocked(bool blocked) { _blocked = blocked; }
    Ladder* GetLadder() const { return _ladder.Get(); }
    LadderTransition* Transition() const { return _transition.Get(); }
    LadderModel* Model() const { return _ladderModel; }

    void Initialize(LadderModel& model, IColdAreaZones* coldZonesModel) {
        _ladderModel = &model;
        _coldZonesModel = coldZonesModel;
    }
    // The cold area zones of the model that last started a hold here; may be none.
    IColdAreaZones* ColdZonesModel() const { return _coldZonesModel; }
    void InteractionStarted(Character& character, std::function<void()> callback);
    void InteractionEnded(Character& character);
    // Its position plus the local offset.
    glm::vec3 GetTeleportLocation() const;
    void PlayTransition(Character& character, std::function<void()> onCompleted, const glm::vec3& toPosition);
    void SetPositionOffset(const glm::vec3& offset) { _positionOffset = offset; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    glm::vec3 _positionOffset{0.0f};
    Engine::Ref<Ladder> _ladder;
    Engine::Ref<LadderTransition> _transition;
    LadderModel* _ladderModel = nullptr;
    IColdAreaZones* _coldZonesModel = nullptr;
    bool _blocked = false;
};

}  // namespace Tundralis::Gameplay
