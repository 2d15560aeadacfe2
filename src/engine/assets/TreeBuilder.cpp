/*
 * Builds a dormant object tree from JSON in two passes. The constructor expands the description,
 * creates all objects and attaches their components, noting each component in `m_Entries`;
 * `ReadFields` then fills the components in that order, as many per call as asked. Since every
 * object exists before the first field is read, references may point forwards or backwards in the
 * tree. The builder destroys the tree unless `Release` has handed it over.
 */
#include "engine/assets/TreeBuilder.h"

#include <fmt/format.h>

#include "engine/app/Registry.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectDocument.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

// The optional members tell a value that was not given from one that equals a default, which
// `ReadRect` depends on.
struct RectDescription {
    static void Describe(Fields<RectDescription>& fields) {
        fields.Add("anchor", &RectDescription::anchor);
        fields.Add("anchors", &RectDescription::anchors);
        fields.Add("pivot", &RectDescription::pivot);
        fields.Add("inset", &RectDescription::inset);
        fields.Add("position", &RectDescription::position);
        fields.Add("size", &RectDescription::size);
    }

    std::optional<Vec2> anchor;
    std::optional<Vec4> anchors;
    Vec2 pivot{0.5f};
    std::optional<Vec4> inset;
    std::optional<Vec3> position;
    std::optional<Vec2> size;
};

/// The shallowest object among `level` and its descendants from which `path` can be followed.
Transform* FindNearest(std::vector<Transform*> level, std::string_view path) {
    const std::size_t slash = path.find('/');
    // Goes down one level at a time and finishes a level before returning, so two matches at the
    // same depth are an error while a deeper one is simply hidden. An object with the right first
    // name but without the rest of the path does not stop the search.
    while (!level.empty()) {
        Transform* found = nullptr;
        std::vector<Transform*> deeper;
        for (Transform* candidate : level) {
            for (int i = 0; i < candidate->ChildCount(); ++i) deeper.push_back(&candidate->Child(i));
            if (candidate->Object().Name() != path.substr(0, slash)) continue;
            Transform* match = slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1)).Get();
            if (match && found) {
                throw FormatError(
                    fmt::format("\"{}\" is both {} and {}", path, found->Object().Path(), match->Object().Path()));
            }
            if (match) found = match;
        }
        if (found) return found;
        level = std::move(deeper);
    }
    return nullptr;
}

}  // namespace

TreeBuilder::TreeBuilder(const Json& objects, std::string fileName)
    : m_FileName(std::move(fileName)), m_Document(std::make_unique<Json>(Json::array())) {
    // The destructor does not run when a constructor throws, so the roots made so far are
    // destroyed here.
    try {
        AssetStore::Blaming(m_FileName, [&] {
            if (!objects.is_array()) throw FormatError("\"objects\" must be a list");
            // All objects are expanded before any is built, because the entries keep pointers into
            // `m_Document` and a growing array would move its elements.
            for (const Json& object : objects) m_Document->push_back(ObjectDocument::Expand(object));
            for (Json& object : *m_Document) Build(object, nullptr, {});
        });
    } catch (...) {
        DestroyRoots();
        throw;
    }
}

TreeBuilder::~TreeBuilder() {
    DestroyRoots();
}

void TreeBuilder::DestroyRoots() {
    for (const Ref<SceneObject>& root : Release()) DestroyImmediate(root);
}

std::string TreeBuilder::Place(const SceneObject& object, const std::string& origin) const {
    return fmt::format("{}: {}{}", m_FileName, object.Path(), origin.empty() ? "" : " (from " + origin + ")");
}

void TreeBuilder::Build(Json& description, Transform* parent, std::string origin) {
    // Children inherit the origin until one that comes from another template states its own.
    origin = description.value(ObjectDocument::ORIGIN, origin);
    const Json name = description.value("name", Json("Object"));
    if (!name.is_string()) throw FormatError("a name must be a text, not " + FormatJson(name));
    // Below a rectangle every object becomes a rectangle too, even without a "rect" of its own.
    const bool isRect = description.contains("rect") || (parent && parent->AsRect());
    SceneObject& object = World::CreateDormant(name.get<std::string>(), isRect, parent);
    if (parent) {
        // Only a starting value: a "layer" in the description replaces it below.
        object.SetLayer(parent->Object().Layer());
    } else {
        m_Roots.push_back(object);
    }

    for (auto& [key, value] : description.get_ref<Json::object_t&>()) {
        if (key == "name" || key == "children" || key == ObjectDocument::ORIGIN) continue;
        try {
            if (key != "components") {
                ReadProperty(object, key, value);
                continue;
            }
            for (auto& [label, fields] : value.get_ref<Json::object_t&>()) {
                // The part before '#' names the type. In "Image#2" that is "Image", and the rest
                // keeps the key unique when an object has two components of one type.
                const ComponentType* type = Registry::Current().FindComponentType(label.substr(0, label.find('#')));
                if (!type) throw FormatError(fmt::format("there is no component \"{}\"", label));
                m_Entries.push_back({&World::Attach(object, *type), label, &fields, origin});
            }
        } catch (const Error& error) {
            throw AssetError(fmt::format("{}: {}: {}", Place(object, origin), key, error.what()));
        }
    }
    if (!description.contains("children")) return;
    // Children come after the parent's own properties, so they inherit the layer that it ended up
    // with.
    for (Json& child : description["children"]) Build(child, &object.GetTransform(), origin);
}

void TreeBuilder::ReadProperty(SceneObject& object, const std::string& key, const Json& value) {
    // The argument gives both the type to read and the value to start from. None of these types
    // holds a reference, which matters because `FindByPath` needs a current entry and there is
    // none during `Build`.
    const auto read = [&]<class T>(T result) {
        Read(ValueTypeOf<T>(), &result, value);
        return result;
    };
    Transform& transform = object.GetTransform();
    if (key == "active") {
        object.SetActive(read(true));
    } else if (key == "layer") {
        object.SetLayer(Layers::Get(read(std::string())));
    } else if (key == "position") {
        transform.SetLocalPosition(read(Vec3()));
    } else if (key == "rotation") {
        transform.SetLocalRotation(read(Quat()));
    } else if (key == "scale") {
        transform.SetLocalScale(read(Vec3(1.f)));
    } else if (key == "rect") {
        ReadRect(object.GetRectTransform(), value);
    } else {
        throw FormatError("an object has no such property");
    }
}

void TreeBuilder::ReadRect(RectTransform& rect, const Json& description) {
    RectDescription box;
    Read(ValueTypeOf<RectDescription>(), &box, description);
    // An inset without anchors is measured from the edges of the whole parent; anything else
    // without anchors is placed from its centre.
    const Vec4 unstated = box.inset ? Vec4(0.f, 0.f, 1.f, 1.f) : Vec4(0.5f);
    const Vec4 anchors = box.anchor ? Vec4(*box.anchor, *box.anchor) : box.anchors.value_or(unstated);
    rect.SetAnchorMin({anchors.x, anchors.y});
    rect.SetAnchorMax({anchors.z, anchors.w});
    rect.SetPivot(box.pivot);
    // Insets count inwards on all sides, so the far pair is negated: 10, 20, 30, 40 gives the
    // offsets (10, 20) and (-30, -40).
    if (box.inset) rect.SetOffsets({box.inset->x, box.inset->y}, {-box.inset->z, -box.inset->w});
    // Applied after the inset, so a position or size given beside it has the last word.
    if (box.position) rect.SetAnchoredPosition3D(*box.position);
    if (box.size) rect.SetSizeDelta(*box.size);
}

// Goes on where the last call stopped: with 150 entries and a count of 64, three calls end at 64,
// 128 and 150. `m_Read` moves on only after an entry is read, so during the reading it marks the
// component whose references are being resolved.
void TreeBuilder::ReadFields(std::size_t count) {
    for (; count > 0 && m_Read < m_Entries.size(); --count, ++m_Read) {
        const Entry& entry = m_Entries[m_Read];
        try {
            if (entry.fields->contains("enabled")) {
                bool enabled = true;
                Read(ValueTypeOf<bool>(), &enabled, (*entry.fields)["enabled"]);
                entry.component->SetEnabled(enabled);
                // This belongs to the component and not to its record, where it would be an
                // unknown field.
                entry.fields->erase("enabled");
            }
            ReadRecord(entry.component->Type().record(), dynamic_cast<void*>(entry.component), *entry.fields);
        } catch (const std::exception& error) {
            throw AssetError(
                fmt::format("{}: {}: {}", Place(entry.component->Object(), entry.origin), entry.key, error.what()));
        }
    }
}

float TreeBuilder::Progress() const {
    // The comparison avoids dividing zero by zero in a tree without components and makes the end
    // exactly 1.
    return m_Read == m_Entries.size() ? 1.f : static_cast<float>(m_Read) / static_cast<float>(m_Entries.size());
}

// Assets and "@" templates are left to the base class. Other references are a path with an
// optional component label, as in "Panel/Icon:Image#2", where the label must equal the key in
// "components".
Ref<Referable> TreeBuilder::Resolve(const ValueType& type, const std::string& reference) {
    if (type.kind == ValueType::Kind::AssetReference || reference.starts_with('@')) {
        return AssetReader::Resolve(type, reference);
    }
    const std::size_t colon = reference.find(':');
    SceneObject& object = FindByPath(std::string_view(reference).substr(0, colon)).Object();
    if (colon == reference.npos) return ObjectOrComponentFor(type, object);
    for (const Entry& entry : m_Entries) {
        if (&entry.component->Object() != &object || entry.key != reference.substr(colon + 1)) continue;
        if (type.accepts(*entry.component)) return entry.component;
    }
    throw FormatError(fmt::format("\"{}\" names no component that this field can hold", reference));
}

// Valid only while `ReadFields` is at an entry, because the search starts from that entry's
// object.
Transform& TreeBuilder::FindByPath(std::string_view path) const {
    const auto missing = [path] { return FormatError(fmt::format("there is no object \"{}\"", path)); };
    Transform* scope = &m_Entries[m_Read].component->GetTransform();
    // A leading dot makes the path relative and exact: "../Title" goes to the parent and then to
    // its child "Title", with no search elsewhere.
    if (path.starts_with('.')) {
        for (const auto& step : std::filesystem::path(path)) {
            if (step != ".") scope = (step == ".." ? scope->Parent() : scope->Find(step.native())).Get();
            if (!scope) throw missing();
        }
        return *scope;
    }
    // Searches the object's own subtree first, then that of its parent and so on up, so the
    // nearest match wins over one of the same name further away.
    for (; scope; scope = scope->Parent().Get()) {
        if (Transform* found = FindNearest({scope}, path)) return *found;
    }
    // The climb stops at the object's own root; this last search takes in the other roots, all as
    // one level.
    std::vector<Transform*> roots;
    for (const Ref<SceneObject>& root : m_Roots) roots.push_back(&root->GetTransform());
    if (Transform* found = FindNearest(std::move(roots), path)) return *found;
    throw missing();
}

}  // namespace Engine
