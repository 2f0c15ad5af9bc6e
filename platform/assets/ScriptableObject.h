#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Object.h"

namespace Engine {

// Base of settings assets: designer data read from a document
// {"$type": "Qualified.Name", "fields": {...}}. Derived classes are created
// through the TypeRegistry (registered with ScriptableObject as a base) and
// read their authored fields in ReadFields.
class ScriptableObject : public Object {
public:
    ENGINE_CLASS(ScriptableObject, Object)
    ScriptableObject() = default;
    ~ScriptableObject() override = default;

    // The asset's file name without extension.
    const std::string& GetName() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    virtual void ReadFields(FieldReader& fields);

protected:
    // A field holding another asset's address or GUID. The referenced asset is
    // loaded with this one and stays as long as this one does. A missing or
    // empty field gives null; an unknown key or an asset that is no T fails
    // the read naming the field.
    template <typename T>
    static void ReadAsset(const FieldReader& fields, std::string_view field, T*& target) {
        target = nullptr;
        const std::string key = fields.String(field);
        if (key.empty()) return;
        target = Cast<T>(fields, std::string(field), ResolveAsset(fields, field, key), key);
    }

    // An array of addresses or GUIDs; empty texts give null entries.
    template <typename T>
    static void ReadAssets(const FieldReader& fields, std::string_view field, std::vector<T*>& targets) {
        const std::vector<std::string> keys = fields.Strings(field);
        targets.assign(keys.size(), nullptr);
        for (size_t i = 0; i < keys.size(); ++i) {
            if (keys[i].empty()) continue;
            const std::string label = std::string(field) + "[" + std::to_string(i) + "]";
            targets[i] = Cast<T>(fields, label, ResolveAsset(fields, label, keys[i]), keys[i]);
        }
    }

private:
    static Object* ResolveAsset(const FieldReader& fields, std::string_view field, const std::string& key);

    template <typename T>
    static T* Cast(const FieldReader& fields, const std::string& field, Object* asset, const std::string& key) {
        T* typed = dynamic_cast<T*>(asset);
        if (typed == nullptr) fields.Fail(field, "asset '" + key + "' is not of the field's type");
        return typed;
    }

    std::string _name;
};

}  // namespace Engine
