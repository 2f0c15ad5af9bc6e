#pragma once

// The contract lives in the ground now (player and upgrades entities implement
// it); this name keeps older includes building.
#include "spine/spawn/ISpawnableEntity.h"
