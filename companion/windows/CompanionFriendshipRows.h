#pragma once

namespace Tundralis::Gameplay::Companion {

// The world-window rows of the dog's friendship triggers (13: inspect, 14:
// upgrade) and the UI facade's companion abilities screen.
void RegisterCompanionFriendshipRows();

}  // namespace Tundralis::Gameplay::Companion
