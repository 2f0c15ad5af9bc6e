#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace Engine {

// A binary file of content, kept as its bytes.
class DataAsset : public Object {
public:
    DataAsset(std::string name, std::vector<std::uint8_t> bytes) : _name(std::move(name)), _bytes(std::move(bytes)) {}

    // The file at a path under the content root (which it may not leave);
    // null when there is no such file.
    static std::shared_ptr<const DataAsset> Load(std::string_view path);

    const std::string& GetName() const override { return _name; }
    std::span<const std::uint8_t> Bytes() const { return _bytes; }

private:
    std::string _name;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
