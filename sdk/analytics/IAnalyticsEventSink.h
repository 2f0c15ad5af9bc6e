#pragma once

#include <cstdint>
#include <string_view>

namespace Tundralis {

// Where the game's analytics records go: the SDK's plain event and its four
// currency events (the advert model implements it).
class IAnalyticsEventSink {
public:
    virtual ~IAnalyticsEventSink() = default;
    virtual void SendEvent(std::string_view eventName, std::string_view context) = 0;
    virtual void SendSoftIncomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) = 0;
    virtual void SendSoftOutcomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) = 0;
    virtual void SendHardIncomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) = 0;
    virtual void SendHardOutcomeEvent(std::int64_t amount, std::int64_t total, std::string_view place) = 0;
};

}  // namespace Tundralis
