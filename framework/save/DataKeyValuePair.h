#pragma once

#include <string>
#include <utility>

namespace Brask {

// One saved pair as the save file and the save snapshot write it ("_k", "_v").
class DataKeyValuePair {
public:
    DataKeyValuePair() = default;
    DataKeyValuePair(std::string key, std::string value) : _k(std::move(key)), _v(std::move(value)) {}

    const std::string& Key() const { return _k; }
    const std::string& Value() const { return _v; }

    bool operator==(const DataKeyValuePair&) const = default;

private:
    std::string _k;
    std::string _v;
};

}  // namespace Brask
