// The back-end client's answers: the input's first byte says how many objects
// a storage write sent (0 to 3), the rest is the body of a successful answer,
// read as each call's answer. Every reader gives its value or refuses with
// std::runtime_error (a session token that cannot be read:
// std::invalid_argument); an account, the storage acks and the stored objects
// write back to an answer that reads the same; a write is acknowledged whole;
// the same body as a failed answer gives a short message.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/support/FuzzSupport.h"
#include "platform/services/backend/ClientAnswers.h"

namespace Answers = Engine::Backend::ClientAnswers;
using nlohmann::json;

namespace {

std::string AccountAnswer(const Engine::Backend::Account& account) {
    json devices = json::array();
    for (const auto& device : account.Devices) devices.push_back({{"id", device.Id}});
    const auto& user = account.User;
    return json{{"user",
                 {{"id", user.Id},
                  {"username", user.Username},
                  {"display_name", user.DisplayName},
                  {"gameservices_id", user.GameServicesId},
                  {"metadata", user.Metadata}}},
                {"devices", std::move(devices)}}
        .dump();
}

bool SameAccount(const Engine::Backend::Account& a, const Engine::Backend::Account& b) {
    if (a.User.Id != b.User.Id || a.User.Username != b.User.Username || a.User.DisplayName != b.User.DisplayName ||
        a.User.GameServicesId != b.User.GameServicesId || a.User.Metadata != b.User.Metadata ||
        a.Devices.size() != b.Devices.size())
        return false;
    for (std::size_t i = 0; i < a.Devices.size(); ++i)
        if (a.Devices[i].Id != b.Devices[i].Id) return false;
    return true;
}

std::string AcksAnswer(const std::vector<Engine::Backend::StorageObjectAck>& acks) {
    json list = json::array();
    for (const auto& ack : acks)
        list.push_back({{"collection", ack.Collection}, {"key", ack.Key}, {"version", ack.Version}, {"user_id", ack.UserId}});
    return json{{"acks", std::move(list)}}.dump();
}

bool SameAcks(const std::vector<Engine::Backend::StorageObjectAck>& a,
              const std::vector<Engine::Backend::StorageObjectAck>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Collection != b[i].Collection || a[i].Key != b[i].Key || a[i].Version != b[i].Version ||
            a[i].UserId != b[i].UserId)
            return false;
    return true;
}

std::string ObjectsAnswer(const std::vector<Engine::Backend::StorageObject>& objects) {
    json list = json::array();
    for (const auto& object : objects)
        list.push_back({{"collection", object.Collection},
                        {"key", object.Key},
                        {"user_id", object.UserId},
                        {"value", object.Value},
                        {"version", object.Version},
                        {"permission_read", object.PermissionRead},
                        {"permission_write", object.PermissionWrite},
                        {"create_time", object.CreateTime},
                        {"update_time", object.UpdateTime}});
    return json{{"objects", std::move(list)}}.dump();
}

bool SameObjects(const std::vector<Engine::Backend::StorageObject>& a,
                 const std::vector<Engine::Backend::StorageObject>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Collection != b[i].Collection || a[i].Key != b[i].Key || a[i].UserId != b[i].UserId ||
            a[i].Value != b[i].Value || a[i].Version != b[i].Version || a[i].PermissionRead != b[i].PermissionRead ||
            a[i].PermissionWrite != b[i].PermissionWrite || a[i].CreateTime != b[i].CreateTime ||
            a[i].UpdateTime != b[i].UpdateTime)
            return false;
    return true;
}

// The reader's value, or none when it refuses the answer.
template <typename Reader>
auto Read(Reader read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

FUZZ_TARGET(data, size) {
    if (size == 0) return 0;
    const std::size_t written = data[0] % 4;
    const std::string body(Fuzz::Text(data + 1, size - 1));

    try {
        const Engine::Backend::SessionPtr session = Answers::ReadSession(body);
        Fuzz::Check(session != nullptr && !session->AuthToken().empty(), "a session answer gave no token", body);
    } catch (const std::invalid_argument&) {
        // A token that cannot be read.
    } catch (const std::runtime_error&) {
        // No answer or no session in it.
    }

    // Only the input's own answer may be refused: what it gave must read back.
    if (const auto account = Read([&] { return Answers::ReadAccount(body); })) {
        Fuzz::Check(*account != nullptr && !(*account)->User.Metadata.empty(), "an account has no metadata text", body);
        Fuzz::Check(SameAccount(*Answers::ReadAccount(AccountAnswer(**account)), **account),
                    "an account does not read back", body);
    }
    if (const auto result = Read([&] { return Answers::ReadRpcResult("fuzz_rpc", body); }))
        Fuzz::Check(result->Id == "fuzz_rpc", "a remote call lost its id", body);
    if (const auto acks = Read([&] { return Answers::ReadAcks(body, written); })) {
        Fuzz::Check(acks->size() == written, "a write was acknowledged in part", body);
        Fuzz::Check(SameAcks(Answers::ReadAcks(AcksAnswer(*acks), written), *acks), "the acks do not read back", body);
    }
    if (const auto objects = Read([&] { return Answers::ReadStorageObjects(body); }))
        Fuzz::Check(SameObjects(Answers::ReadStorageObjects(ObjectsAnswer(*objects)), *objects),
                    "the stored objects do not read back", body);

    Engine::HttpResponse failed;
    failed.transportOk = true;
    failed.status = 500;
    failed.body = body;
    const std::string message = Answers::FailureMessage(failed);
    Fuzz::Check(!message.empty() && message.size() <= 203, "a failure's message is empty or long", message);
    return 0;
}
