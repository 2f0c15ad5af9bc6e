/*
 * Loads a list of enemy types with their settings and answers lookups by type. ReadFields empties
 * both containers, then checks, creates and names each entry before handing it to Add. Add gives
 * ownership to the list and puts a plain pointer in the map, so the two must change together. Get
 * reads the map, and GetEnemyIcon goes through Get.
 */
#include "combat/enemies/EnemiesSettings.h"

#include "combat/enemies/EnemySettings.h"
#include "framework/BraskLogger.h"
#include "framework/SerializableType.h"
#include "framework/TypeExtensions.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Enemies {

EnemiesSettings::EnemiesSettings() = default;
// Defined here, where EnemySettings is a complete type: the header only forward-declares it, and
// destroying the unique_ptrs needs the full definition.
EnemiesSettings::~EnemiesSettings() = default;

void EnemiesSettings::ReadFields(Engine::FieldReader& fields) {
    _enemies.clear();
    _settingsByType.clear();
    const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    for (std::size_t i = 0, n = fields.ArraySize("_enemies"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_enemies", i);
        const std::string label = "_enemies[" + std::to_string(i) + "]";
        const std::string typeName = entry.String("EnemyType");
        const auto enemyType = SerializableType::GetTypeFromStr(typeName);
        // The code below dereferences enemyType, so it counts on Fail not returning.
        if (!enemyType) fields.Fail(label + ".EnemyType", "'" + typeName + "' is no enemy type");
        const Engine::FieldReader settingsEntry = entry.Child("EnemySettings");
        const std::string settingsClass = settingsEntry.String("$type", "Tundralis.Gameplay.Enemies.EnemySettings");
        if (!types.Is(settingsClass, typeid(EnemySettings)))
            fields.Fail(label + ".EnemySettings", "'" + settingsClass + "' is no enemy settings class");
        std::unique_ptr<EnemySettings> settings = types.Create<EnemySettings>(settingsClass);
        Engine::FieldReader settingsFields = settingsEntry.Child("fields");
        settings->ReadFields(settingsFields);
        settings->SetName(GetName() + "/" + Brask::TypeExtensions::GetName(*enemyType));
        Add(*enemyType, std::move(settings));
    }
}

void EnemiesSettings::Add(std::type_index enemyType, std::unique_ptr<EnemySettings> settings) {
    // The first entry of a type wins.
    if (settings == nullptr || _settingsByType.contains(enemyType)) return;
    // The raw pointer is taken before the next line moves the owner away. It stays valid when the
    // vector grows, because only the unique_ptr moves, not the settings object.
    _settingsByType.emplace(enemyType, settings.get());
    _enemies.push_back(EnemySettingsPerType{enemyType, std::move(settings)});
}

const EnemySettings* EnemiesSettings::Get(std::type_index enemyType) const {
    if (auto found = _settingsByType.find(enemyType); found != _settingsByType.end()) return found->second;
    Brask::BraskLogger::LogError("Settings for enemy type " + Brask::TypeExtensions::GetName(enemyType) +
                                 " are not found.");
    return nullptr;
}

std::string EnemiesSettings::GetEnemyIcon(std::type_index enemyType) const {
    const EnemySettings* settings = Get(enemyType);
    return settings != nullptr ? settings->Get()._icon : std::string();
}

}  // namespace Tundralis::Gameplay::Enemies
