#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine::Backend {

// Storage objects: named text values of one user, grouped in collections.
// Permissions: read 0 none, 1 owner, 2 public; write 0 none, 1 owner.

// One object to write. With a version the write holds only when the stored
// object still has it ("*" only when none is stored).
struct StorageObjectWrite {
    std::string Collection;
    std::string Key;
    std::string Value;
    std::optional<std::string> Version;
    int PermissionRead = 1;
    int PermissionWrite = 1;
};

// Names one object to read or delete. A version on a delete makes it conditional.
struct StorageObjectId {
    std::string Collection;
    std::string Key;
    std::optional<std::string> Version;
    std::string UserId;
};

// The server's answer for one written object.
struct StorageObjectAck {
    std::string Collection;
    std::string Key;
    std::string Version;
    std::string UserId;
};

// An object as read back.
struct StorageObject {
    std::string Collection;
    std::string Key;
    std::string UserId;
    std::string Value;
    std::string Version;
    int PermissionRead = 0;
    int PermissionWrite = 0;
    std::int64_t CreateTime = 0;  // UTC Unix seconds
    std::int64_t UpdateTime = 0;
};

}  // namespace Engine::Backend
