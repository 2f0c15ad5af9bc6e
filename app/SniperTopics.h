#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis::Gameplay {
class SniperMiniGameModel;
class SniperModeModel;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Host {

// "sniper mode": "on <position>" when the mode starts at a position (its object's name), "off" when it ends.
class SniperModeTopic : public StateModelTopic<Gameplay::SniperModeModel> {
private:
    void Listen(Gameplay::SniperModeModel& mode, GameStateBase& state) override;
};

// "sniper shot": each shot fired: "<hit part|none> damage=<n> crit=<true|false>", the part as
// "<target object>/<part object>".
class SniperShotTopic : public StateModelTopic<Gameplay::SniperModeModel> {
private:
    void Listen(Gameplay::SniperModeModel& mode, GameStateBase& state) override;
};

// "mini-game": the shooting range's "mode <FreePractice|DailyChallenge>" at each change and "score <n>" at each
// score change.
class MiniGameTopic : public StateModelTopic<Gameplay::SniperMiniGameModel> {
private:
    void Listen(Gameplay::SniperMiniGameModel& miniGame, GameStateBase& state) override;
};

}  // namespace Tundralis::Host
