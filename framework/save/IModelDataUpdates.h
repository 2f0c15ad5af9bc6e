#pragma once

#include <cstdint>
#include <string>

#include "framework/save/DataGroupKey.h"
#include "framework/save/DataValue.h"
#include "framework/save/SimpleDataKey.h"
#include "framework/save/Version.h"
#include "platform/core/OrderedMap.h"

namespace Brask {

// One data group's values as a model reads them. A getter answers its default
// when the key is absent or its value does not parse (see SavedText).
class IModelDataUpdates {
public:
    using Pairs = Engine::OrderedMap<std::string, DataValue>;

    virtual ~IModelDataUpdates() = default;

    virtual const Version& DataVersion() const = 0;
    virtual const std::string& DataVersionKey() const = 0;
    virtual Brask::DataGroupKey DataGroupKey() const = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue, bool logErrorIfDefaultUsed = true) const = 0;
    virtual bool GetBool(SimpleDataKey key, bool defaultValue, bool logErrorIfDefaultUsed = true) const = 0;
    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue,
                                bool logErrorIfDefaultUsed = true) const = 0;
    virtual std::int32_t GetInt(SimpleDataKey key, std::int32_t defaultValue,
                                bool logErrorIfDefaultUsed = true) const = 0;
    // A whole number from 0 on (an amount, an index): a negative or unreadable
    // saved text is logged once a load and the default is used.
    virtual std::int32_t GetCount(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual std::int32_t GetCount(SimpleDataKey key, std::int32_t defaultValue) const = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue,
                                 bool logErrorIfDefaultUsed = true) const = 0;
    virtual std::int64_t GetLong(SimpleDataKey key, std::int64_t defaultValue,
                                 bool logErrorIfDefaultUsed = true) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue, bool logErrorIfDefaultUsed = true) const = 0;
    virtual float GetFloat(SimpleDataKey key, float defaultValue, bool logErrorIfDefaultUsed = true) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue,
                                  bool logErrorIfDefaultUsed = true) const = 0;
    virtual std::string GetString(SimpleDataKey key, const std::string& defaultValue,
                                  bool logErrorIfDefaultUsed = true) const = 0;

    // The pairs in insertion order.
    virtual const Pairs& GetPairs() const = 0;
};

}  // namespace Brask
