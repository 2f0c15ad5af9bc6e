#pragma once

namespace Tundralis {

// Marks the equipment that dresses the character.
class IOutfit {
public:
    virtual ~IOutfit() = default;
};

}  // namespace Tundralis
