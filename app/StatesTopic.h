#pragma once

#include "app/ReportTopic.h"

namespace Tundralis::Host {

// "states": each switch of the game state.
class StatesTopic : public ReportTopic {
public:
    void Attach(Game& game) override;
};

}  // namespace Tundralis::Host
