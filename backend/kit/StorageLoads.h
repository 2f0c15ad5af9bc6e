#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/kit/CloudStorageHandler.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"

namespace Korvane::Ormavel::Storage {

// The typed load: each read object's value parsed as JSON into a T (its
// from_json), in the server's order. A value that is no JSON of T fails the
// whole load (and goes to the engine's error log).
template <typename T>
Engine::Task<Response<std::vector<T>>> Load(CloudStorageHandler& handler, FileInfo fileInfo) {
    Response<std::vector<Engine::Backend::StorageObject>> loaded = co_await handler.Load(std::move(fileInfo));
    if (loaded.Failed()) co_return Response<std::vector<T>>(loaded.Exception());
    std::vector<T> values;
    values.reserve(loaded.Payload().size());
    for (const Engine::Backend::StorageObject& object : loaded.Payload()) {
        nlohmann::json document;
        std::string failure;
        if (auto error = Engine::UntrustedJson::Parse(object.Value, document)) {
            failure = "The stored object " + object.Key + " is no JSON: " + *error;
        } else {
            try {
                values.push_back(document.get<T>());
                continue;
            } catch (const std::exception& error) {
                failure = "The stored object " + object.Key + " does not fit: " + Engine::UntrustedJson::Reason(error);
            }
        }
        Engine::Log::Error(failure);
        co_return Response<std::vector<T>>(MakeException(failure));
    }
    co_return Response<std::vector<T>>(std::move(values));
}

}  // namespace Korvane::Ormavel::Storage
