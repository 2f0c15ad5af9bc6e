#pragma once

#include <memory>
#include <vector>

#include "crafting/IInteractable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class AnimationClip;
class Renderer;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

class Character;
class FlareModel;

// A lying flare: the avatar picks it up by standing at it for
// `_interactionDuration` seconds; the pickup clip plays through the avatar's
// single-clip player and the flare leaves the ground partway through it.
// Fields: `_interactionDuration` (0.5), `_pickUpClip` (clip document),
// `_meshRenderer`, `_effects` (paths).
class Flare : public Engine::Component, public IInteractable {
public:
    ENGINE_CLASS(Flare, Component)
    // Share of the clip after which the lying flare goes and the hand one appears.
    static constexpr float HandOverFraction = 0.45f;
    static constexpr float ClipBlend = 0.2f;

    struct InteractionInfo {
        Engine::Ref<Character> character;
        float timer = 0.0f;
        bool completed = false;
    };

    // False until the flare knows the model.
    bool IsInteractable() const override;

    void InteractionStarted(Character* character, FlareModel* flareModel);
    void InteractionEnded(Character* character);

    bool IsPlaying() const { return _playing; }
    // Seconds stood by the avatar's entry; -1 without one.
    float TimerOf(const Character& character) const;
    bool IsHandOverPending() const { return _handOverTimer >= 0.0f; }

    void SetPickUpClip(std::shared_ptr<const Engine::AnimationClip> clip) { _pickUpClip = std::move(clip); }
    void SetInteractionDuration(float seconds) { _interactionDuration = seconds; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void UpdateInteraction(InteractionInfo& info);
    void StartPickupTransition(Character& character);
    bool TryPlayPickupClip(Character& character);
    void OnPickupClipFinished();
    void StopPickupTransition(Character& character);
    void SetEffectsActive(bool active);
    void HandOver();

    float _interactionDuration = 0.5f;
    std::shared_ptr<const Engine::AnimationClip> _pickUpClip;
    Engine::Ref<Engine::Renderer> _meshRenderer;
    Engine::Ref<Engine::Transform> _effects;
    FlareModel* _flareModel = nullptr;
    std::shared_ptr<const Engine::AnimationClip> _clipInstance;
    Engine::Ref<Character> _picker;
    std::vector<InteractionInfo> _interactions;
    // Unscaled seconds left until the hand-over; negative when none is due.
    float _handOverTimer = -1.0f;
    bool _playing = false;
    bool _effectsVisible = false;
};

}  // namespace Tundralis::Gameplay
