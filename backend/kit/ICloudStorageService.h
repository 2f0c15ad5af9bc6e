#pragma once

#include <string>
#include <vector>

#include "backend/kit/Response.h"
#include "backend/kit/StorageEntry.h"
#include "platform/async/Task.h"
#include "platform/core/OrderedMap.h"
#include "platform/services/backend/StorageObject.h"

namespace Korvane::Ormavel::Storage {

// Object key to collection name, one pair per object to read, read in this order.
using FileInfo = Engine::OrderedMap<std::string, std::string>;

}  // namespace Korvane::Ormavel::Storage

namespace Korvane::Ormavel::Injection {

using Storage::FileInfo;
using Storage::StorageEntry;

// What the game calls of the storage handler. Every error is a failed
// result, never an exception. A Save succeeds only once the server has
// stored every entry; a Load succeeds with the objects that exist (none: an
// empty list).
class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;

    virtual Engine::Task<Response<std::vector<Engine::Backend::StorageObjectAck>>> Save(
        std::vector<StorageEntry> entries) = 0;
    virtual Engine::Task<Response<std::vector<Engine::Backend::StorageObject>>> Load(FileInfo fileInfo) = 0;
};

}  // namespace Korvane::Ormavel::Injection
