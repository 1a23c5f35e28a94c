/*
 * Runs the preference store on real database files in a scratch folder, through kills, full disks,
 * damage, locks and failing reads. Values that are set reach the file at a flush, so the tests
 * flush one store and open another on the same folder to see what was saved. A damaged file is to
 * be moved aside with a logged error, while one that merely can't be read must make opening fail
 * and stay where it is. The fixture holds the folder and collects the log that the stores share.
 */
#include "platform/system/SqlitePreferences.h"

#include "platform/system/Sqlite.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/ScratchFolder.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <csignal>

namespace {

using namespace fakes;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Limits = std::numeric_limits<float>;

/// While it lives, one of SQLite's reads fails as on a bad disk, or all from that one on.
class FailingReads {
public:
    // The first argument is the number of reads that still succeed. Both names are replaced
    // because it depends on how SQLite was built which of them it calls. The counters are static
    // since the replacement is a plain function without a context, so two of these objects can't
    // be used at once.
    FailingReads(int first, bool lasting) {
        readsBefore = first;
        goesOn = lasting;
        for (const char* call : {"pread", "pread64"})
            system->xSetSystemCall(system, call, reinterpret_cast<sqlite3_syscall_ptr>(read));
    }
    FailingReads(const FailingReads&) = delete;
    // A null name puts all of SQLite's system calls back to their defaults.
    ~FailingReads() { system->xSetSystemCall(system, nullptr, nullptr); }

    bool happened() const { return readsBefore < 0; }

private:
    static ssize_t read(int file, void* buffer, std::size_t size, off_t offset) {
        // With a first of 2 the counter goes to 1 and 0, which pass, and then to -1, which fails.
        // From -2 on, reads pass again unless the failure is lasting.
        if (--readsBefore >= 0 || (readsBefore < -1 && !goesOn))
            return pread(file, buffer, size, offset);
        // The error must come as -1 with errno set, as a short count would look like the end of
        // the file.
        errno = EIO;
        return -1;
    }

    static inline int readsBefore = 0;
    static inline bool goesOn = false;
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
};

struct Store : testing::Test {
    SqlitePreferences open() { return {folder, log}; }

    void saveGold(float gold) {
        auto store = open();
        store.setFloat("gold", gold);
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_TRUE(store.flush());
    }

    ScratchFolder scratch;
    // Declared after scratch, whose path it takes, and before any store that a test opens on it.
    DataFolder folder{scratch.path};
    std::filesystem::path file = scratch.path / "preferences.db";
    RecordingLog log;
};

TEST_F(Store, ValuesComeBackExactlyOnceFlushed) {
    std::vector floats{-0.0f, 0.1f, Limits::max(), Limits::lowest(), Limits::denorm_min()};
    // The fixed seed gives the same values in each run. Random bit patterns reach exponents of all
    // sizes, and the infinities and NaNs among them are left out.
    for (std::mt19937 random(1); floats.size() < 2000;)
        if (const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random())); std::isfinite(value))
            floats.push_back(value);
    // Pasted into a statement unescaped, this would end the string and drop the table.
    const std::string awkward = "'); DROP TABLE preferences; -- é";

    auto store = open();
    for (std::size_t i = 0; i < floats.size(); ++i)
        store.setFloat(std::to_string(i), floats[i]);
    store.setText(awkward, awkward);
    store.setInt("int", std::numeric_limits<int>::min());
    ASSERT_TRUE(store.flush());
    store.setInt("unflushed", 1);

    const auto again = open();
    // Bits are compared because -0.0 equals 0.0 as a float. The fallback of 1 shows up a key that
    // is missing.
    for (std::size_t i = 0; i < floats.size(); ++i)
        ASSERT_EQ(std::bit_cast<int>(again.getFloat(std::to_string(i), 1)), std::bit_cast<int>(floats[i]));
    EXPECT_EQ(again.getText(awkward), awkward);
    EXPECT_EQ(again.getInt("int"), std::numeric_limits<int>::min());
    EXPECT_FALSE(again.hasKey("unflushed"));
}

TEST_F(Store, OddValuesFromAnotherClientGiveTheFallback) {
    // The value column has no type, so SQLite keeps the kind of value that was inserted. A TEXT
    // primary key may also be NULL or a blob there, and such rows must not upset loading.
    SqliteDatabase(file).execute(
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); INSERT INTO preferences VALUES "
        "('null', NULL), ('blob', x'00'), ('text', 'abc'), ('wide', 1 << 40), ('half', 2.5), "
        "('endless', 9e999), ('whole', 3.0), ('int', 7), (NULL, 1), (x'01', 1)");
    const auto store = open();
    // As an int, 1 << 40 is too wide, 2.5 has a fraction and 9e999 is infinite, so these give the
    // fallback, whereas 3.0 is accepted below.
    for (const char* key : {"null", "blob", "text", "wide", "half", "endless"})
        EXPECT_EQ(store.getInt(key, -1), -1) << key;
    EXPECT_EQ(store.getInt("whole"), 3);
    EXPECT_EQ(store.getFloat("int"), 7);
    EXPECT_EQ(store.getFloat("text", -1), -1);
    // Unlike getInt, getFloat doesn't fall back here but brings infinity down to the largest
    // float.
    EXPECT_EQ(store.getFloat("endless"), Limits::max());
    EXPECT_EQ(store.getText("int", "none"), "none");
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Store, AKillLeavesOneWholeSave) {
    constexpr int keyCount = 600; // several pages, so that a commit is several writes
    // The kill comes from 0 to 24 * 370 = 8880 microseconds after the first save is reported, so
    // that it hits different points of a later one.
    for (int round = 0; round < 25; ++round) {
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            auto store = open();
            // Numbers start at 1000 * round, so a smaller one found afterwards would be left from
            // an earlier round.
            for (int generation = 1000 * round;; ++generation) {
                for (int key = 0; key < keyCount; ++key)
                    store.setInt("a rather long key " + std::to_string(key), generation);
                // The byte is sent after a successful flush, so once the parent has it, there is a
                // save of this round to find.
                if (!store.flush() || write(ready[1], "!", 1) != 1)
                    _exit(1);
            }
        }
        // With the parent's copy of the writing end closed, the read below returns 0 if the child
        // dies early, instead of waiting for ever.
        close(ready[1]);
        char saved = 0;
        const auto bytesRead = read(ready[0], &saved, 1);
        usleep(370 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        close(ready[0]);
        // Checked after the child is killed and reaped, so that a failure here leaves no writer
        // running.
        ASSERT_EQ(bytesRead, 1);

        const auto store = open();
        const int generation = store.getInt("a rather long key 0", -1);
        ASSERT_GE(generation, 1000 * round);
        for (int key = 1; key < keyCount; ++key)
            ASSERT_EQ(store.getInt("a rather long key " + std::to_string(key)), generation);
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Store, AFailedFlushKeepsTheOldSaveAndTheNextWritesAllThatIsPending) {
    saveGold(1);
    auto store = open();
    store.deleteAll();
    store.setText("long", std::string(100'000, 'x'));

    // The journal fits under the limit and the file doesn't, so the failure comes in the middle of the commit.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit is lowered, so the process may raise it again without privileges.
    const rlimit full{30'000, unlimited.rlim_max};
    // A write beyond the limit raises this signal, which would end the process. When it is
    // ignored, the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool flushed = store.flush();
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_FALSE(flushed);
    EXPECT_THAT(log.take(), ElementsAre(StartsWith("error: Writing")));
    EXPECT_EQ(open().getFloat("gold"), 1);
    // The same store still holds both the deletion and the long text, so this flush must bring
    // both to the file.
    ASSERT_TRUE(store.flush());
    EXPECT_TRUE(!open().hasKey("gold") && open().hasKey("long"));
}

TEST_F(Store, EachDamagedFileIsMovedAsideUnderANameOfItsOwn) {
    saveGold(1);
    const std::string good = scratch.read("preferences.db");
    // The last two keep a valid beginning: one is cut off at 5000 bytes, the other has its length
    // but is overwritten from byte 8192 on.
    const std::string damaged[]{"x", std::string(5000, 'x'), good.substr(0, 5000),
                                good.substr(0, 8192) + std::string(good.size() - 8192, '\xff')};
    int number = 0;
    for (const std::string& bytes : damaged) {
        scratch.write("preferences.db", bytes);
        EXPECT_FALSE(open().hasKey("gold"));
        const std::string aside = "preferences.db.damaged-" + std::to_string(++number);
        EXPECT_THAT(log.take(), ElementsAre(AllOf(StartsWith("error: "), HasSubstr(aside))));
        EXPECT_EQ(scratch.read(aside), bytes);
    }
}

TEST_F(Store, AFileLostWhileTheGameRunsIsWrittenAnewFromMemory) {
    saveGold(1);
    auto store = open();
    scratch.write("preferences.db", std::string(5000, 'x'));
    // Nothing has been set since opening, so the flush itself must notice that the file is no
    // longer the one it knew.
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(open().getFloat("gold"), 1);
}

TEST_F(Store, AFolderLostWhileTheGameRunsIsMadeAndHeldAgain) {
    saveGold(1);
    auto store = open();
    std::filesystem::remove_all(scratch.path);
    {
        // This makes the folder again and holds it, so the store can't take it back until the
        // block ends.
        const DataFolder anotherCopy(scratch.path);
        EXPECT_FALSE(store.flush());
    }
    std::filesystem::remove_all(scratch.path);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(open().getFloat("gold"), 1);
    // Refused because the flush has taken hold of the new folder.
    EXPECT_THROW(DataFolder{scratch.path}, std::runtime_error);
}

TEST_F(Store, AReadErrorIsNotTakenForDamage) {
    saveGold(1);
    for (const bool lasting : {false, true}) {
        // Fails read 0, then read 1 and so on, until a whole run ends before the chosen read
        // comes. That covers the reads of both opening and flushing.
        for (int first = 0;; ++first) {
            const FailingReads failure(first, lasting);
            try {
                auto store = open();
                EXPECT_EQ(store.getFloat("gold"), 1);
                store.setFloat("gold", 1);
                EXPECT_TRUE(store.flush() || failure.happened());
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), HasSubstr("can't be opened"));
            }
            ASSERT_FALSE(std::filesystem::exists(file.string() + ".damaged-1")) << "read " << first;
            if (!failure.happened()) {
                // If the replaced calls were never used, the loop would stop at once and prove
                // nothing.
                EXPECT_GT(first, 0) << "no read failed";
                break;
            }
        }
    }
}

TEST_F(Store, ALockedOrUnreadableFileIsNotTakenForDamaged) {
    saveGold(1);
    {
        SqliteDatabase other(file);
        other.execute("BEGIN EXCLUSIVE");
        EXPECT_THROW(open(), std::runtime_error);
    }
    // The other connection has closed by now, which ended its transaction and released the lock.
    EXPECT_EQ(open().getFloat("gold"), 1);

    std::filesystem::remove(file);
    std::filesystem::create_directory(file); // unreadable even for root
    EXPECT_THROW(open(), std::runtime_error);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Store, AFolderThatIsHeldOrUnusableIsRefused) {
    EXPECT_THROW(DataFolder{scratch.path}, std::runtime_error);
    scratch.write("file", "");
    EXPECT_THROW(DataFolder{scratch.path / "file"}, std::runtime_error);
}

} // namespace
