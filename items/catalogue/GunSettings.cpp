/*
 * Loads guns, with the extra values of rifles and shotguns, and looks up a gun's damage by type.
 * ReadFields and SetDamage replace the authored rows and then run RebuildDamageTable, whose
 * reduced copy is what GetDamage searches. The rifle and shotgun readers call the gun reader
 * first, so the shared fields are handled in one place.
 */
#include "items/catalogue/GunSettings.h"

#include <string>
#include <utility>

#include "items/catalogue/EnumField.h"
#include "items/catalogue/RifleSettings.h"
#include "items/catalogue/ShotgunSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"

namespace Tundralis {

void GunSettings::ReadFields(const Engine::FieldReader& fields) {
    EquipmentSettings::ReadFields(fields);
    _view = fields.TemplateRef("_view");
    _startingLevel = fields.Int("_startingLevel");
    _startingWeaponPower = fields.Int("_startingWeaponPower");
    // Both timing defaults repeat the member initialisers in the header; change them together, or
    // a gun read without these fields will differ from one never read.
    _timeBeforeFirstShot = fields.Float("_timeBeforeFirstShot", 0.3f);
    _timeBetweenShots = fields.Float("_timeBetweenShots", 0.3f);
    _range = fields.Float("_range");
    _knockbackForce = fields.Float("_knockbackForce");
    _deathBlowForce = fields.Float("_deathBlowForce");
    _soundWaveRange = fields.Float("_soundWaveRange");
    _damage.clear();
    const size_t rows = fields.ArraySize("_damage");
    for (size_t i = 0; i < rows; ++i) {
        const Engine::FieldReader row = fields.Element("_damage", i);
        Gameplay::GunDamageTypeValuePair pair;
        pair._damageType = EnumField::Read(row, "_damageType", Gameplay::GunDamage::Default);
        pair._damageValue = row.Float("_damageValue");
        _damage.push_back(pair);
    }
    RebuildDamageTable();
}

void GunSettings::SetDamage(std::vector<Gameplay::GunDamageTypeValuePair> rows) {
    _damage = std::move(rows);
    RebuildDamageTable();
}

// Later rows of a type are dropped without a message, though _damage still lists them. Rows
// Default 5 and Default 8 leave one table row, and GetDamage gives 5.
void GunSettings::RebuildDamageTable() {
    _damageByType.clear();
    for (const auto& row : _damage) {
        bool known = false;
        for (const auto& kept : _damageByType) known = known || kept._damageType == row._damageType;
        if (!known) _damageByType.push_back(row);
    }
}

float GunSettings::GetDamage(Gameplay::GunDamage type) const {
    for (const auto& row : _damageByType)
        if (row._damageType == type) return row._damageValue;
    std::string message = DamageNotFoundMessage;
    // The 3 is the length of {0}. DamageNotFoundMessage has to keep that placeholder: without it
    // find returns npos and replace throws std::out_of_range.
    message.replace(message.find("{0}"), 3, Brask::EnumName(type));
    Engine::Log::Error(message);
    return 0.0f;
}

void RifleSettings::ReadFields(const Engine::FieldReader& fields) {
    GunSettings::ReadFields(fields);
    _shootsInBurst = fields.Int("_shootsInBurst", 3);
    _timeBetweenBursts = fields.Float("_timeBetweenBursts", 0.3f);
}

void ShotgunSettings::ReadFields(const Engine::FieldReader& fields) {
    GunSettings::ReadFields(fields);
    _spreadAngle = fields.Float("_spreadAngle", 30.0f);
    _distanceToFullDamageOnMainTarget = fields.Float("_distanceToFullDamageOnMainTarget", 2.0f);
    _fullDamageMultiplier = fields.Int("_fullDamageMultiplier", 2);
    // -1 has every bit set, so a shotgun without this field gets a full mask.
    _passingMask = fields.Int("_passingMask", -1);
}

}  // namespace Tundralis
