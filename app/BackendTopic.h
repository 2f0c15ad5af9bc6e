#pragma once

#include <memory>

#include "app/StateModelTopic.h"
#include "platform/services/backend/IClient.h"
#include "platform/services/backend/Session.h"

namespace Tundralis::PellumoSocial::Model {
class PellumoSocialModel;
}
namespace Tundralis::CloudSave {
class CloudSaveRunModel;
}

namespace Tundralis::Host {

// The back-end client as the game builds it, with each failed call printed
// on the "backend" topic ("<operation> failed: <message>"). The client's
// messages name no token, key or body, so neither does the line.
std::unique_ptr<Engine::Backend::IClient> ReportingBackendClient(std::unique_ptr<Engine::Backend::IClient> client);

// "backend": each new session of the kit's session service ("session <user id>");
// the failed calls are printed by the client above.
class BackendTopic : public StateModelTopic<PellumoSocial::Model::PellumoSocialModel> {
public:
    void Frame() override;

private:
    void Listen(PellumoSocial::Model::PellumoSocialModel&, GameStateBase&) override {}
    void Unlisten() override { _session = nullptr; }

    Engine::Backend::SessionPtr _session;
};

// "cloud": the cloud session established, each upload ("upload stored <n>
// bytes", "upload not made: <why>") and each download into the local save
// ("download of <n> bytes into the local save").
class CloudTopic : public StateModelTopic<CloudSave::CloudSaveRunModel> {
private:
    void Listen(CloudSave::CloudSaveRunModel& model, GameStateBase& state) override;
    bool IsReady(const CloudSave::CloudSaveRunModel& model) const override;
};

}  // namespace Tundralis::Host
