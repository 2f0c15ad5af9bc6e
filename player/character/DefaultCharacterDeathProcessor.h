/*
 * Passes a death straight to the stored callback, whichever character died, and does nothing when
 * the callback is empty; the respawn is reported as not being at the death spot.
 */
#pragma once

#include <functional>
#include <utility>

#include "player/character/ICharacterDeathProcessor.h"

namespace Tundralis::Gameplay {

// Respawns at the progress spawn point.
class DefaultCharacterDeathProcessor : public ICharacterDeathProcessor {
public:
    explicit DefaultCharacterDeathProcessor(std::function<void()> onRespawn) : _onRespawn(std::move(onRespawn)) {}
    void HandleDeath(Character&) override {
        if (_onRespawn) _onRespawn();
    }
    bool ShouldRespawnAtDeathSpot() const override { return false; }
    void Dispose() override {}

private:
    std::function<void()> _onRespawn;
};

}  // namespace Tundralis::Gameplay
