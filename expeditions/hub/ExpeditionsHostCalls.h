#pragma once

namespace Tundralis::Gameplay {

// The host's calls for the expeditions: `ChooseExpedition` ("expedition",
// "segment": GUID texts) makes that segment the chosen one and preloads it,
// as the story's expedition-stage tasks do; `StartChunkHorde` ("goal": GUID
// text) sends the horde of the current chunk's horde goal with that id, as
// the goal-start event authored in a chunk's scene does.
void RegisterExpeditionsHostCalls();

}  // namespace Tundralis::Gameplay
