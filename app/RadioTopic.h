#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis {
class RadioModel;
}

namespace Tundralis::Host {

// "radio signal": the radio's signal once the radio model is up, then each
// switch: `radio signal: on`, `radio signal: off`.
class RadioTopic : public StateModelTopic<RadioModel> {
public:
    void Frame() override;

private:
    void Listen(RadioModel& model, GameStateBase& state) override;
    void Unlisten() override { _shown = -1; }
    bool IsReady(const RadioModel& model) const override;
    // 1 on, 0 off, -1 no signal object.
    int Signal() const;

    int _shown = -1;
};

}  // namespace Tundralis::Host
