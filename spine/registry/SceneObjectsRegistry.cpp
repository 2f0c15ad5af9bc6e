/*
 * Holds the registry's maps and words its messages, while the header's templates add, remove and
 * look up entries. Each map leads from a type key to an inner map of keys and object references.
 * When a key is already taken, Add lets DuplicateMessage compose the text and passes it to Report
 * or ReportWarning, which log it and then hand it to the optional listener.
 */
#include "spine/registry/SceneObjectsRegistry.h"

#include "framework/BraskLogger.h"
#include "framework/TypeExtensions.h"
#include "platform/core/Log.h"

namespace Tundralis {

namespace {

std::function<void(const std::string&)>& MessageListener() {
    static std::function<void(const std::string&)> listener;
    return listener;
}

}  // namespace

// A function-local static is built at its first use, so an object registered during another file's
// static initialisation still finds a ready map.
SceneObjectsRegistry::IdMaps& SceneObjectsRegistry::ConfigurableObjects() {
    static IdMaps maps;
    return maps;
}

SceneObjectsRegistry::GuidMaps& SceneObjectsRegistry::ObjectsWithGUIDs() {
    static GuidMaps maps;
    return maps;
}

SceneObjectsRegistry::GuidMaps& SceneObjectsRegistry::InterfacesWithGUIDs() {
    static GuidMaps maps;
    return maps;
}

SceneObjectsRegistry::TaskMaps& SceneObjectsRegistry::TaskObjects() {
    static TaskMaps maps;
    return maps;
}

SceneObjectsRegistry::IdLessMaps& SceneObjectsRegistry::IdLessObjects() {
    static IdLessMaps maps;
    return maps;
}

Engine::Object* SceneObjectsRegistry::GetFirstTaskObject(TaskObjectId taskId) {
    for (const auto& [type, inner] : TaskObjects()) {
        auto found = inner.find(taskId);
        // The first type key that has the id decides the result: if its object has been freed,
        // null comes back without a message.
        if (found != inner.end()) return found->second.Get();
    }
    Report("Object with TASK ID " + TaskObjectIdText(taskId) + " is not found in the registry.");
    return nullptr;
}

void SceneObjectsRegistry::Clear() {
    ConfigurableObjects().clear();
    ObjectsWithGUIDs().clear();
    InterfacesWithGUIDs().clear();
    TaskObjects().clear();
    IdLessObjects().clear();
}

void SceneObjectsRegistry::SetMessageListener(std::function<void(const std::string&)> listener) {
    MessageListener() = std::move(listener);
}

void SceneObjectsRegistry::Report(const std::string& message) {
    Brask::BraskLogger::LogError(message);
    // Calling an empty std::function throws, hence the test; setting a null listener therefore
    // just turns the forwarding off.
    if (MessageListener()) MessageListener()(message);
}

void SceneObjectsRegistry::ReportWarning(const std::string& message) {
    Engine::Log::Warning(message);
    if (MessageListener()) MessageListener()(message);
}

std::string SceneObjectsRegistry::TypeName(std::type_index type) { return Brask::TypeExtensions::GetName(type); }

std::string SceneObjectsRegistry::DuplicateMessage(Kind kind, const std::string& keyText, const Engine::Object& added,
                                                   const Engine::Ref<Engine::Object>& registered, bool& composed) {
    // A registered object freed without removing itself has no name to give.
    const Engine::Object* previous = registered.Get();
    // Stays true except for an id-less clash with a freed object; false makes Add send the text as
    // a warning, not an error.
    composed = true;
    const std::string previousName = previous != nullptr ? previous->GetName() : "null";
    switch (kind) {
        case Kind::Id:
            // With Gate registered under id 7, adding Door gives "Duplicated id 7 for the object
            // Door.Another object with same id is Gate."
            return "Duplicated id " + keyText + " for the object " + added.GetName() +
                   ".Another object with same id is " + previousName + ".";
        case Kind::Guid:
            return "Duplicated GUID " + keyText + " for the object " + added.GetName() +
                   ".Another object with same GUID is " + previousName + ".";
        case Kind::TaskId:
            return "Duplicated TASK ID " + keyText + " for the object " + added.GetName() +
                   ".Another object with same id is " + previousName + ".";
        case Kind::IdLess:
            if (previous == nullptr) {
                composed = false;
                return "Error during including idless object " + added.GetName();
            }
            return "Duplicated hashCode " + keyText + " for the object " + added.GetName() +
                   ".Another object with same hashcode is " + previousName + ".";
    }
    return {};
}

}  // namespace Tundralis
