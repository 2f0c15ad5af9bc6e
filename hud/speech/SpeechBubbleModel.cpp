/*
 * Turns the bubbles' shared open and close requests into views on world-space canvases.
 * Interactions with bubble components come in through the character's interaction events, go to
 * the component's enter or exit method, and return here as requests. `_activeViews` records which
 * view belongs to which bubble, while `_playerViewSpeechBubbles` lists those shown over the avatar
 * so that they can be closed together. Since the events are static, a new model must take them
 * over before it subscribes.
 */
#include "hud/speech/SpeechBubbleModel.h"

#include <string>

#include "hud/speech/SpeechBubbleBase.h"
#include "hud/speech/SpeechBubbleInteractable.h"
#include "hud/speech/SpeechBubblePlayer.h"
#include "hud/speech/SpeechBubbleSettings.h"
#include "hud/speech/SpeechBubbleView.h"
#include "hud/worldspace/WorldSpaceUIModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "world/temperature/TemperatureModel.h"

namespace Tundralis::UI {

SpeechBubbleModel::SpeechBubbleModel(Gameplay::CharacterInteractionModel& interaction,
                                     Gameplay::TemperatureModel& temperature, WorldSpaceUIModel& worldUi,
                                     IModelsHolder& modelsHolder)
    : _worldUi(worldUi) {
    _activeViews.reserve(16);
    _playerViewSpeechBubbles.reserve(4);
    _logLine.reserve(256);
    if (auto* player = interaction.GetCharacter().GetComponent<SpeechBubblePlayer>()) {
        _playerSpeechBubble = player;
        // An empty entry made ahead of time, which the first open of the player's bubble then
        // fills.
        _activeViews.emplace(player, Active{});
        player->Init(temperature, interaction, modelsHolder);
        player->SetBubbleModel(this);
    }
    _interactionStarted = Engine::Subscription(
        interaction.InteractionStarted, [this](Gameplay::IInteractable& started) { OnInteractionStarted(started); });
    _interactionEnded = Engine::Subscription(
        interaction.InteractionEnded, [this](Gameplay::IInteractable& ended) { OnInteractionEnded(ended); });
    // Only the live model answers.
    SpeechBubbleBase::ClearBubbleEvents();
    // Must come after the clear above, which would otherwise remove these two subscriptions as
    // well.
    _openRequests = SpeechBubbleBase::RequestOpen.Subscribe(
        [this](SpeechBubbleBase& bubble, const SpeechBubbleSettings& settings) { OpenSpeechBubble(bubble, settings); });
    _closeRequests = SpeechBubbleBase::RequestClose.Subscribe([this](SpeechBubbleBase& bubble) { CloseSpeechBubble(bubble); });
}

SpeechBubbleModel::~SpeechBubbleModel() { Dispose(); }

// Interactables that are not speech bubbles fail the cast and are ignored.
void SpeechBubbleModel::OnInteractionStarted(Gameplay::IInteractable& interactable) {
    if (auto* bubble = dynamic_cast<SpeechBubbleInteractable*>(&interactable)) bubble->PlayerEnter();
}

void SpeechBubbleModel::OnInteractionEnded(Gameplay::IInteractable& interactable) {
    if (auto* bubble = dynamic_cast<SpeechBubbleInteractable*>(&interactable)) bubble->PlayerExit();
}

// The player's own bubble counts even if its target is `SELF`, because it stands on the avatar
// anyway.
bool SpeechBubbleModel::IsOverPlayer(const SpeechBubbleBase& bubble) const {
    return bubble.Target() == SpeechBubbleBase::TargetType::PLAYER || &bubble == _playerSpeechBubble.Get();
}

// The key is a bare address, which a later bubble could be given again. An entry therefore counts
// only while its stored reference still leads to this very bubble.
SpeechBubbleView* SpeechBubbleModel::ViewOf(const SpeechBubbleBase& bubble) const {
    auto found = _activeViews.find(&bubble);
    if (found == _activeViews.end() || found->second.bubble.Get() != &bubble) return nullptr;
    return found->second.view.Get();
}

bool SpeechBubbleModel::AlreadyOpen(const SpeechBubbleBase& bubble) const { return ViewOf(bubble) != nullptr; }

void SpeechBubbleModel::OpenSpeechBubble(SpeechBubbleBase& bubble, const SpeechBubbleSettings& settings) {
    if (!_enabled || _disposed) return;
    if (AlreadyOpen(bubble)) CloseSpeechBubble(bubble);
    const bool overPlayer = IsOverPlayer(bubble);
    // Done before the new view is shown, so two bubbles never stand over the avatar together.
    if (overPlayer) CloseAllPlayerSpeechBubbles();
    SpeechBubbleBase* anchor = &bubble;
    // A bubble aimed at the player borrows the player's canvas. If the character has no
    // `SpeechBubblePlayer`, there is no anchor and nothing is shown.
    if (bubble.Target() == SpeechBubbleBase::TargetType::PLAYER) anchor = _playerSpeechBubble.Get();
    WorldSpaceUIOwner* owner = anchor != nullptr ? anchor->WorldUiOwner() : nullptr;
    if (owner == nullptr) return;
    SpeechBubbleView* view = nullptr;
    _worldUi.Show<SpeechBubbleView>(*owner, false, view);
    if (view == nullptr) return;
    if (overPlayer) _playerViewSpeechBubbles.emplace_back(&bubble);
    view->Init(settings);
    // Keyed by the bubble that asked, not by the anchor, so its own close request finds the view
    // again.
    _activeViews[&bubble] = Active{Engine::Ref<SpeechBubbleBase>(&bubble), Engine::Ref<SpeechBubbleView>(view)};
    _logLine.assign(ShownLogPrefix);
    _logLine += settings.Text;
    Engine::Log::Info(_logLine);
}

void SpeechBubbleModel::CloseSpeechBubble(SpeechBubbleBase& bubble) {
    auto found = _activeViews.find(&bubble);
    if (found == _activeViews.end()) return;
    SpeechBubbleView* view = found->second.view.Get();
    // The view is taken out and the entry emptied before hiding, so a nested close of the same
    // bubble finds nothing left to hide. The bubble may stay in the player list; closing it again
    // from there does no harm.
    found->second = Active{};
    if (view != nullptr) _worldUi.HideEntity(*view, true);
}

void SpeechBubbleModel::CloseAllPlayerSpeechBubbles() {
    // Closing may not open anything, but take the list first all the same.
    std::vector<Engine::Ref<SpeechBubbleBase>> bubbles;
    bubbles.swap(_playerViewSpeechBubbles);
    for (const auto& bubble : bubbles)
        if (SpeechBubbleBase* live = bubble.Get()) CloseSpeechBubble(*live);
    bubbles.clear();
    // Hands the emptied vector back so that its storage is reused.
    _playerViewSpeechBubbles.swap(bubbles);
}

void SpeechBubbleModel::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Bubbles over other objects stay open and can still be closed while the model is disabled.
    if (!enabled) CloseAllPlayerSpeechBubbles();
}

void SpeechBubbleModel::Dispose() {
    if (_disposed) return;
    // Set first, so that later open requests are refused and the destructor's call after an
    // explicit `Dispose` returns at once.
    _disposed = true;
    _interactionStarted.Reset();
    _interactionEnded.Reset();
    SpeechBubbleBase::RequestOpen.Unsubscribe(_openRequests);
    SpeechBubbleBase::RequestClose.Unsubscribe(_closeRequests);
    SpeechBubbleBase::ClearBubbleEvents();
    // The player component keeps a bare pointer to this model and may outlive it, so the pointer
    // has to be cleared here.
    if (SpeechBubblePlayer* player = _playerSpeechBubble.Get()) player->SetBubbleModel(nullptr);
}

}  // namespace Tundralis::UI
