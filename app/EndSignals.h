#pragma once

#include <csignal>

namespace Tundralis::Host {

// SIGINT, SIGTERM and SIGHUP during a run: the first asks the run to end
// after the frame it is in, through the quit path every component gets at a
// normal end (the final save-all, the file writer drained); a second one
// ends the process at once with 128 + its number. Installed for the run and
// put back as it was after.
class EndSignals {
public:
    EndSignals();
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // The signal that asked the run to end, or 0.
    static int Received();

private:
    static constexpr int kCount = 3;
    struct sigaction _before[kCount];
};

}  // namespace Tundralis::Host
