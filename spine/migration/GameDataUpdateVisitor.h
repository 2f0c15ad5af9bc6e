#pragma once

#include <string>

#include "framework/save/Version.h"
#include "spine/models/IGameDataUpdateVisitor.h"

namespace Tundralis {

class GlobalProgressModel;

// The migration rules by data type and app version. A data group that matches
// no rule keeps its values; only its version changes (ModelDataBase::AcceptVisitor).
class GameDataUpdateVisitor final : public IGameDataUpdateVisitor {
public:
    GameDataUpdateVisitor(const Brask::Version& previousGameStateVersion, std::string currentVersionString,
                          const Brask::Version& currentVersion, const GlobalProgressModel* globalProgressModel);

    void Visit(ModelDataBase& modelData) override;
    const Brask::Version& CurrentVersion() const override { return _currentVersion; }

    const Brask::Version& PreviousGameStateVersion() const { return _previousGameStateVersion; }

private:
    // 1.0.3 took the gun out of the first episode's starting kit.
    void RemoveEpisodeOneGun(ModelDataBase& modelData);

    Brask::Version _previousGameStateVersion;
    std::string _currentVersionString;
    Brask::Version _currentVersion;
    const GlobalProgressModel* _globalProgressModel;
};

}  // namespace Tundralis
