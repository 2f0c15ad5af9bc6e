/*
 * Asks the current waves model to set up its wave, and does nothing when there is no such model.
 */
#include "combat/population/EnemiesWavesTest.h"

#include "combat/population/EnemiesWavesModel.h"

namespace Tundralis::Gameplay::Enemies::WaveSystem {

void EnemiesWavesTest::Test() {
    if (auto* waves = GetModel<EnemiesWavesModel>()) waves->SetupWave(true);
}

}  // namespace Tundralis::Gameplay::Enemies::WaveSystem
