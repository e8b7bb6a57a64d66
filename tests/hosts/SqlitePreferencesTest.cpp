/*
 * Stores preferences in a real SQLite file and checks what survives damage, a full disk and a
 * locked file. Set and Delete change what the object holds, and Flush carries it to the disk. The
 * tests therefore read values back through a newly opened object, and collect the logged warnings
 * to see what was said.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "hosts/desktop/services/SqliteFile.h"
#include "hosts/desktop/services/SqlitePreferences.h"
#include "runtime/base/Log.h"
#include "runtime/base/PerRun.h"
#include "support/TemporaryFolder.h"

namespace quillaby {

using testing::ElementsAre;
using testing::HasSubstr;

class SqlitePreferencesTest : public testing::Test {
protected:
    SqlitePreferencesTest() {
        Log::SetSink(LogLevel::Warning, [this](LogLevel, std::string_view line) { said.emplace_back(line); });
    }

    void Store(std::string_view key, std::string_view value) const {
        SqlitePreferences preferences(file);
        preferences.Set(key, value);
        preferences.Flush();
    }
    // Opens the file anew, so it sees only what has reached the disk and not what another object
    // still holds.
    std::optional<std::string> Stored(std::string_view key) const { return SqlitePreferences(file).Get(key); }

    std::vector<std::string> said;
    RunState run;
    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "game/saved";
};

TEST_F(SqlitePreferencesTest, KeepsWhatWasFlushedForItsOwnerOnly) {
    // The length 32 takes in the null byte and the last byte, which is not valid UTF-8. Keys and
    // values must both come through unchanged.
    const std::string awkward("'); DROP TABLE preferences; --\0\xFF", 32);
    Store("gone", "soon");
    {
        SqlitePreferences preferences(file);
        preferences.Set(awkward, awkward);
        preferences.Set("empty", "");
        preferences.Delete("gone");
        preferences.Flush();
        // Closing the object does not flush it, so this value is lost.
        preferences.Set("late", "never flushed");
    }
    EXPECT_EQ(Stored(awkward), awkward);
    EXPECT_EQ(Stored("empty"), "");
    EXPECT_EQ(Stored("gone"), std::nullopt);
    EXPECT_EQ(Stored("late"), std::nullopt);

    using std::filesystem::perms;
    EXPECT_EQ(status(file).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(status(file.parent_path()).permissions(), perms::owner_all);
    EXPECT_THAT(said, testing::IsEmpty());
}

TEST_F(SqlitePreferencesTest, SetsEveryDamagedFileAsideAndStartsAgain) {
    folder.Write("game/saved", std::string(5000, 'x'));
    Store("long", std::string(50'000, 'y'));
    // Cutting the file short damages the second database as well. The sizes 5000 and 9000 later
    // show which file was set aside under which name.
    resize_file(file, 9000);
    Store("coins", "7");

    EXPECT_EQ(Stored("coins"), "7");
    EXPECT_EQ(file_size(folder.Path() / "game/saved.damaged"), 5000U);
    EXPECT_EQ(file_size(folder.Path() / "game/saved.damaged-2"), 9000U);
    EXPECT_THAT(said, ElementsAre(HasSubstr("set aside"), HasSubstr("set aside")));
}

TEST_F(SqlitePreferencesTest, OnAFullDiskSaysSoOnceStoresNothingByHalvesAndCatchesUpLater) {
    Store("coins", "1");
    SqlitePreferences preferences(file);
    preferences.Set("coins", "2");
    preferences.Set("progress", std::string(500'000, 'x'));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // A limit on file size stands in for the full disk. Only the soft limit is lowered, so it can
    // be raised again afterwards.
    const rlimit full{100'000, roomy.rlim_max};
    // Going past the limit raises this signal, which by default ends the process. When it is
    // ignored, the write merely fails.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    preferences.Flush();
    preferences.Flush();
    setrlimit(RLIMIT_FSIZE, &roomy);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(said, ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(preferences.Get("coins"), "2");
    // The coins alone would have fitted, but they are stored together with the large value or not
    // at all.
    EXPECT_EQ(Stored("coins"), "1");

    preferences.Flush();
    EXPECT_FALSE(preferences.IsFailing());
    EXPECT_EQ(Stored("coins"), "2");
}

TEST_F(SqlitePreferencesTest, NeverOverwritesProgressThatItCouldNotRead) {
    Store("coins", "900");
    SqliteFile other(file);
    other.Execute("BEGIN EXCLUSIVE");
    // The file is locked while this object opens it, so the read fails. The lock is gone before
    // the flush, which could then have overwritten the 900.
    SqlitePreferences preferences(file);
    other.Execute("ROLLBACK");

    preferences.Set("coins", "0");
    preferences.Flush();
    EXPECT_TRUE(preferences.IsFailing());
    EXPECT_EQ(Stored("coins"), "900");
}

}  // namespace quillaby
