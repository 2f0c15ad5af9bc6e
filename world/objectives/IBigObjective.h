#pragma once

namespace Tundralis::Gameplay {

// A big objective of a gameplay scene, as the scene context finds it.
class IBigObjective {
public:
    virtual ~IBigObjective() = default;
};

}  // namespace Tundralis::Gameplay
