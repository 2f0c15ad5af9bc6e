/*
 * Prints sniper mode changes, resolved shots and the mini-game's mode and score as the models
 * report them. Each Listen subscribes to its model's events and the handlers do the printing;
 * subscribing prints nothing, so a state that already holds is not shown until it changes. The
 * handlers first test the `alive` token they captured, because Print needs the topic itself.
 */
#include "app/SniperTopics.h"

#include <cmath>
#include <string>

#include "app/StateModelTopicFind.h"
#include "combat/minigame/SniperMiniGameModel.h"
#include "combat/sniper/SniperModeModel.h"
#include "combat/sniper/SniperPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "scavenges/defence/ICombatTarget.h"
#include "scavenges/defence/IDamageablePart.h"

namespace Tundralis::Host {

// Explicit instantiation puts the base class's members into this unit, where the full model types
// are included.
template class StateModelTopic<Gameplay::SniperModeModel>;
template class StateModelTopic<Gameplay::SniperMiniGameModel>;

namespace {

// Falls back to "?", so a part "Head" without an owner reads "?/Head".
std::string ObjectName(const Engine::Transform* transform) {
    const Engine::GameObject* object = transform != nullptr ? transform->GetGameObject() : nullptr;
    return object != nullptr ? object->GetName() : std::string("?");
}

// "<target>/<part>": the part's object under its target's object.
std::string PartName(const Gameplay::Enemies::IDamageablePart& part) {
    const Gameplay::Enemies::ICombatTarget* owner = part.Owner();
    return ObjectName(owner != nullptr ? owner->Transform() : nullptr) + "/" + ObjectName(part.Transform());
}

// Any value other than DailyChallenge reads as FreePractice, so a new mode needs its own case
// here.
const char* ModeName(Gameplay::SniperMiniGameMode mode) {
    return mode == Gameplay::SniperMiniGameMode::DailyChallenge ? "DailyChallenge" : "FreePractice";
}

}  // namespace

void SniperModeTopic::Listen(Gameplay::SniperModeModel& mode, GameStateBase&) {
    Keep(Engine::Subscription(mode.ActiveStateChanged(), [this, alive = Alive(), model = &mode](bool active) {
        if (!alive) return;
        if (!active) {
            Print("off");
            return;
        }
        // Read when the mode starts, not when subscribing; without a position the line is "on ?".
        const Gameplay::SniperPosition* position = model->ActiveSniperPosition();
        Print("on " + ObjectName(position != nullptr ? position->GetTransform() : nullptr));
    }));
}

void SniperShotTopic::Listen(Gameplay::SniperModeModel& mode, GameStateBase&) {
    Keep(Engine::Subscription(
        mode.ShotResolved(), [this, alive = Alive()](Gameplay::Enemies::IDamageablePart* part, float damage, bool crit) {
            if (!alive) return;
            // The damage is a whole number already.
            const std::string value = std::to_string(static_cast<long long>(std::lround(damage)));
            // A null part is a shot that hit none.
            Print((part != nullptr ? PartName(*part) : std::string("none")) + " damage=" + value +
                  " crit=" + (crit ? "true" : "false"));
        }));
}

void MiniGameTopic::Listen(Gameplay::SniperMiniGameModel& miniGame, GameStateBase&) {
    Keep(Engine::Subscription(miniGame.OnModeChanged, [this, alive = Alive()](Gameplay::SniperMiniGameMode mode) {
        if (alive) Print(std::string("mode ") + ModeName(mode));
    }));
    Keep(Engine::Subscription(miniGame.OnScoreChanged, [this, alive = Alive()](int score) {
        if (alive) Print("score " + std::to_string(score));
    }));
}

}  // namespace Tundralis::Host
