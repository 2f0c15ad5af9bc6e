#pragma once

#include <string>

#include "framework/save/DataGroupKey.h"

namespace Brask {

// The local save: one text-to-text map for the whole game. Stores may ignore
// the group (keys are unique over the whole save).
class ILocalSave {
public:
    virtual ~ILocalSave() = default;

    virtual void SetString(DataGroupKey dataGroupKey, const std::string& key, const std::string& value) = 0;
    virtual std::string GetString(DataGroupKey dataGroupKey, const std::string& key,
                                  const std::string& defaultValue) const = 0;
    virtual void WriteOnDisk() = 0;
    virtual void WriteOnDisk(DataGroupKey dataGroupKey) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace Brask
