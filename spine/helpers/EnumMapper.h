#pragma once

#include "spine/helpers/ArgumentOutOfRangeError.h"

namespace Tundralis {

// How a gathering hit and a destroyed material show. The enumerations belong
// to the gathering, effects, haptics and item features above the spine, so
// each mapping names them as template arguments:
//   EnumMapper::GatheringDamageToVisualEffectType<VisualEffectType>(damage)
// The input enumerations are deduced.
class EnumMapper {
public:
    // Regular, Strong, UltraStrong to Hit, StrongHit, UltraStrongHit; any
    // other value throws ArgumentOutOfRangeError naming "gatheringDamage".
    template <typename TAnimationType, typename TGatheringDamage>
    static TAnimationType GatheringDamageToDestructibleAnimation(TGatheringDamage gatheringDamage) {
        switch (gatheringDamage) {
            case TGatheringDamage::Regular: return TAnimationType::Hit;
            case TGatheringDamage::Strong: return TAnimationType::StrongHit;
            case TGatheringDamage::UltraStrong: return TAnimationType::UltraStrongHit;
            default: break;
        }
        throw ArgumentOutOfRangeError("gatheringDamage");
    }

    // Every hit kind vibrates Light.
    template <typename THapticPreset, typename TGatheringDamage>
    static THapticPreset GatheringDamageToHapticPreset(TGatheringDamage gatheringDamage) {
        switch (gatheringDamage) {
            case TGatheringDamage::Regular:
            case TGatheringDamage::Strong:
            case TGatheringDamage::UltraStrong: return THapticPreset::Light;
            default: break;
        }
        throw ArgumentOutOfRangeError("gatheringDamage");
    }

    template <typename TVisualEffectType, typename TGatheringDamage>
    static TVisualEffectType GatheringDamageToVisualEffectType(TGatheringDamage gatheringDamage) {
        switch (gatheringDamage) {
            case TGatheringDamage::Regular: return TVisualEffectType::DestructibleHit;
            case TGatheringDamage::Strong: return TVisualEffectType::DestructibleStrongHit;
            case TGatheringDamage::UltraStrong: return TVisualEffectType::DestructibleUltraStrongHit;
            default: break;
        }
        throw ArgumentOutOfRangeError("gatheringDamage");
    }

    // Materials without an effect of their own get the default one.
    template <typename TVisualEffectType, typename TItemId>
    static TVisualEffectType ItemIdToDestructionVFXType(TItemId itemId) {
        switch (itemId) {
            case TItemId::Wood: return TVisualEffectType::DestructibleDeathWood;
            case TItemId::Metal: return TVisualEffectType::DestructibleDeathIron;
            case TItemId::Fiber: return TVisualEffectType::DestructibleDeathFiber;
            case TItemId::Leather: return TVisualEffectType::DestructibleDeathDriedLeather;
            case TItemId::Poison: return TVisualEffectType::DestructibleDeathTin;
            default: return TVisualEffectType::DestructibleDeathDefault;
        }
    }
};

}  // namespace Tundralis
