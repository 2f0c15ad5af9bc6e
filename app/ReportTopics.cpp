/*
 * Fills the table of report topics that the --report parser, the default picks and the watcher
 * creation all read. The order of the calls is behaviour, not just layout: picked names are
 * returned in this order, and watchers are attached and fed each frame in it. A topic's name is
 * both what the user types and the prefix of its lines, so renaming one changes the command line
 * and the output together.
 */
#include "app/AvatarAnimationTopic.h"
#include "app/AvatarPositionTopic.h"
#include "app/BackendTopic.h"
#include "app/BuildingTopic.h"
#include "app/CameraTopic.h"
#include "app/CombatTopic.h"
#include "app/CraftTopic.h"
#include "app/DefenceTopic.h"
#include "app/DogTopic.h"
#include "app/DrivingTopic.h"
#include "app/EnemiesTopic.h"
#include "app/EquipmentTopic.h"
#include "app/ExpeditionTopic.h"
#include "app/HuntressTopic.h"
#include "app/IdleLootTopic.h"
#include "app/LoadingTopic.h"
#include "app/MusicTopic.h"
#include "app/NavmeshPathTopic.h"
#include "app/NpcTopic.h"
#include "app/PassesTopic.h"
#include "app/SniperTopics.h"
#include "app/PerksTopic.h"
#include "app/RadioTopic.h"
#include "app/SnowTopic.h"
#include "app/SnowbikeTopic.h"
#include "app/SpawnsTopic.h"
#include "app/Reporter.h"
#include "app/StateObjectsTopic.h"
#include "app/StatesTopic.h"
#include "app/StatusTopic.h"
#include "app/TasksTopic.h"
#include "app/UiEntitiesTopic.h"
#include "app/UpgradesTopic.h"
#include "app/WeaponTraderTopic.h"
#include "app/ZonesTopic.h"

namespace Tundralis::Host {

// One line per topic. A new topic is a ReportTopic watcher in app/ and its
// line here; the README lists the topics.
void RegisterReportTopics(ReportTopics& topics) {
    // The last argument tells whether DefaultTopics includes the topic. From here the default list
    // runs states, tasks, status, avatar animation, avatar at, camera, zones, and so on, leaving
    // out the topics marked false. Being first, this watcher is attached before the others and has
    // its Frame called before theirs.
    topics.Add<StatesTopic>("states", "each game state switch", true);
    // With false, the topic prints only when --report names it or says "all"; otherwise its
    // watcher is not even created.
    topics.Add<LoadingTopic>("loading", "the loading screen's progress by tenths and its end", false);
    topics.Add<TasksTopic>("tasks", "the current story task and each change of it", true);
    // Commas are fine in a description, but not in a name: ParseTopics splits its text at each
    // comma, so a name holding one could not be picked.
    topics.Add<StatusTopic>("status", "each game second: frame, avatar position, health, temperature, task; each inventory change",
                            true);
    // Spaces in a name are fine, since only commas separate: "avatar animation,camera" picks two
    // topics. The match is exact, so a blank after the comma would make the next name unknown.
    topics.Add<AvatarAnimationTopic>("avatar animation", "each change of the avatar's base-layer animation state", true);
    topics.Add<AvatarPositionTopic>("avatar at", "each game second while there is an avatar: its position", true);
    topics.Add<CameraTopic>("camera", "each camera focus: its start, its reached target and its end", true);
    topics.Add<CombatTopic>("combat", "each state change of the player's combat and each enemy it kills", false);
    topics.Add<ZonesTopic>("zones", "each game second the body temperature; each modifying zone entered and left", true);
    // The two paths in this text repeat those that PrintPath looks up, so change them together.
    // Being on by default adds no lines in a scene that lacks either marker.
    topics.Add<NavmeshPathTopic>("navmesh path",
                                 "the path between World/NavProbeFrom and World/NavProbeTo after the scene-start scan "
                                 "and each tile rebuild",
                                 true);
    topics.Add<SnowTopic>("snow", "each game second: the snow's tiles, flattened tiles and batches drawn", true);
    topics.Add<SpawnsTopic>("spawns", "each entity the spawn system places (object, point, frame), each death and release",
                            false);
    topics.Add<EnemiesTopic>("enemies",
                             "each placed enemy's aggro gained and lost and its death, with its distance from its point",
                             false);
    topics.Add<CraftTopic>("craft", "each craft started, finished and claimed", true);
    topics.Add<UpgradesTopic>("upgrades", "the upgradable objects' levels restored from the save and each state change",
                              true);
    topics.Add<StateObjectsTopic>("state objects",
                                  "the scene's state-changeable objects: each one's state once the state's models are up, "
                                  "then each state it moves to",
                                  false);
    // One watcher covers three models, so its lines carry a second label after the topic, as in
    // "passes: battle pass claimed tier 2 stage 5".
    topics.Add<PassesTopic>("passes",
                            "each battle or scavenge pass started or ended, each stage claimed, the scavenge pass's "
                            "bike skin and each daily mission claimed",
                            false);
    topics.Add<IdleLootTopic>("idle loot", "each idle-loot cycle finished, claimed (with its amounts) and skipped", false);
    topics.Add<DrivingTopic>("driving", "the expedition ride's events: activation, get-on, switch points, stops and get-off",
                             false);
    topics.Add<ExpeditionTopic>("expedition",
                                "the expedition run's adventure chunks (id, whether last) and each goal shown and "
                                "completed",
                                false);
    topics.Add<SniperModeTopic>("sniper mode", "sniper mode started at a position (its name) and ended", false);
    topics.Add<SniperShotTopic>("sniper shot", "each sniper shot: the part it damaged (or none), the damage and crit",
                                false);
    topics.Add<MiniGameTopic>("mini-game", "the shooting-range mini-game's mode and score at each change", false);
    // The base's people and places.
    topics.Add<NpcTopic>("npc",
                         "each change of a scene NPC's pose bools (looking, trading, crafting, ...) and each "
                         "interrupt's end",
                         false);
    topics.Add<BuildingTopic>("building", "each time the player goes into or out of a building", false);
    topics.Add<DefenceTopic>("defence", "each enemy a defence NPC targets and each hit its target takes", false);
    // The name supplies the subject of the line, since the watcher prints just "on" or "off". The
    // next topic relies on its name in the same way.
    topics.Add<RadioTopic>("radio signal", "the radio's signal once the radio model is up and each switch", false);
    topics.Add<PerksTopic>("perk unlocked", "each perk unlocked: its tier and ladder level", false);
    topics.Add<WeaponTraderTopic>("weapon trader", "each weapon claimed at a weapon trader: bought, or upgraded to a level",
                                  false);
    topics.Add<HuntressTopic>("huntress", "each huntress scavenge event's state once loaded and each state it moves to",
                              false);
    topics.Add<DogTopic>("dog",
                         "each game second while the dog exists: its place, distance to the avatar and state; each "
                         "change of its look; each step of a scavenge send",
                         false);
    // No watcher type here: the entry has an empty create function, so HostReporter passes over
    // it. It is still registered so that the parser accepts the name, "all" includes it and
    // Reporter::Print can test whether it is picked.
    topics.AddPrintedByHost("input", "each delivered --input entry", true);
    // Also without a watcher. As it is off by default, lines sent through Reporter::Print under
    // this name are dropped unless the topic is picked.
    topics.AddPrintedByHost("frames",
                            "each game second: the mean and worst wall time of its frames (microseconds), the worst frame's "
                            "number and the heap allocations; at the end the run's worst frame",
                            false);
    // Shown and hidden are two topics, so that either can be picked without the other.
    topics.Add<UiShownTopic>("ui shown", "the class of each UI entity whose show has completed", false);
    topics.Add<UiHiddenTopic>("ui hidden", "the class of each UI entity whose hide has completed", false);
    topics.Add<MusicTopic>("music", "each change of the music heard: its state and sub-state, or stopped", true);
    topics.Add<BackendTopic>("backend", "each new session of the back-end kit (its user id) and each failed back-end call",
                             false);
    topics.Add<CloudTopic>("cloud",
                           "the cloud session established, each cloud upload (stored or why not) and each download into "
                           "the local save",
                           false);
    topics.Add<EquipmentTopic>("equipment", "each equip and unequip: its source, the item and the slot", false);
    topics.Add<SnowbikeTopic>("snowbike",
                              "the scene bike's mesh and each skin it takes; the preview rig shown with its mesh, each "
                              "other skin it shows and hidden",
                              false);
    // Add creates its watcher with new T() and no arguments, so the choice between sound and music
    // cannot be passed here. Two small subclasses of VolumeTopic fix it instead, one for each of
    // these entries.
    topics.Add<SoundVolumeTopic>("sound volume", "each sound volume the mixer module is given", true);
    // The names "all" and "none" must stay unused in this table: ParseTopics tests for them before
    // it looks a name up, so such a topic could not be picked by itself.
    topics.Add<MusicVolumeTopic>("music volume", "each music volume the mixer module is given", true);
}

}  // namespace Tundralis::Host
