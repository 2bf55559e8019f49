#include "engine/storage/Settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <functional>
#include <thread>

#include "support/TempDirectory.h"

namespace ghast::test {
namespace {

using engine::Settings;

/// Runs `writeOnce` over and over in another process, and kills that `delay` after its first answer.
int lastAnswerOfKilledWriter(std::chrono::microseconds delay, const std::function<int()>& writeOnce) {
    std::array<int, 2> ends{};
    const pid_t writer = pipe(ends.data()) == 0 ? fork() : -1;
    if (writer < 0) throw std::runtime_error("cannot start a writer");
    int answer = 0;
    while (writer == 0) {
        answer = writeOnce();
        if (write(ends[1], &answer, sizeof answer) < 0) _exit(1);
    }

    close(ends[1]);
    const auto receive = [&] { return read(ends[0], &answer, sizeof answer) > 0; };
    if (receive()) std::this_thread::sleep_for(delay);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (receive()) continue;
    close(ends[0]);
    return answer;
}

TEST(Settings, ReadBackExactlyUnderAnyPrintableKey) {
    std::string key = "  ";
    for (char c = ' '; c <= '~'; ++c) key += c;
    const TempDirectory directory;
    const std::string notYetThere = directory.pathOf("a/b");

    Settings written(notYetThere);
    written.setInt(key, INT_MIN);
    written.setFloat("float", 0.1F + 0x1p-27F);
    written.setBool("bool", false);
    ASSERT_TRUE(written.flush());
    written.setInt("unflushed", 1);

    const Settings read(notYetThere);
    EXPECT_EQ(read.getInt(key, 0), INT_MIN);
    EXPECT_EQ(read.getFloat("float", 0), 0.1F + 0x1p-27F);
    EXPECT_FALSE(read.getBool("bool", true));
    EXPECT_EQ(read.getInt("unflushed", 7), 7);
    EXPECT_EQ(read.getInt("bool", 7), 7);
}

TEST(Settings, EveryDamagedFileIsKept) {
    const TempDirectory directory;
    const std::vector<std::string> damaged{R"(<settings><int key="a" value="1"/><in)", "", "<other/>", "\xff\xfe\x01"};
    for (const std::string& text : damaged) {
        directory.write("settings.xml", text);
        Settings settings(directory.path());
        EXPECT_EQ(settings.getInt("a", 7), 7);
        settings.setInt("a", 2);
        EXPECT_TRUE(settings.flush());
        EXPECT_EQ(directory.read("settings.xml.damaged"), text);
    }
    EXPECT_EQ(directory.read("settings.xml.damaged.1"), damaged[0]);
}

TEST(Settings, AnUnreadableEntryCostsOnlyItself) {
    const TempDirectory directory;
    directory.write("settings.xml", R"(<settings><int key="a" value="99999999999"/><int key="b" value="2"/>
                                       <float key="c" value="nan"/></settings>)");
    const Settings settings(directory.path());
    EXPECT_EQ(settings.getInt("a", 7), 7);
    EXPECT_EQ(settings.getInt("b", 7), 2);
    EXPECT_EQ(settings.getFloat("c", 7), 7);
}

TEST(Settings, AFullDiskLeavesTheOldFileAndTheNextFlushTriesAgain) {
    const TempDirectory directory;
    Settings settings(directory.path());
    settings.setInt("a", 1);
    settings.flush();
    settings.setInt("a", 2);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{20, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool didFlush = settings.flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(didFlush);
    EXPECT_EQ(Settings(directory.path()).getInt("a", 0), 1);
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(Settings(directory.path()).getInt("a", 0), 2);
}

TEST(Settings, AWriterKilledWhileFlushingLosesNothingThatWasFlushed) {
    constexpr int kKeys = 60;
    const TempDirectory directory;
    for (int life = 0; life < 200; ++life) {
        Settings settings(directory.path());
        int round = settings.getInt("0", 0);
        const int flushed = lastAnswerOfKilledWriter(std::chrono::microseconds(life * 17), [&] {
            ++round;
            for (int key = 0; key < kKeys; ++key) settings.setInt(std::to_string(key), round);
            return settings.flush() ? round : -1;
        });

        const Settings survivor(directory.path());
        const int found = survivor.getInt("0", -1);
        ASSERT_TRUE(flushed > 0 && (found == flushed || found == flushed + 1)) << found << " after " << flushed;
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(survivor.getInt(std::to_string(key), -1), found);
    }
}

}  // namespace
}  // namespace ghast::test
