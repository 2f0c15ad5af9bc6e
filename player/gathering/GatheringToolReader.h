#pragma once

#include <optional>
#include <string>

#include "items/GatheringToolType.h"

namespace Tundralis::Gameplay {

class CharacterGatheringModel;
class GatheringToolBase;

// What a requirement line shows and checks of the held gathering tool of one
// kind, found again on every read (a tool may be replaced): its singular
// name, else "Shovel", "Axe" or the kind's name; its icon; whether its level
// reaches a value. Without a kind (a line without its requirement) there is
// no tool and the name is the undefined kind's.
class GatheringToolReader {
public:
    GatheringToolReader() = default;
    GatheringToolReader(CharacterGatheringModel* gathering, std::optional<GatheringToolType> type)
        : _gathering(gathering), _type(type) {}

    const GatheringToolBase* Tool() const;
    std::string Name() const;
    std::string Icon() const;
    bool Reaches(int level) const;
    void Release() { _gathering = nullptr; }

private:
    CharacterGatheringModel* _gathering = nullptr;
    std::optional<GatheringToolType> _type;
};

}  // namespace Tundralis::Gameplay
