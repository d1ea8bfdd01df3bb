/*
 * Checks that a profile kept as one text, with a fixed first line and then one typed value a line,
 * survives reopening, refused writes, odd lines and foreign content. The storage is played by a
 * SlotState that the test owns; Open puts a TestSlot over it and gives that to a new store.
 * Because the state outlives the store, opening it again acts as a reload, and the test can look
 * at the raw text between the two. Switches in the state make reads, writes or the spare place
 * fail, and they can be changed while a store is open.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/TextProfileStore.h"

using engine::PreferenceStore;
using engine::ProfileSlot;
using engine::TextProfileStore;

namespace {

// The slot as the browser's storage behaves: one text under one name, a spare
// place beside it, and writes that the test can make it refuse.
struct SlotState {
    // Empty means that nothing was ever stored, which is not the same as a stored text of no
    // length.
    std::optional<std::string> text;
    std::optional<std::string> aside;
    // Counts only the writes that were accepted; a refused one returns before it gets here.
    int writes = 0;
    // While set, every write fails with this value; resetting it lets writes through again.
    std::optional<PreferenceStore::SaveFailure> refuseWrites;
    bool refuseAside = false;
    bool unreadable = false;
};

// Holds only a reference, so the SlotState must outlive the store that owns this slot. Several
// slots may share one state, one after another.
class TestSlot : public ProfileSlot {
public:
    explicit TestSlot(SlotState& s) : s_(s) {}
    std::string where() const override { return "slot"; }
    // Has three outcomes: true with a text, true with no text for an empty slot, and false with an
    // error, in which case the text is left untouched.
    bool read(std::optional<std::string>& text, std::string& error) override {
        if (s_.unreadable) {
            error = "SecurityError";
            return false;
        }
        text = s_.text;
        return true;
    }
    // An empty result means success. A refusal comes back before the state is touched, so the old
    // text stays whole.
    std::optional<PreferenceStore::SaveFailure> write(const std::string& text) override {
        if (s_.refuseWrites) return s_.refuseWrites;
        ++s_.writes;
        s_.text = text;
        return std::nullopt;
    }
    bool keepAside(const std::string& text, std::string& error) override {
        if (s_.refuseAside) {
            error = "QuotaExceededError";
            return false;
        }
        s_.aside = text;
        return true;
    }

private:
    SlotState& s_;
};

std::unique_ptr<TextProfileStore> Open(SlotState& s) { return std::make_unique<TextProfileStore>(std::make_unique<TestSlot>(s)); }

// The lines passed in must bring their own closing newline; only the first line gets one here.
std::string Profile(const std::string& lines) { return std::string(TextProfileStore::kFirstLine) + "\n" + lines; }

bool Noted(const PreferenceStore& store, const std::string& part) {
    for (const std::string& n : store.openNotes)
        if (n.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(TextProfileStore, SavedValuesSurviveReopeningEachSaveOneWrite) {
    SlotState slot;
    // Unescaped, the newline would split the entry in two, the spaces would shift its fields, and
    // %41 would read back as the letter A.
    const std::string nastyKey = "a key with spaces %41 and\nnewline";
    // The length is needed because a plain conversion would stop at the inner NUL. The 23 also
    // takes in the literal's closing NUL, so the value ends with one as well.
    const std::string nastyValue = std::string("tab\tnul\0 percent % end", 23);
    {
        auto store = Open(slot);
        store->setInt("COINS_IN_HAND", 2750);
        store->setInt("LOWEST", std::numeric_limits<int>::min());
        store->setFloat("MUSIC_VOL", 0.3f);
        // The smallest normal float: it comes back equal only if the text carries enough digits.
        store->setFloat("TINY", 1.17549435e-38f);
        store->setString("PLAYER_STATES_VALUES3", "40,60,50,50");
        store->setString("EMPTY", "");
        store->setString(nastyKey, nastyValue);
        ASSERT_TRUE(store->save());
        // Seven values were set, yet the slot was written once, by save() alone.
        EXPECT_EQ(slot.writes, 1);
        store->setInt("COINS_IN_HAND", 10);  // never saved: gone after a reload
    }
    auto store = Open(slot);
    // The streamed front() is evaluated only when the check fails, that is, when there is a note
    // to show.
    EXPECT_TRUE(store->openNotes.empty()) << store->openNotes.front();
    EXPECT_EQ(store->getInt("COINS_IN_HAND", 0), 2750);
    EXPECT_EQ(store->getInt("LOWEST", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getFloat("MUSIC_VOL", 0), 0.3f);
    EXPECT_EQ(store->getFloat("TINY", 0), 1.17549435e-38f);
    EXPECT_EQ(store->getString("PLAYER_STATES_VALUES3", ""), "40,60,50,50");
    EXPECT_TRUE(store->hasKey("EMPTY"));
    EXPECT_EQ(store->getString(nastyKey, ""), nastyValue);
    // Reads keep the store's type rules: another type gives the default.
    EXPECT_EQ(store->getInt("MUSIC_VOL", 7), 7);
    // The whole profile is one text, one value a line.
    EXPECT_NE(slot.text->find("\nint COINS_IN_HAND 2750\n"), std::string::npos);
}

TEST(TextProfileStore, RefusedSaveIsReportedAndItsWritesGoWithTheNext) {
    SlotState slot;
    slot.text = Profile("int COINS_IN_HAND 100\n");
    auto store = Open(slot);
    std::optional<PreferenceStore::SaveFailure> told;
    store->onSaveFailed = [&](const PreferenceStore::SaveFailure& f) { told = f; };
    slot.refuseWrites = PreferenceStore::SaveFailure{PreferenceStore::SaveFailureKind::DiskFull, "QuotaExceededError"};
    store->setInt("COINS_IN_HAND", 200);
    EXPECT_FALSE(store->save());
    ASSERT_TRUE(told);
    EXPECT_EQ(told->kind, PreferenceStore::SaveFailureKind::DiskFull);
    EXPECT_EQ(*slot.text, Profile("int COINS_IN_HAND 100\n"));  // nothing half-written
    slot.refuseWrites.reset();
    EXPECT_TRUE(store->save());
    // The 200 was set before the refused save and never again, so it can only have arrived with
    // the later one.
    EXPECT_EQ(Open(slot)->getInt("COINS_IN_HAND", 0), 200);
}

// Each stored line the game could not have written: the rest of the profile
// loads, the line is noted, and it stays as it stood until its key is written.
TEST(TextProfileStore, OddLinesCostOnlyTheirOwnKey) {
    struct Case {
        const char* line;
        const char* key;
        std::optional<int> intRead;  // what getInt(key, -1) gives when it loads at all
        const char* note;
    };
    // The two numbers out of range still load, as the nearest int: 99999999999 becomes 2147483647.
    // The second is too large even for 64 bits and must end at the lower limit all the same. The
    // other lines leave their key without a value.
    const Case cases[] = {
        {"int UNLOCK_LEVEL nine", "UNLOCK_LEVEL", std::nullopt, "does not hold an integer"},
        {"int UNLOCK_LEVEL +3", "UNLOCK_LEVEL", std::nullopt, "does not hold an integer"},
        {"int UNLOCK_LEVEL 3.5", "UNLOCK_LEVEL", std::nullopt, "does not hold an integer"},
        {"int COINS_IN_HAND 99999999999", "COINS_IN_HAND", std::numeric_limits<int>::max(), "beyond a 32-bit integer"},
        {"int COINS_IN_HAND -99999999999999999999999", "COINS_IN_HAND", std::numeric_limits<int>::min(),
         "beyond a 32-bit integer"},
        {"real MUSIC_VOL loud", "MUSIC_VOL", std::nullopt, "does not hold a number"},
        {"real MUSIC_VOL nan", "MUSIC_VOL", std::nullopt, "does not hold a number"},
        {"text NAME bad%2", "NAME", std::nullopt, "does not hold a text"},
        {"blob NAME 12", "NAME", std::nullopt, "has no type the game knows"},
        {"int NOVALUE", "NOVALUE", std::nullopt, "is not a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SlotState slot;
        slot.text = Profile(std::string("int SPIN_IN_HAND 5\n") + c.line + "\n");
        auto store = Open(slot);
        EXPECT_TRUE(Noted(*store, c.note));
        EXPECT_EQ(store->getInt("SPIN_IN_HAND", 0), 5);
        EXPECT_EQ(store->getInt(c.key, -1), c.intRead.value_or(-1));
        if (c.intRead) continue;  // read as the nearest value: a value like any other
        EXPECT_FALSE(store->hasKey(c.key));
        // Changing another key makes the store write the whole text anew, so the odd line has to
        // be carried over word for word.
        store->setInt("SPIN_IN_HAND", 6);
        ASSERT_TRUE(store->save());
        // The newlines on both sides make this match a whole line and not a part of one; the
        // profile's first line provides the leading one.
        EXPECT_NE(slot.text->find(std::string("\n") + c.line + "\n"), std::string::npos) << *slot.text;
        // Writing the key replaces the odd line, whatever type that line claimed, so the key does
        // not end up in the text twice.
        store->setInt(c.key, 1);
        ASSERT_TRUE(store->save());
        EXPECT_EQ(slot.text->find(std::string("\n") + c.line + "\n"), std::string::npos);
        EXPECT_EQ(Open(slot)->getInt(c.key, -1), 1);
    }
}

TEST(TextProfileStore, ForeignTextIsKeptAsideAndNeverSavedOver) {
    const std::string foreign = "{\"theme\":\"dark\"}";
    {
        SlotState slot;
        slot.text = foreign;
        auto store = Open(slot);
        EXPECT_TRUE(Noted(*store, "does not hold a profile"));
        EXPECT_EQ(slot.aside, foreign);
        EXPECT_EQ(store->getInt("COINS_IN_HAND", 2500), 2500);
        store->setInt("COINS_IN_HAND", 1);
        EXPECT_TRUE(store->save());
        EXPECT_EQ(Open(slot)->getInt("COINS_IN_HAND", 0), 1);
    }
    // With no room to keep it aside, the game plays on defaults and every save
    // is refused: the value stays as it was.
    SlotState slot;
    slot.text = foreign;
    slot.refuseAside = true;
    auto store = Open(slot);
    EXPECT_TRUE(Noted(*store, "cannot be kept aside"));
    int refusals = 0;
    store->onSaveFailed = [&](const PreferenceStore::SaveFailure& f) {
        ++refusals;
        EXPECT_EQ(f.kind, PreferenceStore::SaveFailureKind::ReadOnly);
    };
    store->setInt("COINS_IN_HAND", 1);
    // The slot itself would accept this write, as refuseWrites is not set: the refusal is the
    // store's own, because writing would destroy the only copy of the foreign text.
    EXPECT_FALSE(store->save());
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(slot.text, foreign);
    // The count also rules out a write that put the same text back, which comparing the text could
    // not show.
    EXPECT_EQ(slot.writes, 0);
}

TEST(TextProfileStore, UnreadableSlotPlaysOnDefaultsAndWritesNothing) {
    SlotState slot;
    // There is a sound profile behind the failing read, so the default below shows that it was not
    // seen, and the refused save keeps it from being replaced.
    slot.text = Profile("int COINS_IN_HAND 100\n");
    slot.unreadable = true;
    auto store = Open(slot);
    EXPECT_TRUE(Noted(*store, "cannot be read (SecurityError)"));
    EXPECT_EQ(store->getInt("COINS_IN_HAND", 2500), 2500);
    store->setInt("COINS_IN_HAND", 1);
    EXPECT_FALSE(store->save());
    EXPECT_EQ(slot.writes, 0);
}

TEST(TextProfileStore, EscapedWordsReadBackAndMalformedOnesAreRefused) {
    for (std::string word : {std::string("plain"), std::string("a b%c"), std::string("\x01\x7f\n", 3), std::string()})
        EXPECT_EQ(engine::UnescapeProfileWord(engine::EscapeProfileWord(word)), word);
    // An escape cut short, one without hex digits, and a raw space or tab, which escaping would
    // never have left in a word.
    for (const char* bad : {"%", "%4", "%zz", "a b", "tab\there"}) EXPECT_FALSE(engine::UnescapeProfileWord(bad)) << bad;
}
