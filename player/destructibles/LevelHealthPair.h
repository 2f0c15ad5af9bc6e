#pragma once

namespace Tundralis::Gameplay {

// One row of a hit-point table: the destructibles of a level have this health.
struct LevelHealthPair {
    int _level = 0;
    float _health = 0.0f;

    int Level() const { return _level; }
    float Health() const { return _health; }
};

}  // namespace Tundralis::Gameplay
