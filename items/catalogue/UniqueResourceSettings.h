#pragma once

#include "items/catalogue/ResourceSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A resource bound to one story scene; emptied when the scene is completed.
class UniqueResourceSettings : public ResourceSettings {
public:
    ENGINE_CLASS(UniqueResourceSettings, ResourceSettings)
};

}  // namespace Tundralis
