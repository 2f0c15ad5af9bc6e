/*
 * Tracks the interactables the avatar stands in and passes its trigger events on to listeners. The
 * list is seeded from the character, follows the enter and exit events, and is cleared of
 * destroyed objects when it is read. A second list holds the lifetime of each entry at the same
 * index, so both must change together. The combat flag kept here is separate from that tracking.
 */
#include "player/character/CharacterInteractionModel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "crafting/IInteractable.h"
#include "platform/core/Log.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay {

namespace {

// Room reserved up front, not a limit: the lists grow past it when needed.
constexpr size_t kCapacity = 32;

std::string FlagMessage(const char* pattern, CharacterCombatFlags value) {
    std::string text(pattern);
    std::string_view name = Brask::EnumName(value);
    // Declared outside the condition below because `name` is only a view and must not outlive the
    // text it points to.
    const std::string number = std::to_string(static_cast<int>(value));
    if (name.empty()) name = number;
    // The pattern must contain the placeholder; without it find returns npos and replace throws
    // std::out_of_range.
    text.replace(text.find("{0}"), 3, name);
    return text;
}

}  // namespace

CharacterInteractionModel::CharacterInteractionModel(Character& character) : _characterView(character) {
    _objectsUnderInteraction.reserve(kCapacity);
    _lives.reserve(kCapacity);
    // A state entered again finds the avatar already standing in its triggers.
    for (IInteractable* interactable : character.InteractableObjects())
        if (interactable != nullptr) Append(*interactable);
    // Subscribed after the seeding above, which raises no InteractionStarted for the entries it
    // adds.
    _triggerEntered = Engine::Subscription(character.TriggerEntered,
                                           [this](IInteractable& interactable) { OnTriggerEntered(interactable); });
    _triggerExited = Engine::Subscription(character.TriggerExited,
                                          [this](IInteractable& interactable) { OnTriggerExited(interactable); });
}

CharacterInteractionModel::~CharacterInteractionModel() { Dispose(); }

void CharacterInteractionModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _triggerEntered = Engine::Subscription();
    _triggerExited = Engine::Subscription();
    _gameLoaded = Engine::Subscription();
    _objectsUnderInteraction.clear();
    _lives.clear();
}

void CharacterInteractionModel::Append(IInteractable& interactable) {
    // Null for an interactable that is no engine object. Such an entry is marked untracked, and
    // only its exit event or Dispose removes it.
    auto* object = dynamic_cast<Engine::Object*>(&interactable);
    _objectsUnderInteraction.push_back(&interactable);
    _lives.push_back(Life{Engine::Ref<Engine::Object>(object), object != nullptr});
}

void CharacterInteractionModel::OnTriggerEntered(IInteractable& interactable) {
    // Added before the event is raised, so a listener that reads the list already finds it there.
    Append(interactable);
    InteractionStarted.Raise(interactable);
}

void CharacterInteractionModel::OnTriggerExited(IInteractable& interactable) {
    for (size_t i = 0; i < _objectsUnderInteraction.size(); ++i) {
        // Only the first match is removed. An interactable with two trigger colliders is listed
        // twice and stays listed after leaving one of them.
        if (_objectsUnderInteraction[i] != &interactable) continue;
        _objectsUnderInteraction.erase(_objectsUnderInteraction.begin() + static_cast<std::ptrdiff_t>(i));
        _lives.erase(_lives.begin() + static_cast<std::ptrdiff_t>(i));
        break;
    }
    InteractionEnded.Raise(interactable);
}

const std::vector<IInteractable*>& CharacterInteractionModel::ObjectsUnderInteraction() {
    // Compacts both lists in place and keeps the entry order: with A, B, C and B destroyed, C
    // moves to index 1 and both lists shrink to two.
    size_t kept = 0;
    for (size_t i = 0; i < _objectsUnderInteraction.size(); ++i) {
        if (_lives[i].tracked && !_lives[i].object) continue;
        _objectsUnderInteraction[kept] = _objectsUnderInteraction[i];
        _lives[kept] = std::move(_lives[i]);
        ++kept;
    }
    _objectsUnderInteraction.resize(kept);
    _lives.resize(kept);
    // This is the live list, not a copy: a trigger event or another call can change it while a
    // caller iterates.
    return _objectsUnderInteraction;
}

void CharacterInteractionModel::OnGameLoaded() { _characterView.ActivateInteraction(); }

void CharacterInteractionModel::CallOnGameLoadedOn(Engine::Event<>& loaded) {
    // Assigning replaces the earlier subscription, so the model listens to the last event passed
    // in.
    _gameLoaded = Engine::Subscription(loaded, [this] { OnGameLoaded(); });
}

void CharacterInteractionModel::SetCombatFlag(CharacterCombatFlags value) {
    if (value == _combatFlag) {
        Engine::Log::Info(FlagMessage(SameCombatFlagMessage, value));
        return;
    }
    _combatFlag = value;
    Engine::Log::Info(FlagMessage(SetCombatFlagMessage, value));
}

}  // namespace Tundralis::Gameplay
