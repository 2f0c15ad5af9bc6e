// The attribution tracker's answer with any social install-referrer text:
// the origin is either wholly the tracker's network, campaign and creative
// or wholly the referrer's (the same whatever the tracker says), and is never
// the bare "unknown" platform.
#include <string>

#include "fuzz/support/FuzzSupport.h"
#include "sdk/core/PellumoAttribution.h"

using Pellumo::PellumoSpace::PellumoAttribution;

namespace {

Engine::AttributionTracker::Attribution TrackerAnswer(const char* mark, std::string referrer) {
    Engine::AttributionTracker::Attribution attribution;
    attribution.network = std::string(mark) + " network";
    attribution.campaign = std::string(mark) + " campaign";
    attribution.creative = std::string(mark) + " creative";
    attribution.socialInstallReferrer = std::move(referrer);
    return attribution;
}

bool IsTrackers(const PellumoAttribution::Origin& origin, const Engine::AttributionTracker::Attribution& answer) {
    return origin.source == answer.network && origin.campaign == answer.campaign && origin.creative == answer.creative;
}

}  // namespace

FUZZ_TARGET(data, size) {
    const std::string referrer(Fuzz::Text(data, size));
    const auto first = TrackerAnswer("first", referrer);
    const auto second = TrackerAnswer("second", referrer);
    const PellumoAttribution::Origin one = PellumoAttribution::OriginOf(first);
    const PellumoAttribution::Origin two = PellumoAttribution::OriginOf(second);
    const bool fromTracker = IsTrackers(one, first) && IsTrackers(two, second);
    const bool fromReferrer = one.source == two.source && one.campaign == two.campaign && one.creative == two.creative;
    Fuzz::Check(fromTracker || fromReferrer, "an origin mixes the tracker's and the referrer's fields", referrer);
    Fuzz::Check(one.source != "unknown", "an origin kept the unknown platform", referrer);
    return 0;
}
