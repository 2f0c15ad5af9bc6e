#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// The scenes of the build. A member's name is also the scene's name in the
// build: scenes are loaded, unloaded, activated and recognised by it.
enum class Scene : std::int32_t {
    None = -1,
    PersistentScene = 0,
    PrisonScene = 1,
    NearestTownScene = 2,
    DevTesting = 4,
    BugSearch = 5,
    E1_TheBeginning = 10,
    E1_cinematic_Intro = 11,
    E2_TheRoad = 12,
    E3_TheBase = 13,
    E4_TheCure = 14,
    ExpeditionTesting = 54,
    NearestTownExpedition1 = 55,
    AlienMinesScene = 100,
    GameLoadingScene = 253,
    GameCompletedScene = 254,
    E2_Scav_Park = 300,
    E2_Scav_Diner = 301,
    E3_Scav_Park = 302,
    E3_Scav_Diner = 303,
    E3_Scav_Military = 304,
};

// The member's name (the build's scene name); empty for a number no member has.
std::string_view SceneName(Scene scene);
// The member named exactly `name` (letter case counts); false for any other text.
bool TryParseScene(std::string_view name, Scene& scene);
// The member's name, or its number when no member has it (for messages).
std::string SceneText(Scene scene);
// An authored scene: a member name or a member's number; another value fails
// the read naming the field.
Scene ReadSceneField(const Engine::FieldReader& fields, std::string_view field, Scene fallback = Scene::None);

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::Scene> {
    static constexpr std::string_view Name = "Scene";
    static constexpr Brask::EnumMember<Tundralis::Scene> Members[] = {
        {Tundralis::Scene::None, "None"},
        {Tundralis::Scene::PersistentScene, "PersistentScene"},
        {Tundralis::Scene::PrisonScene, "PrisonScene"},
        {Tundralis::Scene::NearestTownScene, "NearestTownScene"},
        {Tundralis::Scene::DevTesting, "DevTesting"},
        {Tundralis::Scene::BugSearch, "BugSearch"},
        {Tundralis::Scene::E1_TheBeginning, "E1_TheBeginning"},
        {Tundralis::Scene::E1_cinematic_Intro, "E1_cinematic_Intro"},
        {Tundralis::Scene::E2_TheRoad, "E2_TheRoad"},
        {Tundralis::Scene::E3_TheBase, "E3_TheBase"},
        {Tundralis::Scene::E4_TheCure, "E4_TheCure"},
        {Tundralis::Scene::ExpeditionTesting, "ExpeditionTesting"},
        {Tundralis::Scene::NearestTownExpedition1, "NearestTownExpedition1"},
        {Tundralis::Scene::AlienMinesScene, "AlienMinesScene"},
        {Tundralis::Scene::GameLoadingScene, "GameLoadingScene"},
        {Tundralis::Scene::GameCompletedScene, "GameCompletedScene"},
        {Tundralis::Scene::E2_Scav_Park, "E2_Scav_Park"},
        {Tundralis::Scene::E2_Scav_Diner, "E2_Scav_Diner"},
        {Tundralis::Scene::E3_Scav_Park, "E3_Scav_Park"},
        {Tundralis::Scene::E3_Scav_Diner, "E3_Scav_Diner"},
        {Tundralis::Scene::E3_Scav_Military, "E3_Scav_Military"},
    };
};
