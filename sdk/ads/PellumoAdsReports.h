#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/IAdMediation.h"

namespace Pellumo::PellumoSpace {

// The texts the advert layer reports: event contexts, the custom data of a
// show, waterfalls and the mediated networks. Pure functions of their inputs
// and the SDK's stored values; every text is valid JSON whatever it holds.
class PellumoAdsReports {
public:
    // Which information context an advert event carries.
    enum class InfoContext {
        Loaded,   // int_loaded, rew_loaded
        Review,   // int_review, rew_review
        Closed,   // int_closed, rew_closed (with the duration)
        Paid,     // paid and clicked
        Banner,   // banner_clicked, banner_paid
        AppOpen,  // the app-open advert's events
    };

    // Revenue x 100 000 in the shortest decimal text that reads back the same.
    static std::string RevenueCpm(double revenue);
    // Whole seconds, half to even (2.5 gives 2, 3.5 gives 4).
    static long long RoundDuration(double seconds);

    // `placement` is the current placement (Closed, Paid); `reviewCreativeId`
    // only for Review; `durationSeconds` only for Closed.
    static std::string AdInfoContext(InfoContext kind, const Engine::AdInfo& info, std::string_view placement = {},
                                     double durationSeconds = 0.0, std::string_view reviewCreativeId = {});
    // The error context: its latency a number.
    static std::string SerializeErrorData(const Engine::AdErrorInfo& error);
    // The rewarded load failure's context: every value a text.
    static std::string SerializeRewardedErrorData(const Engine::AdErrorInfo& error);
    // One object per network response; an empty waterfall gives "[]".
    static std::string WaterfallJson(const Engine::AdWaterfall& waterfall);
    // {"network_info":{name:{AdapterVersion, SdkVersion}}}; a later name replaces an earlier one.
    static std::string NetworksInfo(const std::vector<Engine::MediatedNetwork>& networks);
    static std::string BuildAdCustomData(std::string_view placement);

    static void SendWaterfallInfo(std::string_view eventName, const Engine::AdInfo& info);
    static void SendWaterfallErrorInfo(std::string_view eventName, const Engine::AdErrorInfo& error);
    static void SendNetworkSdkInfo(const std::vector<Engine::MediatedNetwork>& networks);
};

}  // namespace Pellumo::PellumoSpace
