/*
 * Checks that settings survive being closed, damaged, refused by the disk and cut off in the
 * middle of a write. Each test starts from a file that an earlier store has flushed, and mostly
 * judges a flush by opening a second store on the same path. The disk limits are set in child
 * processes, so the parent can go on writing.
 */
#include "tests/engine/engine_fixture.h"

#include <csignal>
#include <sys/resource.h>

namespace tindrel::engine_test {
namespace {

class EngineStore : public Fixture
{
protected:
    EngineStore()
    {
        Store earlier(file);
        earlier.set_flag("sound", true);
        earlier.set_number("level", -7);
        earlier.flush();
    }

    // For a child process: it may write only a few bytes, and going beyond them raises SIGXFSZ.
    void flush_without_room(void (*on_signal)(int)) const
    {
        Store settings(file);
        // The store is opened before the limit is set, so only the flush runs short of room.
        settings.set_number("level", 8);
        const rlimit few_bytes{10, 10};
        std::signal(SIGXFSZ, on_signal);
        setrlimit(RLIMIT_FSIZE, &few_bytes);
        settings.flush();
        // Leaves without running destructors, and hands the number of logged lines to the parent
        // as the exit status.
        std::_Exit(static_cast<int>(reports.log.size()));
    }

    // Members are initialised before the constructor's body runs, so the path is ready there
    // although it is declared last.
    const std::string file = path("settings.json");
};

TEST_F(EngineStore, KeepsValuesByKind)
{
    const Store settings(file);
    EXPECT_TRUE(settings.flag("sound"));
    EXPECT_EQ(settings.number("level"), -7);
    EXPECT_FALSE(settings.flag("level"));
    EXPECT_EQ(settings.number("absent"), 0);
}

TEST_F(EngineStore, WhatIsDamagedReadsAsAbsentAndCanBeWrittenOver)
{
    // The last two numbers would pass for real values if they were cut to 32 bits: 4294967299 is
    // 2^32 + 3 and would read as 3, and 18446744073709551615 would read as -1.
    for (const std::string& content :
         Lines{"", R"({"level": 3)", "[3]", "\xff\xfe", std::string(20000, '['), R"({"level": 1e999})",
               R"({"level": 2.5})", R"({"level": 4294967299})", R"({"level": 18446744073709551615})"}) {
        write("settings.json", content);
        Store settings(file);
        EXPECT_EQ(settings.number("level"), 0) << content.substr(0, 40);
        settings.set_number("level", 1);
        settings.flush();
        EXPECT_EQ(Store(file).number("level"), 1);
    }
}

TEST_F(EngineStore, OneThatCannotBeWrittenIsLoggedAndStillServes)
{
    std::filesystem::create_directory(path("folder"));
    // The first path lacks its parent folder, and the second is itself a folder.
    for (const char* name : {"absent/settings.json", "folder"}) {
        Store settings(path(name));
        settings.set_flag("sound", true);
        settings.flush();
        EXPECT_TRUE(settings.flag("sound"));
        EXPECT_EQ(std::exchange(reports.log, {}).size(), 1u) << name;
    }
}

TEST_F(EngineStore, AFullDiskOrAKillInMidWriteLosesNothing)
{
    // With the signal ignored, the write fails with an error instead; status 1 means that the
    // flush logged it once.
    EXPECT_EXIT(flush_without_room(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EQ(Store(file).number("level"), -7);
    // SIGKILL cannot be caught, so the child ends inside the write with no chance to tidy up.
    EXPECT_EXIT(flush_without_room([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");

    Store settings(file);
    EXPECT_EQ(settings.number("level"), -7);
    // Whatever the killed child left behind must not stop the next flush.
    settings.set_number("level", 9);
    settings.flush();
    EXPECT_EQ(Store(file).number("level"), 9);
}

} // namespace
} // namespace tindrel::engine_test
