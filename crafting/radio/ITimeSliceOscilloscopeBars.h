#pragma once

namespace Tundralis::UI {

// The sound bars of an audio source, as views below the HUD start and stop them.
class ITimeSliceOscilloscopeBars {
public:
    virtual ~ITimeSliceOscilloscopeBars() = default;
    virtual void Run() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

}  // namespace Tundralis::UI
