/*
 * Puts the settings store through damage, refused access, a full disk and sudden death, and checks
 * what the next start finds. Opening a store reads settings.xml from a directory, the setters
 * change memory only, and flush writes the file; a second store on the same directory plays the
 * next launch. A file that cannot be understood is kept as settings.xml.damaged, and its whole
 * entries are rescued. Forked children serve where a process has to die or live with little
 * memory.
 */
#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/TempDirectory.h"

namespace ghast::test {
namespace {

using engine::Settings;
namespace fs = std::filesystem;

/// Takes from this thread, while it lives, root's power to pass permission bits, so that they deny root as they deny
/// a player. For anyone else it changes nothing.
class PermissionsThatHold {
public:
    PermissionsThatHold() {
        if (syscall(SYS_capget, &header_, usual_.data()) != 0) return;
        auto held = usual_;
        // Only the effective set is reduced. The permitted set keeps both powers, which is what
        // lets the destructor take them up again. Both have numbers below 32, so they sit in the
        // first word.
        held[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
        isInForce_ = syscall(SYS_capset, &header_, held.data()) == 0;
    }
    // A copy would put the powers back while the first guard is still alive.
    PermissionsThatHold(const PermissionsThatHold&) = delete;
    PermissionsThatHold& operator=(const PermissionsThatHold&) = delete;
    ~PermissionsThatHold() {
        if (isInForce_) syscall(SYS_capset, &header_, usual_.data());
    }

    /// Whether opening `path` so is now refused, as its bits or its folder's say.
    static bool denies(const std::string& path, int flags) {
        const int file = open(path.c_str(), flags | O_CLOEXEC, 0600);
        // Other failures, such as a missing file, do not count as a refusal.
        if (file < 0) return errno == EACCES;
        close(file);
        return false;
    }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual_{};
    bool isInForce_ = false;
};

/// Runs `writeOnce` over and over in another process, and kills that `delay` after its first answer.
int lastAnswerOfKilledWriter(std::chrono::microseconds delay, const std::function<int()>& writeOnce) {
    std::array<int, 2> ends{};
    const pid_t writer = pipe(ends.data()) == 0 ? fork() : -1;
    if (writer < 0) throw std::runtime_error("cannot start a writer");
    int answer = 0;
    // Only the child enters this loop, and it leaves only by the kill or a failed write. What
    // writeOnce changes in memory stays in the child's own copy.
    while (writer == 0) {
        answer = writeOnce();
        if (write(ends[1], &answer, sizeof answer) < 0) _exit(1);
    }

    // The parent's writing end must go, or the reads below would never see the end of the pipe
    // after the child's death.
    close(ends[1]);
    const auto receive = [&] { return read(ends[0], &answer, sizeof answer) > 0; };
    // Waiting for the first answer makes sure that one round is complete before the kill.
    if (receive()) std::this_thread::sleep_for(delay);
    kill(writer, SIGKILL);
    // Once the child is reaped, what the pipe still holds is final. Reading on to its end leaves
    // `answer` at the last value sent.
    waitpid(writer, nullptr, 0);
    while (receive()) continue;
    close(ends[0]);
    return answer;
}

TEST(Settings, ReadBackExactlyUnderAnyPrintableKey) {
    // Besides its leading spaces the key holds quotes, angle brackets and an ampersand, which XML
    // would change or reject if written bare.
    std::string key = "  ";
    for (char c = ' '; c <= '~'; ++c) key += c;
    const TempDirectory directory;
    const std::string notYetThere = directory.pathOf("a/b");

    Settings written(notYetThere);
    written.setInt(key, INT_MIN);
    // This is the next float after 0.1F; printed with six digits it would come back as 0.1F.
    written.setFloat("float", 0.1F + 0x1p-27F);
    written.setBool("bool", false);
    ASSERT_TRUE(written.flush());
    written.setInt("unflushed", 1);

    const Settings read(notYetThere);
    EXPECT_EQ(read.getInt(key, 0), INT_MIN);
    EXPECT_EQ(read.getFloat("float", 0), 0.1F + 0x1p-27F);
    EXPECT_FALSE(read.getBool("bool", true));
    EXPECT_EQ(read.getInt("unflushed", 7), 7);
    // An entry of another type counts as absent.
    EXPECT_EQ(read.getInt("bool", 7), 7);
}

TEST(Settings, EveryDamagedFileIsKept) {
    const TempDirectory directory;
    const std::vector<std::pair<std::string, int>> damaged{
        {R"(<settings><int key="a" value="1"/><in)", 1}, {"", 7}, {"<other/>", 7}, {"\xff\xfe\x01", 7}};
    for (const auto& [text, a] : damaged) {
        directory.write("settings.xml", text);
        Settings settings(directory.path());
        EXPECT_EQ(settings.getInt("a", 7), a);
        settings.setInt("a", 2);
        EXPECT_TRUE(settings.flush());
        EXPECT_EQ(directory.read("settings.xml.damaged"), text);
    }
    // Each new damaged file took the plain name, while the first, moved on to .1, was not
    // overwritten by those that followed.
    EXPECT_EQ(directory.read("settings.xml.damaged.1"), damaged[0].first);
}

/// A file of three entries as the store writes it, and where the text of each entry ends.
struct ThreeEntries {
    ThreeEntries() {
        const TempDirectory directory;
        Settings written(directory.path());
        for (const auto& [key, value] : kValues) written.setInt(key, value);
        if (!written.flush()) throw std::runtime_error("cannot write " + directory.path());
        text = directory.read("settings.xml");
        // An entry ends behind the "/>" that follows its quoted key, hence the + 2.
        for (const auto& [key, value] : kValues) ends.push_back(text.find("/>", text.find('"' + key + '"')) + 2);
    }

    /// Reads `damaged` as the next launch would, and again after its next flush; `whole` entries should survive both.
    static void expectToKeep(const std::string& damaged, std::size_t whole) {
        const TempDirectory directory;
        directory.write("settings.xml", damaged);
        Settings settings(directory.path());
        EXPECT_TRUE(settings.flush());
        // The list is built after the flush, so its second store reads what that flush wrote.
        for (const Settings& read : {settings, Settings(directory.path())}) {
            for (std::size_t entry = 0; entry < kValues.size(); ++entry) {
                const auto& [key, value] = kValues[entry];
                EXPECT_EQ(read.getInt(key, 0), entry < whole ? value : 0) << key << " of " << damaged;
            }
        }
    }

    static inline const std::array<std::pair<std::string, int>, 3> kValues{{{"a", 12345}, {"b", 678}, {"c", 9}}};
    std::string text;
    std::vector<std::size_t> ends;
};

TEST(Settings, AFileCutShortKeepsEveryEntryThatIsWhole) {
    const ThreeEntries file;
    // Tries every length. A cut exactly at ends[0] keeps the first entry; one character less takes
    // its ">" and so the entry.
    for (std::size_t cut = 0; cut < file.text.size(); ++cut) {
        const auto whole = std::ranges::count_if(file.ends, [&](std::size_t end) { return end <= cut; });
        ThreeEntries::expectToKeep(file.text.substr(0, cut), whole);
    }
}

TEST(Settings, AMistypedFileKeepsTheEntriesBeforeTheMistake) {
    const ThreeEntries file;
    const std::size_t b = file.ends[1];
    // The first two spoil the end of the second entry, so only the one before it counts. The third
    // puts a stray "<" behind it, which costs the intact third entry as well. The last opens a tag
    // where the closing one stood, after all three entries.
    const std::vector<std::pair<std::string, std::size_t>> mistakes{
        {file.text.substr(0, b - 4) + "\"!/>" + file.text.substr(b), 1},
        {file.text.substr(0, b - 2) + "!>" + file.text.substr(b), 1},
        {file.text.substr(0, b) + "<" + file.text.substr(b), 2},
        {file.text.substr(0, file.text.find("</")) + "<settings>", 3},
    };
    for (const auto& [text, whole] : mistakes) ThreeEntries::expectToKeep(text, whole);
}

TEST(Settings, AFileInAnotherEncodingIsReadWhole) {
    const ThreeEntries file;
    std::string utf16 = "\xff\xfe";
    // Each ASCII character becomes two bytes, the low one first, as the mark FF FE in front
    // announces.
    for (const char c : file.text) utf16 += {c, '\0'};
    const TempDirectory directory;
    directory.write("settings.xml", utf16);
    const Settings settings(directory.path());
    for (const auto& [key, value] : ThreeEntries::kValues) EXPECT_EQ(settings.getInt(key, 0), value) << key;
    EXPECT_FALSE(fs::exists(directory.pathOf("settings.xml.damaged")));
}

TEST(Settings, AFileFarTooLargeForASaveIsSetAsideUnread) {
    const TempDirectory directory;
    // This is 64 GiB. Growing the file only adds zeros, which take no real space on file systems
    // with sparse files.
    constexpr std::uintmax_t kSize = std::uintmax_t{64} << 30;
    directory.write("settings.xml", "<settings>");
    fs::resize_file(directory.pathOf("settings.xml"), kSize);

    // Apart, and with less memory than the file holds, so that reading it whole would end the process.
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
#ifndef __SANITIZE_ADDRESS__  // which reserves more address space than any such limit allows
        const rlimit oneGigabyte{rlim_t{1} << 30, rlim_t{1} << 30};
        setrlimit(RLIMIT_AS, &oneGigabyte);
#endif
        try {
            // Size alone is no reason to call the file unreadable; the store sets it aside and
            // answers with fallbacks.
            const bool mayBeRead = !Settings::whyUnreadable(directory.path());
            const Settings settings(directory.path());
            // _exit keeps the child from going on with the other tests. 1 means a wrong answer, 2
            // an exception, and a death by signal shows in WIFEXITED.
            _exit(mayBeRead && settings.getInt("a", 7) == 7 ? 0 : 1);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(fs::file_size(directory.pathOf("settings.xml.damaged")), kSize);
}

TEST(Settings, AnythingButAFileInItsPlaceIsSetAside) {
    const TempDirectory directory;
    // A file cannot be renamed over a folder, and opening a pipe to read would by default wait for
    // a writer, so both have to be moved away first.
    const std::vector<std::function<void(const std::string&)>> makers{
        [](const std::string& path) { fs::create_directories(path + "/inside"); },
        [](const std::string& path) { mkfifo(path.c_str(), 0600); },
    };
    for (const auto& make : makers) {
        directory.empty();
        make(directory.pathOf("settings.xml"));
        const fs::file_type type = fs::symlink_status(directory.pathOf("settings.xml")).type();

        Settings settings(directory.path());
        EXPECT_EQ(settings.getInt("a", 7), 7);
        settings.setInt("a", 1);
        EXPECT_TRUE(settings.flush());
        EXPECT_EQ(fs::symlink_status(directory.pathOf("settings.xml.damaged")).type(), type);
        EXPECT_EQ(Settings(directory.path()).getInt("a", 7), 1);
    }
}

// A refused file may well be whole, so the store works with fallbacks and flush fails rather than
// replace it.
TEST(Settings, AFileThatMayNotBeReadIsNeitherMovedNorSavedOver) {
    const TempDirectory directory;
    const std::string text = R"(<settings><int key="a" value="1"/></settings>)";
    directory.write("settings.xml", text);
    fs::permissions(directory.pathOf("settings.xml"), fs::perms::none);
    {
        const PermissionsThatHold player;
        ASSERT_TRUE(PermissionsThatHold::denies(directory.pathOf("settings.xml"), O_RDONLY));
        EXPECT_EQ(Settings::whyUnreadable(directory.path()), "Permission denied");

        Settings settings(directory.path());
        EXPECT_EQ(settings.getInt("a", 7), 7);
        settings.setInt("a", 2);
        EXPECT_FALSE(settings.flush());
    }
    EXPECT_EQ(fs::status(directory.pathOf("settings.xml")).permissions(), fs::perms::none);
    fs::permissions(directory.pathOf("settings.xml"), fs::perms::owner_read);
    EXPECT_EQ(directory.read("settings.xml"), text);
    EXPECT_FALSE(fs::exists(directory.pathOf("settings.xml.damaged")));
    EXPECT_EQ(Settings::whyUnreadable(directory.path()), std::nullopt);
}

TEST(Settings, ADamagedFileThatCannotBeMovedIsSaidToStayAndIsMovedAtTheNextChance) {
    const TempDirectory directory;
    const std::string damaged = "<settings";
    directory.write("settings.xml", damaged);
    // Without write permission on the folder nothing in it can be renamed or created, though the
    // file can still be read.
    fs::permissions(directory.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Optional, so that the store can be opened inside the block and flushed after the permissions
    // are back.
    std::optional<Settings> settings;
    {
        const PermissionsThatHold player;
        ASSERT_TRUE(PermissionsThatHold::denies(directory.pathOf("probe"), O_WRONLY | O_CREAT));
        testing::internal::CaptureStderr();
        settings.emplace(directory.path());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("set aside:"), std::string::npos) << said;
        EXPECT_NE(said.find("could not be set aside"), std::string::npos) << said;
        EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
        settings->setInt("a", 1);
        EXPECT_FALSE(settings->flush());
        EXPECT_EQ(directory.read("settings.xml"), damaged);
    }
    fs::permissions(directory.path(), fs::perms::owner_all);
    // Moves the damaged file and also saves the change that the failed flush left in memory.
    EXPECT_TRUE(settings->flush());
    EXPECT_EQ(directory.read("settings.xml.damaged"), damaged);
    EXPECT_EQ(Settings(directory.path()).getInt("a", 7), 1);
}

/// What the next start finds after a process opened the store on `directory` and died at once, before any save.
Settings afterADeathOnOpening(const TempDirectory& directory) {
    const pid_t opener = fork();
    if (opener < 0) throw std::runtime_error("cannot start an opener");
    if (opener == 0) {
        const Settings settings(directory.path());
        // _exit runs no destructors, so only what the constructor wrote can be on the disk.
        _exit(0);
    }
    int status = 0;
    waitpid(opener, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the opener failed");
    return Settings(directory.path());
}

TEST(Settings, WhatIsRescuedIsOnTheDiskBeforeTheStoreIsUsed) {
    const ThreeEntries file;
    const std::string damaged = file.text.substr(0, file.ends[2] - 1);
    const TempDirectory directory;
    directory.write("settings.xml", damaged);

    const Settings next = afterADeathOnOpening(directory);
    EXPECT_EQ(next.getInt("a", 0), 12345);
    EXPECT_EQ(next.getInt("b", 0), 678);
    EXPECT_EQ(next.getInt("c", 7), 7);
    EXPECT_EQ(directory.read("settings.xml.damaged"), damaged);
    // The second start must find a whole file; another rescue would have left this one behind.
    EXPECT_FALSE(fs::exists(directory.pathOf("settings.xml.damaged.1")));
}

TEST(Settings, ARescueThatCannotBeWrittenLeavesTheDamagedFileInPlaceAndIsWrittenAtTheNextFlush) {
    const ThreeEntries file;
    const std::string damaged = file.text.substr(0, file.ends[1] + 3);
    const TempDirectory directory;
    directory.write("settings.xml", damaged);
    // The draft that a save writes first cannot be opened as a file.
    fs::create_directories(directory.pathOf("settings.xml.new/inside"));

    testing::internal::CaptureStderr();
    Settings settings(directory.path());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not save"), std::string::npos) << said;
    EXPECT_EQ(directory.read("settings.xml"), damaged);
    // Both names hold the damaged text: the original stays until a good file can take its place,
    // so a death at this point loses nothing, as the next line shows.
    EXPECT_EQ(directory.read("settings.xml.damaged"), damaged);
    EXPECT_EQ(afterADeathOnOpening(directory).getInt("b", 0), 678);

    fs::remove_all(directory.pathOf("settings.xml.new"));
    // No setter was called; the rescue alone leaves something to write.
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(Settings(directory.path()).getInt("b", 0), 678);
}

TEST(Settings, AnUnreadableEntryCostsOnlyItself) {
    const TempDirectory directory;
    // The first number is beyond the range of int and the last is not a number, so both read as
    // the fallback.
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
    // Twenty bytes stop the save midway. Only the soft limit drops, so it can be raised again.
    // SIGXFSZ would end the process by default; ignored, it leaves the write to fail with an
    // error.
    const rlimit full{20, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool didFlush = settings.flush();
    // Lifted before the checks, since the limit holds for every file the process writes.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(didFlush);
    EXPECT_EQ(Settings(directory.path()).getInt("a", 0), 1);
    EXPECT_TRUE(settings.flush());
    EXPECT_EQ(Settings(directory.path()).getInt("a", 0), 2);
}

TEST(Settings, AWriterKilledWhileFlushingLosesNothingThatWasFlushed) {
    constexpr int kKeys = 60;
    const TempDirectory directory;
    // Each life kills 17 microseconds later than the last, from 0 up to 3383, to hit the flush at
    // different points, and carries on from the round that survived.
    for (int life = 0; life < 200; ++life) {
        Settings settings(directory.path());
        int round = settings.getInt("0", 0);
        const int flushed = lastAnswerOfKilledWriter(std::chrono::microseconds(life * 17), [&] {
            ++round;
            // All 60 keys hold the same round, so a file mixed from two saves would show.
            for (int key = 0; key < kKeys; ++key) settings.setInt(std::to_string(key), round);
            return settings.flush() ? round : -1;
        });

        const Settings survivor(directory.path());
        const int found = survivor.getInt("0", -1);
        // One round more than answered is right too, since the kill can fall after the file was
        // replaced but before the answer was sent. Two more cannot be, because each round answers
        // before the next begins.
        ASSERT_TRUE(flushed > 0 && (found == flushed || found == flushed + 1)) << found << " after " << flushed;
        for (int key = 1; key < kKeys; ++key) ASSERT_EQ(survivor.getInt(std::to_string(key), -1), found);
    }
}

}  // namespace
}  // namespace ghast::test
