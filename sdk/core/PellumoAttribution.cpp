/*
 * Drives a short sequence from Update: wait until the manager is initialised, start the tracker,
 * then after a delay ask once where the install came from. The answer goes to the manager as
 * attribution fields, then out as a raw record, and last its campaign is used to update the advert
 * timings. The tracker's device id arrives through a separate callback into
 * PellumoManager::externalDeviceId, and the report uses whatever that holds at the time.
 */
#include "sdk/core/PellumoAttribution.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/UntrustedJson.h"
#include "sdk/core/AttributionRawData.h"
#include "sdk/core/PellumoManager.h"
#include "sdk/core/PellumoRemoteConfig.h"

namespace Pellumo::PellumoSpace {

namespace {

using AttributionClient = Engine::AttributionTracker;

// A text member of the install-referrer record ("" when absent or not a text).
std::string AttributionReferrerText(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void PellumoAttribution::Start(std::string appToken) {
    // A repeated call changes nothing, and its token is discarded.
    if (IsStarted()) return;
    // Without a runtime no object can be created; IsStarted() stays false, so a later call can
    // still succeed.
    if (Engine::Runtime::TryCurrent() == nullptr) return;
    Engine::GameObject* object = Engine::GameObject::Create(kObjectName);
    Engine::Runtime::Current().DontDestroyOnLoad(object);
    PellumoAttribution* glue = object->AddComponent<PellumoAttribution>();
    // Has to be in place before Update reaches StartTracker, which reads it.
    glue->_appToken = std::move(appToken);
    instance = glue;
}

bool PellumoAttribution::IsStarted() { return instance.Get() != nullptr; }

void PellumoAttribution::Update() {
    switch (_step) {
        case Step::WaitReady:
            if (!PellumoManager::initialized) return;
            StartTracker();
            // Counted from the tracker's start, not from launch: started at 12.0 s, the question
            // is asked in the first Update at or after 17.0 s.
            _askAt = Engine::Time::RealtimeSinceStartup() + kAttributionDelaySeconds;
            _step = Step::WaitAttribution;
            return;
        case Step::WaitAttribution:
            if (Engine::Time::RealtimeSinceStartup() < _askAt) return;
            // Moves on before asking, so the question goes out once even if the answer never
            // comes.
            _step = Step::Done;
            AttributionClient::GetAttribution([](const std::optional<AttributionClient::Attribution>& answer) { ReportAttribution(answer); });
            return;
        case Step::Done:
            return;
    }
}

void PellumoAttribution::StartTracker() {
    // Registered before InitSdk, so the parameter is already there when the tracker starts.
    AttributionClient::AddGlobalCallbackParameter("app_version", PellumoManager::appVersion);
    PellumoManager::SendEvent("attribution_start", _appToken);
    AttributionClient::Config config;
    config.appToken = _appToken;
    config.environment = AttributionClient::kProductionEnvironment;
    config.externalDeviceId = PellumoManager::deviceId;
    config.costDataInAttribution = true;
    config.sendInBackground = true;
    AttributionClient::InitSdk(std::move(config));
    // Captures nothing and writes to the manager's static state, so a late answer does not depend
    // on this component still existing.
    AttributionClient::GetAdid([](const std::string& adid) {
        if (adid.empty()) {
            Engine::Log::Warning("[Pellumo] The attribution tracker has no device id yet");
            return;
        }
        PellumoManager::externalDeviceId = adid;
    });
}

// Takes all three parts from one place and never mixes them. A referrer that parses to an object
// wins even with members absent: publisher_platform "unknown" and campaign_group_name "spring"
// alone give "social_unknown", "spring" and "". An empty, unparsable or non-object referrer falls
// back to the tracker's own fields.
PellumoAttribution::Origin PellumoAttribution::OriginOf(const AttributionClient::Attribution& attribution) {
    if (!attribution.socialInstallReferrer.empty()) {
        nlohmann::json record;
        // Parse gives a true result on failure, hence the negation.
        if (!Engine::UntrustedJson::Parse(attribution.socialInstallReferrer, record) && record.is_object()) {
            Origin origin{AttributionReferrerText(record, "publisher_platform"), AttributionReferrerText(record, "campaign_group_name"),
                          AttributionReferrerText(record, "adgroup_name")};
            if (origin.source == "unknown") origin.source = "social_unknown";
            return origin;
        }
    }
    return Origin{attribution.network, attribution.campaign, attribution.creative};
}

void PellumoAttribution::ReportAttribution(const std::optional<AttributionClient::Attribution>& attribution) {
    if (!attribution.has_value()) {
        Engine::Log::Error("[Pellumo] The attribution tracker gave no attribution");
        return;
    }
    // When the manager already has this network as its source, nothing is sent and the advert
    // timings stay as they are.
    if (attribution->network == PellumoManager::source) return;
    const Origin origin = OriginOf(*attribution);
    PellumoManager::SendAttribution(origin.source, origin.campaign, origin.creative, attribution->trackerToken,
                                    PellumoManager::externalDeviceId, attribution->adgroup);

    // Keeps the tracker's own network, campaign and creative, not the Origin sent above, so the
    // two reports can differ for a social install.
    AttributionRawData raw;
    raw.adid = PellumoManager::externalDeviceId;
    raw.network = attribution->network;
    raw.adgroup = attribution->adgroup;
    raw.campaign = attribution->campaign;
    raw.creative = attribution->creative;
    raw.clickLabel = attribution->clickLabel;
    raw.trackerName = attribution->trackerName;
    raw.trackerToken = attribution->trackerToken;
    raw.costType = attribution->costType;
    // A missing cost is reported as 0.0, so the record does not tell it from a cost of zero.
    raw.costAmount = attribution->costAmount.value_or(0.0);
    raw.costCurrency = attribution->costCurrency;
    raw.socialInstallReferrer = attribution->socialInstallReferrer;
    raw.tryCount = 0;
    PellumoManager::SendEvent("conversion_data", raw.ToJson());

    // Runs before the event below, so the status sent there is read after the campaign has been
    // taken into account.
    PellumoRemoteConfig::UpdateCampaignTimeSettings(PellumoRemoteConfig::adsConfig.additional_time_settings,
                                                    origin.campaign);
    PellumoManager::SendEventAfterInit("ads_timing_config", PellumoRemoteConfig::statusOfAdsTimeConfig);
}

}  // namespace Pellumo::PellumoSpace
