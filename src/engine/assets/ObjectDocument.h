#pragma once

#include "engine/core/JsonFwd.h"

/// The JSON form of an object tree, as docs/ASSETS.md describes it.
namespace Engine::ObjectDocument {

/// In an expanded object, the file of the template that it was included from.
inline constexpr const char* ORIGIN = "<origin>";

/// The object with every included template written out and every override applied.
Json Expand(const Json& object);

/// The same for a list of objects, changed by a patch as if they were the children of a template.
Json ExpandPatched(const Json& objects, const Json& patch);

/// Drops the expanded templates that are kept for the next include.
void ForgetTemplates();

}  // namespace Engine::ObjectDocument
