/*
 * Fills and empties reference fields of a data asset by name, through the described fields of its
 * class. Load and Unload share ForEachMarked, which checks each mark and hands the info and its
 * target field to a visitor. Every result, found at once or in the background, ends in Assign,
 * which alone writes the field.
 */
#include "foundation/data/DataAssetExtended.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/scene/Component.h"
#include "foundation/core/Debug.h"

namespace Kestrune::DataAssetSuite {

using namespace Engine;

namespace {

/// A template stands for its root object, or for the root's component that the field takes.
Ref<Referable> ValueFor(const ValueType& type, Ref<Asset> asset) {
    // A null asset passes straight through, which is how Unload and a failed search both empty the
    // field.
    if (type.kind == ValueType::Kind::AssetReference || !asset) return asset;
    const Ref<SceneObject> root = asset.As<Template>()->Root();
    for (const Ref<Component> component : root->GetComponents<Component>()) {
        if (type.accepts(*component)) return component;
    }
    return root;
}

}  // namespace

void DataAssetExtended::Describe(Fields<DataAssetExtended>& fields) {
    fields.Add("FileName", &DataAssetExtended::FileName);
    fields.AfterLoad(&DataAssetExtended::DefaultFileName);
}

void DataAssetExtended::DefaultFileName() {
    // Runs after the fields are read, so a name given in the file wins.
    if (FileName.empty()) FileName = Name();
}

std::string DataAssetExtended::AssetToResourcePath(std::string_view path) {
    constexpr std::string_view FOLDER = "Resources/";
    const std::size_t folder = path.find(FOLDER);
    if (folder == std::string_view::npos) return std::string(path);

    const std::string_view inside = path.substr(folder + FOLDER.size());
    const std::size_t extension = inside.rfind('.');
    if (extension == std::string_view::npos) throw OutOfRangeError(Debug::Cat("'", path, "' has no extension"));
    return std::string(inside.substr(0, extension));
}

void DataAssetExtended::Load(std::optional<std::string_view> fieldName, bool async) {
    ForEachMarked(fieldName, [&](const LoadOnDemandInfo& info, const Field& target) {
        if (info.ResourcePath.empty()) return;
        const ValueType& type = target.Type();
        // A field for a scene object or component cannot name an asset type, so its template is
        // searched for and ValueFor picks the part that fits.
        const AssetType wanted = type.kind == ValueType::Kind::AssetReference ? AssetType{*type.type, type.accepts}
                                                                              : AssetTypeOf<Template>();
        if (async) {
            Assets::FindAsync(wanted, info.ResourcePath, m_PendingLoads[target.Name()],
                              [this, &target](Ref<Asset> asset) { Assign(target, asset); });
        } else {
            Assign(target, Assets::Find(wanted, info.ResourcePath));
        }
    });
}

void DataAssetExtended::Unload(std::optional<std::string_view> fieldName) {
    ForEachMarked(fieldName, [this](const LoadOnDemandInfo&, const Field& target) { Assign(target, {}); });
}

void DataAssetExtended::Assign(const Field& target, Ref<Asset> asset) {
    // Dropping the entry first also ends a background load of the same field, which could
    // otherwise overwrite this newer value later.
    m_PendingLoads.erase(target.Name());
    target.Type().setReference(target.In(dynamic_cast<void*>(this)), ValueFor(target.Type(), asset));
}

void DataAssetExtended::ForEachMarked(std::optional<std::string_view> fieldName, Visitor visit) {
    const RecordType* record = Assets::RecordOf(*this);
    if (!record) throw InvalidOperationError("The class of " + FileName + " is not a registered data asset");

    for (const Field& field : record->AllFields()) {
        const auto* mark = field.FindMark<LoadOnDemand>();
        // The name is compared with the one in the mark: "Portrait" matches, "m_PortraitInfo" does
        // not. A name that no mark carries visits nothing and raises nothing.
        if (!mark || (fieldName && mark->FieldName() != *fieldName)) continue;

        const Field* target = record->FindField(mark->FieldName());
        // The type check is what makes the static_cast below valid. It runs field by field, so
        // earlier fields may already be changed when a later one raises.
        if (!target || !target->Type().setReference || *field.Type().type != typeid(LoadOnDemandInfo)) {
            throw InvalidOperationError(field.Name() +
                                        " must be a LoadOnDemandInfo whose mark names a reference field");
        }
        visit(*static_cast<const LoadOnDemandInfo*>(field.In(dynamic_cast<void*>(this))), *target);
    }
}

}  // namespace Kestrune::DataAssetSuite
