// The avatar's side of the interactables' requested trigger tests: crafting declares
// IInteractable (its workshops are interactables), the avatar runs the test.
#include "crafting/IInteractable.h"

#include <vector>

#include "platform/core/Runtime.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay {

void IInteractable::PerformRequestedTests() {
    if (_requestedChecks < 1) return;
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) {
        const std::vector<Character*> characters = runtime->FindObjectsOfType<Character>();
        if (!characters.empty()) characters.front()->TestTriggerEnterManual();
    }
    _requestedChecks = 0;
}

}  // namespace Tundralis::Gameplay
