#include "app/EndSignals.h"

#include <unistd.h>

namespace Tundralis::Host {

namespace {

constexpr int kEndSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The one state a signal handler may touch; process-wide by nature, cleared
// at each run's start.
volatile std::sig_atomic_t g_endSignal = 0;

extern "C" void OnEndSignal(int number) {
    // A second signal while the run winds down: the user means now.
    if (g_endSignal != 0) ::_exit(128 + number);
    g_endSignal = number;
}

}  // namespace

EndSignals::EndSignals() {
    g_endSignal = 0;
    struct sigaction action {};
    action.sa_handler = &OnEndSignal;
    sigemptyset(&action.sa_mask);
    // The frame's own system calls (the file writer's, the network's) go on.
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kCount; ++i) ::sigaction(kEndSignals[i], &action, &_before[i]);
}

EndSignals::~EndSignals() {
    for (int i = 0; i < kCount; ++i) ::sigaction(kEndSignals[i], &_before[i], nullptr);
}

int EndSignals::Received() { return g_endSignal; }

}  // namespace Tundralis::Host
