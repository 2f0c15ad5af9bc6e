#pragma once

#include <string>

#include <glm/glm.hpp>

#include "items/ItemCategory.h"
#include "items/ItemId.h"
#include "platform/core/Color.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// The designer's definition of one item, shared by every item class; the
// catalogue holds one per id. Sprites are asset addresses.
class ItemSettings {
public:
    virtual ~ItemSettings() = default;

    // The authored fields; a kind reads its own after calling this. An id or
    // category that names no member fails the read.
    virtual void ReadFields(const Engine::FieldReader& fields);

    ItemId Id() const { return _id; }
    ItemCategory Category() const { return _category; }
    bool FliesToInventory() const { return _fliesToInventory; }
    const std::string& NameSingular() const { return _nameSingular; }
    const std::string& NamePlural() const { return _namePlural; }
    const std::string& Icon() const { return _icon; }
    glm::vec2 FlyingIconSize() const { return _flyingIconSize; }
    glm::vec3 DroppedItemScale() const { return _droppedItemScale; }
    Engine::Color EffectColor() const { return _effectColor; }

    // For code that builds entries itself (tools, tests).
    void SetId(ItemId id) { _id = id; }
    void SetCategory(ItemCategory category) { _category = category; }
    void SetNames(std::string singular, std::string plural) {
        _nameSingular = std::move(singular);
        _namePlural = std::move(plural);
    }
    void SetIcon(std::string icon) { _icon = std::move(icon); }

    static constexpr Engine::Color DefaultEffectColor{224.0f / 255.0f, 215.0f / 255.0f, 193.0f / 255.0f, 1.0f};

private:
    ItemId _id = ItemId::Undefined;
    ItemCategory _category = ItemCategory::Resource;
    bool _fliesToInventory = true;
    std::string _nameSingular;
    std::string _namePlural;
    std::string _icon;
    glm::vec2 _flyingIconSize{110.0f, 110.0f};
    glm::vec3 _droppedItemScale{0.2f, 0.2f, 0.2f};
    Engine::Color _effectColor = DefaultEffectColor;
};

}  // namespace Tundralis
