#pragma once

#include <string>

namespace Korvane::Ormavel::Storage {

// One object to write: its key, its value text (as a rule JSON) and its collection.
struct StorageEntry {
    std::string Key;
    std::string Data;
    std::string Collection;
};

}  // namespace Korvane::Ormavel::Storage
