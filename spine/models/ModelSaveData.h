#pragma once

#include <string>
#include <utility>

#include "framework/save/DataValue.h"
#include "framework/save/Version.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// A plain record of one group's saved state. The save path does not use it.
struct ModelSaveData {
    ModelSaveData(Engine::OrderedMap<std::string, Brask::DataValue> data, Brask::Version version)
        : Data(std::move(data)), Version(version) {}

    Engine::OrderedMap<std::string, Brask::DataValue> Data;
    Brask::Version Version;
};

}  // namespace Tundralis
