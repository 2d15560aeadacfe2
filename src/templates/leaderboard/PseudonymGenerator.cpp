/*
 * Parses the table of names once at creation, and then serves names from it by number.
 */
#include "templates/leaderboard/PseudonymGenerator.h"

#include "foundation/data/CSVParser.h"

namespace Kestrune::Leaderboard {

using namespace Engine;

void PseudonymGenerator::Describe(Fields<PseudonymGenerator>& fields) {
    fields.Add("m_PseudonymCSV", &PseudonymGenerator::m_PseudonymCSV);
}

void PseudonymGenerator::OnCreate() {
    // The raw parse comes first, so that an empty table never reaches the parser that expects
    // headers.
    if (m_PseudonymCSV && !CSV::CSVParser::RawParseCSVFile(*m_PseudonymCSV).empty()) {
        m_ParsedCSV = CSV::CSVParser::ParseCSVFileWithLineAndColumnHeaders(*m_PseudonymCSV);
    }
    if (NameCount() == 0) Debug::LogWarning("[Leaderboard] The table of pseudonyms holds no names", this);
}

std::string PseudonymGenerator::GetPseudonym(int id) const {
    return NameCount() == 0 ? "" : m_ParsedCSV->At(id % NameCount() + 1, CSV_INDEX_Y).StringValue;
}

}  // namespace Kestrune::Leaderboard
