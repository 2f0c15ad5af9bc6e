#include "platform/services/AttributionTracker.h"

#include <utility>

namespace Engine {

namespace {
// Only the most recent records are kept, so a long run stays bounded.
constexpr std::size_t kKept = 1000;
std::vector<AttributionTracker::AdRevenue>& Records() {
    static std::vector<AttributionTracker::AdRevenue> records;
    return records;
}
}  // namespace

void AttributionTracker::TrackAdRevenue(AdRevenue record) {
    auto& records = Records();
    if (records.size() >= kKept) records.erase(records.begin());
    records.push_back(std::move(record));
}

const std::vector<AttributionTracker::AdRevenue>& AttributionTracker::AdRevenues() { return Records(); }

void AttributionTracker::Reset() { Records().clear(); }

}  // namespace Engine
