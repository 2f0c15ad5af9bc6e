#pragma once

namespace Tundralis {

// The host's "StartScavenge" ({"type": "Park"}: the level the story offers
// now, with the current story task, as the entrance window will start it) and
// "ExitScavenge" (as the leave window will), for runs before those windows exist.
void RegisterScavengesHostCalls();

}  // namespace Tundralis
