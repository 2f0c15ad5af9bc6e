#pragma once

namespace Tundralis::Gameplay {

// The host's calls for the expeditions: `ChooseExpedition` ("expedition",
// "segment": GUID texts) makes that segment the chosen one and preloads it,
// as the story's expedition-stage tasks will.
void RegisterExpeditionsHostCalls();

}  // namespace Tundralis::Gameplay
