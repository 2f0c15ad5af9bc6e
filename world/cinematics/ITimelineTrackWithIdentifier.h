#pragma once

#include <string>

namespace Tundralis::Gameplay {

// A timeline track with a stable identifier that scene references bind by.
class ITimelineTrackWithIdentifier {
public:
    virtual ~ITimelineTrackWithIdentifier() = default;
    virtual std::string TrackId() const = 0;
};

}  // namespace Tundralis::Gameplay
