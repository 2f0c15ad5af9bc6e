#pragma once

namespace Tundralis::Gameplay::Expeditions {
class IExpeditionRequirement;
}

namespace Tundralis::Gameplay::Tasks {

// A requirement line made from a data requirement of a segment or a huntress
// event; every such line is also an ITaskRequirement.
class IExpeditionTaskItemRequirement {
public:
    virtual ~IExpeditionTaskItemRequirement() = default;
    // The data requirement the line was made from; null once the line is disposed.
    virtual const Expeditions::IExpeditionRequirement* ExpeditionRequirement() const = 0;
};

}  // namespace Tundralis::Gameplay::Tasks
