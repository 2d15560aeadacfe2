/*
 * Expands the JSON description of an object tree until no include is left in it. `Expand` starts
 * from a copy of the named template, or from an empty object, and lays the description over it
 * with `Patch`, which in turn expands each child. Expanded templates are kept by file in
 * `s_Templates`, so a file is read once until `ForgetTemplates` is called.
 */
#include "engine/assets/ObjectDocument.h"

#include <map>

#include <fmt/format.h>

#include "engine/assets/AssetStore.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"

namespace Engine::ObjectDocument {

namespace {

/// By file. An empty entry is being expanded, so meeting it is a cycle.
std::map<std::string, std::optional<Json>> s_Templates;

void Require(bool holds, std::string_view what, std::string_view expected) {
    if (!holds) throw FormatError(fmt::format("{} must be {}", what, expected));
}

const Json& ExpandedTemplate(const Json& name) {
    Require(name.is_string(), "\"template\"", "a name");
    const AssetFile file = AssetStore::JsonFileNamed(name.get<std::string>());
    const auto [entry, isNew] = s_Templates.try_emplace(file.name);
    // An entry that exists but has no value belongs to a call further up the stack.
    if (!isNew && !entry->second) throw FormatError(file.name + " includes itself");
    if (!isNew) return *entry->second;
    try {
        AssetStore::Blaming(file.name, [&, &slot = entry->second] {
            const Json document = ParseJson(file.Read());
            Json object = Expand(document);
            // Tests the file's own document, because `object` may already carry the name of a
            // template that this one includes. The origin is replaced for the same reason: it
            // names the outermost file.
            if (!document.contains("name")) object["name"] = file.path.stem().string();
            object[ORIGIN] = file.name;
            slot = std::move(object);
        });
    } catch (...) {
        // A leftover empty entry would make the next request for this file look like a cycle.
        s_Templates.erase(entry);
        throw;
    }
    return *entry->second;
}

/// A rectangle can be placed in two ways, and a patch that uses one drops what the original says in the other.
void PatchRect(Json& rect, const Json& patch) {
    if (rect.is_object()) {
        if (patch.contains("anchor")) rect.erase("anchors");
        if (patch.contains("anchors")) rect.erase("anchor");
        if (patch.contains("inset")) rect.erase("position"), rect.erase("size");
    }
    rect.merge_patch(patch);
}

// `Override` and `Patch` call each other, since an override may itself hold overrides.
void Patch(Json& object, const Json& patch);

// Follows the path one name at a time: "Panel/Button" finds the child "Panel", then looks for
// "Button" in it. The first child of that name is taken, and a null patch removes it.
void Override(Json& object, std::string_view path, const Json& patch) {
    const std::size_t slash = path.find('/');
    const std::string name(path.substr(0, slash));
    Json& children = object["children"];
    for (auto child = children.begin(); child != children.end(); ++child) {
        if (child->value("name", Json()) != name) continue;
        if (slash != path.npos) return Override(*child, path.substr(slash + 1), patch);
        if (!patch.is_null()) return Patch(*child, patch);
        children.erase(child);
        return;
    }
    throw FormatError(fmt::format("there is no child \"{}\"", name));
}

void Patch(Json& object, const Json& patch) {
    Require(patch.is_object(), "an object's description", "a JSON object");
    for (const auto& [key, value] : patch.get_ref<const Json::object_t&>()) {
        if (key == "children") {
            Require(value.is_array(), "\"children\"", "a list");
            // Children are added after those of the template; changing an existing one takes an
            // override.
            for (const Json& child : value) object[key].push_back(Expand(child));
        } else if (key == "components") {
            Require(value.is_object(), "\"components\"", "an object");
            // Merged field by field, so unnamed components and fields keep the template's values
            // and a null removes one.
            object[key].merge_patch(value);
        } else if (key == "rect") {
            PatchRect(object[key], value);
        } else if (key == "overrides") {
            Require(value.is_object(), "\"overrides\"", "an object");
            for (const auto& item : value.items()) {
                AssetStore::Blaming("override " + item.key(), [&] { Override(object, item.key(), item.value()); });
            }
        } else {
            object[key] = value;
        }
    }
}

}  // namespace

// An object without a template goes the same way over an empty base, which checks its form and
// expands its children.
Json Expand(const Json& object) {
    Json expanded = object.contains("template") ? ExpandedTemplate(object["template"]) : Json::object();
    const auto patch = [&] { Patch(expanded, object); };
    if (object.contains("name")) {
        AssetStore::Blaming(FormatJson(object["name"]), patch);
    } else {
        patch();
    }
    // `Patch` copied this key along with the others, though it has served its purpose.
    expanded.erase("template");
    return expanded;
}

Json ExpandPatched(const Json& objects, const Json& patch) {
    // The list becomes the children of a nameless parent, so "children" and "overrides" in the
    // patch work as they do on a template.
    Json parent = Expand({{"children", objects}});
    Patch(parent, patch);
    return parent.value("children", Json::array());
}

void ForgetTemplates() {
    s_Templates.clear();
}

}  // namespace Engine::ObjectDocument
