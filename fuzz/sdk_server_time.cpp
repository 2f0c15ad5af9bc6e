// The SDK back end's server-time answer: any body gives a time or -1, and
// the same body under a failed status gives -1.
#include "fuzz/support/FuzzSupport.h"
#include "platform/services/HttpResponse.h"
#include "sdk/core/PellumoServerManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::HttpResponse response;
    response.transportOk = true;
    response.status = 200;
    response.body = std::string(Fuzz::Text(data, size));
    const std::int64_t time = Pellumo::PellumoSpace::PellumoServerManager::ParseServerTime(response);
    if (time == -1) return 0;
    response.status = 500;
    Fuzz::Check(Pellumo::PellumoSpace::PellumoServerManager::ParseServerTime(response) == -1,
                "a failed request gave a time");
    return 0;
}
