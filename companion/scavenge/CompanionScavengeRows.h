#pragma once

namespace Tundralis::Gameplay::Companion {

// The gameplay row of the dog's scavenge sends (row 53).
void RegisterCompanionScavengeRows();

}  // namespace Tundralis::Gameplay::Companion
