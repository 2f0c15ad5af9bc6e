#pragma once

#include <cstdint>

namespace Tundralis {

// The done time of one running timer, as the skip-time offer reads it.
class ICompletionTimeProvider {
public:
    virtual ~ICompletionTimeProvider() = default;

    // Unix seconds; 0 when the timer is gone.
    virtual std::int64_t GetCompletionTimeStamp() const = 0;
};

}  // namespace Tundralis
