#pragma once

#include <string>
#include <string_view>

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// The title and text of one kind of local notification; both are composite
// formats ("{0}") filled by the kind.
class LocalNotificationMessageSettings {
public:
    enum class Type : int {
        ItemCrafting = 0,
        ObjectUpgrade = 1,
        GatheringToolUpgrade = 2,
        EnergyRegenerated = 3,
        IdleLootCompleted = 4,
        IdleLootHuntCompleted = 5,
        ShovelToolUpgrade = 6,
        ProgressableUpgrade = 7,
    };

    static std::string_view TypeName(Type type);

    // `_type` by name or number, `_title`, `_description`; a type that names
    // no member fails the read.
    void ReadFields(const Engine::FieldReader& fields);

    Type MessageType() const { return _type; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }

    void Set(Type type, std::string title, std::string description) {
        _type = type;
        _title = std::move(title);
        _description = std::move(description);
    }

private:
    Type _type = Type::ItemCrafting;
    std::string _title;
    std::string _description;
};

}  // namespace Tundralis
