/*
 * Defines construction and destruction where nlohmann::json is a complete type, as deleting the
 * owned document requires.
 */
#include "platform/core/AsyncOperation.h"

#include <nlohmann/json.hpp>

namespace Engine {

AsyncOperation::AsyncOperation(Kind kind, std::string sceneName, LoadSceneMode mode)
    : _kind(kind), _sceneName(std::move(sceneName)), _mode(mode) {}

AsyncOperation::~AsyncOperation() = default;

}  // namespace Engine
