#pragma once

#include <memory>

#include "crafting/IInteractable.h"
#include "hud/speech/SpeechBubbleBase.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::UI {

class SpeechBubbleSettings;

// A bubble that opens while the avatar stands in its trigger.
class SpeechBubbleInteractable : public SpeechBubbleBase, public Gameplay::IInteractable {
public:
    ENGINE_CLASS(SpeechBubbleInteractable, SpeechBubbleBase)
    SpeechBubbleInteractable();
    ~SpeechBubbleInteractable() override;

    // The base's fields and "_settings" (the bubble settings' fields inline).
    void ReadFields(Engine::FieldReader& fields) override;

    bool IsInteractable() const override { return true; }
    virtual void PlayerEnter();
    virtual void PlayerExit();

    const SpeechBubbleSettings& Settings() const { return *_settings; }
    SpeechBubbleSettings& MutableSettings() { return *_settings; }

private:
    std::unique_ptr<SpeechBubbleSettings> _settings;
};

// An interactable bubble that also closes `_duration` seconds after the
// avatar walked in, if it has not left by then.
class SpeechBubbleInteractableTemporary final : public SpeechBubbleInteractable {
public:
    ENGINE_CLASS(SpeechBubbleInteractableTemporary, SpeechBubbleInteractable)
    // Also "_duration" (3 s).
    void ReadFields(Engine::FieldReader& fields) override;

    void PlayerEnter() override;
    void Update() override;

    float Duration() const { return _duration; }
    void SetDuration(float duration) {
        _duration = duration;
        SetWantsUpdate(true);
    }

private:
    float _enterTimer = 0.0f;
    float _duration = 3.0f;
};

}  // namespace Tundralis::UI
