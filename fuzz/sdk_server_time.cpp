// The SDK back end's server-time answer: any body gives a time or -1, and
// the same body under a failed status gives -1.
#include "fuzz/support/FuzzHttp.h"
#include "fuzz/support/FuzzSupport.h"
#include "sdk/core/PellumoServerManager.h"

FUZZ_TARGET(data, size) {
    Engine::HttpResponse response = Fuzz::Answer(Fuzz::Text(data, size));
    const std::int64_t time = Pellumo::PellumoSpace::PellumoServerManager::ParseServerTime(response);
    if (time == -1) return 0;
    response.status = 500;
    Fuzz::Check(Pellumo::PellumoSpace::PellumoServerManager::ParseServerTime(response) == -1,
                "a failed request gave a time");
    return 0;
}
