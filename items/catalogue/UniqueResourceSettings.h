#pragma once

#include "items/catalogue/ResourceSettings.h"

namespace Tundralis {

// A resource bound to one story scene; emptied when the scene is completed.
class UniqueResourceSettings : public ResourceSettings {};

}  // namespace Tundralis
