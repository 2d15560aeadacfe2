/*
 * Loads small semicolon-separated tables into the localization engine and checks the texts it
 * returns, along with the warnings and errors it logs. The later tests bind scene texts and images
 * to the engine, then change the language and expect them to follow within the same call. The
 * chosen language is shared by lookups and bound components, so the order of loading, language
 * changes and lookups matters throughout.
 */
#include "engine/app/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/PresentationTest.h"
#include "presentation/localization/LocalizationTools.h"

namespace {

using namespace Engine;
using namespace Kestrune::Localization;
using testing::ElementsAre;
using Case = LocalizationEngine::Case;
using Language = LocalizationEngine::Language;

class LocalizationTest : public Testing::PresentationTest {
protected:
    /// The engine comes last in the scene, and is still ready first.
    void Load(const std::string& deviceLanguage, const std::string& children = "", const std::string& fields = "") {
        // The device language has to be set before the scene loads, because the engine chooses its
        // language while loading. The extra fields continue the component's JSON, so they must
        // begin with a comma.
        Application::SetLanguage(deviceLanguage);
        WriteAsset("table.csv",
                   "id;FRA;ENG;CHI\nLevel;Niveau #X#;Level #X#;第#X#关！\nTwo;;a\\nb;\nWorld;éTÉ bLEU;hi;\n");
        LoadObjects(R"([{"template": "ui/Canvas", "children": [)" + children +
                    R"(]}, {"components": {"LocalizationEngine": {"m_LocalizationCSV": "table")" + fields + "}}}]");
    }
};

TEST_F(LocalizationTest, TheDevicesLanguageIsChosenWhenTheTableHasIt) {
    for (const auto& [device, text] : {std::pair("fr", "Niveau 12"), std::pair("zh", "第12关!"),
                                       std::pair("de", "Level 12"), std::pair("ja", "Level 12")}) {
        Load(device);
        // Pairs are applied in order, and a value may contain a later key: "Level #X#" becomes
        // "Level #Y#", then "Level 12". German and Japanese have no column, so English is used.
        // The full-width exclamation mark of the Chinese text comes out as a plain one.
        EXPECT_EQ(LocalizationEngine::GetText("Level", {"X", "#Y#", "Y", "12"}), text);
    }

    // A forced language overrides the device's and gets no fallback: with no GER column, the
    // lookup gives LOC_ERROR, not French or English.
    Load("fr", "", R"(, "m_ForceLanguage": true, "m_ForcedLanguage": "GER")");
    EXPECT_FALSE(LocalizationEngine::SupportsLanguage(Language::GER));
    EXPECT_EQ(LocalizationEngine::GetText("Level"), "LOC_ERROR");
}

TEST_F(LocalizationTest, GapsFallBackAndSayWhy) {
    Load("fr");
    // The table holds a backslash followed by n, which is turned into a real line break.
    EXPECT_EQ(LocalizationEngine::GetText("Two"), "a\nb");
    EXPECT_EQ(LocalizationEngine::GetText("Three"), "LOC_ERROR");
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("[Localization] Text with id Two has no value for language FRA. Using ENG text instead.",
                            "[Localization] Trying to get unknown text with id Three"));

    // An odd number of variables logs an error and leaves the placeholders as they are.
    EXPECT_EQ(LocalizationEngine::GetText("Level", {"X"}), "Niveau #X#");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[Localization] Variables parameter count for text Level should be even (key/value)"));

    // The reset drops the texts but keeps French as the language. GetAllIDs reads the table again,
    // so the World lookup works only after it.
    LocalizationEngine::ResetCSV();
    EXPECT_EQ(LocalizationEngine::GetText("Level"), "LOC_ERROR");
    EXPECT_THAT(LocalizationEngine::GetAllIDs(), ElementsAre("Level", "Two", "World"));
    EXPECT_EQ(LocalizationEngine::GetText("World", Case::Capitalize), "Été bleu");
    EXPECT_EQ(LocalizationEngine::Casify("", Case::Capitalize), "");
}

TEST_F(LocalizationTest, ALineOfAnotherLengthIsSkippedWithAWarningAndEveryOtherTextStays) {
    Application::SetLanguage("fr");
    WriteAsset("texts/table.csv", "id;FRA;ENG\nLevel;Niveau;Level\nShort;Court\n\nLong;a;b;c\nWorld;Monde;World\n");
    LoadObjects(R"([{"components": {"LocalizationEngine": {"m_LocalizationCSV": "texts/table"}}}])");
    EXPECT_THAT(
        TakeWarnings(),
        ElementsAre("[Localization] texts/table.csv, line 3: 2 cells where the header has 3; the line is skipped",
                    "[Localization] texts/table.csv, line 5: 4 cells where the header has 3; the line is skipped"));
    EXPECT_EQ(LocalizationEngine::GetText("Level"), "Niveau");
    EXPECT_EQ(LocalizationEngine::GetText("World"), "Monde");
    EXPECT_THAT(LocalizationEngine::GetAllIDs(), ElementsAre("Level", "World"));
}

TEST_F(LocalizationTest, TextsAndImagesOfASceneFollowTheLanguage) {
    Load("en", R"(
        {"name": "Title", "components": {"Text": {}, "LocalizedText": {"m_TextID": "Level", "m_Variables": ["X", "3"], "m_Case": "UpperCase"}}},
        {"name": "Flag", "components": {"Image": {"sprite": "ui/circle"},
                                        "LocalizedUIImage": {"m_Data": [{"Language": "FRA", "Sprite": "ui/ring"}]}}})");
    const auto shown = [] { return Get<Text>("Title").GetText() + " " + Get<Image>("Flag").GetSprite()->Name(); };
    Step();
    EXPECT_EQ(shown(), "LEVEL 3 circle");
    LocalizationEngine::SetLanguage(Language::FRA);
    // No Step() is needed here: bound components are updated inside SetLanguage.
    EXPECT_EQ(shown(), "NIVEAU 3 ring");

    Get<Text>("Title").SetText("by hand");
    // Setting the current language again announces no change, so the handwritten text survives.
    // The change to CHI below overwrites it, and the flag, having no CHI entry, returns to its own
    // sprite.
    LocalizationEngine::SetLanguage(Language::FRA);
    EXPECT_EQ(shown(), "by hand ring");
    LocalizationEngine::SetLanguage(Language::CHI);
    EXPECT_EQ(shown(), "第3关! circle");
}

TEST_F(LocalizationTest, ATextBoundFromCodeIsLaidOutAtOnceAndStaysBound) {
    Load("en", R"({"components": {"HorizontalLayoutGroup": {"controlWidth": true}}, "rect": {"size": [1000, 100]},
                   "children": [{"name": "Label", "components": {"Text": {}}}]})");
    Text& label = Get<Text>("Label");
    LocalizationTools::Localize(label, "World");
    // Binding the label a second time replaces the first binding, which is why one subscriber is
    // counted below.
    LocalizationTools::Localize(label, "Level", Case::Keep, {"X", "1000"});
    EXPECT_EQ(label.GetText(), "Level 1000");
    // The width already fits the new text although no frame has run since it was set.
    EXPECT_NEAR(label.GetRectTransform().GetRect().width, label.PreferredWidth(), 1.f);
    EXPECT_EQ(LocalizationEngine::OnLanguageChanged.SubscriberCount(), 1u);

    LocalizationEngine::SetLanguage(Language::FRA);
    EXPECT_EQ(label.GetText(), "Niveau 1000");
}

}  // namespace
