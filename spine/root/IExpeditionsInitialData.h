#pragma once

namespace Tundralis::Gameplay::Expeditions {

// What the start-up waits for from the expeditions controller after its load.
class IExpeditionsInitialData {
public:
    virtual ~IExpeditionsInitialData() = default;
    // True once the expedition data needed at start is ready; may throw when loading failed.
    virtual bool IsInitialDataReady() const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
