/*
 * Checks saving and loading of shared values as numbered files, and the lenient reading of JSON
 * lists. The tests damage or block single files in the fixture's folder and then look at which
 * values survive.
 */
#include "core/events/shared_value.h"
#include "core/json/loading_model_helper.h"
#include "core/storage/persistent_storage.h"
#include "core/storage/string_record.h"
#include "fixture/game_test.h"

namespace Chess::Testing {
namespace {

struct DataFilesTest : GameTest {
    SharedValue<QString> Moves;
    IntEnumValue Level;
    // Declared after the two values because members are initialised in order. The position gives
    // the file name: Moves is game_0.pso and Level is game_1.pso.
    PersistentStorage Saved{Folder, "game", Moves, Level};
};

TEST_F(DataFilesTest, ADamagedFileCountsAsAbsentAndTheOthersLoad) {
    Moves.Value = "e2e4";
    Level.Value = 4;
    Saved.SaveObjects();
    const QByteArray whole = Folder.Read("game_0.pso").value();
    EXPECT_EQ(StringRecord::Read(whole), R"({"Value":"e2e4"})");

    // The damage is a record cut short, bytes that are no record, and a sound record whose JSON is
    // not an object. Level returns from 0 to 4 each time, so loading goes on after the failed
    // file.
    for (const QByteArray& damaged : {whole.chopped(3), QByteArray("garbage"), StringRecord::Write("[1]")}) {
        Folder.Write("game_0.pso", damaged);
        Moves.Value = "unchanged";
        Level.Value = 0;
        Logs.clear();
        Saved.LoadObjects();
        EXPECT_EQ(std::pair(Moves.Value, Level.Value), std::pair(QString("unchanged"), 4));
        EXPECT_TRUE(Logged("Could not load game_0.pso"));
    }
}

TEST_F(DataFilesTest, AFailedSaveLeavesTheOldFile) {
    Level.Value = 4;
    Saved.SaveObjects();
    // A directory in the place of the temporary file makes the write fail before game_1.pso is
    // touched.
    QDir().mkdir(Folder.PathOf("game_1.pso.new"));
    Level.Value = 5;
    Saved.SaveObjects();
    Saved.LoadObjects();
    EXPECT_EQ(Level.Value, 4);
    EXPECT_TRUE(Logged("Could not save game_1.pso"));
}

TEST_F(DataFilesTest, ClearDeletesOnlySavedObjects) {
    for (const char* name : {"a_0.pso", "a_1.PSO", "b.json"}) {
        Folder.Write(name, "x");
    }
    PersistentStorage::Clear(Folder);
    // The extension is matched by case, so a_1.PSO stays.
    EXPECT_EQ(QDir(Folder.Path()).entryList({"a*", "b*"}), QStringList({"a_1.PSO", "b.json"}));
}

TEST_F(DataFilesTest, AListSkipsBadElementsButNeedsItsRoot) {
    using namespace LoadingModelHelper;
    EXPECT_THAT(Await(AsyncParseJson<int>(R"({"levels": [1, {}, 3]})", "levels")),
                testing::ElementsAre(1, 3));
    EXPECT_ANY_THROW(Await(AsyncParseJson<int>(R"({"other": []})", "levels")));
    EXPECT_THROW(Await(LoadData<int>("absent")), std::runtime_error);
}

} // namespace
} // namespace Chess::Testing
