/*
 * Keeps expedition progress in memory and converts it to and from the texts stored for its data
 * group. Loading parses each JSON text into a local container and swaps it in only when the whole
 * text was readable; saving writes both containers by hand into reused buffers. Gameplay calls go
 * through Find and TryGetSegmentProgress, and the segment records are shared pointers, so a change
 * made through one is a change to the stored record. OnExpeditionLoaded has to record a segment
 * before SetProgress or OnExpeditionSegmentDone can act on it.
 */
#include "expeditions/goals/ExpeditionsControllerModelData.h"

#include <exception>
#include <string_view>
#include <utility>

#include "expeditions/goals/SavedJson.h"
#include "framework/BraskLogger.h"
#include "framework/SerializationConfig.h"
#include "framework/TextFormat.h"
#include "framework/save/DataKeysHelper.h"
#include "platform/core/JsonText.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis::Gameplay {

namespace {

using Json = nlohmann::ordered_json;
using Data = ExpeditionsControllerModelData;
using Brask::SimpleDataKey;
using Brask::TextFormat;

const Brask::JsonSerializer& Serializer() {
    // Built on first use and then shared by reads and writes, so polymorphic records are written
    // and read under the same settings.
    static const Brask::JsonSerializer serializer(SerializationConfig::BaseJsonSerializerSettings());
    return serializer;
}

// For log messages only: an id without a value prints as empty text.
std::string ControllerDataIdText(const SerializableGuid& id) { return id.Value.value_or(std::string()); }

// A stored id text: empty or missing is the all-zero id, anything else is kept as it stands.
SerializableGuid ReadId(const Brask::IModelDataUpdates& data, SimpleDataKey key) {
    const std::string text = data.GetString(key, std::string(), false);
    return text.empty() ? SerializableGuid::Empty() : SerializableGuid(text);
}

void AppendText(std::string& out, std::string_view text) {
    Engine::JsonText::AppendString(out, text, Engine::JsonText::BrokenUtf8::PerSequence);
}

// An id as the library writes it: {"Value":text} or {"Value":null}.
void AppendId(std::string& out, const SerializableGuid& id) {
    // A missing value and an empty text are kept apart: the first is written as null, the second
    // as "".
    if (!id.Value) {
        out += "{\"Value\":null}";
        return;
    }
    out += "{\"Value\":";
    AppendText(out, *id.Value);
    out += '}';
}

// A polymorphic record (its "$type" first) through the library's writer.
template <typename T>
void AppendRecord(std::string& out, const T& value) {
    Json json;
    Serializer().Write(json, value);
    out += json.dump();
}

// The member names, including the spelling "DrvingProgress", must match those in ReadSegment
// exactly, or a saved value would not be found again on load.
void AppendProgress(std::string& out, const Data::ExpeditionProgress& progress) {
    out += "{\"SegmentId\":";
    AppendId(out, progress.SegmentId);
    out += progress.SegmentDone ? ",\"SegmentDone\":true" : ",\"SegmentDone\":false";
    out += progress.SegmentTried ? ",\"SegmentTried\":true" : ",\"SegmentTried\":false";
    out += ",\"CurrentChunkID\":";
    AppendId(out, progress.CurrentChunkID);
    out += ",\"ChunkStateData\":";
    if (progress.ChunkStateData == nullptr) out += "null";
    else AppendRecord(out, progress.ChunkStateData);
    out += ",\"CurrentChunkGoalModelData\":{\"currentChunkGoalHandlerDatas\":";
    const auto& goals = progress.CurrentChunkGoalModelData.currentChunkGoalHandlerDatas;
    // An empty list is written directly, so the library's writer runs only when there are goal
    // records.
    if (goals.empty()) out += "[]";
    else AppendRecord(out, goals);
    out += ",\"currentGoalIndex\":";
    Engine::JsonText::AppendInteger(out, progress.CurrentChunkGoalModelData.currentGoalIndex);
    out += "},\"CurrentStopIndex\":";
    Engine::JsonText::AppendInteger(out, progress.CurrentStopIndex);
    out += ",\"DrvingProgress\":";
    Engine::JsonText::AppendNumber(out, static_cast<double>(progress.DrvingProgress));
    out += ",\"SavedNpcType\":";
    Engine::JsonText::AppendInteger(out, progress.SavedNpcType);
    out += '}';
}

// Gives null for a member that is missing or null, so callers treat both as an empty list. Any
// other type throws, which makes ReadStored reject the whole text.
const Json* ListMember(const Json& object, const char* name) {
    const Json* list = SavedJson::Find(object, name);
    if (list == nullptr || list->is_null()) return nullptr;
    if (!list->is_array()) throw SavedJson::Unreadable(std::string("'") + name + "' is no list");
    return list;
}

// Builds a fresh record from one segment object. Faults are thrown rather than handled here, and
// ReadStored catches them.
Data::ProgressPtr ReadSegment(const Json& json) {
    SavedJson::Object(json, "a segment record");
    auto progress = std::make_shared<Data::ExpeditionProgress>();
    SavedJson::Guid(json, "SegmentId", progress->SegmentId);
    SavedJson::Bool(json, "SegmentDone", progress->SegmentDone);
    SavedJson::Bool(json, "SegmentTried", progress->SegmentTried);
    SavedJson::Guid(json, "CurrentChunkID", progress->CurrentChunkID);
    if (const Json* state = SavedJson::Find(json, "ChunkStateData"))
        progress->ChunkStateData = SavedJson::Record<ChunkStateData>(*state, Serializer(), "A chunk state record");
    if (const Json* goals = SavedJson::Find(json, "CurrentChunkGoalModelData"); goals != nullptr && !goals->is_null()) {
        SavedJson::Object(*goals, "'CurrentChunkGoalModelData'");
        if (const Json* list = ListMember(*goals, "currentChunkGoalHandlerDatas"))
            for (const Json& entry : *list)
                if (auto record = SavedJson::Record<ChunkGoalHandlerData>(entry, Serializer(), "A goal record"))
                    progress->CurrentChunkGoalModelData.currentChunkGoalHandlerDatas.push_back(std::move(record));
        SavedJson::Int(*goals, "currentGoalIndex", progress->CurrentChunkGoalModelData.currentGoalIndex);
    }
    SavedJson::Int(json, "CurrentStopIndex", progress->CurrentStopIndex);
    SavedJson::Float(json, "DrvingProgress", progress->DrvingProgress);
    SavedJson::Int(json, "SavedNpcType", progress->SavedNpcType);
    return progress;
}

// A map member written as {id text: value}.
template <typename Read>
void ReadMap(const Json& object, const char* name, Read read) {
    const Json* map = SavedJson::Find(object, name);
    if (map == nullptr || map->is_null()) return;
    if (!map->is_object()) throw SavedJson::Unreadable(std::string("'") + name + "' is no map");
    for (auto entry = map->begin(); entry != map->end(); ++entry) read(entry.key(), entry.value());
}

// Parses `text` and fills through `read`; false (error logged naming group and key) on any fault.
template <typename Read>
bool ReadStored(const std::string& text, SimpleDataKey key, Read read) {
    try {
        Json document;
        // A parse failure is turned into an exception, so syntax errors and wrongly shaped data
        // share the one log path below.
        if (auto failure = Engine::UntrustedJson::Parse(text, document)) throw SavedJson::Unreadable(*failure);
        read(document);
        return true;
    } catch (const std::exception& error) {
        Brask::BraskLogger::LogError(TextFormat::Format(
            "Saved {0} of group {1} cannot be read ({2}); it is read as empty and kept under {0}{3}",
            Brask::DataKeysHelper::SimpleKeyToString(key), std::string(Brask::EnumName(Brask::DataGroupKey::ExpeditionsModel)),
            Engine::UntrustedJson::Reason(error), std::string(Data::UnreadableSuffix)));
        return false;
    }
}

std::string UnreadableKey(SimpleDataKey key) {
    return Brask::DataKeysHelper::SimpleKeyToString(key) + Data::UnreadableSuffix;
}

}  // namespace

bool Data::ExpeditionProgressWithId::TryGetSegmentProgress(const SerializableGuid& segmentId,
                                                           ProgressPtr& progress) const {
    // Null entries are passed over and the first match wins. The caller gets a shared pointer to
    // the stored record, not a copy, which is how OnExpeditionSegmentDone changes it in place.
    for (const ProgressPtr& segment : SegmentsProgress)
        if (segment != nullptr && segment->SegmentId == segmentId) {
            progress = segment;
            return true;
        }
    // Cleared on a miss, so the caller never keeps a pointer from an earlier lookup.
    progress = nullptr;
    return false;
}

bool Data::ExpeditionProgressWithId::IsSegmentDone(const SerializableGuid& segmentId) const {
    ProgressPtr progress;
    // An unknown segment counts as not done; the && keeps the null pointer from being read.
    return TryGetSegmentProgress(segmentId, progress) && progress->SegmentDone;
}

bool Data::ExpeditionProgressWithId::WasSegmentTried(const SerializableGuid& segmentId) const {
    ProgressPtr progress;
    return TryGetSegmentProgress(segmentId, progress) && progress->SegmentTried;
}

// The result points into the vector, so adding an expedition can invalidate it. Look the record up
// again after any insertion.
Data::ExpeditionProgressWithId* Data::ExpeditionsProgressData::Find(const SerializableGuid& expeditionId) {
    for (ExpeditionProgressWithId& record : ExpeditionsProgresses)
        if (record.ExpeditionId == expeditionId) return &record;
    return nullptr;
}

const Data::ExpeditionProgressWithId* Data::ExpeditionsProgressData::Find(const SerializableGuid& expeditionId) const {
    for (const ExpeditionProgressWithId& record : ExpeditionsProgresses)
        if (record.ExpeditionId == expeditionId) return &record;
    return nullptr;
}

bool Data::ExpeditionsProgressData::TryGetExpeditionWithIdData(const SerializableGuid& expeditionId,
                                                               ExpeditionProgressWithId*& record) {
    record = Find(expeditionId);
    return record != nullptr;
}

bool Data::ExpeditionsIUData::CheckIRequirementItemAnimationState(const Brask::Guid& expeditionId,
                                                                  const Brask::Guid& segmentId,
                                                                  const Brask::Guid& requirementId) {
    auto expedition = _expeditions.find(expeditionId.ToString());
    if (expedition == _expeditions.end()) return true;
    // Indexing creates the segment's entry when it is missing, which is why this query is not
    // const and why it can add an empty segment to the next save.
    SegmentUIData& segment = expedition->second.segments[segmentId.ToString()];
    auto flag = segment.requirementsAnimatedStates.find(requirementId.ToString());
    // A missing flag and a stored false both mean the line still has to animate. After
    // SetRequirementItemAnimated for the same three ids this returns false.
    return flag == segment.requirementsAnimatedStates.end() || !flag->second;
}

void Data::ExpeditionsIUData::SetRequirementItemAnimated(const Brask::Guid& expeditionId, const Brask::Guid& segmentId,
                                                         const Brask::Guid& requirementId) {
    // Both index steps create what is missing, so no earlier call is needed, and repeating the
    // call just stores true again.
    _expeditions[expeditionId.ToString()].segments[segmentId.ToString()].requirementsAnimatedStates.insert_or_assign(
        requirementId.ToString(), true);
}

void Data::OnExpeditionLoaded(const SerializableGuid& expeditionId, const SerializableGuid& segmentId,
                              std::int32_t segmentsCount, ProgressPtr initialProgress) {
    ExpeditionProgressWithId* record = _expeditionsProgress.Find(expeditionId);
    ProgressPtr existing;
    // A segment that already has a record keeps it untouched, and the initial progress is dropped.
    // This is what lets saved progress survive loading the segment again.
    if (record != nullptr && record->TryGetSegmentProgress(segmentId, existing)) {
        Brask::BraskLogger::Log(AlreadyInitializedMessage);
        return;
    }
    // Adds the first record of a segment to an expedition, whether that expedition is already
    // stored or still being built. With null progress it adds nothing.
    auto start = [&](ExpeditionProgressWithId& expedition) {
        if (initialProgress == nullptr) return;
        ProgressPtr same;
        // The check above used segmentId, while the record is filed under its own SegmentId.
        // Testing that id as well prevents two records for one segment when the ids differ.
        if (expedition.TryGetSegmentProgress(initialProgress->SegmentId, same)) {
            Brask::BraskLogger::Log(TextFormat::Format(SegmentAlreadyStartedMessage, ControllerDataIdText(initialProgress->SegmentId),
                                                       ControllerDataIdText(expeditionId)));
            return;
        }
        // The pointer is shared, so the caller's own object is marked as tried too, and its later
        // changes show up in the next save.
        initialProgress->SegmentTried = true;
        expedition.SegmentsProgress.push_back(initialProgress);
    };
    if (record != nullptr) {
        start(*record);
        return;
    }
    ExpeditionProgressWithId created;
    created.ExpeditionId = expeditionId;
    // The segment count is set only when the expedition is first recorded. If the first load says
    // 3 and a later one says 4, 3 stays.
    created.CountOfSegments = segmentsCount;
    start(created);
    // A new expedition is stored even when the initial progress was null; its segment list is then
    // empty.
    _expeditionsProgress.ExpeditionsProgresses.push_back(std::move(created));
}

void Data::SetProgress(const SerializableGuid& expeditionId, ProgressPtr progress) {
    ExpeditionProgressWithId* record = _expeditionsProgress.Find(expeditionId);
    // The expedition is looked up before the null test, so an unknown expedition logs an error
    // even when the progress is null.
    if (record == nullptr) {
        Brask::BraskLogger::LogError(NonExistantProgressMessage);
        return;
    }
    if (progress == nullptr) return;
    for (ProgressPtr& segment : record->SegmentsProgress)
        if (segment != nullptr && segment->SegmentId == progress->SegmentId) {
            // Moving out of progress is fine here because the method returns at once; the error
            // below still needs its SegmentId when no segment matched.
            segment = std::move(progress);
            return;
        }
    Brask::BraskLogger::LogError(
        TextFormat::Format(SegmentNotStartedMessage, ControllerDataIdText(progress->SegmentId), ControllerDataIdText(expeditionId)));
}

void Data::OnExpeditionSegmentDone(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) {
    ExpeditionProgressWithId* record = _expeditionsProgress.Find(expeditionId);
    if (record == nullptr) {
        Brask::BraskLogger::LogError(TextFormat::Format(ExpeditionNotStartedMessage, ControllerDataIdText(expeditionId)));
        return;
    }
    ProgressPtr progress;
    if (!record->TryGetSegmentProgress(segmentId, progress)) {
        Brask::BraskLogger::LogError(
            TextFormat::Format(CompleteNotStartedMessage, ControllerDataIdText(segmentId), ControllerDataIdText(expeditionId)));
        return;
    }
    // Completing a segment twice changes nothing and is logged as information, unlike the two
    // errors above.
    if (progress->SegmentDone) {
        Brask::BraskLogger::Log(TextFormat::Format(SegmentAlreadyDoneMessage, ControllerDataIdText(segmentId), ControllerDataIdText(expeditionId)));
        return;
    }
    progress->SegmentDone = true;
}

bool Data::IsExpeditionCompleted(const SerializableGuid& expeditionId) const {
    const ExpeditionProgressWithId* record = _expeditionsProgress.Find(expeditionId);
    if (record == nullptr) return false;
    std::int32_t done = 0;
    for (const ProgressPtr& segment : record->SegmentsProgress)
        if (segment != nullptr && segment->SegmentDone) ++done;
    // Compares done segments with the expedition's full count, not with the number loaded so far.
    // With a count of 3 and two segments loaded and done, 2 == 3 is false, so the expedition is
    // still open.
    return done == record->CountOfSegments;
}

bool Data::IsExpeditionSegmentCompleted(const SerializableGuid& expeditionId, const SerializableGuid& segmentId) const {
    const ExpeditionProgressWithId* record = _expeditionsProgress.Find(expeditionId);
    return record != nullptr && record->IsSegmentDone(segmentId);
}

std::string Data::ProgressJson() const {
    std::string out;
    WriteProgressJson(out);
    return out;
}

std::string Data::UIJson() const {
    std::string out;
    WriteUIJson(out);
    return out;
}

void Data::WriteProgressJson(std::string& out) const {
    // Clearing a std::string leaves its capacity in practice, so a buffer that is passed in again
    // seldom has to grow.
    out.clear();
    out += "{\"ExpeditionsProgresses\":[";
    bool firstExpedition = true;
    for (const ExpeditionProgressWithId& expedition : _expeditionsProgress.ExpeditionsProgresses) {
        // The comma goes before every entry but the first, so the list needs no trimming at the
        // end. With no expeditions the result is {"ExpeditionsProgresses":[]}.
        out += firstExpedition ? "{\"ExpeditionId\":" : ",{\"ExpeditionId\":";
        firstExpedition = false;
        AppendId(out, expedition.ExpeditionId);
        out += ",\"CountOfSegments\":";
        Engine::JsonText::AppendInteger(out, expedition.CountOfSegments);
        out += ",\"SegmentsProgress\":[";
        bool firstSegment = true;
        for (const ProgressPtr& segment : expedition.SegmentsProgress) {
            if (!firstSegment) out += ',';
            firstSegment = false;
            // Null entries are written as null to keep the JSON well formed; ReadProgress skips
            // them when loading.
            if (segment == nullptr) out += "null";
            else AppendProgress(out, *segment);
        }
        out += "]}";
    }
    out += "]}";
}

// Writes three nested maps keyed by id text. One animated line gives
// {"expeditions":{"e":{"segments":{"s":{"requirementsAnimatedStates":{"r":true}}}}}}.
void Data::WriteUIJson(std::string& out) const {
    out.clear();
    out += "{\"expeditions\":{";
    bool firstExpedition = true;
    for (const auto& [expeditionId, expedition] : _expeditionIUData.expeditions()) {
        if (!firstExpedition) out += ',';
        firstExpedition = false;
        AppendText(out, expeditionId);
        out += ":{\"segments\":{";
        bool firstSegment = true;
        for (const auto& [segmentId, segment] : expedition.segments) {
            if (!firstSegment) out += ',';
            firstSegment = false;
            AppendText(out, segmentId);
            out += ":{\"requirementsAnimatedStates\":{";
            bool firstFlag = true;
            for (const auto& [requirementId, animated] : segment.requirementsAnimatedStates) {
                if (!firstFlag) out += ',';
                firstFlag = false;
                AppendText(out, requirementId);
                out += animated ? ":true" : ":false";
            }
            // Each level opens two braces, one for the entry and one for its map, so each level
            // also closes two.
            out += "}}";
        }
        out += "}}";
    }
    out += "}}";
}

// Parses into a local container, so a fault in any one record discards the whole text rather than
// leaving half of it loaded.
void Data::ReadProgress(const std::string& text) {
    if (text.empty()) return;
    ExpeditionsProgressData read;
    const bool ok = ReadStored(text, SimpleDataKey::ExpeditionProgress, [&read](const Json& document) {
        SavedJson::Object(document, "the progress");
        const Json* list = ListMember(document, "ExpeditionsProgresses");
        // A document without the list is readable and simply gives no expeditions.
        if (list == nullptr) return;
        for (const Json& entry : *list) {
            SavedJson::Object(entry, "an expedition record");
            ExpeditionProgressWithId expedition;
            SavedJson::Guid(entry, "ExpeditionId", expedition.ExpeditionId);
            SavedJson::Int(entry, "CountOfSegments", expedition.CountOfSegments);
            if (const Json* segments = ListMember(entry, "SegmentsProgress"))
                for (const Json& segment : *segments)
                    if (!segment.is_null()) expedition.SegmentsProgress.push_back(ReadSegment(segment));
            read.ExpeditionsProgresses.push_back(std::move(expedition));
        }
    });
    _expeditionsProgress = ok ? std::move(read) : ExpeditionsProgressData();
    // Only a failed read sets this; a good one leaves a text kept from an earlier run in place.
    if (!ok) _unreadableProgress = text;
}

void Data::ReadUI(const std::string& text) {
    if (text.empty()) return;
    ExpeditionsIUData read;
    const bool ok = ReadStored(text, SimpleDataKey::ExpeditionUI, [&read](const Json& document) {
        SavedJson::Object(document, "the requirement record");
        ReadMap(document, "expeditions", [&read](const std::string& expeditionId, const Json& expedition) {
            SavedJson::Object(expedition, "an expedition entry");
            auto& segments = read.expeditions()[expeditionId].segments;
            ReadMap(expedition, "segments", [&segments](const std::string& segmentId, const Json& segment) {
                SavedJson::Object(segment, "a segment entry");
                auto& flags = segments[segmentId].requirementsAnimatedStates;
                // Flags must be real booleans: a 1 or "true" throws and makes the whole text
                // unreadable.
                ReadMap(segment, "requirementsAnimatedStates", [&flags](const std::string& requirementId, const Json& flag) {
                    if (!flag.is_boolean()) throw SavedJson::Unreadable("a requirement flag is no boolean");
                    flags.insert_or_assign(requirementId, flag.get<bool>());
                });
            });
        });
    });
    // As with the progress, the container is replaced whole: by everything read or by an empty
    // one.
    _expeditionIUData = ok ? std::move(read) : ExpeditionsIUData();
    if (!ok) _unreadableUI = text;
}

void Data::ProvideUpdates() {
    using Brask::DataKeysHelper;
    // Raised before anything is written, so handlers can still bring the data up to date and have
    // it included in this save.
    OnBeforeProvideUpdates.Raise();
    // Texts the data keeps or writes into its kept buffers: an unchanged one is compared, not copied.
    auto idText = [](const SerializableGuid& id) { return id.Value ? std::string_view(*id.Value) : std::string_view(); };
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(SimpleDataKey::ChoosenExpeditionId), idText(_choosenExpeditionId), false);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(SimpleDataKey::ChoosenSegmentId), idText(_choosenSegmentId), false);
    AddUpdate(DataKeysHelper::SimpleKeyToString(SimpleDataKey::IsExpeditionActive), _isExpeditionActive, false);
    // The buffer is a member, so the text is still there after this call and its memory serves the
    // next save.
    WriteProgressJson(_progressText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(SimpleDataKey::ExpeditionProgress), _progressText, false);
    WriteUIJson(_uiText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(SimpleDataKey::ExpeditionUI), _uiText, false);
    // The kept text has its own key because the line above has already written the current
    // progress under the normal one. Without the second key the unreadable text would be lost on
    // the first save.
    if (_unreadableProgress) {
        // The key never changes, so it is built once and reused by later saves.
        static const std::string key = UnreadableKey(SimpleDataKey::ExpeditionProgress);
        AddTextUpdate(key, *_unreadableProgress, true);
    }
    if (_unreadableUI) {
        static const std::string key = UnreadableKey(SimpleDataKey::ExpeditionUI);
        AddTextUpdate(key, *_unreadableUI, true);
    }
}

void Data::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // An id that was never stored reads as empty text and becomes the all-zero id.
    _choosenExpeditionId = ReadId(data, SimpleDataKey::ChoosenExpeditionId);
    _choosenSegmentId = ReadId(data, SimpleDataKey::ChoosenSegmentId);
    _isExpeditionActive = data.GetBool(SimpleDataKey::IsExpeditionActive, false, false);
    // Texts kept from earlier runs stay until a newer one replaces them.
    auto kept = [&data](SimpleDataKey key) -> std::optional<std::string> {
        std::string text = data.GetString(UnreadableKey(key), std::string(), false);
        if (text.empty()) return std::nullopt;
        return text;
    };
    // These two must be set before the reads below. ReadProgress and ReadUI overwrite them when
    // the current text fails, and in the reverse order the older kept text would replace the newer
    // one.
    _unreadableProgress = kept(SimpleDataKey::ExpeditionProgress);
    _unreadableUI = kept(SimpleDataKey::ExpeditionUI);
    ReadProgress(data.GetString(SimpleDataKey::ExpeditionProgress, std::string(), false));
    ReadUI(data.GetString(SimpleDataKey::ExpeditionUI, std::string(), false));
}

}  // namespace Tundralis::Gameplay
