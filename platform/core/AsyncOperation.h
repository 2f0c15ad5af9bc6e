#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Event.h"

namespace Engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A scene load or unload in progress. A load reads its scene up to progress
// 0.9 and is held there until activation is allowed; then the objects are
// created, progress is 1 and Completed is raised.
class AsyncOperation {
public:
    enum class Kind { Load, Unload };

    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool Failed() const { return _failed; }
    const std::string& Error() const { return _error; }
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
    const std::string& SceneName() const { return _sceneName; }
    Kind GetKind() const { return _kind; }

    Event<AsyncOperation&> Completed;

    AsyncOperation(Kind kind, std::string sceneName, LoadSceneMode mode);
    ~AsyncOperation();

private:
    friend class Runtime;
    Kind _kind;
    std::string _sceneName;
    LoadSceneMode _mode;
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
    bool _read = false;
    bool _allowSceneActivation = true;
    std::string _error;
    std::string _file;
    std::unique_ptr<nlohmann::json> _document;
};

}  // namespace Engine
