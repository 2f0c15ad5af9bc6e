#pragma once

#include <string>

namespace Engine {
class FieldReader;
}

namespace Korvane::Ormavel::Settings {

// Where one back-end server is and the key the client presents to it. All
// authored; an empty host means no server (every call fails without traffic).
struct ServerConfigRecord {
    std::string Protocol = "http";
    std::string Host;
    int Port = 0;
    std::string Key;

    void ReadFields(const Engine::FieldReader& fields);
};

}  // namespace Korvane::Ormavel::Settings
