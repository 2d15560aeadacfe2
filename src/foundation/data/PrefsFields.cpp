/*
 * Rewrites a stored int as a double under the same name, and does nothing for a field that reads
 * as `NULL_FIELD`.
 */
#include "foundation/data/PrefsFields.h"

namespace Kestrune::PrefsFields {

void DoublePrefsField::MigrateFromInt(const std::string& fieldName) {
    const std::string text = ReadStored(fieldName);
    if (text == NULL_FIELD) return;

    const StoredObject stored = StringExtensions::Debinarise(text);
    const int* number = std::get_if<int>(&stored);
    // Thrown before the write, so a value of another type stays stored as it was.
    if (!number) throw Engine::InvalidCastError(Debug::Cat("The stored value of ", fieldName, " is not an int"));
    Engine::Preferences::SetString(StringExtensions::Binarise(fieldName),
                                   StringExtensions::Binarise(static_cast<double>(*number)));
}

}  // namespace Kestrune::PrefsFields
