#pragma once

namespace Tundralis::Gameplay {

// The levels of the avatar's held gathering tools, as the game's analytics
// report them (the gathering model implements it).
class IGatheringToolLevels {
public:
    virtual ~IGatheringToolLevels() = default;

    // 0 while no tool of the kind is held.
    virtual int MainToolLevel() const = 0;
    virtual int ShovelToolLevel() const = 0;
};

}  // namespace Tundralis::Gameplay
