#pragma once

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/services/AttributionTracker.h"

namespace Pellumo::PellumoSpace {

// The glue to the attribution tracker, on a persistent object of its own:
// once the SDK is ready it starts the tracker, learns the tracker's device id
// and, a few seconds later, where the install came from, which becomes the
// envelope's attribution fields and a "conversion_data" report.
class PellumoAttribution : public Engine::Component {
public:
    static constexpr const char* kObjectName = "[PellumoAttribution]";
    static constexpr double kAttributionDelaySeconds = 5.0;

    // Once per process; `appToken` is the tracker's app token (attribution_id).
    static void Start(std::string appToken);
    static bool IsStarted();
    // Forgets the glue (a process start; tests).
    static void Reset() { instance.Reset(); }

    // Where an attribution says the install came from: the tracker's
    // network, campaign and creative, or the social install-referrer's
    // platform, campaign group and ad group when it carries one.
    struct Origin {
        std::string source;
        std::string campaign;
        std::string creative;
    };
    static Origin OriginOf(const Engine::AttributionTracker::Attribution& attribution);

    // The tracker's answer: reported unless empty or already known.
    static void ReportAttribution(const std::optional<Engine::AttributionTracker::Attribution>& attribution);

protected:
    void Update() override;

private:
    enum class Step { WaitReady, WaitAttribution, Done };

    void StartTracker();

    Step _step = Step::WaitReady;
    double _askAt = 0.0;
    std::string _appToken;

    static inline Engine::Ref<PellumoAttribution> instance;
};

}  // namespace Pellumo::PellumoSpace
