#pragma once

namespace Tundralis::Gameplay {

// The contract of every object the avatar interacts with by walking into its trigger.
class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual bool IsInteractable() const = 0;
    // Whether the object started an interaction of its own.
    virtual bool TryStartInteract() { return true; }
    virtual void EndInteract() {}

    // Asks for a fresh trigger test of the avatar; any number of requests in
    // one frame cost one test, run by PerformRequestedTests.
    static void RequestInteractionTest() { ++_requestedChecks; }
    // With requests pending, runs the scene avatar's manual trigger test (when
    // there is an avatar); then forgets the requests. The gameplay state calls
    // it at the end of its per-frame update.
    static void PerformRequestedTests();
    static int RequestedChecks() { return _requestedChecks; }

private:
    // Requests since the last test; a whole-game reload keeps a pending count,
    // which the next gameplay frame spends.
    static inline int _requestedChecks = 0;
};

}  // namespace Tundralis::Gameplay
