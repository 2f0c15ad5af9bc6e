#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {

// What a gameplay state needs of its scene's cinematic model (the episode,
// expedition and scavenge cinematic models implement it).
class IIntroCinematicModel {
public:
    virtual ~IIntroCinematicModel() = default;

    // Plays the scene's intro unless it is absent or seen and not repeatable;
    // true when it plays.
    virtual bool TryShowIntro() = 0;
    // OnIntroCinematicStopped of the scavenge cinematic model; the others
    // never raise it.
    virtual Engine::SubscriptionId SubscribeIntroCinematicStopped(std::function<void()> handler) = 0;
    virtual bool UnsubscribeIntroCinematicStopped(Engine::SubscriptionId id) = 0;
};

}  // namespace Tundralis::Gameplay
