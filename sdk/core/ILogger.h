#pragma once

#include <string_view>

namespace Engine {
class Object;
}

namespace Korvane::Ormavel::Logger {

// The back-end kit's logger: every service of the kit writes through it.
// The kit passes no context object.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Info(std::string_view message, const Engine::Object* context = nullptr) = 0;
    virtual void Warning(std::string_view message, const Engine::Object* context = nullptr) = 0;
    virtual void Error(std::string_view message, const Engine::Object* context = nullptr) = 0;
};

}  // namespace Korvane::Ormavel::Logger
