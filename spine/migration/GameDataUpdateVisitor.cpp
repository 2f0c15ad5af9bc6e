#include "spine/migration/GameDataUpdateVisitor.h"

#include <utility>

#include "spine/migration/IInventoryMigrationData.h"
#include "spine/models/ModelDataBase.h"
#include "spine/progress/GlobalProgressModel.h"

namespace Tundralis {

GameDataUpdateVisitor::GameDataUpdateVisitor(const Brask::Version& previousGameStateVersion,
                                             std::string currentVersionString, const Brask::Version& currentVersion,
                                             const GlobalProgressModel* globalProgressModel)
    : _previousGameStateVersion(previousGameStateVersion),
      _currentVersionString(std::move(currentVersionString)),
      _currentVersion(currentVersion),
      _globalProgressModel(globalProgressModel) {}

void GameDataUpdateVisitor::Visit(ModelDataBase& modelData) {
    if (dynamic_cast<IInventoryMigrationData*>(&modelData) != nullptr) {
        RemoveEpisodeOneGun(modelData);
        return;
    }
}

void GameDataUpdateVisitor::RemoveEpisodeOneGun(ModelDataBase& modelData) {
    if (_currentVersionString != "1.0.3") return;
    if (_globalProgressModel == nullptr ||
        _globalProgressModel->GetCurrentGameState() != GameStateType::E1_TheBeginning)
        return;
    auto& inventory = dynamic_cast<IInventoryMigrationData&>(modelData);
    if (!inventory.RemoveFirstGunEquipment()) return;
    // Saved with the new version at once: saved with the old one, a run that
    // ends before the next save-all would migrate again and take a second gun.
    modelData.SetVersion(_currentVersion);
    modelData.Save();
}

}  // namespace Tundralis
