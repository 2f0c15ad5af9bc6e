#pragma once

namespace Pellumo {

// The SDK's level start and level complete, by 1-based level number.
// The SDK-facing model implements it over Pellumo::LevelStart/LevelComplete.
class ILevelProgressReporter {
public:
    virtual ~ILevelProgressReporter() = default;

    virtual void LevelStart(int level) = 0;
    virtual void LevelComplete(int level) = 0;
};

}  // namespace Pellumo
