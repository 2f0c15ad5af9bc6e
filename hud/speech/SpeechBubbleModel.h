#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "world/cinematics/ISpeechBubblesSwitch.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {
class CharacterInteractionModel;
class IInteractable;
class TemperatureModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::UI {

class SpeechBubbleBase;
class SpeechBubblePlayer;
class SpeechBubbleSettings;
class SpeechBubbleView;
class WorldSpaceUIModel;

// Owns the open speech bubbles of a gameplay state: every bubble asks it
// through the shared events, it shows their views through the world-space
// UI and keeps at most one bubble over the avatar. Logs each bubble it shows.
class SpeechBubbleModel final : public ModelBase, public Brask::IDisposable, public ISpeechBubblesSwitch {
public:
    static constexpr const char* ShownLogPrefix = "speech bubble: ";

    SpeechBubbleModel(Gameplay::CharacterInteractionModel& interaction, Gameplay::TemperatureModel& temperature,
                      WorldSpaceUIModel& worldUi, IModelsHolder& modelsHolder);
    ~SpeechBubbleModel() override;

    bool Enabled() const { return _enabled; }
    // Off closes the bubbles over the avatar; on only lets bubbles open again.
    void SetEnabled(bool enabled) override;

    void OpenSpeechBubble(SpeechBubbleBase& bubble, const SpeechBubbleSettings& settings);
    void CloseSpeechBubble(SpeechBubbleBase& bubble);
    void CloseAllPlayerSpeechBubbles();
    bool AlreadyOpen(const SpeechBubbleBase& bubble) const;

    // The shown view of that bubble, or null.
    SpeechBubbleView* ViewOf(const SpeechBubbleBase& bubble) const;
    SpeechBubblePlayer* PlayerSpeechBubble() const { return _playerSpeechBubble.Get(); }
    size_t PlayerBubbleCount() const { return _playerViewSpeechBubbles.size(); }

    void Dispose() override;

private:
    struct Active {
        Engine::Ref<SpeechBubbleBase> bubble;
        Engine::Ref<SpeechBubbleView> view;
    };

    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);
    bool IsOverPlayer(const SpeechBubbleBase& bubble) const;

    WorldSpaceUIModel& _worldUi;
    Engine::Ref<SpeechBubblePlayer> _playerSpeechBubble;
    std::vector<Engine::Ref<SpeechBubbleBase>> _playerViewSpeechBubbles;
    // Entries are emptied, not erased, on close: a bubble opened again (the
    // player's above all) reuses its entry.
    std::unordered_map<const SpeechBubbleBase*, Active> _activeViews;
    std::string _logLine;  // reused for each shown line
    bool _enabled = true;
    bool _disposed = false;
    Engine::Subscription _interactionStarted;
    Engine::Subscription _interactionEnded;
    Engine::SubscriptionId _openRequests = 0;
    Engine::SubscriptionId _closeRequests = 0;
};

}  // namespace Tundralis::UI
