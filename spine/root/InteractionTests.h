#pragma once

namespace Tundralis {

// The world-interaction contract's per-frame trigger re-test, run by the
// enabled state after its per-frame listeners. The player subsystem installs
// IInteractable::PerformRequestedTests here; nothing runs until it does.
// Survives a whole-game reload (it names code, not state).
struct InteractionTests {
    using Runner = void (*)();
    static inline Runner PerformRequestedTests = nullptr;
};

}  // namespace Tundralis
