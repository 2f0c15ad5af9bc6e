/*
 * Opens a bubble when the avatar enters and closes it when the avatar leaves, with a timed variant
 * that also closes by itself. `SpeechBubbleModel` calls the enter and exit methods; the timed
 * variant counts in `Update`, which it switches on only while needed.
 */
#include "hud/speech/SpeechBubbleInteractable.h"

#include "hud/speech/SpeechBubbleSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"

namespace Tundralis::UI {

SpeechBubbleInteractable::SpeechBubbleInteractable() : _settings(std::make_unique<SpeechBubbleSettings>()) {}
SpeechBubbleInteractable::~SpeechBubbleInteractable() = default;

void SpeechBubbleInteractable::ReadFields(Engine::FieldReader& fields) {
    SpeechBubbleBase::ReadFields(fields);
    Engine::FieldReader settings = fields.Child("_settings");
    _settings->ReadFields(settings);
}

void SpeechBubbleInteractable::PlayerEnter() { Open(*_settings); }

void SpeechBubbleInteractable::PlayerExit() { Close(); }

void SpeechBubbleInteractableTemporary::ReadFields(Engine::FieldReader& fields) {
    SpeechBubbleInteractable::ReadFields(fields);
    _duration = fields.Float("_duration", _duration);
}

void SpeechBubbleInteractableTemporary::PlayerEnter() {
    // Each entry restarts the full time, even if the last count had not run out.
    _enterTimer = 0.0f;
    SetWantsUpdate(true);
    SpeechBubbleInteractable::PlayerEnter();
}

void SpeechBubbleInteractableTemporary::Update() {
    if (_enterTimer >= _duration) {
        // Run out: only the avatar's next entry or a new duration starts it again.
        SetWantsUpdate(false);
        return;
    }
    _enterTimer += Engine::Time::DeltaTime();
    // The frame that reaches the duration closes the bubble, and the next one stops the updates.
    // If the avatar has already left, this second close finds an emptied entry in the model and
    // does nothing.
    if (_enterTimer >= _duration) Close();
}

}  // namespace Tundralis::UI
