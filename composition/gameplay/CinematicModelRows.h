#pragma once

namespace Tundralis {

// Fills row 76 of every gameplay state (the state's cinematic model, by its
// class name) and the cinematic state's scene model creator.
void RegisterCinematicModelRows();

}  // namespace Tundralis
