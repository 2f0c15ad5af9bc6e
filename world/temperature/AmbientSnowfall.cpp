/*
 * Drives the scene's snow particle systems from a strength, a multiplier and an effect type. The
 * strength gives a base emission, the multiplier turns it into the applied emission, and
 * UpdateSnowfall carries the result to the mapped systems: those of the current type may run, the
 * others are switched off. Awake makes a first pass with the lists as they stand by then.
 */
#include "world/temperature/AmbientSnowfall.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"

namespace Tundralis::Gameplay {

namespace {

// The index in these tables is the enumeration's value, and the lookups cast it in both
// directions, so a new or moved enumerator needs the same change here.
constexpr std::string_view StrengthNames[] = {"None", "Light", "Medium", "Heavy", "Extreme"};
constexpr std::string_view VfxTypeNames[] = {"Default", "ColdZone"};

// A field written as the enumeration's name or its number.
template <typename E, size_t N>
E ReadEnum(const Engine::FieldReader& fields, std::string_view field, const std::string_view (&names)[N], E fallback) {
    const nlohmann::json* raw = fields.Raw(field);
    if (raw == nullptr) return fallback;
    if (raw->is_string()) {
        // Names must match exactly, including case: "light" is not "Light".
        const std::string name = raw->get<std::string>();
        for (size_t i = 0; i < N; ++i)
            if (names[i] == name) return static_cast<E>(i);
        fields.Fail(field, "'" + name + "' is no known value");
    }
    const int value = fields.Int(field, static_cast<int>(fallback));
    // Checked before the cast, so that a number with no name never becomes an enumeration value;
    // for strengths 0 to 4 pass.
    if (value < 0 || value >= static_cast<int>(N)) fields.Fail(field, "is no known value");
    return static_cast<E>(value);
}

}  // namespace

std::string_view AmbientSnowfall::StrengthName(SnowfallStrength strength) {
    const auto index = static_cast<size_t>(strength);
    // A negative value turns into a huge size_t, so this one comparison covers both ends of the
    // range.
    return index < std::size(StrengthNames) ? StrengthNames[index] : std::string_view("Unknown");
}

std::optional<AmbientSnowfall::SnowfallStrength> AmbientSnowfall::StrengthFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(StrengthNames); ++i)
        if (StrengthNames[i] == name) return static_cast<SnowfallStrength>(i);
    return std::nullopt;
}

std::string_view AmbientSnowfall::VfxTypeName(SnowfallVfxType type) {
    const auto index = static_cast<size_t>(type);
    return index < std::size(VfxTypeNames) ? VfxTypeNames[index] : std::string_view("Unknown");
}

std::optional<AmbientSnowfall::SnowfallVfxType> AmbientSnowfall::VfxTypeFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(VfxTypeNames); ++i)
        if (VfxTypeNames[i] == name) return static_cast<SnowfallVfxType>(i);
    return std::nullopt;
}

void AmbientSnowfall::ReadFields(Engine::FieldReader& fields) {
    const size_t vfxCount = fields.ArraySize("_vfxTypeMapping");
    // Replaces the whole list with default entries that the loop fills in place, so reading again
    // leaves nothing of the earlier mappings.
    _vfxTypeMapping.assign(vfxCount, SnowfallVfxTypeMapping());
    for (size_t i = 0; i < vfxCount; ++i) {
        const Engine::FieldReader entry = fields.Element("_vfxTypeMapping", i);
        SnowfallVfxTypeMapping& mapping = _vfxTypeMapping[i];
        mapping.Type = ReadEnum(entry, "SnowfallVfxType", VfxTypeNames, SnowfallVfxType::Default);
        mapping.DynamicEmission = entry.Bool("DynamicEmission");
        entry.Reference("MainSystem", mapping.MainSystem);
        entry.References("ConnectedSystems", mapping.ConnectedSystems);
    }
    const size_t strengthCount = fields.ArraySize("_strengthMapping");
    _strengthMapping.clear();
    for (size_t i = 0; i < strengthCount; ++i) {
        const Engine::FieldReader entry = fields.Element("_strengthMapping", i);
        // The authored order is kept, and it matters: for a strength listed twice the lookup takes
        // the first entry.
        _strengthMapping.push_back(
            {ReadEnum(entry, "Strength", StrengthNames, SnowfallStrength::None), entry.Int("Emission")});
    }
}

void AmbientSnowfall::Awake() {
    // Looked up here because UpdateSnowfallStrength does so only on a change; a mapping that gives
    // None an emission would otherwise go unnoticed while the strength stays None.
    _lastBaseEmission = GetSnowfallStrengthValue(_lastStrength);
    // With nothing applied yet, mappings with dynamic emission stay off until
    // UpdateSnowfallStrength supplies a rate.
    _lastAppliedEmission = 0;
    UpdateSnowfall();
}

int AmbientSnowfall::GetSnowfallStrengthValue(SnowfallStrength strength) const {
    for (const SnowfallStrengthMapping& mapping : _strengthMapping)
        if (mapping.Strength == strength) return mapping.Emission;
    // A missing entry for None means no snow, while a missing entry for another strength still
    // snows at the fallback rate.
    return strength == SnowfallStrength::None ? 0 : UnmappedEmission;
}

const AmbientSnowfall::SnowfallVfxTypeMapping* AmbientSnowfall::GetSnowfallVfx(SnowfallVfxType type) const {
    for (const SnowfallVfxTypeMapping& mapping : _vfxTypeMapping)
        if (mapping.Type == type) return &mapping;
    // The pointer leads into the list itself, so adding or removing mappings can invalidate it.
    return _vfxTypeMapping.empty() ? nullptr : &_vfxTypeMapping.front();
}

void AmbientSnowfall::UpdateSnowfallStrength(SnowfallStrength strength, float multiplier) {
    // The base is kept while the strength stays the same, so an edit to the current strength's
    // mapping shows only after a change of strength or an Awake.
    if (strength != _lastStrength) {
        _lastStrength = strength;
        _lastBaseEmission = GetSnowfallStrengthValue(strength);
    }
    // Rounds down and never goes below zero: base 10 with multiplier 0.25 gives 2, and a negative
    // multiplier gives 0.
    _lastAppliedEmission = std::max(0, static_cast<int>(std::floor(static_cast<float>(_lastBaseEmission) * multiplier)));
    // An error in the particle systems is logged instead of reaching the caller; the new strength
    // and emission are already stored by then.
    try {
        UpdateSnowfall();
    } catch (const std::exception& error) {
        Engine::Log::Error(Brask::TextFormat::Format(UpdateErrorMessage, std::string(error.what())), this);
    }
}

void AmbientSnowfall::UpdateSnowfallVfxType(SnowfallVfxType type) {
    // The applied emission is left as it was, so the newly chosen effect starts with the rate last
    // computed.
    _currentVfxType = type;
    UpdateSnowfall();
}

void AmbientSnowfall::SetEmission(Engine::ParticleSystem& system, int emission) {
    system.Emission().rateOverTime = static_cast<float>(emission);
}

void AmbientSnowfall::EnableMainSystem(const SnowfallVfxTypeMapping& mapping, bool enable) {
    if (Engine::ParticleSystem* main = mapping.MainSystem.Get()) main->Emission().enabled = enable;
}

void AmbientSnowfall::EnableConnectedSystems(const SnowfallVfxTypeMapping& mapping, bool enable) {
    for (const auto& connected : mapping.ConnectedSystems)
        if (Engine::ParticleSystem* system = connected.Get()) system->Emission().enabled = enable;
}

bool AmbientSnowfall::ShouldBeDisabledByNoEmission(const SnowfallVfxTypeMapping& mapping) const {
    // The applied emission is a whole number, so this means zero. Mappings without dynamic
    // emission ignore the rate and run whenever their type is current.
    return mapping.DynamicEmission && _lastAppliedEmission < 1;
}

void AmbientSnowfall::UpdateSnowfall() {
    // Goes through the whole list, not just the current type, because the systems of the previous
    // type have to be turned off. A system listed in two mappings ends with the state the later
    // one gives it.
    for (const SnowfallVfxTypeMapping& mapping : _vfxTypeMapping) {
        bool enable = mapping.Type == _currentVfxType;
        if (enable && mapping.DynamicEmission) {
            // The rate goes to the main system alone; connected systems keep their own and are
            // just switched on or off with it.
            if (Engine::ParticleSystem* main = mapping.MainSystem.Get()) SetEmission(*main, _lastAppliedEmission);
            enable = !ShouldBeDisabledByNoEmission(mapping);
        }
        EnableMainSystem(mapping, enable);
        EnableConnectedSystems(mapping, enable);
    }
}

}  // namespace Tundralis::Gameplay
