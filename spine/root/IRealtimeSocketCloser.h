#pragma once

namespace Tundralis {

// What a state needs of the SDK social model on quit: start closing its
// realtime socket without waiting (nothing when it holds none). The social
// model implements it; the state asks the first persistent model that does.
class IRealtimeSocketCloser {
public:
    virtual ~IRealtimeSocketCloser() = default;
    virtual void StartClosingSocket() = 0;
};

}  // namespace Tundralis
