#pragma once

namespace Tundralis::Gameplay {

// What the body temperature drives of the avatar's look: the frost on its
// visual (CharacterVisual) and the cold and warming poses of its animation
// (CharacterAnimation). Either component may implement it.
class ICharacterColdLook {
public:
    virtual ~ICharacterColdLook() = default;
    // 0 warm .. 1 frozen.
    virtual void SetCurrentColdLevel(float ratio) = 0;
    virtual void UpdateColdRatio(float ratio) = 0;
    // 0 no warming pose .. 1 full pose.
    virtual void UpdateWarmthPointRatio(float ratio) = 0;
};

}  // namespace Tundralis::Gameplay
