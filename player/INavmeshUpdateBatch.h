#pragma once

namespace Tundralis::Gameplay {

// The navigation model's update batch: updates requested between Begin and
// End are queued and rebuilt once at End.
class INavmeshUpdateBatch {
public:
    virtual ~INavmeshUpdateBatch() = default;
    virtual void BeginUpdateBatch() = 0;
    virtual void EndUpdateBatch() = 0;
};

}  // namespace Tundralis::Gameplay
