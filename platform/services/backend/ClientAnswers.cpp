/*
 * Reads the server's answer bodies into the client's types. Each reader of a successful answer
 * gets a JSON object from ParseAnswer and picks its members with Text, Integer and Array, which
 * turn a missing or mistyped member into an empty value. A reader adds its own check where an
 * empty value would mislead, as for a session without a token. FailureMessage parses on its own,
 * so that an unreadable body cannot hide the status.
 */
#include "platform/services/backend/ClientAnswers.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/UntrustedJson.h"

namespace Engine::Backend::ClientAnswers {

namespace {

using Json = nlohmann::json;

Json ParseAnswer(const std::string& body) {
    // An empty body counts as "{}": an account then reads as blank, but a session still fails for
    // want of a token.
    if (body.empty()) return Json::object();
    Json document;
    if (auto error = Engine::UntrustedJson::Parse(body, document, 32))
        throw std::runtime_error("The back end's answer cannot be read: " + *error);
    // Text such as "[]" or "null" is valid JSON and parses, but has no members to look up.
    if (!document.is_object()) throw std::runtime_error("The back end's answer is no object");
    return document;
}

std::string Text(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// 5 reads as 5, while 5.0 and "5" read as 0.
std::int64_t Integer(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// Returns a reference into the object, so the object must outlive its use; the static empty array
// serves when there is nothing to refer to.
const Json& Array(const Json& object, const char* name) {
    static const Json empty = Json::array();
    const auto it = object.find(name);
    return it != object.end() && it->is_array() ? *it : empty;
}

}  // namespace

SessionPtr ReadSession(const std::string& body) {
    const Json answer = ParseAnswer(body);
    const std::string token = Text(answer, "token");
    // A missing, mistyped or empty token all end here. A missing refresh token does not: it is
    // passed on as "".
    if (token.empty()) throw std::runtime_error("The back end answered no session");
    return Session::Restore(token, Text(answer, "refresh_token"));
}

AccountPtr ReadAccount(const std::string& body) {
    const Json answer = ParseAnswer(body);
    auto account = std::make_shared<Account>();
    if (const auto user = answer.find("user"); user != answer.end() && user->is_object()) {
        account->User.Id = Text(*user, "id");
        account->User.Username = Text(*user, "username");
        account->User.DisplayName = Text(*user, "display_name");
        account->User.GameServicesId = Text(*user, "gameservices_id");
        account->User.Metadata = Text(*user, "metadata");
    }
    // Outside the block above, so it also covers an answer without a user.
    if (account->User.Metadata.empty()) account->User.Metadata = "{}";
    for (const Json& device : Array(answer, "devices"))
        if (device.is_object()) account->Devices.push_back(AccountDevice{Text(device, "id")});
    return account;
}

RpcResult ReadRpcResult(std::string id, const std::string& body) {
    // Text returns a copy, so the parsed document may die with this statement.
    return RpcResult{std::move(id), Text(ParseAnswer(body), "payload")};
}

std::vector<StorageObjectAck> ReadAcks(const std::string& body, std::size_t written) {
    const Json answer = ParseAnswer(body);
    std::vector<StorageObjectAck> acks;
    for (const Json& ack : Array(answer, "acks")) {
        // Dropped before the count below: two writes answered by one object and one null give a
        // single ack and fail.
        if (!ack.is_object()) continue;
        acks.push_back(StorageObjectAck{Text(ack, "collection"), Text(ack, "key"), Text(ack, "version"),
                                        Text(ack, "user_id")});
    }
    // A write is whole or nothing: an answer short of an object is no success.
    if (acks.size() != written) throw std::runtime_error("The back end acknowledged only part of the write");
    return acks;
}

std::vector<StorageObject> ReadStorageObjects(const std::string& body) {
    const Json answer = ParseAnswer(body);
    std::vector<StorageObject> objects;
    for (const Json& item : Array(answer, "objects")) {
        // No count is checked here, since objects that do not exist are left out of the answer.
        if (!item.is_object()) continue;
        StorageObject object;
        object.Collection = Text(item, "collection");
        object.Key = Text(item, "key");
        object.UserId = Text(item, "user_id");
        object.Value = Text(item, "value");
        object.Version = Text(item, "version");
        object.PermissionRead = static_cast<int>(Integer(item, "permission_read"));
        object.PermissionWrite = static_cast<int>(Integer(item, "permission_write"));
        object.CreateTime = Integer(item, "create_time");
        object.UpdateTime = Integer(item, "update_time");
        objects.push_back(std::move(object));
    }
    return objects;
}

std::string FailureMessage(const Engine::HttpResponse& response) {
    Json document;
    // Parse returns an error or nothing, so the negation means success. An empty body or an HTML
    // error page falls through to the status, as in "The back end answered 503 Service
    // Unavailable".
    if (!Engine::UntrustedJson::Parse(response.body, document, 8) && document.is_object()) {
        const std::string message = Text(document, "message");
        if (!message.empty()) return Engine::UntrustedJson::Prefix(message, 200);
    }
    return "The back end answered " + std::to_string(response.status) +
           (response.reason.empty() ? std::string() : " " + response.reason);
}

}  // namespace Engine::Backend::ClientAnswers
