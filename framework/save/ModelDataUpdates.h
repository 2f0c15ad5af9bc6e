#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/save/IModelDataUpdates.h"

namespace Brask {

// One data group's values with its version: what a model hands to the save
// and gets back from it. A value type; copies are independent.
class ModelDataUpdates final : public IModelDataUpdates {
public:
    static constexpr std::string_view EmptyVersion = "0.0";

    ModelDataUpdates() : ModelDataUpdates(Brask::DataGroupKey::None, Version()) {}
    // A text that is not a version gives 0.0 (reported to the framework log).
    ModelDataUpdates(Brask::DataGroupKey group, std::string_view versionText);
    ModelDataUpdates(Brask::DataGroupKey group, Version version);

    // "DataVersion_" + the group's name (its number for one that is no member).
    static std::string GetDataVersionSaveKey(Brask::DataGroupKey group);
    static Version ParseVersion(Brask::DataGroupKey group, std::string_view text);

    const Version& DataVersion() const override { return _dataVersion; }
    void SetDataVersion(Version version) { _dataVersion = version; }
    const std::string& DataVersionKey() const override { return _dataVersionKey; }
    Brask::DataGroupKey DataGroupKey() const override { return _dataGroupKey; }

    // Adds the pair, or replaces the value of a present key in its place.
    void Add(const std::string& key, DataValue value);
    void Add(SimpleDataKey key, DataValue value);
    void Clear() { _dict.clear(); }
    std::size_t Count() const { return _dict.size(); }
    bool ContainsKey(const std::string& key) const { return _dict.contains(key); }

    // Reports every key without a value to the framework log; changes nothing.
    void VerifyDataUpdates() const;

    bool GetBool(const std::string& key, bool defaultValue, bool logErrorIfDefaultUsed = true) const override;
    bool GetBool(SimpleDataKey key, bool defaultValue, bool logErrorIfDefaultUsed = true) const override;
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue,
                        bool logErrorIfDefaultUsed = true) const override;
    std::int32_t GetInt(SimpleDataKey key, std::int32_t defaultValue, bool logErrorIfDefaultUsed = true) const override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue,
                         bool logErrorIfDefaultUsed = true) const override;
    std::int64_t GetLong(SimpleDataKey key, std::int64_t defaultValue, bool logErrorIfDefaultUsed = true) const override;
    float GetFloat(const std::string& key, float defaultValue, bool logErrorIfDefaultUsed = true) const override;
    float GetFloat(SimpleDataKey key, float defaultValue, bool logErrorIfDefaultUsed = true) const override;
    // The stored text itself (an empty one included).
    std::string GetString(const std::string& key, const std::string& defaultValue,
                          bool logErrorIfDefaultUsed = true) const override;
    std::string GetString(SimpleDataKey key, const std::string& defaultValue,
                          bool logErrorIfDefaultUsed = true) const override;

    const Pairs& GetPairs() const override { return _dict; }
    Pairs::const_iterator begin() const { return _dict.begin(); }
    Pairs::const_iterator end() const { return _dict.end(); }

private:
    template <typename T, typename Parse>
    T Get(const std::string& key, T defaultValue, bool logErrorIfDefaultUsed, Parse parse) const;

    Pairs _dict;
    Brask::DataGroupKey _dataGroupKey;
    std::string _dataVersionKey;
    Version _dataVersion;
};

}  // namespace Brask
