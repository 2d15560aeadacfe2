#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "foundation/core/ProtectedSingletonBehaviour.h"
#include "foundation/data/CSVFile.h"

namespace Kestrune::Localization {

/// The texts of a scene in the player's language. The static methods need one of these in the scene.
///
/// The table has a line per text id and a column per language, in any order:
///
///     id;ENG;FRA
///     UI/Game/Level;Level #X#;Niveau #X#
///
/// "#X#" is the variable X, "\n" a line break, and an empty cell falls back to the English text.
class LocalizationEngine : public Core::Singletons::ProtectedSingletonBehaviour<LocalizationEngine> {
public:
    /// A member's name is the header of its column.
    enum class Language { ENG, FRA, ITA, SPA, GER, CHI };
    enum class Case { Keep, LowerCase, UpperCase, Capitalize };

    /// Early, so that other components can ask for texts as they are created.
    static constexpr int CREATION_ORDER = -200;
    /// What stands for a text that cannot be found.
    static constexpr std::string_view LOCALIZATION_ERROR = "LOC_ERROR";

    /// Raised by every `SetLanguage`, also for the language that is active already.
    static inline Engine::Event<Language> OnLanguageChanged;

    static void Describe(Engine::Fields<LocalizationEngine>& fields);

    /// Parses the table and chooses the language, unless a parsed table is held. It runs at creation.
    void Initialize();
    /// Forgets the parsed table, so that the next `Initialize` parses it again.
    static void ResetCSV();

    static Language ActiveLanguage();
    /// The language need not be supported, and the choice is not saved.
    static void SetLanguage(Language language);
    static bool SupportsLanguage(Language language);
    /// The device's language if the table has it, else English.
    Language GetSystemLanguageIfAvailable() const;

    /// With escapes resolved and variables as they are. Warns when it falls back to English or `LOCALIZATION_ERROR`.
    static std::string GetRawText(std::string_view id);
    static std::string GetRawText(std::string_view id, Language language);

    /// `variables` holds names and values in turn: {"X", "12"}.
    static std::string GetText(std::string_view id, const std::vector<std::string>& variables = {});
    static std::string GetText(std::string_view id, Case casing, const std::vector<std::string>& variables = {});

    /// In the order of the table.
    static std::vector<std::string> GetAllIDs();

    static std::string Casify(std::string_view text, Case casing);
    static std::string EscapeCharacters(std::string_view text);

private:
    void OnCreate() override { Initialize(); }

    bool HasColumn(Language language) const;

    Engine::Ref<Engine::TextAsset> m_LocalizationCSV;
    bool m_ForceLanguage = false;
    Language m_ForcedLanguage = Language::ENG;

    std::optional<CSV::CSVFileWithLineAndColumnHeaders> m_ParsedCSV;
    std::vector<std::string> m_SupportsLanguage;  ///< The names of the table's columns.
    Language m_ActiveLanguage = Language::ENG;
};

}  // namespace Kestrune::Localization
