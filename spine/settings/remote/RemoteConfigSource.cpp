#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

const Brask::RemoteGameConfig& RemoteConfigSource::BuiltInDefaults() {
    static const Brask::RemoteGameConfig defaults;  // never changes, so it survives reloads as it is
    return defaults;
}

}  // namespace Tundralis
