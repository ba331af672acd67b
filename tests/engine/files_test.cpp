/*
 * Exercises file access confined to a root folder, whole-file replacement and size-limited reads
 * against a real directory tree. The fixture gives each test an empty root, which is passed to the
 * calls, and a sibling folder that stands for everything outside it, so an escaping write would
 * leave a visible file there. Tests plant links, pipes, leftovers or blocking files with
 * std::filesystem and POSIX calls, run the engine call, and then check the result, the error text
 * and the folder itself. A name containing ".tmp-" in a folder marks a write that was not finished
 * or not cleaned up.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep test processes running side by side out of each
        // other's folders. The removal below clears what a killed run with the same id may have
        // left.
        base = fs::temp_directory_path() / ("engine-files-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        root = base / "root";
        // A sibling of root, so that "sub/../../outside/x" taken from root would really arrive
        // here if the name were followed.
        outside = base / "outside";
        fs::create_directories(root);
        fs::create_directories(outside);
    }
    void TearDown() override { fs::remove_all(base); }

    // Looks at the direct entries of dir only, and dir must exist, because directory_iterator
    // throws otherwise.
    std::vector<std::string> TempLeftovers(const fs::path& dir) {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".tmp-") != std::string::npos) out.push_back(e.path().string());
        return out;
    }

    fs::path base, root, outside;
};

}  // namespace

TEST_F(FilesTest, NamesThatWouldLeaveTheRootAreRefused) {
    fs::create_symlink(outside, root / "escape");
    fs::create_directories(root / "sub");
    fs::create_symlink(root / "sub", root / "inside-link");
    // A relative link target counts from the link's own folder: root/sub/../../outside is
    // base/outside. As the target does not exist, a check that follows only existing files would
    // miss it, and a write through the link would create it.
    fs::create_symlink("../../outside/secret.txt", root / "sub" / "sneaky.txt");  // dangling
    // A link to itself never resolves, so the name has to be refused with an error instead of
    // being followed without end.
    fs::create_symlink(root / "loop", root / "loop");
    // Backslashes count as separators and a drive prefix as absolute, on this platform too. "a/.."
    // is refused although it would only lead back to the root. The string with a NUL needs its
    // explicit length 3, as the plain constructor would stop at "a" and test a valid name.
    const std::string bad[] = {
        "/etc/passwd",
        "..",
        "../x",
        "a/../../x",
        "a/..",
        "sub/../../outside/x",
        "\\etc\\passwd",
        "..\\x",
        "a\\..\\..\\x",
        "C:\\Windows\\x",
        "c:x",
        std::string("a\0b", 3),
        "escape/secret.txt",  // through a link to a folder outside
        "escape",
        "sub/sneaky.txt",  // a link to a file outside that does not exist yet
        "loop/x",
    };
    for (const std::string& name : bad) {
        std::string error;
        EXPECT_FALSE(Files::Resolve(root, name, &error)) << ::testing::PrintToString(name);
        EXPECT_FALSE(error.empty()) << ::testing::PrintToString(name);
        EXPECT_FALSE(Files::WriteText(root, name, "x")) << ::testing::PrintToString(name);
        EXPECT_FALSE(Files::ReadText(root, name)) << ::testing::PrintToString(name);
        EXPECT_FALSE(Files::Exists(root, name)) << ::testing::PrintToString(name);
    }
    // A call could return false and still have written something. These are the places that
    // "sub/sneaky.txt" and "../x" would have reached.
    EXPECT_FALSE(fs::exists(outside / "secret.txt"));
    EXPECT_FALSE(fs::exists(base / "x"));

    // Only a component that is exactly ".." is special, so "...", "..a" and "a.." are ordinary
    // names. Empty and "." components drop out, and a link that stays inside keeps its own name in
    // the result instead of its target's. The empty name gives the root itself.
    struct Good {
        std::string name;
        fs::path resolved;
    } good[] = {
        {"a.txt", root / "a.txt"},
        {"dir/b.txt", root / "dir" / "b.txt"},
        {"./c.txt", root / "c.txt"},
        {"dir//d.txt", root / "dir" / "d.txt"},
        {"dir\\e.txt", root / "dir" / "e.txt"},
        {"...", root / "..."},
        {"..a", root / "..a"},
        {"a..", root / "a.."},
        {"名字.txt", root / "名字.txt"},
        {"inside-link/f.txt", root / "inside-link" / "f.txt"},  // a link that stays inside is fine
        {"", root},
    };
    for (const auto& g : good) {
        auto p = Files::Resolve(root, g.name);
        ASSERT_TRUE(p) << g.name;
        EXPECT_EQ(*p, g.resolved) << g.name;
    }
}

TEST_F(FilesTest, ReadWriteListAndDelete) {
    std::string error;
    // Nothing has made "saves" yet, so the write has to create the parent folder.
    ASSERT_TRUE(Files::WriteText(root, "saves/slot1.txt", "第一", &error)) << error;
    EXPECT_EQ(Files::ReadText(root, "saves/slot1.txt").value_or("?"), "第一");
    // The zeros, one of them last, would be lost if the contents were handled as a C string
    // anywhere on the way.
    std::vector<uint8_t> bytes{0, 1, 2, 255, 0};
    ASSERT_TRUE(Files::WriteBytes(root, "saves/blob.bin", bytes));
    EXPECT_EQ(Files::ReadBytes(root, "saves/blob.bin").value_or(std::vector<uint8_t>{}), bytes);
    ASSERT_TRUE(Files::WriteText(root, "saves/slot1.txt", "second"));  // replaces
    EXPECT_EQ(Files::ReadText(root, "saves/slot1.txt").value_or("?"), "second");
    EXPECT_TRUE(TempLeftovers(root / "saves").empty());

    EXPECT_TRUE(Files::Exists(root, "saves"));
    EXPECT_TRUE(Files::IsDirectory(root, "saves"));
    EXPECT_FALSE(Files::IsDirectory(root, "saves/blob.bin"));
    ASSERT_TRUE(Files::CreateDirectory(root, "saves/zeta"));
    // The comparison is order-sensitive: slot1.txt was written before blob.bin, yet the list must
    // come back sorted by name, with files and folders mixed and no path in front.
    EXPECT_EQ(Files::List(root, "saves").value_or(std::vector<std::string>{}),
              (std::vector<std::string>{"blob.bin", "slot1.txt", "zeta"}));
    // A missing folder is a failure, distinct from an empty list.
    EXPECT_FALSE(Files::List(root, "nope", &error));

    EXPECT_FALSE(Files::ReadText(root, "missing.txt", &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
    EXPECT_FALSE(Files::WriteText(root, "", "x"));       // no file name
    EXPECT_FALSE(Files::WriteText(root, "saves", "x"));  // a folder is in the way

    EXPECT_TRUE(Files::Delete(root, "saves/blob.bin"));
    EXPECT_FALSE(Files::Exists(root, "saves/blob.bin"));
    EXPECT_FALSE(Files::Delete(root, "saves/blob.bin"));
    // The empty name resolves to the root, so both delete calls must refuse it or the whole root
    // would go. The last check of this test confirms that it is still there.
    EXPECT_FALSE(Files::Delete(root, ""));
    EXPECT_FALSE(Files::DeleteDirectory(root, ""));
    EXPECT_FALSE(Files::DeleteDirectory(root, "saves/slot1.txt"));
    // The folder still holds slot1.txt and zeta, so this passes only if the contents are deleted
    // along with it.
    EXPECT_TRUE(Files::DeleteDirectory(root, "saves"));
    EXPECT_FALSE(Files::Exists(root, "saves"));
    EXPECT_TRUE(fs::is_directory(root));
}

TEST_F(FilesTest, AtomicWriteReplacesTheFileAsAWhole) {
    fs::path target = root / "state.json";
    ASSERT_TRUE(AtomicWriteFile(target, "old contents"));
    // A reader that opened the old file keeps seeing the old contents in full.
    FILE* reader = std::fopen(target.c_str(), "rb");
    ASSERT_NE(reader, nullptr);
    // The reader has the file open but has read nothing yet. Rewriting the same file in place
    // would show it the new bytes, so the path must be given a new file while the open one lives
    // on.
    ASSERT_TRUE(AtomicWriteFile(target, "new"));
    char buf[64] = {};
    std::size_t n = std::fread(buf, 1, sizeof buf - 1, reader);
    std::fclose(reader);
    EXPECT_EQ(std::string(buf, n), "old contents");
    EXPECT_EQ(Files::ReadText(root, "state.json").value_or("?"), "new");

    // A failed write leaves no temporary file behind and reports why.
    fs::create_directories(root / "blocked");
    std::string error;
    // The target name is taken by a folder, which a file cannot replace. Temporary files are made
    // beside the target, hence the search of root below.
    EXPECT_FALSE(AtomicWriteFile(root / "blocked", "x", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(TempLeftovers(root).empty());
    // A missing folder is made; a file in the way of one is an error.
    EXPECT_TRUE(AtomicWriteFile(root / "new-dir" / "f", "x", &error)) << error;
    EXPECT_EQ(Files::ReadText(root, "new-dir/f").value_or("?"), "x");
    EXPECT_FALSE(AtomicWriteFile(root / "state.json" / "f", "x", &error));
}

// The two steps: the target keeps its old contents until the commit, a
// staged write that is dropped leaves nothing, and a commit comes once.
TEST_F(FilesTest, AStagedWriteReplacesTheFileOnlyWhenCommitted) {
    const fs::path target = root / "list.txt";
    ASSERT_TRUE(AtomicWriteFile(target, "old"));
    {
        // The constructor already writes the contents to a temporary file beside the target.
        // Leaving this block without a commit runs the destructor, which has to remove it.
        StagedWrite dropped(target, "never");
        EXPECT_TRUE(dropped.ok());
        EXPECT_EQ(TempLeftovers(root).size(), 1u);
    }
    EXPECT_TRUE(TempLeftovers(root).empty());
    EXPECT_EQ(Files::ReadText(root, "list.txt").value_or("?"), "old");

    // The passes build on each other: the first turns "old" into "new" with the folder flushed,
    // the second starts from "new" and ends at "newer" without the flush. Swapping the values
    // would break the expected texts.
    for (const bool flushFolder : {true, false}) {
        StagedWrite staged(target, flushFolder ? "new" : "newer");
        EXPECT_EQ(Files::ReadText(root, "list.txt").value_or("?"), flushFolder ? "old" : "new");
        std::string error;
        EXPECT_TRUE(staged.Commit(&error, flushFolder)) << error;
        EXPECT_EQ(Files::ReadText(root, "list.txt").value_or("?"), flushFolder ? "new" : "newer");
        // The temporary file has been used up by the first commit, so a second one must report
        // failure.
        EXPECT_FALSE(staged.Commit(&error));
        EXPECT_TRUE(TempLeftovers(root).empty());
    }

    // A write that cannot be staged says why, and its commit does nothing.
    std::ofstream(root / "blocked") << "a file where a folder is needed";
    StagedWrite refused(root / "blocked" / "f", "x");
    EXPECT_FALSE(refused.ok());
    std::string error;
    EXPECT_FALSE(refused.Commit(&error));
    // Commit hands back the reason recorded when staging failed, so a caller may skip ok() and
    // check only the commit.
    EXPECT_EQ(error, refused.error());
    EXPECT_FALSE(fs::exists(root / "blocked" / "f"));
}

// A run killed while writing leaves its temporary file; the first write of
// a later run into the folder removes it, and never one of a writer still
// running or a file of another pattern.
TEST_F(FilesTest, AtomicWriteRemovesTheTemporaryFilesOfWritersThatAreGone) {
    const fs::path dir = root / "saves";
    fs::create_directories(dir);
    // A process id above any the system gives out, and one that runs (this
    // test's parent).
    const std::string running = "state.json.tmp-" + std::to_string(::getppid()) + "-3";
    // The pattern is a name, ".tmp-", a process id, "-" and a number. other.plist shows that
    // leftovers of files other than the one being written go too. Two kept names carry the same
    // dead id as a removed one, so only their malformed ending saves them.
    const std::vector<std::string> gone = {"state.json.tmp-99999999-0", "other.plist.tmp-99999998-12"},
                                   kept = {running, "notes.tmp-99999999-x", "notes.tmp-99999999", "plain.txt"};
    for (const auto* names : {&gone, &kept})
        for (const std::string& name : *names) std::ofstream(dir / name) << "part";
    // The folder is new to this process, which makes this its first write there and so the one
    // that cleans up.
    ASSERT_TRUE(AtomicWriteFile(dir / "state.json", "whole"));
    std::vector<std::string> left;
    for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    std::vector<std::string> expected = kept;
    expected.push_back("state.json");
    // Directory iteration has no defined order, so both lists are sorted before they are compared.
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

TEST_F(FilesTest, ReadRegularFileReadsOnlyAFileWithinItsLimit) {
    const fs::path small = root / "small.txt", exact = root / "exact.txt", large = root / "large.txt",
                   fifo = root / "pipe", empty = root / "empty.txt";
    ASSERT_TRUE(AtomicWriteFile(small, "abc"));
    // Exactly at the limit of 70000 bytes passed below, and the next file is one byte over it, so
    // an off-by-one in the comparison fails one of the two.
    ASSERT_TRUE(AtomicWriteFile(exact, std::string(70000, 'x')));
    ASSERT_TRUE(AtomicWriteFile(large, std::string(70001, 'x')));
    ASSERT_TRUE(AtomicWriteFile(empty, ""));
    // Opening a pipe for reading normally blocks until a writer comes, so a reader that opens it
    // carelessly would hang the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        fs::path path;
        std::optional<std::string> read;
        std::string error;
    } cases[] = {
        {small, "abc", ""},
        {empty, "", ""},
        {exact, std::string(70000, 'x'), ""},
        {large, std::nullopt, "it is larger than 70000 bytes"},
        {root, std::nullopt, "it is a folder"},
        {"/dev/zero", std::nullopt, "it is not a regular file"},
        {fifo, std::nullopt, "it is not a regular file"},  // no writer: refused, not waited for
        {root / "missing", std::nullopt, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        std::string error;
        // Comparing optionals keeps an empty file, which reads as "", apart from a refusal, which
        // is nullopt. On success the error must stay empty.
        EXPECT_EQ(ReadRegularFile(c.path, 70000, &error), c.read);
        EXPECT_EQ(error, c.error);
    }
}
