// The answer to the SDK's configuration version request: any text reads or
// is refused, and a refused one leaves the answer as it was.
#include "fuzz/support/FuzzSupport.h"
#include "sdk/core/PellumoRemoteJSONConfig.h"

using Pellumo::PellumoSpace::PellumoRemoteJSONConfig;
using Pellumo::PellumoSpace::RemoteConfigResponse;

FUZZ_TARGET(data, size) {
    RemoteConfigResponse response;
    response.version = "held";
    response.url = "held";
    if (!PellumoRemoteJSONConfig::ReadResponse(Fuzz::Text(data, size), response))
        Fuzz::Check(response.version == "held" && response.url == "held", "a refused answer changed the response");
    return 0;
}
