/*
 * Parses a table of texts, settles on a language and serves texts by id. `Initialize` fills the
 * table and the column names, then sets the language, which raises `OnLanguageChanged`. A lookup
 * goes from `GetText` to `GetRawText`, which may fall back to English or to the error text;
 * variables and casing follow. This state lives in the singleton, so a lookup without a parsed
 * table gives the error text.
 */
#include "presentation/localization/LocalizationEngine.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Errors.h"
#include "engine/text/Culture.h"
#include "engine/text/Unicode.h"
#include "foundation/data/CSVParser.h"

namespace Kestrune::Localization {

using StringExtensions::Replace;

void LocalizationEngine::Describe(Engine::Fields<LocalizationEngine>& fields) {
    fields.Add("m_LocalizationCSV", &LocalizationEngine::m_LocalizationCSV);
    fields.Add("m_ForceLanguage", &LocalizationEngine::m_ForceLanguage);
    fields.Add("m_ForcedLanguage", &LocalizationEngine::m_ForcedLanguage);
}

void LocalizationEngine::Initialize() {
    // A held table ends the call before a language is chosen, so a repeated call keeps what
    // `SetLanguage` set.
    if (m_ParsedCSV) return;
    // A line cut short or split by a stray separator costs its own text only.
    const auto skip = [this](int lineNumber, std::size_t cells, std::size_t expectedCells) {
        Debug::LogWarningCat("[Localization] ", m_LocalizationCSV->FileName(), ", line ", lineNumber, ": ", cells,
                             " cells where the header has ", expectedCells, "; the line is skipped");
    };
    m_ParsedCSV = CSV::CSVParser::ParseCSVFileWithLineAndColumnHeaders(*m_LocalizationCSV, skip);
    // The column names must be in place before the next line, where `GetSystemLanguageIfAvailable`
    // searches them. A forced language is taken without that search.
    m_SupportsLanguage = m_ParsedCSV->GetColumnHeaders();
    SetLanguage(m_ForceLanguage ? m_ForcedLanguage : GetSystemLanguageIfAvailable());
}

void LocalizationEngine::ResetCSV() {
    // The active language stays for now, but the next `Initialize` chooses it anew, over any
    // earlier `SetLanguage`.
    Instance()->m_ParsedCSV.reset();
}

LocalizationEngine::Language LocalizationEngine::ActiveLanguage() {
    return Instance()->m_ActiveLanguage;
}

void LocalizationEngine::SetLanguage(Language language) {
    // Stored before the event is raised, because listeners such as `LocalizedText` read
    // `ActiveLanguage` when they are called.
    Instance()->m_ActiveLanguage = language;
    OnLanguageChanged.Raise(language);
}

bool LocalizationEngine::SupportsLanguage(Language language) {
    return Instance()->HasColumn(language);
}

bool LocalizationEngine::HasColumn(Language language) const {
    return std::ranges::count(m_SupportsLanguage, Engine::EnumName(language)) > 0;
}

LocalizationEngine::Language LocalizationEngine::GetSystemLanguageIfAvailable() const {
    // ENG needs no entry, being the result when nothing matches: a device set to "de" with a table
    // of ENG and FRA gets ENG.
    constexpr std::pair<std::string_view, Language> CODES[] = {{"fr", Language::FRA},
                                                               {"it", Language::ITA},
                                                               {"es", Language::SPA},
                                                               {"de", Language::GER},
                                                               {"zh", Language::CHI}};
    for (const auto& [code, language] : CODES) {
        if (code == Engine::Application::Language() && HasColumn(language)) return language;
    }
    return Language::ENG;
}

std::string LocalizationEngine::GetRawText(std::string_view id) {
    return GetRawText(id, ActiveLanguage());
}

std::string LocalizationEngine::GetRawText(std::string_view id, Language language) {
    const auto cell = [id](Language column) {
        const auto& table = Instance()->m_ParsedCSV;
        if (!table) throw Engine::InvalidOperationError("The table is not parsed");
        return EscapeCharacters(table->At(id, Engine::EnumName(column)).StringValue);
    };

    try {
        // Only an empty cell leads to the English text; an exception goes straight to the error
        // text. The English cell is returned even if it is empty too.
        if (std::string text = cell(language); !text.empty()) return text;
        Debug::LogWarningCat("[Localization] Text with id ", id, " has no value for language ", language,
                             ". Using ENG text instead.");
        return cell(Language::ENG);
    } catch (const Engine::Error&) {
        Debug::LogWarningCat("[Localization] Trying to get unknown text with id ", id);
        return std::string(LOCALIZATION_ERROR);
    }
}

std::string LocalizationEngine::GetText(std::string_view id, const std::vector<std::string>& variables) {
    return GetText(id, Case::Keep, variables);
}

std::string LocalizationEngine::GetText(std::string_view id, Case casing, const std::vector<std::string>& variables) {
    std::string text = GetRawText(id);
    // An odd count would make the loop read past the end: {"X", "12", "Y"} has no value for Y. The
    // text then keeps its placeholders but is still cased.
    if (variables.size() % 2 != 0) {
        Debug::LogErrorCat("[Localization] Variables parameter count for text ", id, " should be even (key/value)");
    } else {
        for (std::size_t i = 0; i < variables.size(); i += 2) {
            // Each pair works on the result of the one before, so a value that contains "#Y#" is
            // itself filled in if Y comes later.
            text = Replace(text, "#" + variables[i] + "#", variables[i + 1]);
        }
    }
    // Casing comes last, since upper case applied earlier would turn "#name#" into "#NAME#" and
    // the variable would no longer match. Inserted values are therefore cased too.
    return Casify(text, casing);
}

std::vector<std::string> LocalizationEngine::GetAllIDs() {
    // After `ResetCSV` this parses again, and so also chooses the language and raises the event.
    Instance()->Initialize();
    return Instance()->m_ParsedCSV->GetLineHeaders();
}

std::string LocalizationEngine::Casify(std::string_view text, Case casing) {
    using namespace Engine;

    switch (casing) {
        case Case::Keep: return std::string(text);
        case Case::LowerCase: return Culture::ToLower(text);
        case Case::UpperCase: return Culture::ToUpper(text);
        case Case::Capitalize: {
            // Works on code points, so that a first letter of several bytes is raised whole:
            // "éCOLE" becomes "École". Empty text returns early because `substr(1)` would throw on
            // it.
            const std::u32string characters = Unicode::Decode(text);
            if (characters.empty()) return {};
            return Culture::ToUpper(Unicode::Encode(characters[0])) +
                   Culture::ToLower(Unicode::Encode(characters.substr(1)));
        }
    }
    throw OutOfRangeError("casing");
}

std::string LocalizationEngine::EscapeCharacters(std::string_view text) {
    constexpr std::string_view FULL_WIDTH_EXCLAMATION_MARK = "\uFF01";
    return Replace(Replace(text, "\\n", "\n"), FULL_WIDTH_EXCLAMATION_MARK, "!");
}

}  // namespace Kestrune::Localization
