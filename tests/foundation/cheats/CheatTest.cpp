/*
 * Registers cheats of several kinds, each bound to a plain function, and triggers them through the
 * registry with values of the matching type. The functions append to a shared string, so one
 * comparison proves which of them ran, in what order and with what value.
 */
#include "foundation/FoundationTest.h"
#include "foundation/cheats/Cheat.h"

namespace {

using namespace Engine;
using namespace Kestrune::Cheats;
using CheatTest = Testing::FoundationTest;

std::string s_Calls;

void Unlock() {
    s_Calls += "unlock;";
}

void SetLevel(int level) {
    s_Calls += std::to_string(level) + ";";
}

void SetMuted(bool muted) {
    // The semicolon comes first because Read, which runs before this, adds none after the note.
    s_Calls += muted ? ";muted" : ";loud";
}

void Read(Ref<TextAsset> note) {
    s_Calls += note->Text();
}

TEST_F(CheatTest, DeclaredCheatsAreListedAndTakeTheirOwnKindOfValue) {
    WriteAsset("notes/first.txt", "hello");
    Registry& registry = Registry::Current();
    registry.Add(Cheat(DoOnceCheatAttribute(""), &Unlock, "Unlock"));
    registry.Add(Cheat(SelectionCheatAttribute("Select level", 1, 0, 1, INT_MAX), &SetLevel));
    registry.Add(Cheat(DropdownCheatAttribute("Read", AssetTypeOf<TextAsset>(), "notes", false), &Read));
    registry.Add(Cheat(ToggleCheatAttribute("Mute", false), &SetMuted));
    const std::vector<Cheat> cheats = registry.All<Cheat>();
    // Stops the test here on a wrong count, since the lines below index the list in the order of
    // registration.
    ASSERT_EQ(cheats.size(), 4u);

    EXPECT_TRUE(dynamic_cast<const SelectionCheatAttribute&>(cheats[1].Attribute()).IsWholeNumbers());
    EXPECT_FALSE(SliderCheatAttribute("Speed", 1.f, 0.f, 2.f, false).IsWholeNumbers());

    cheats[0].Trigger();
    cheats[1].Trigger(12);
    cheats[2].Trigger(dynamic_cast<const DropdownCheatAttribute&>(cheats[2].Attribute()).ObjectList().at(0));
    cheats[3].Trigger(true);
    EXPECT_EQ(s_Calls, "unlock;12;hello;muted");
    // A float suits none of them, not even the cheat that takes an int, so it must be refused
    // instead of converted.
    for (const Cheat& cheat : cheats) EXPECT_THROW(cheat.Trigger(1.5f), ArgumentError);
}

}  // namespace
