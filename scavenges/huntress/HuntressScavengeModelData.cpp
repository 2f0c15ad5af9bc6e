/*
 * Keeps one record per scavenge event, holding its state and the items handed over, and turns
 * these records and the played UI animations into JSON and back. TryPrepareScavengeEvent creates a
 * record, which then steps through Preparation, InProgress, Finished, Claimed and Completed, with
 * Move admitting only the next step. Items are taken only during Preparation. On save,
 * ProvideUpdates writes the current event id and both tables into reused strings and passes them
 * on as text updates; on load, OnDataLoaded parses the same three texts. A table text that does
 * not parse is dropped whole, so a half-read table is never put in use.
 */
#include "scavenges/huntress/HuntressScavengeModelData.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/SavedRecordReader.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

namespace {

using HuntressDataReader = Brask::SavedRecordReader;

// The id is put in at {0}, so each message passed here carries that placeholder.
void HuntressDataError(const char* message, const Brask::Guid& id) {
    Brask::BraskLogger::LogError(Brask::TextFormat::Format(message, id.ToString()));
}

// Throws instead of returning an empty GUID, so one bad key makes the reader refuse the whole text
// rather than file data under a wrong id. It is called only inside the callbacks given to
// HuntressDataReader::Read.
Brask::Guid HuntressDataGuid(const std::string& text) {
    Brask::Guid guid;
    if (!Brask::Guid::TryParse(text, guid)) throw HuntressDataReader::NotRecord("'" + text + "' is no GUID");
    return guid;
}

// An item by its name, as written, or by its number.
ItemId HuntressDataItem(const std::string& name) {
    // Names are tried first and have to match in full; only a text that is no member's name is
    // read as a number.
    for (const auto& member : Brask::EnumTraits<ItemId>::Members)
        if (member.name == name) return member.value;
    int number = 0;
    size_t used = 0;
    try {
        // stoi stops at the first character it cannot use, and throws when there is no number or
        // it does not fit an int. For 12abc it gives 12 with used at 2, which is not the length 5,
        // so the text is refused; for 12 both are 2 and it passes.
        number = std::stoi(name, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != name.size()) throw HuntressDataReader::NotRecord("'" + name + "' names no item");
    // The number is not checked against the known members. That lets an item without a name, which
    // WriteProgressJson saves as its number, be read back unchanged.
    return static_cast<ItemId>(number);
}

void HuntressDataAppendGuid(std::string& out, const Brask::Guid& guid) {
    out += '"';
    guid.AppendTo(out);
    out += '"';
}

}  // namespace

bool ScavengeEventUIData::GetRequirementsAnimatedState(const Brask::Guid& requirement) const {
    const auto it = requirementsAnimatedStates.find(requirement);
    return it != requirementsAnimatedStates.end() && it->second;
}

void ScavengeEventUIData::SetRequirementsAnimatedState(const Brask::Guid& requirement, bool animated) {
    requirementsAnimatedStates.insert_or_assign(requirement, animated);
}

// The negation of the stored flag. An event without an entry and a line without a flag both give
// true, and asking adds neither.
bool ScavengeEventsUIData::CheckIRequirementItemAnimationState(const Brask::Guid& event,
                                                               const Brask::Guid& requirement) const {
    const auto it = scavenges.find(event);
    return it == scavenges.end() || !it->second.GetRequirementsAnimatedState(requirement);
}

// Indexing adds an entry for an event not seen before, so no earlier registration is needed.
// Marking the same line twice changes nothing more.
void ScavengeEventsUIData::SetRequirementItemAnimated(const Brask::Guid& event, const Brask::Guid& requirement) {
    scavenges[event].SetRequirementsAnimatedState(requirement, true);
}

// Only the items and the state are reset. Id stays, as the record remains under the same key in
// the table.
void HuntressScavengeModelData::ScavengeEventProgressData::ReuseData() {
    _appliedResources.clear();
    State = HuntressScavengeState::Preparation;
}

// Amounts add up over several hand-overs: 3 and then 2 of the same item leave 5. An item gets its
// entry with its first positive count.
void HuntressScavengeModelData::ScavengeEventProgressData::ApplyResources(ItemId item, int count) {
    if (count < 1) return;
    auto it = _appliedResources.find(item);
    if (it == _appliedResources.end()) _appliedResources.insert(item, count);
    else it->second += count;
}

int HuntressScavengeModelData::ScavengeEventProgressData::GetAppliedResource(ItemId item) const {
    const auto it = _appliedResources.find(item);
    return it != _appliedResources.end() ? it->second : 0;
}

// Points at the record inside the table, so Move and the other callers change the stored record
// itself. Null means that the table has no record for the id.
HuntressScavengeModelData::ScavengeEventProgressData* HuntressScavengeModelData::Find(const Brask::Guid& id) {
    auto it = _scavengeEventsProgress.find(id);
    return it != _scavengeEventsProgress.end() ? &it->second : nullptr;
}

// data is written on both outcomes. It is null on a miss, so a pointer left from an earlier call
// cannot be taken for a result.
bool HuntressScavengeModelData::TryGetDataById(const Brask::Guid& id, const ScavengeEventProgressData*& data) const {
    const auto it = _scavengeEventsProgress.find(id);
    data = it != _scavengeEventsProgress.end() ? &it->second : nullptr;
    return data != nullptr;
}

// Adds a record for an unknown event or resets a known one. Completed and Preparation are refused;
// for the latter a reset would discard the items already handed over. A record in any other state,
// InProgress included, starts again with no items.
bool HuntressScavengeModelData::TryPrepareScavengeEvent(const Brask::Guid& id) {
    ScavengeEventProgressData* record = Find(id);
    if (record == nullptr) {
        // The id goes in twice, as the table's key and as the record's Id, and both are saved.
        _scavengeEventsProgress.insert(id, ScavengeEventProgressData(id, HuntressScavengeState::Preparation));
    } else if (record->State == HuntressScavengeState::Completed) {
        HuntressDataError("[Huntress Scavenge] Cannot prepare scavenge thats already completed {0}", id);
        return false;
    } else if (record->State == HuntressScavengeState::Preparation) {
        HuntressDataError("[Huntress Scavenge] Cannot prepare scavenge thats already in preparation {0}", id);
        return false;
    } else {
        record->ReuseData();
    }
    Brask::BraskLogger::Log(Brask::TextFormat::Format("[Huntress Scavenge] Scavenge {0} prepared", id.ToString()));
    return true;
}

// Makes every state change after preparation. Requiring the state to equal from keeps the steps in
// order and leaves a repeated call without effect: a second OnStartScavengeEvent finds InProgress
// instead of Preparation, logs wrongState and leaves the record alone. Nothing is returned, so a
// caller learns of a refusal only from the log or by reading the state.
void HuntressScavengeModelData::Move(const Brask::Guid& id, HuntressScavengeState from, HuntressScavengeState to,
                                     const char* missing, const char* wrongState) {
    ScavengeEventProgressData* record = Find(id);
    if (record == nullptr) return HuntressDataError(missing, id);
    if (record->State != from) return HuntressDataError(wrongState, id);
    record->State = to;
}

// Starting an event does not make it the current one. That id is set separately through
// SetCurrentScavengeEventId, and IsAnyScavengeEventInProgress needs both.
void HuntressScavengeModelData::OnStartScavengeEvent(const Brask::Guid& id) {
    Move(id, HuntressScavengeState::Preparation, HuntressScavengeState::InProgress,
         "[Huntress Scavenge] Trying to start not prepared scavenge {0}",
         "[Huntress Scavenge] Cannot start scavenge thats not in preparation {0}");
}

void HuntressScavengeModelData::OnScavengeEventFinished(const Brask::Guid& id) {
    Move(id, HuntressScavengeState::InProgress, HuntressScavengeState::Finished,
         "[Huntress Scavenge] Trying to finish not prepared scavenge {0}",
         "[Huntress Scavenge] Cannot finish scavenge thats not in in progress {0}");
}

void HuntressScavengeModelData::OnScavengeEventClaimed(const Brask::Guid& id) {
    Move(id, HuntressScavengeState::Finished, HuntressScavengeState::Claimed,
         "[Huntress Scavenge] Trying to claim not prepared scavenge {0}",
         "[Huntress Scavenge] Cannot claim scavenge thats not in finished {0}");
}

// Completed is the last state: no Move starts from it and TryPrepareScavengeEvent refuses it, so
// the event cannot run again while this record is kept.
void HuntressScavengeModelData::OnScavengeEventCompleted(const Brask::Guid& id) {
    Move(id, HuntressScavengeState::Claimed, HuntressScavengeState::Completed,
         "[Huntress Scavenge] Trying to complete not prepared scavenge {0}",
         "[Huntress Scavenge] Cannot complete scavenge thats not in claimed {0}");
}

// The record and its state are checked before the count, so a count of 0 for a running event still
// logs an error, while during Preparation it is ignored silently. The inventory is not touched
// here; taking the items out of it is up to the caller.
void HuntressScavengeModelData::AddAppliedResource(const Brask::Guid& id, ItemId item, int count) {
    ScavengeEventProgressData* record = Find(id);
    if (record == nullptr)
        return HuntressDataError("[Huntress Scavenge] Trying to apply resource to not existing data {0}", id);
    if (record->State != HuntressScavengeState::Preparation)
        return HuntressDataError("[Huntress Scavenge] Cannot apply resource to scavenge thats not in preparation {0}", id);
    record->ApplyResources(item, count);
}

int HuntressScavengeModelData::GetAppliedResourceCount(const Brask::Guid& id, ItemId item) const {
    const ScavengeEventProgressData* record = nullptr;
    return TryGetDataById(id, record) ? record->GetAppliedResource(item) : 0;
}

bool HuntressScavengeModelData::IsAnyScavengeEventInProgress() const {
    // An empty id means that no event is current, which is how OnDataLoaded leaves it when none
    // was saved.
    if (_currentScavengeEventId.IsEmpty()) return false;
    const ScavengeEventProgressData* record = nullptr;
    // The lookup has to come first in the condition, as record is null when it fails.
    return TryGetDataById(_currentScavengeEventId, record) && record->State == HuntressScavengeState::InProgress;
}

// An id that is absent or does not parse counts as not started, without an error. Every state but
// Preparation counts as started, so the answer stays true for a Completed event and turns false
// again when an event is prepared anew.
bool HuntressScavengeModelData::HasScavengeEventStarted(const SerializableGuid& id) const {
    Brask::Guid guid;
    if (!id.Value.has_value() || !Brask::Guid::TryParse(*id.Value, guid)) return false;
    const ScavengeEventProgressData* record = nullptr;
    return TryGetDataById(guid, record) && record->State != HuntressScavengeState::Preparation;
}

std::string HuntressScavengeModelData::ProgressJson() const {
    std::string out;
    WriteProgressJson(out);
    return out;
}

// Builds one JSON object keyed by event GUID, with the state as a number and the items as an inner
// object of amounts. An empty table gives {}. ReadProgress looks for the same field names and
// forms, so the two have to change together.
void HuntressScavengeModelData::WriteProgressJson(std::string& out) const {
    out.clear();
    out += '{';
    bool first = true;
    for (const auto& [id, record] : _scavengeEventsProgress) {
        // The comma goes before every entry but the first, so none trails after the last: three
        // records give two commas.
        if (!first) out += ',';
        first = false;
        HuntressDataAppendGuid(out, id);
        out += ":{\"Id\":";
        HuntressDataAppendGuid(out, record.Id);
        out += ",\"State\":";
        Engine::JsonText::AppendInteger(out, static_cast<int>(record.State));
        out += ",\"AppliedResources\":{";
        bool firstItem = true;
        for (const auto& [item, amount] : record.GetAppliedResources()) {
            if (!firstItem) out += ',';
            firstItem = false;
            const std::string_view name = Brask::EnumName(item);
            // A JSON key must be a string, so an item value without a name is written as its
            // number in quotes. HuntressDataItem accepts both forms.
            if (name.empty())
                Engine::JsonText::AppendString(out, std::to_string(static_cast<int>(item)),
                                               Engine::JsonText::BrokenUtf8::PerSequence);
            else
                Engine::JsonText::AppendString(out, name, Engine::JsonText::BrokenUtf8::PerSequence);
            out += ':';
            Engine::JsonText::AppendInteger(out, amount);
        }
        out += "}}";
    }
    out += '}';
}

std::string HuntressScavengeModelData::UiDataJson() const {
    std::string out;
    WriteUiDataJson(out);
    return out;
}

// ReadUiData looks for these same two field names. An event without flags is still written, with
// an empty inner object.
void HuntressScavengeModelData::WriteUiDataJson(std::string& out) const {
    out.clear();
    out += "{\"scavenges\":{";
    bool first = true;
    for (const auto& [event, data] : _scavengeEventsUIData.scavenges) {
        if (!first) out += ',';
        first = false;
        HuntressDataAppendGuid(out, event);
        out += ":{\"requirementsAnimatedStates\":{";
        bool firstState = true;
        for (const auto& [requirement, animated] : data.requirementsAnimatedStates) {
            if (!firstState) out += ',';
            firstState = false;
            HuntressDataAppendGuid(out, requirement);
            out += animated ? ":true" : ":false";
        }
        out += "}}";
    }
    out += "}}";
}

// Parses into a local table that replaces the member only at the end. Anything of the wrong form
// throws out of the callback, so entries already parsed are lost with it instead of mixing with
// the table in use.
void HuntressScavengeModelData::ReadProgress(const std::string& text) {
    if (text.empty()) return;
    Progress read;
    const bool ok = HuntressDataReader::Read(
        std::string(Brask::EnumName(Brask::SimpleDataKey::HuntressScavengesProgress)), text,
        "a huntress scavenges record",
        [&read](const nlohmann::json& document) {
            if (!document.is_object()) throw HuntressDataReader::NotRecord("it is no object");
            for (const auto& [key, value] : document.items()) {
                if (!value.is_object()) throw HuntressDataReader::NotRecord("'" + key + "' is no record");
                const Brask::Guid eventId = HuntressDataGuid(key);
                // The record's own id is kept as read; a missing or broken one takes the key's.
                Brask::Guid recordId = eventId;
                // A bad Id is tolerated, unlike a bad key, which refuses the whole text.
                if (const auto idText = value.find("Id"); idText != value.end() && idText->is_string()) {
                    Brask::Guid parsed;
                    if (Brask::Guid::TryParse(idText->get<std::string>(), parsed)) recordId = parsed;
                }
                ScavengeEventProgressData record(recordId, HuntressDataReader::Enum<HuntressScavengeState>(value, "State"));
                // An absent or null field means that nothing was handed over. Any other value that
                // is no object refuses the text.
                if (const auto applied = value.find("AppliedResources"); applied != value.end() && !applied->is_null()) {
                    if (!applied->is_object()) throw HuntressDataReader::NotRecord("'AppliedResources' is no object");
                    for (const auto& [item, amount] : applied->items()) {
                        // An amount such as 3.0 is a floating-point number to the parser and is
                        // refused, even though it is whole.
                        if (!amount.is_number_integer()) throw HuntressDataReader::NotRecord("an amount is no integer");
                        // Assigned, not added: if the text has the same item once by name and once
                        // by number, the later entry replaces the earlier one.
                        record.GetAppliedResources().insert_or_assign(HuntressDataItem(item), amount.get<int>());
                    }
                }
                read.insert_or_assign(eventId, std::move(record));
            }
        },
        "it is read as empty");
    // After a failure the table is emptied and does not fall back to its former content.
    _scavengeEventsProgress = ok ? std::move(read) : Progress();
}

// Works as ReadProgress does, through a local table. An object without scavenges, or with null
// there, is valid and gives an empty table.
void HuntressScavengeModelData::ReadUiData(const std::string& text) {
    if (text.empty()) return;
    ScavengeEventsUIData read;
    const bool ok = HuntressDataReader::Read(
        std::string(Brask::EnumName(Brask::SimpleDataKey::HuntressScavengeUiData)), text, "a huntress UI record",
        [&read](const nlohmann::json& document) {
            if (!document.is_object()) throw HuntressDataReader::NotRecord("it is no object");
            const auto events = document.find("scavenges");
            if (events == document.end() || events->is_null()) return;
            if (!events->is_object()) throw HuntressDataReader::NotRecord("'scavenges' is no object");
            for (const auto& [event, entry] : events->items()) {
                ScavengeEventUIData data;
                if (!entry.is_object()) throw HuntressDataReader::NotRecord("'" + event + "' is no record");
                const auto states = entry.find("requirementsAnimatedStates");
                // Without flags the event still gets its entry, and its lines count as not
                // animated.
                if (states != entry.end() && !states->is_null()) {
                    if (!states->is_object())
                        throw HuntressDataReader::NotRecord("'requirementsAnimatedStates' is no object");
                    for (const auto& [requirement, animated] : states->items()) {
                        if (!animated.is_boolean()) throw HuntressDataReader::NotRecord("a flag is no boolean");
                        data.SetRequirementsAnimatedState(HuntressDataGuid(requirement), animated.get<bool>());
                    }
                }
                // The event key is parsed only now, after its flags. A key that is no GUID refuses
                // the whole text, earlier events included.
                read.scavenges.insert_or_assign(HuntressDataGuid(event), std::move(data));
            }
        },
        "it is read as empty");
    _scavengeEventsUIData = ok ? std::move(read) : ScavengeEventsUIData();
}

void HuntressScavengeModelData::ProvideUpdates() {
    // Written into the kept texts: an unchanged record is compared, not copied.
    _idText.clear();
    // AppendTo adds to the end of the string, hence the clear before it. The two Write methods
    // below clear their text themselves.
    _currentScavengeEventId.AppendTo(_idText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::HuntressScavengeId), _idText, false);
    WriteProgressJson(_progressText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::HuntressScavengesProgress),
                  _progressText, false);
    WriteUiDataJson(_uiText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::HuntressScavengeUiData), _uiText,
                  false);
}

void HuntressScavengeModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    const std::string id = data.GetString(Brask::SimpleDataKey::HuntressScavengeId, std::string(), false);
    // Cleared before parsing, so an id from an earlier load does not outlast a save without one.
    // The two tables differ in this: they keep their content when their text is empty.
    _currentScavengeEventId = Brask::Guid();
    // An empty text is a normal case and logs nothing; only a text that does not parse is an
    // error.
    if (!id.empty() && !Brask::Guid::TryParse(id, _currentScavengeEventId)) {
        Brask::BraskLogger::LogError("Saved HuntressScavengeId is not a GUID ('" + id + "'); no event is current");
        // Reset again, so that nothing a failed parse may have written into the id remains.
        _currentScavengeEventId = Brask::Guid();
    }
    ReadProgress(data.GetString(Brask::SimpleDataKey::HuntressScavengesProgress, std::string(), false));
    ReadUiData(data.GetString(Brask::SimpleDataKey::HuntressScavengeUiData, std::string(), false));
}

}  // namespace Tundralis
