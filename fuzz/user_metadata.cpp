// The user metadata the back end keeps on the account: any text reads as a
// record or is refused with std::runtime_error, and a record writes back to
// text that reads as the same record.
#include <stdexcept>
#include <string>

#include "backend/kit/users/UserMetadata.h"
#include "fuzz/support/FuzzSupport.h"

using Korvane::Ormavel::Users::UserMetadata;

FUZZ_TARGET(data, size) {
    const std::string text(Fuzz::Text(data, size));
    UserMetadata metadata;
    try {
        metadata = UserMetadata::FromJson(text);
    } catch (const std::runtime_error&) {
        return 0;  // No such record: refused, and the handler logs it.
    }
    const std::string written = metadata.ToJson();
    try {
        const UserMetadata again = UserMetadata::FromJson(written);
        Fuzz::Check(again.Override == metadata.Override && again.LastSession == metadata.LastSession,
                    "the user metadata does not read back", text);
    } catch (const std::runtime_error& error) {
        Fuzz::Check(false, "written user metadata is refused", error.what());
    }
    return 0;
}
