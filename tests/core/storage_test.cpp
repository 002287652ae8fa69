/*
 * Checks typed storage entries from memory down to the file, and the transfer code that moves them
 * to another phone. Samples declares one entry for each kind of value; tests set them, call
 * Restart to read them back from disk, or look at the raw form through PreferenceStore. Export
 * packs the transferable values into a text and Import replaces the current ones with it. Several
 * tests put a directory where the temporary file belongs to make a write fail.
 */
#include "core/player/storages.h"
#include "core/storage/gzip.h"
#include "core/storage/storage_entry_async.h"
#include "core/storage/string_record.h"
#include "core/storage/transfer_code.h"
#include "fixture/game_test.h"

namespace Chess::Testing {
namespace {

using namespace testing;

struct Score {
    QString Name;
    // The default differs from zero so that a skipped member can be told from one read as 0.
    int Points = 7;
    bool operator==(const Score&) const = default;
    CHESS_JSON_FIELDS(Score, Name, Points)
};

struct Samples {
    // The entries below are built on this store, so it has to be declared first.
    Storage& Store;
    StorageEntry<int> Count{Store, "count", 5, Transfer::Yes};
    StorageEntry<bool> Flag{Store, "flag", false, Transfer::Yes};
    StorageEntry<float> Share{Store, "share", 0, Transfer::Yes};
    StorageEntry<qint64> Big{Store, "big", -1, Transfer::Yes};
    StorageEntry<QString> Secret{Store, "secret", "none", Transfer::Yes};
    // The only entry that is not transferable: it must be missing from a code and untouched by an
    // import.
    StorageEntry<PlayerColor> Side{Store, "side", PlayerColor::White, Transfer::No};
    StorageEntry<UtcTime> When{Store, "when", DateTimeStrings::Unset, Transfer::Yes};
    StorageEntry<OrderedMap<int, int>> Map{Store, "map", {}, Transfer::Yes};
    StorageEntry<std::vector<Score>> Scores{Store, "scores", {}, Transfer::Yes};
    StorageEntryAsync<std::vector<int>> Large{Store, "large", {9}, Transfer::Yes};
};

struct StorageTest : GameTest {
    StorageTest() { Use<Samples>(); }

    // Tests call this again after a Restart and keep no reference across it.
    Samples& Entries() { return Get<Samples>(); }
    PreferenceStore& Raw() { return Get<PreferenceStore>(); }

    // A transfer code is a string record, compressed with gzip and written as base64. Packing any
    // bytes this way lets a test damage one layer and leave the others intact.
    static QString CodeOf(const QByteArray& record) { return Gzip::Compress(record).toBase64(); }
};

TEST_F(StorageTest, ValuesOutlastTheRunInTheirStoredForms) {
    Entries().Flag.Set(true);
    Entries().Share.Set(2);
    // Too large for 32 bits, so it is stored as text and not as a number.
    Entries().Big.Set(9'000'000'001);
    Entries().Side.Set(PlayerColor::Black);
    Entries().When.Set(StartTime);
    // The key 4 is added before 0, and both the stored text and the map read back must keep that
    // order.
    Entries().Map.Update([](auto& map) { map[4] = 1, map[0] = 3; });
    Entries().Scores.Set({{"Zoë", 3}});
    Restart();

    const std::pair<const char*, Preference> forms[] = {
        {"flag", 1},
        {"share", 2.0F},
        {"big", "9000000001"},
        {"side", 1},
        {"when", "12/03/2025 12:00:00 Z"},
        {"map", R"({"4":1,"0":3})"},
        {"scores", R"([{"Name":"Zoë","Points":3}])"},
    };
    for (const auto& [key, form] : forms) {
        EXPECT_EQ(Raw().Find(key), form) << key;
    }
    EXPECT_EQ(Entries().Big.Value(), 9'000'000'001);
    EXPECT_EQ(Entries().When.Value(), StartTime);
    EXPECT_EQ(Entries().Map.Value(), (OrderedMap<int, int>{{4, 1}, {0, 3}}));
    EXPECT_THAT(Entries().Scores.Value(), ElementsAre(Score{"Zoë", 3}));
}

TEST_F(StorageTest, TheDefaultIsStoredOnlyBySave) {
    EXPECT_EQ(Entries().Count.Value(), 5);
    EXPECT_FALSE(Entries().Count.Exists());
    // Reading gives 5 without storing it; only Save writes the default, so Exists is false until
    // then.
    Entries().Count.Save();
    EXPECT_EQ(Raw().GetInt("count"), 5);
    EXPECT_EQ(Entries().Count.Add(2), 7);
    Entries().Count.Delete();
    EXPECT_EQ(Entries().Count.Value(), 5);
}

TEST_F(StorageTest, UnreadableValuesGiveTheDefaultAndBadMembersAreSkipped) {
    Raw().Set("big", "12x");
    Raw().Set("count", "another kind");
    Raw().Set("map", "{broken");
    // In the first element the wrong Points is skipped and stays 7, and the unknown Extra is
    // ignored. The bare 5 is dropped from the list, and in the last one the text "2" is read as
    // the number 2.
    Raw().Set("scores", R"([{"Name":"a","Points":[],"Extra":1}, 5, {"Points":"2"}])");
    Raw().Set("large", "[broken");
    Raw().Set(Storage::KeyStorageIndex, "[");

    EXPECT_EQ(Entries().Big.Value(), -1);
    EXPECT_EQ(Entries().Count.Value(), 5);
    EXPECT_TRUE(Entries().Map.Value().empty());
    EXPECT_THAT(Entries().Scores.Value(), ElementsAre(Score{"a", 7}, Score{"", 2}));
    for (int read = 0; read < 2; ++read) {
        EXPECT_THAT(Await(Entries().Large.Read()), ElementsAre(9));
    }
    EXPECT_TRUE(
        Fakes.Crashes.Breadcrumbs[0].startsWith("E: [StorageEntry] Error reading value for key big: "));
    // Each damaged value once, however often it is read.
    EXPECT_EQ(Fakes.Crashes.Exceptions.size(), 4);
}

TEST_F(StorageTest, AFailedWriteKeepsTheValueAndIsMadeUpForByTheNext) {
    QDir().mkdir(Folder.PathOf("preferences.json.new"));
    Entries().Count.Set(8);
    EXPECT_EQ(Entries().Count.Value(), 8);
    EXPECT_TRUE(Logged("Error saving value for key count"));

    QDir().rmdir(Folder.PathOf("preferences.json.new"));
    // Sets the value memory already holds. It must still be written, since the earlier write
    // failed; skipping equal values would lose the 8 at the restart.
    Entries().Count.Set(8);
    Restart();
    EXPECT_EQ(Entries().Count.Value(), 8);
}

TEST_F(StorageTest, DamagedPreferencesCountAsAbsent) {
    // JSON cut short, bytes that are not text, JSON that is not an object, and an empty file. Each
    // time the original bytes are kept under the name ending in .damaged.
    for (const char* content : {R"({"count":)", "\xff\x01garbage", "[1]", ""}) {
        Folder.Write("preferences.json", content);
        Restart();
        Logs.clear();
        EXPECT_EQ(Entries().Count.Value(), 5);
        EXPECT_TRUE(Logged("Preferences are damaged"));
        EXPECT_EQ(Folder.Read("preferences.json.damaged"), content);
    }
}

TEST_F(StorageTest, TheIndexIsSavedOnceAfterABurstAndIsWholeAfterClearAll) {
    Entries().Count.Set(1);
    Advance(1s);
    // Creating these entries a second later starts the wait anew. At 2.999s there is still no
    // index, though the first change is almost three seconds old, and afterwards it is saved just
    // once.
    Get<AccountStorage>();
    Advance(1999ms);
    EXPECT_FALSE(Raw().HasKey(Storage::KeyStorageIndex));
    Advance(1min);
    EXPECT_EQ(Logs.filter("Index saved").size(), 1);
    const QString index = Raw().GetString(Storage::KeyStorageIndex);
    EXPECT_TRUE(index.contains(R"("side":{"Type":0,"Transferable":false},"when":{"Type":2,)"));

    // ClearAll also removes keys that no entry owns, yet the index must come back complete,
    // although the entries were registered long before.
    Raw().Set("unmanaged", 1);
    Get<Storage>().ClearAll();
    EXPECT_EQ(Entries().Count.Value(), 5);
    Restart();
    EXPECT_FALSE(Raw().HasKey("unmanaged"));
    EXPECT_EQ(Raw().GetString(Storage::KeyStorageIndex), index);
}

TEST_F(StorageTest, TheLastAsynchronousCallWins) {
    auto& large = Entries().Large;
    // The first list is far longer and may be ready after the second. The order of the calls has
    // to decide, not the order in which they finish.
    Await(WhenAll(large.Save(std::vector(300'000, 1)), large.Save({2})));
    EXPECT_EQ(Raw().GetString("large"), "[2]");

    Restart();
    EXPECT_THAT(Await(Entries().Large.Read()), ElementsAre(2));
    auto overtaken = WhenAll(Entries().Large.Read(), Entries().Large.Save({3}));
    // Clears while a read and a save are still under way; neither may bring its value back
    // afterwards.
    Get<Storage>().ClearAll();
    Await(std::move(overtaken));
    EXPECT_FALSE(Entries().Large.Exists());
    EXPECT_THAT(Await(Entries().Large.Read()), ElementsAre(9));
}

TEST_F(StorageTest, ATransferCodeCarriesTransferableValuesAndStaysOutOfTheLog) {
    Entries().Secret.Set("hunter2");
    Entries().Share.Set(0.5);
    Entries().Flag.Set(true);
    Entries().Side.Set(PlayerColor::Black);
    const QString code = Get<Storage>().Export();
    // Side is left out as not transferable, and Count and Big because they were never set. The
    // values follow the order of declaration in Samples, not the order of the Set calls.
    EXPECT_EQ(StringRecord::Read(Gzip::Decompress(QByteArray::fromBase64(code.toLatin1()), 1000)),
              R"({"flag":{"IntValue":1},"share":{"FloatValue":0.5},"secret":{"StringValue":"hunter2"}})");

    TestPhone other;
    other.Use<Samples>();
    auto& theirs = other.Get<Samples>();
    theirs.Count.Set(99);
    theirs.Secret.Set("old");
    ASSERT_TRUE(other.Get<Storage>().Import(code));
    EXPECT_EQ(theirs.Secret.Value(), "hunter2");
    // The code has no Count, so the 99 gives way to the default: an import replaces the
    // transferable values and does not merge them.
    EXPECT_EQ(theirs.Count.Value(), 5);
    EXPECT_EQ(theirs.Side.Value(), PlayerColor::White);
    other.Restart();
    EXPECT_EQ(other.Get<Storage>().Export(), code);
    EXPECT_FALSE(Logged("hunter2") || Logged(code));
}

TEST_F(StorageTest, ABadTransferCodeChangesNothing) {
    Entries().Count.Set(42);
    const QString good = Get<Storage>().Export();
    const QByteArray record = StringRecord::Write("{}");
    // Each code fails at a different layer: no text, no base64, a code cut short, a record without
    // gzip, gzip without a record, a shortened record, JSON that is no object, a value of the
    // wrong kind, and valid JSON padded with blanks beyond the unpacked limit.
    const QString bad[] = {
        "",
        "not base64!",
        good.chopped(8),
        record.toBase64(),
        CodeOf("{}"),
        CodeOf(record.chopped(2)),
        CodeOf(StringRecord::Write("null")),
        CodeOf(StringRecord::Write(R"({"count":{"IntValue":"x"}})")),
        CodeOf(StringRecord::Write("{}" + QString(TransferCode::MaxUnpackedBytes, ' '))),
    };
    for (const QString& code : bad) {
        EXPECT_FALSE(Get<Storage>().Import(code)) << code.left(40).toStdString();
        EXPECT_EQ(Entries().Count.Value(), 42);
    }
    // An entry without a value is well formed. The import succeeds and leaves Count unset.
    EXPECT_TRUE(Get<Storage>().Import(CodeOf(StringRecord::Write(R"({"count":{}})"))));
    EXPECT_FALSE(Entries().Count.Exists());
}

TEST_F(StorageTest, AnImportThatCantBeStoredLeavesMemoryAndDiskAsTheyWere) {
    Entries().Secret.Set("theirs");
    const QString code = Get<Storage>().Export();
    Entries().Secret.Set("mine");
    Entries().Count.Set(42);
    int replaced = 0;
    QObject::connect(&Get<Storage>(), &Storage::Replaced, [&] { ++replaced; });

    QDir().mkdir(Folder.PathOf("preferences.json.new"));
    EXPECT_FALSE(Get<Storage>().Import(code));
    EXPECT_EQ(Entries().Secret.Value(), "mine");
    EXPECT_EQ(Entries().Count.Value(), 42);
    EXPECT_EQ(Raw().GetInt("count"), 42);
    // The signal comes once even though the import failed, so a listener can't take it as a sign
    // of success.
    EXPECT_EQ(replaced, 1);

    QDir().rmdir(Folder.PathOf("preferences.json.new"));
    // The next successful write stores the other values as well. Had anything of the refused
    // import stayed in memory, it would reach the disk now and show after the restart.
    Entries().Flag.Set(true);
    Restart();
    EXPECT_EQ(Entries().Secret.Value(), "mine");
    EXPECT_EQ(Entries().Count.Value(), 42);
    EXPECT_TRUE(Entries().Flag.Value());
}

TEST(StringRecordTest, HasTheLayoutOtherDevicesExpect) {
    // A length of 200 needs two bytes in groups of seven bits: 200 is 1 * 128 + 72, so the low
    // group 0x48 gets its top bit set and becomes c8, followed by 01. These are the last two bytes
    // of the expected header.
    const QString text(200, 'a');
    const QByteArray record = StringRecord::Write(text);
    EXPECT_EQ(record.first(24).toHex(), "0001000000ffffffff01000000000000000601000000c801");
    EXPECT_EQ(record.back(), 0x0B);
    EXPECT_EQ(StringRecord::Read(record), text);
}

} // namespace
} // namespace Chess::Testing
