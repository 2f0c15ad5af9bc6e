#pragma once

#include <cstdint>

#include "items/Resource.h"
#include "items/catalogue/UniqueResourceSettings.h"

namespace Tundralis {

// A resource of one story scene; emptied when the scene is completed.
class UniqueResource : public Resource {
public:
    UniqueResource(const UniqueResourceSettings& settings, std::int32_t amount, std::int64_t total,
                   bool wasEverCollected, bool isNew)
        : Resource(settings, amount, total, wasEverCollected, isNew) {}
};

}  // namespace Tundralis
