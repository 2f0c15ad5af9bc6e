#pragma once

#include <memory>

#include "hud/speech/SpeechBubbleBase.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "world/temperature/TemperatureSettings.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {
class CharacterInteractionModel;
class IInteractable;
class TemperatureModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {

class SpeechBubbleModel;
class SpeechBubbleSettings;

// The avatar's own bubble: remarks on the cold after 10 s without a bubble,
// each open for 3 s, never the same remark twice in a row; says that the dog
// waits at a zone it may not enter.
class SpeechBubblePlayer final : public SpeechBubbleBase {
public:
    ENGINE_CLASS(SpeechBubblePlayer, SpeechBubbleBase)
    static constexpr float BubbleDuration = 3.0f;
    static constexpr float BubbleShowInterval = 10.0f;
    // The idle count stops a little past the interval, so a later remark needs one qualifying frame.
    static constexpr float IdleCap = 10.1f;

    SpeechBubblePlayer();
    ~SpeechBubblePlayer() override;

    // The base's fields and the six settings inline: "_settingsFreezing",
    // "_settingsWarming", "_settingsCold", "_settingsWarm",
    // "_settingsCompanionWillWaitHere", "_settingsNoLootCachesLeft".
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(Gameplay::TemperatureModel& temperature, Gameplay::CharacterInteractionModel& interaction,
              IModelsHolder& modelsHolder);
    // The model that opens this bubble's views: while it is disabled nothing opens.
    void SetBubbleModel(const SpeechBubbleModel* model) { _bubbleModel = model; }

    // False for the remark shown last, for settings not authored and while the model is disabled.
    bool TryOpen(const SpeechBubbleSettings* settings);
    void ShowNoLootCachesLeftHint();
    bool TryOpenTemperatureBubble();

    void LateUpdate() override;

    bool AnyOpen() const { return _anyOpen; }
    IModelsHolder* ModelsHolder() const { return _modelsHolder; }
    float LastShowTimer() const { return _lastShowTimer; }
    const SpeechBubbleSettings* LastShown() const { return _lastSnown; }
    const SpeechBubbleSettings* SettingsFreezing() const { return _settingsFreezing.get(); }
    const SpeechBubbleSettings* SettingsWarming() const { return _settingsWarming.get(); }
    const SpeechBubbleSettings* SettingsCold() const { return _settingsCold.get(); }
    const SpeechBubbleSettings* SettingsWarm() const { return _settingsWarm.get(); }
    const SpeechBubbleSettings* SettingsCompanionWillWaitHere() const { return _settingsCompanionWillWaitHere.get(); }
    const SpeechBubbleSettings* SettingsNoLootCachesLeft() const { return _settingsNoLootCachesLeft.get(); }

protected:
    void OnDestroy() override;

private:
    void OnInteractionStarted(Gameplay::IInteractable& interactable);

    std::unique_ptr<SpeechBubbleSettings> _settingsFreezing;
    std::unique_ptr<SpeechBubbleSettings> _settingsWarming;
    std::unique_ptr<SpeechBubbleSettings> _settingsCold;
    std::unique_ptr<SpeechBubbleSettings> _settingsWarm;
    std::unique_ptr<SpeechBubbleSettings> _settingsCompanionWillWaitHere;
    std::unique_ptr<SpeechBubbleSettings> _settingsNoLootCachesLeft;

    float _currentTemperature = 0.0f;
    float _lastShownTemperature = 0.0f;
    const SpeechBubbleSettings* _lastSnown = nullptr;
    float _lastShowTimer = 0.0f;
    float _openTimer = 0.0f;
    bool _anyOpen = false;
    bool _hasColdVisualConfig = false;
    Gameplay::TemperatureSettings::ColdVisualConfiguration _coldVisualConfig;
    IModelsHolder* _modelsHolder = nullptr;
    const SpeechBubbleModel* _bubbleModel = nullptr;
    Engine::Subscription _temperatureChanged;
    Engine::Subscription _interactionStarted;
};

}  // namespace Tundralis::UI
