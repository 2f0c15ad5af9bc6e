// The help-request endpoint's answer: any body gives a page address, none,
// or a reading error; never a crash.
#include <stdexcept>

#include "fuzz/support/FuzzHttp.h"
#include "fuzz/support/FuzzSupport.h"
#include "sdk/core/PellumoSupportModel.h"

FUZZ_TARGET(data, size) {
    Engine::HttpResponse response = Fuzz::Answer(Fuzz::Text(data, size));
    try {
        const auto url = Pellumo::PellumoSpace::PellumoSupportModel::ReadUrl(response);
        // A blank body means no address, never an empty one.
        if (url) Fuzz::Check(response.body.find_first_not_of(" \t\r\n") != std::string::npos, "a blank body gave an address");
    } catch (const std::exception&) {
        // A body that cannot be read is the caller's logged failure.
    }
    return 0;
}
