#pragma once

#include <string>
#include <string_view>

namespace Engine {

class FieldReader;

// An authored reference to a catalogue asset by GUID or address, loaded on
// demand (unlike ScriptableObject::ReadAsset, which loads with its owner).
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : _key(std::move(key)) {}

    // A string field; missing gives an empty reference.
    static AssetReference Read(const FieldReader& fields, std::string_view field);

    const std::string& RuntimeKey() const { return _key; }
    bool RuntimeKeyIsValid() const { return !_key.empty(); }

    friend bool operator==(const AssetReference&, const AssetReference&) = default;

private:
    std::string _key;
};

}  // namespace Engine
