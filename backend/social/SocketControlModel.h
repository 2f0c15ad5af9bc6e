#pragma once

#include "platform/async/Task.h"
#include "spine/models/IOnApplicationFocusListener.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::PellumoSocial::Model {

class PellumoSocialModel;

// Reconnects the realtime socket when the application regains focus (the
// last persistent model). The attempt is not waited for; the next focus
// gain tries again.
class SocketControlModel final : public ModelBase, public IOnApplicationFocusListener {
public:
    static constexpr int ConnectTimeoutSeconds = 30;

    explicit SocketControlModel(PellumoSocialModel& socialModel);
    ~SocketControlModel() override;

    void OnApplicationFocus(bool focus) override;

private:
    PellumoSocialModel* _socialModel;
    Engine::Task<void> _connecting;
};

}  // namespace Tundralis::PellumoSocial::Model
