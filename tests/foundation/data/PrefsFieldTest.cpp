/*
 * Checks preference fields and the serialized form they are stored in. Binarise turns a value into
 * a binary stream written as Base64, and Debinarise reads it back with its type; keys are stored
 * in the same form as values. A field writes its default when nothing is stored, reads what is
 * there otherwise, and holds changes in memory until Save. Several tests therefore open a second
 * field under the same name to see what was stored, and OnDisk to see what reached the file.
 */
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "foundation/FoundationTest.h"
#include "foundation/core/StringExtensions.h"
#include "foundation/data/Base64.h"
#include "foundation/data/PrefsFields.h"

namespace {
// The stored form holds the number, so the order matters: HasAsked must stay 2 to match saved
// values.
enum class Consent { Default, ShouldAsk, HasAsked };
}

// Gives the enum the names under which a field stores it. The specialisation must come before the
// first field of this enum is used.
template <>
struct Kestrune::PrefsFields::EnumIdentity<Consent> {
    static constexpr const char* MODULE = "Kestrune.MobileToolkit";
    static constexpr const char* TYPE_NAME = "Kestrune.MobileToolkit.Common.MobileToolkitProfile+AskConsentBehaviour";
};

namespace {

using namespace Engine;
using namespace Kestrune;
using namespace Kestrune::PrefsFields;
using namespace StringExtensions;
using testing::HasSubstr;
using PrefsFieldTest = Testing::FoundationTest;

/// The names under which the profile's consent enum was stored.
const std::string CONSENT_LIBRARY = "Kestrune.MobileToolkit, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string CONSENT_TYPE = "Kestrune.MobileToolkit.Common.MobileToolkitProfile+AskConsentBehaviour";

/// As earlier installs stored them.
std::vector<std::pair<StoredObject, std::string>> KnownStreams() {
    // Each row pairs a value with its exact stored text. The C++ type of the value matters as much
    // as its content: 0 and false are different rows with different texts.
    return {
        {std::string("AdsConsent"), "AAEAAAD/////AQAAAAAAAAAGAQAAAApBZHNDb25zZW50Cw=="},
        {std::string("AnalyticsConsent"), "AAEAAAD/////AQAAAAAAAAAGAQAAABBBbmFseXRpY3NDb25zZW50Cw=="},
        {std::string("AskConsent"), "AAEAAAD/////AQAAAAAAAAAGAQAAAApBc2tDb25zZW50Cw=="},
        {std::string("AdsInterSeen"), "AAEAAAD/////AQAAAAAAAAAGAQAAAAxBZHNJbnRlclNlZW4L"},
        {std::string(""), "AAEAAAD/////AQAAAAAAAAAGAQAAAAAL"},
        {true, "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs="},
        {false, "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs="},
        {0, "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACAAAAAAL"},
        {7, "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACAcAAAAL"},
        {2147483647, "AAEAAAD/////AQAAAAAAAAAEAQAAAAxTeXN0ZW0uSW50MzIBAAAAB21fdmFsdWUACP///38L"},
        {0.1f, "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAvNzMw9Cw=="},
        {1766765200.125, "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uRG91YmxlAQAAAAdtX3ZhbHVlAAYAAAikrFPaQQs="},
        {ToDecimal("0"),
         "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uRGVjaW1hbAQAAAAFZmxhZ3MCaGkCbG8DbWlkAAAAAAgICAgAAAAAAAAA"
         "AAAAAAAAAAAACw=="},
        {ToDecimal("12.50"),
         "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uRGVjaW1hbAQAAAAFZmxhZ3MCaGkCbG8DbWlkAAAAAAgICAgAAAIAAAAA"
         "AOIEAAAAAAAACw=="},
        {StoredEnum{CONSENT_LIBRARY, CONSENT_TYPE, 0},
         "AAEAAAD/////AQAAAAAAAAAMAgAAAE1LZXN0cnVuZS5Nb2JpbGVUb29sa2l0LCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9"
         "bmV1dHJhbCwgUHVibGljS2V5VG9rZW49bnVsbAUBAAAARktlc3RydW5lLk1vYmlsZVRvb2xraXQuQ29tbW9uLk1vYmlsZVRv"
         "b2xraXRQcm9maWxlK0Fza0NvbnNlbnRCZWhhdmlvdXIBAAAAB3ZhbHVlX18ACAIAAAAAAAAACw=="},
        {StoredEnum{CONSENT_LIBRARY, CONSENT_TYPE, 1},
         "AAEAAAD/////AQAAAAAAAAAMAgAAAE1LZXN0cnVuZS5Nb2JpbGVUb29sa2l0LCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9"
         "bmV1dHJhbCwgUHVibGljS2V5VG9rZW49bnVsbAUBAAAARktlc3RydW5lLk1vYmlsZVRvb2xraXQuQ29tbW9uLk1vYmlsZVRv"
         "b2xraXRQcm9maWxlK0Fza0NvbnNlbnRCZWhhdmlvdXIBAAAAB3ZhbHVlX18ACAIAAAABAAAACw=="},
        {StoredEnum{CONSENT_LIBRARY, CONSENT_TYPE, 2},
         "AAEAAAD/////AQAAAAAAAAAMAgAAAE1LZXN0cnVuZS5Nb2JpbGVUb29sa2l0LCBWZXJzaW9uPTAuMC4wLjAsIEN1bHR1cmU9"
         "bmV1dHJhbCwgUHVibGljS2V5VG9rZW49bnVsbAUBAAAARktlc3RydW5lLk1vYmlsZVRvb2xraXQuQ29tbW9uLk1vYmlsZVRv"
         "b2xraXRQcm9maWxlK0Fza0NvbnNlbnRCZWhhdmlvdXIBAAAAB3ZhbHVlX18ACAIAAAACAAAACw=="},
    };
}

// Reads the file itself, not the preferences in memory, so it shows whether a save was flushed. A
// missing file gives an empty text.
std::string OnDisk() {
    return Files::Read(Application::DataFolder() / "prefs.json").value_or("");
}

TEST_F(PrefsFieldTest, TheStoredFormMatchesByteForByteBothWays) {
    for (const auto& [value, text] : KnownStreams()) {
        EXPECT_EQ(Binarise(value), text);
        EXPECT_TRUE(Debinarise(text) == value) << text;
        // Writing the value that was read can expose a lost detail which a plain comparison might
        // accept, such as the second decimal of 12.50.
        EXPECT_EQ(Binarise(Debinarise(text)), text);
    }
    // The field names its enum as the rows above do.
    EXPECT_EQ(EnumPrefsField("Ask", Consent::HasAsked).GetValueForCloud(),
              Binarise(StoredEnum{CONSENT_LIBRARY, CONSENT_TYPE, 2}));
    // Two large values: a text of 20000 characters, and a decimal whose 29 digits, read without
    // the point, are 4 below the largest 96-bit number.
    for (const StoredObject& value :
         {StoredObject(std::string(20000, 'x')), StoredObject(ToDecimal("-7922816251426433759354395.0331"))}) {
        EXPECT_TRUE(Debinarise(Binarise(value)) == value);
    }
}

TEST_F(PrefsFieldTest, ATextsLengthTakesAnotherByteAtEachSeventhBit) {
    // Repeats whole units until the size is reached, so it may overshoot: 128 bytes of a 7-byte
    // unit become 133, and the callers cut the rest off. The two-byte unit fits 128 exactly and
    // must not be cut inside a character.
    const auto repeated = [](std::string_view unit, std::size_t bytes) {
        std::string text;
        while (text.size() < bytes) text += unit;
        return text;
    };
    // The UTF-8 bytes counted in groups of 7 bits, lowest first, worked out by hand at each edge.
    const std::pair<std::string, std::string> cases[] = {
        {"", {'\x00'}},
        {repeated("abcdefg", 127).substr(0, 127), {'\x7F'}},
        {repeated("abcdefg", 128).substr(0, 128), {'\x80', '\x01'}},
        {repeated("\u00E9", 128), {'\x80', '\x01'}},
        {repeated("abcdefg", 16383).substr(0, 16383), {'\xFF', '\x7F'}},
        {repeated("abcdefg", 16384).substr(0, 16384), {'\x80', '\x80', '\x01'}},
        {repeated("abcdefg", 2097151).substr(0, 2097151), {'\xFF', '\xFF', '\x7F'}},
        {repeated("abcdefg", 2097152).substr(0, 2097152), {'\x80', '\x80', '\x80', '\x01'}},
    };
    // Built from a list of characters, because a string literal would end at its first zero byte.
    const std::string header{'\x00', '\x01', '\x00', '\x00', '\x00', '\xFF', '\xFF', '\xFF', '\xFF',
                             '\x01', '\x00', '\x00', '\x00', '\x00', '\x00', '\x00', '\x00'};
    const std::string textRecord{'\x06', '\x01', '\x00', '\x00', '\x00'};
    for (const auto& [text, prefix] : cases) {
        SCOPED_TRACE(text.size());
        // The whole stream is assembled by hand, so writer and reader are each compared with it
        // and not with one another.
        const std::string stream = header + textRecord + prefix + text + '\x0B';
        // A plain true or false keeps a failure from printing two texts of up to 2 MB; the trace
        // above gives the size instead.
        EXPECT_TRUE(Base64::Decode(Binarise(text)) == stream);
        EXPECT_TRUE(Debinarise(Base64::Encode(stream)) == StoredObject(text));
    }
}

TEST_F(PrefsFieldTest, DamagedStreamsAreRefused) {
    for (const auto& [value, text] : KnownStreams()) {
        const std::string bytes = Base64::Decode(text);
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            // Every proper prefix, from no bytes up to all but the last, must raise FormatError
            // and never give a partial value.
            EXPECT_THROW(Debinarise(Base64::Encode(bytes.substr(0, length))), FormatError);
        }
        // The damage is done to the raw bytes and encoded afterwards, so it gets past the Base64
        // step to the stream reader.
        Testing::ReadDamagedCopies(bytes, [](const std::string& damaged) { Debinarise(Base64::Encode(damaged)); });
    }
    // Here the Base64 text itself is damaged.
    Testing::ReadDamagedCopies(Binarise(true), Debinarise);
}

TEST_F(PrefsFieldTest, TheDefaultIsWrittenAtOnceAndAChangeOnlyWhenSaved) {
    // Nothing is stored under this name yet, so the constructor writes the default, straight to
    // the file.
    IntPrefsField count("Count", INT_MAX);
    EXPECT_THAT(OnDisk(), HasSubstr(Binarise(INT_MAX)));

    count.AlterValue(1);
    // The second field's default of 0 is ignored because a value exists, and the unsaved change is
    // not visible to it.
    EXPECT_EQ(IntPrefsField("Count", 0).GetValue(), INT_MAX);
    count.Save(false);
    // INT_MAX + 1 wraps round to INT_MIN. Save(false) makes it visible to other fields but leaves
    // the file as it was; Save(true) below writes the file as well.
    EXPECT_EQ(IntPrefsField("Count", 0).GetValue(), INT_MIN);
    EXPECT_THAT(OnDisk(), HasSubstr(Binarise(INT_MAX)));
    count.Save(true);
    EXPECT_THAT(OnDisk(), HasSubstr(Binarise(INT_MIN)));
}

TEST_F(PrefsFieldTest, AValueOfAnotherTypeIsReportedAndKeptUntilItIsMigrated) {
    // The temporary field exists just to store 7 under the old name.
    IntPrefsField("Old", 7);
    IntPrefsField::MigrateValue("Old", "Coins");
    // The old name is gone by now, so repeating the move must leave Coins untouched.
    IntPrefsField::MigrateValue("Old", "Coins");
    EXPECT_FALSE(Preferences::HasKey(Binarise(std::string("Old"))));

    // Coins holds an integer, so this field falls back to its default and reports two errors. The
    // stored 7 is not overwritten, which is what lets the migration below recover it.
    EXPECT_EQ(DoublePrefsField("Coins", 1.5).GetValue(), 1.5);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Loading of Coins failed. Resetting to default values", testing::_));

    DoublePrefsField::MigrateFromInt("Coins");
    EXPECT_EQ(DoublePrefsField("Coins", 1.5).GetValue(), 7.0);
    // The value is a double by now, so a second conversion finds no integer and throws.
    EXPECT_THROW(DoublePrefsField::MigrateFromInt("Coins"), InvalidCastError);
}

// Stores an enum under a fixed key with one name changed at a time, and loads it through the
// field. Just the first row matches in full; even the bare module name without its version part is
// refused.
TEST_F(PrefsFieldTest, AnEnumLoadsOnlyUnderItsOwnLibraryAndTypeName) {
    const struct {
        StoredEnum stored;
        Consent loaded;
    } cases[] = {
        {{CONSENT_LIBRARY, CONSENT_TYPE, 2}, Consent::HasAsked},
        {{"Kestrune.Templates, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", CONSENT_TYPE, 2},
         Consent::ShouldAsk},
        {{"Kestrune.MobileToolkit", CONSENT_TYPE, 2}, Consent::ShouldAsk},
        {{CONSENT_LIBRARY, "Kestrune.MobileToolkit.Common.MobileToolkitProfile+Other", 2}, Consent::ShouldAsk},
    };
    for (const auto& [stored, loaded] : cases) {
        SCOPED_TRACE(stored.library + " " + stored.typeName);
        const std::string key = Binarise(std::string("Ask")), text = Binarise(stored);
        Preferences::SetString(key, text);
        // The default differs from the stored 2, so a refused value cannot be mistaken for a
        // loaded one.
        EXPECT_EQ(EnumPrefsField("Ask", Consent::ShouldAsk).GetValue(), loaded);
        if (loaded == Consent::ShouldAsk) {
            EXPECT_THAT(TakeErrors(),
                        testing::ElementsAre("Loading of Ask failed. Resetting to default values", testing::_));
        }
        // A failed load must not replace the stored text with the default.
        EXPECT_EQ(Preferences::GetString(key), text);
    }
}

TEST_F(PrefsFieldTest, OnlyAReplacingMergeTakesTheCloudValue) {
    // The first field uses the default merge method, which takes the cloud value; the second is
    // given Highest, which keeps the local text here.
    StringPrefsField replaced("A", "local"), kept("B", "local", MergeMethod::Highest);
    for (ICloudSavableData* field : {&replaced, &kept}) {
        field->MergeWithCloudValue(std::string("cloud"));
        // A value of another type is refused whichever method the field has.
        EXPECT_THROW(field->MergeWithCloudValue(3), InvalidCastError);
    }
    // A new field reads the merged value although Save was never called, so merging stores it.
    EXPECT_EQ(StringPrefsField("A", "").GetValue(), "cloud");
    EXPECT_EQ(kept.GetValue(), "local");
}

TEST_F(PrefsFieldTest, EachKindStoresWhatItsOwnOperationMakes) {
    BoolPrefsField flag("Flag", false);
    FloatPrefsField speed("Speed", 0.5f);
    DecimalPrefsField money("Money", ToDecimal("0.10"));
    flag.ToggleValue();
    speed.AlterValue(0.25f);
    money.AlterValue(ToDecimal("0.2"));
    flag.Save();
    speed.Save();
    money.Save();

    EXPECT_TRUE(BoolPrefsField("Flag", false).GetValue());
    EXPECT_EQ(FloatPrefsField("Speed", 0.f).GetValue(), 0.75f);
    // 0.10 + 0.2 is written as 0.30: the sum keeps the two decimals of the more precise operand.
    EXPECT_EQ(DecimalPrefsField("Money", 0).GetValue().ToString(), "0.30");
}

}  // namespace
