#pragma once

#include "platform/core/ClassBase.h"
#include "spine/models/ModelsAccessibleComponent.h"

namespace Tundralis::Gameplay::Enemies::WaveSystem {

// Developer hook: starts the current waves model's loop at once, whatever the
// story says. Nothing in the game calls it.
class EnemiesWavesTest : public ModelsAccessibleComponent {
public:
    ENGINE_CLASS(EnemiesWavesTest, ModelsAccessibleComponent)
    void Test();
};

}  // namespace Tundralis::Gameplay::Enemies::WaveSystem
