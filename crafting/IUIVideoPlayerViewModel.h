#pragma once

#include <string>

namespace Tundralis {

// What the progress view's video player reads: pictures and clips are asset addresses, empty for none.
class IUIVideoPlayerViewModel {
public:
    virtual ~IUIVideoPlayerViewModel() = default;
    // The video may be switched off on the listed devices.
    virtual bool DisableVideo() const = 0;
    virtual const std::string& VideoClip() const = 0;
    virtual const std::string& VideoFirstFrame() const = 0;
};

}  // namespace Tundralis
