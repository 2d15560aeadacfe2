#pragma once

#include <string>
#include <string_view>

#include "engine/core/JsonFwd.h"
#include "engine/core/ValueType.h"

namespace Engine {

/// Fills described values from JSON. As it is, it reads records leniently; the asset reader derives from it to resolve
/// references and constants and to refuse unknown fields. Errors are `FormatError`s that name the place in the value.
class JsonReader {
public:
    virtual ~JsonReader() = default;

    void Read(const ValueType& type, void* value, const Json& json);
    void ReadRecord(const RecordType& type, void* record, const Json& json);

protected:
    virtual void OnUnknownField(std::string_view /*name*/) {}
    /// What a text stands for where the field is not a text.
    virtual const Json& Substitute(const Json& text) { return text; }
    virtual Ref<Referable> Resolve(const ValueType& /*type*/, const std::string& /*reference*/) { return {}; }

private:
    void ReadAt(std::string_view place, const ValueType& type, void* value, const Json& json);
    void ReadContainer(const ValueType& type, void* value, const Json& json);
};

}  // namespace Engine
