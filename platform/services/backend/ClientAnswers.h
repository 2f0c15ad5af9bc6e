#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/HttpResponse.h"
#include "platform/services/backend/Account.h"
#include "platform/services/backend/RpcResult.h"
#include "platform/services/backend/Session.h"
#include "platform/services/backend/StorageObject.h"

// How the back-end client reads the bodies of the server's answers. Any body
// gives the value or throws std::runtime_error (a session whose token cannot
// be read: std::invalid_argument); members of the wrong kind read as empty.
namespace Engine::Backend::ClientAnswers {

// A login or refresh answer: {"token", "refresh_token"}.
SessionPtr ReadSession(const std::string& body);
// {"user": {"id", "username", "display_name", "gameservices_id", "metadata"},
//  "devices": [{"id"}]}; the metadata is "{}" when the server keeps none.
AccountPtr ReadAccount(const std::string& body);
// {"payload"} of the remote call `id`.
RpcResult ReadRpcResult(std::string id, const std::string& body);
// {"acks": [{"collection", "key", "version", "user_id"}]}: one for each of
// the `written` objects, else the write failed.
std::vector<StorageObjectAck> ReadAcks(const std::string& body, std::size_t written);
// {"objects": [{"collection", "key", "user_id", "value", "version",
//  "permission_read", "permission_write", "create_time", "update_time"}]}.
std::vector<StorageObject> ReadStorageObjects(const std::string& body);
// The message of a failed answer: the server's own "message", cut short,
// else its status; never the request.
std::string FailureMessage(const Engine::HttpResponse& response);

}  // namespace Engine::Backend::ClientAnswers
