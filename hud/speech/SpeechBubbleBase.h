#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Tundralis::UI {

class SpeechBubbleSettings;
class WorldSpaceUIOwner;

// The base of every speech bubble component: on creation it copies the
// effect pool's world-space canvas under its object, at its offset, and
// makes its owner over it; opening and closing go to whichever model
// listens to the shared events.
class SpeechBubbleBase : public Engine::Component {
public:
    ENGINE_CLASS(SpeechBubbleBase, Component)
    enum class TargetType : int { SELF = 0, PLAYER = 1 };

    static constexpr const char* DisableMessage = "Disable speech bubble";
    static constexpr const char* MissingPoolMessage =
        "SpeechBubble: no EffectObjectPool with a world-space canvas in the scene; the bubble disables itself.";

    // Shared by every bubble. Nothing survives a whole-game reload that
    // matters: the model clears both when it is created and disposed.
    static inline Engine::Event<SpeechBubbleBase&, const SpeechBubbleSettings&> RequestOpen;
    static inline Engine::Event<SpeechBubbleBase&> RequestClose;
    static void ClearBubbleEvents();

    SpeechBubbleBase();
    ~SpeechBubbleBase() override;

    // Fields: "Target" (0 or 1, or "SELF" / "PLAYER"), "_position" (offset in the object's space).
    void ReadFields(Engine::FieldReader& fields) override;

    TargetType Target() const { return _target; }
    void SetTarget(TargetType target) { _target = target; }
    // Null without the effect pool.
    WorldSpaceUIOwner* WorldUiOwner() const { return _worldUiOwner.get(); }
    const glm::vec3& Position() const { return _position; }

    void Open(const SpeechBubbleSettings& settings);
    void Close();

protected:
    void Awake() override;

private:
    TargetType _target = TargetType::SELF;
    glm::vec3 _position{0.0f};
    std::unique_ptr<WorldSpaceUIOwner> _worldUiOwner;
};

}  // namespace Tundralis::UI
