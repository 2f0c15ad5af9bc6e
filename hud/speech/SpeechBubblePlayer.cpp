/*
 * Chooses hints to show over the avatar from temperature changes, companion zones and a direct
 * call for missing loot caches. All of them pass through `TryOpen`, which filters repeats and
 * resets the timers. `LateUpdate` closes the bubble after its time and, after a pause, looks for a
 * temperature hint. `Init` must run before temperature hints can appear.
 */
#include "hud/speech/SpeechBubblePlayer.h"

#include <algorithm>

#include "crafting/IInteractable.h"
#include "hud/speech/ICompanionNoGoZone.h"
#include "hud/speech/SpeechBubbleModel.h"
#include "hud/speech/SpeechBubbleSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "player/character/CharacterInteractionModel.h"
#include "world/temperature/TemperatureModel.h"

namespace Tundralis::UI {

namespace {

// A missing field gives null, which `TryOpen` refuses, so leaving a field out turns that hint off.
std::unique_ptr<SpeechBubbleSettings> ReadSettings(Engine::FieldReader& fields, const char* field) {
    if (!fields.Has(field)) return nullptr;
    auto settings = std::make_unique<SpeechBubbleSettings>();
    Engine::FieldReader inline_ = fields.Child(field);
    settings->ReadFields(inline_);
    return settings;
}

}  // namespace

SpeechBubblePlayer::SpeechBubblePlayer() = default;
SpeechBubblePlayer::~SpeechBubblePlayer() = default;

void SpeechBubblePlayer::ReadFields(Engine::FieldReader& fields) {
    SpeechBubbleBase::ReadFields(fields);
    _settingsFreezing = ReadSettings(fields, "_settingsFreezing");
    _settingsWarming = ReadSettings(fields, "_settingsWarming");
    _settingsCold = ReadSettings(fields, "_settingsCold");
    _settingsWarm = ReadSettings(fields, "_settingsWarm");
    _settingsCompanionWillWaitHere = ReadSettings(fields, "_settingsCompanionWillWaitHere");
    _settingsNoLootCachesLeft = ReadSettings(fields, "_settingsNoLootCachesLeft");
}

void SpeechBubblePlayer::Init(Gameplay::TemperatureModel& temperature, Gameplay::CharacterInteractionModel& interaction,
                              IModelsHolder& modelsHolder) {
    _modelsHolder = &modelsHolder;
    _temperatureChanged = Engine::Subscription(temperature.TemperatureChanged,
                                               [this](float value) { _currentTemperature = value; });
    // Read once, so later changes to the temperature model's configuration don't reach this copy.
    _coldVisualConfig = temperature.GetColdVisualConfig();
    _hasColdVisualConfig = true;
    _interactionStarted = Engine::Subscription(
        interaction.InteractionStarted, [this](Gameplay::IInteractable& started) { OnInteractionStarted(started); });
}

void SpeechBubblePlayer::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    if (dynamic_cast<Gameplay::ICompanionNoGoZone*>(&interactable) != nullptr)
        TryOpen(_settingsCompanionWillWaitHere.get());
}

bool SpeechBubblePlayer::TryOpen(const SpeechBubbleSettings* settings) {
    // Compares addresses, so the same hint never opens twice in a row; a different one has to be
    // shown in between.
    if (settings == nullptr || settings == _lastSnown) return false;
    if (_bubbleModel != nullptr && !_bubbleModel->Enabled()) return false;
    Open(*settings);
    _lastShowTimer = 0.0f;
    _lastSnown = settings;
    _openTimer = 0.0f;
    _anyOpen = true;
    // Becomes the reference for telling falling from rising temperature at the next check.
    _lastShownTemperature = _currentTemperature;
    return true;
}

void SpeechBubblePlayer::ShowNoLootCachesLeftHint() { TryOpen(_settingsNoLootCachesLeft.get()); }

// The direction since the last shown bubble picks the pair, and the more extreme bound is tested
// first. Say `TemperatureStart` is -10 and `TemperatureMax` is -30: falling from -5 to -15 picks
// freezing, then down to -35 picks cold; rising from there to -5 picks warming, and above 0 picks
// warm. An unchanged temperature takes the rising branch.
bool SpeechBubblePlayer::TryOpenTemperatureBubble() {
    const float current = _currentTemperature;
    const SpeechBubbleSettings* chosen = nullptr;
    if (current < _lastShownTemperature) {
        if (current < _coldVisualConfig.TemperatureMax) chosen = _settingsCold.get();
        else if (current < _coldVisualConfig.TemperatureStart) chosen = _settingsFreezing.get();
    } else {
        if (current > 0.0f) chosen = _settingsWarm.get();
        else if (current > _coldVisualConfig.TemperatureStart) chosen = _settingsWarming.get();
    }
    return chosen != nullptr && TryOpen(chosen);
}

void SpeechBubblePlayer::LateUpdate() {
    const float delta = Engine::Time::DeltaTime();
    if (_anyOpen) {
        _openTimer += delta;
        if (_openTimer >= BubbleDuration) {
            Close();
            _anyOpen = false;
        }
        // The idle timer stands still while a bubble is open, so the pause is counted from its
        // closing.
        return;
    }
    const float idle = _lastShowTimer + delta;
    if (idle < 0.0f) {
        _lastShowTimer = 0.0f;
        return;
    }
    // The cap stops the timer growing without end. It must not be below `BubbleShowInterval`, or
    // the check after it would never pass. Once past the interval, the check repeats every frame
    // until a bubble opens.
    _lastShowTimer = std::min(idle, IdleCap);
    if (_lastShowTimer >= BubbleShowInterval && _hasColdVisualConfig) TryOpenTemperatureBubble();
}

void SpeechBubblePlayer::OnDestroy() {
    // Both handlers capture this object, so they must be gone before it is.
    _interactionStarted.Reset();
    _temperatureChanged.Reset();
}

}  // namespace Tundralis::UI
