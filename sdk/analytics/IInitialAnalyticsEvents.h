#pragma once

namespace Tundralis {

// What a gameplay state needs of the analytics model at gameplay start.
class IInitialAnalyticsEvents {
public:
    virtual ~IInitialAnalyticsEvents() = default;
    // Queues the initial state events when isFirstLoad; otherwise nothing.
    virtual void SendInitialEvents(bool isFirstLoad) = 0;
};

}  // namespace Tundralis
