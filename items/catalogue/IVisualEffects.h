/*
 * Defines how gameplay code requests visual effects without depending on the class that plays
 * them. A caller fills a VisualEffectInfo, choosing a VisualEffectType, and passes it to
 * IVisualEffects::Play; destructibles have their own request type and overload. Tool effects work
 * differently: the caller gets an object from GetToolEffect and hands it back through
 * ReleaseToolEffect. The traits at the end give each effect type its text name.
 */
#pragma once

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/EnumTraits.h"
#include "items/catalogue/DestructibleVfxInfo.h"

namespace Engine {
// Forward declarations are enough here, since both classes are used only through pointers.
class GameObject;
class Transform;
}

namespace Tundralis {
// Declared without its enumerators, which is enough to pass it by value. The underlying type must
// match the one in the full definition, or a file that sees both does not compile.
enum class GatheringToolType : std::int32_t;
}

namespace Tundralis::Gameplay {

struct ToolVisualEffectInfo;

// The pooled short-lived effects; the values are stored in settings assets.
enum class VisualEffectType : std::int32_t {
    None = 0,
    DestructibleHit = 1,
    DestructibleStrongHit = 2,
    DestructibleUltraStrongHit = 3,
    DestructibleBoostedHit = 4,
    // The numbers 10 to 19 are all taken, so another death effect needs a free one such as 20.
    // Reusing or shifting a number would make stored assets select a different effect.
    DestructibleDeathDefault = 10,
    DestructibleDeathWood = 11,
    DestructibleDeathAluminum = 12,
    DestructibleDeathTin = 13,
    DestructibleDeathSteel = 14,
    DestructibleDeathIron = 15,
    DestructibleDeathGlass = 16,
    DestructibleDeathCloth = 17,
    DestructibleDeathFiber = 18,
    DestructibleDeathDriedLeather = 19,
    InflammableDestructibleDeath = 30,
    InflammableDestructibleHit = 31,
    // The run from 50 to 59 is full and 60 is in use, so a further shot effect cannot simply
    // continue it.
    RevolverShot = 50,
    RevolverShotStatic = 51,
    ShotgunShot = 52,
    ShotgunShotStatic = 53,
    SMGShot = 54,
    RepeaterShotStatic = 55,
    RifleShot = 56,
    RifleShotSilenced = 57,
    SniperShot = 58,
    SniperShotHit = 59,
    DefaultCharacterDamageReceived = 60,
    DefaultEnemyDamageReceived = 61,
    NormalWolfEnemyDamageReceived = 62,
    FeralEnemyHitPrimary = 70,
    FeralEnemyHitSecondary = 71,
    BaseEnemyHit1 = 72,
    BaseEnemyHit2 = 73,
    WolfEnemyHit1 = 74,
    // Numbers are written out because the runs have gaps: without the 110, this entry would become
    // 75, one more than WolfEnemyHit1.
    ItemPicked = 110,
    ObjectUpgraded = 111,
    CompanionDog_IncreaseFriendshipPoints = 120,
    CompanionDog_IncreaseFriendshipLevel = 121,
    CompanionDog_Digging = 122,
};

// A play request of an effect type.
struct VisualEffectInfo {
    int OwnerIdHashCode = 0;
    VisualEffectType Type = VisualEffectType::None;
    glm::vec3 Position{0.0f};
    glm::vec3 SecondaryPosition{0.0f};
    // The glm constructor takes w first, so this is the identity rotation.
    glm::quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // A plain pointer that the request does not own; copying the request copies only the address.
    Engine::Transform* Parent = nullptr;
    bool ResetLocalPosition = false;
    bool SetRotation = false;
    // 0: the type's own lifetime.
    float LifeTime = 0.0f;

    // The longer constructor leaves SecondaryPosition, Rotation, SetRotation and LifeTime at their
    // defaults. A caller that needs other values assigns them afterwards.
    VisualEffectInfo() = default;
    VisualEffectInfo(int ownerId, VisualEffectType type, glm::vec3 position, Engine::Transform* parent,
                     bool resetLocalPosition)
        : OwnerIdHashCode(ownerId), Type(type), Position(position), Parent(parent),
          ResetLocalPosition(resetLocalPosition) {}
};

// What gameplay code asks of the visual effects (VisualEffectsModel implements it).
class IVisualEffects {
public:
    // Virtual so that an implementation can be deleted through a pointer to this interface.
    virtual ~IVisualEffects() = default;
    // Type None does nothing.
    virtual void Play(const VisualEffectInfo& info) = 0;
    // A concrete class has to implement both overloads. Overriding just one in a further subclass
    // hides the other for calls made through that subclass, unless it adds a using declaration.
    virtual void Play(const DestructibleVfxInfo& info) = 0;
    // The gathering tools' particle effects: a pooled effect parented to the
    // request's transform, or null when none is set up for the request.
    virtual Engine::GameObject* GetToolEffect(const ToolVisualEffectInfo&) { return nullptr; }
    // Does nothing by default, in step with GetToolEffect returning null: an implementation
    // without tool effects has nothing to take back and need not override either.
    virtual void ReleaseToolEffect(Engine::GameObject*) {}
    // Whether the tool's secondary effect goes with its primary.
    virtual bool CheckAutoDisableSecondaryToolEffect(GatheringToolType) const { return false; }
};

}  // namespace Tundralis::Gameplay

// Kept beside the enum because a specialisation must be declared before anything uses the traits
// for this type.
template <>
struct Brask::EnumTraits<Tundralis::Gameplay::VisualEffectType> {
    using T = Tundralis::Gameplay::VisualEffectType;
    static constexpr std::string_view Name = "VisualEffectType";
    // The rows are kept by hand and the compiler does not compare them with the enum, so a new
    // effect type needs a row here too.
    static constexpr Brask::EnumMember<T> Members[] = {
        {T::None, "None"},
        {T::DestructibleHit, "DestructibleHit"},
        {T::DestructibleStrongHit, "DestructibleStrongHit"},
        {T::DestructibleUltraStrongHit, "DestructibleUltraStrongHit"},
        {T::DestructibleBoostedHit, "DestructibleBoostedHit"},
        {T::DestructibleDeathDefault, "DestructibleDeathDefault"},
        {T::DestructibleDeathWood, "DestructibleDeathWood"},
        {T::DestructibleDeathAluminum, "DestructibleDeathAluminum"},
        {T::DestructibleDeathTin, "DestructibleDeathTin"},
        {T::DestructibleDeathSteel, "DestructibleDeathSteel"},
        {T::DestructibleDeathIron, "DestructibleDeathIron"},
        {T::DestructibleDeathGlass, "DestructibleDeathGlass"},
        {T::DestructibleDeathCloth, "DestructibleDeathCloth"},
        {T::DestructibleDeathFiber, "DestructibleDeathFiber"},
        {T::DestructibleDeathDriedLeather, "DestructibleDeathDriedLeather"},
        {T::InflammableDestructibleDeath, "InflammableDestructibleDeath"},
        {T::InflammableDestructibleHit, "InflammableDestructibleHit"},
        {T::RevolverShot, "RevolverShot"},
        {T::RevolverShotStatic, "RevolverShotStatic"},
        {T::ShotgunShot, "ShotgunShot"},
        {T::ShotgunShotStatic, "ShotgunShotStatic"},
        {T::SMGShot, "SMGShot"},
        {T::RepeaterShotStatic, "RepeaterShotStatic"},
        {T::RifleShot, "RifleShot"},
        {T::RifleShotSilenced, "RifleShotSilenced"},
        {T::SniperShot, "SniperShot"},
        {T::SniperShotHit, "SniperShotHit"},
        {T::DefaultCharacterDamageReceived, "DefaultCharacterDamageReceived"},
        {T::DefaultEnemyDamageReceived, "DefaultEnemyDamageReceived"},
        {T::NormalWolfEnemyDamageReceived, "NormalWolfEnemyDamageReceived"},
        {T::FeralEnemyHitPrimary, "FeralEnemyHitPrimary"},
        {T::FeralEnemyHitSecondary, "FeralEnemyHitSecondary"},
        {T::BaseEnemyHit1, "BaseEnemyHit1"},
        {T::BaseEnemyHit2, "BaseEnemyHit2"},
        {T::WolfEnemyHit1, "WolfEnemyHit1"},
        {T::ItemPicked, "ItemPicked"},
        {T::ObjectUpgraded, "ObjectUpgraded"},
        {T::CompanionDog_IncreaseFriendshipPoints, "CompanionDog_IncreaseFriendshipPoints"},
        {T::CompanionDog_IncreaseFriendshipLevel, "CompanionDog_IncreaseFriendshipLevel"},
        {T::CompanionDog_Digging, "CompanionDog_Digging"},
    };
};
