/*
 * Prints each game state switch as the previous and current state names, for as long as the
 * topic's alive token holds.
 */
#include "app/StatesTopic.h"

#include <string>

#include "framework/EnumTraits.h"
#include "spine/root/Game.h"

namespace Tundralis::Host {

void StatesTopic::Attach(Game& game) {
    game.StateSwitched.Subscribe([this, alive = Alive()](GameStateType previous, GameStateType current) {
        if (!alive) return;
        Print(std::string(Brask::EnumName(previous)) + " -> " + std::string(Brask::EnumName(current)));
    });
}

}  // namespace Tundralis::Host
