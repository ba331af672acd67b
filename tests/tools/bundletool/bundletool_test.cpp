/*
 * Runs the bundletool executable through the shell and judges it by its exit status and by the
 * text it prints. Each test fills a temporary folder, passes quoted paths to the tool, and
 * compares the captured output with an exact listing or a fragment of a message. The build test
 * also loads the written bundle with the engine's own reader, so the tool and the engine must
 * agree on names, types and the main asset. The remaining tests cover escaping in listings, the
 * help text and the refusal of bad input.
 */
#include <cstdio>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "EngineTestSupport.h"
#include "engine/audio/Audio.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Assets.h"

namespace {

// A status of -1 means the command did not exit normally, for instance because a signal ended it,
// so it matches neither success (0) nor a refusal (2).
struct Result {
    int status;
    std::string out;  // standard output and error
};

Result RunTool(const std::string& args) {
    // Standard error joins the pipe so that the tool's messages can be checked, and shown when an
    // assertion fails.
    std::string cmd = std::string(BUNDLETOOL) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // The loop above has read to the end of the pipe, so the tool is not cut off while writing.
    // The result is a wait status, which has to be unpacked to get the exit code.
    int rc = pclose(p);
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, out};
}

// Quotes a path so that the shell takes it as one word, spaces included. The path itself must hold
// no single quote.
std::string Q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(BundleTool, BuildsAFolderAndListsIt) {
    engine::test::TempDir dir;
    dir.Write("in/readme.txt", "text");
    dir.Write("in/sub/beep.wav", engine::test::Wav16(20, 8000, 1, 0.5f));
    dir.Write("in/data.bin", std::vector<uint8_t>{1, 2, 3});
    // Neither a dotted file nor a file inside a dotted folder counts, which leaves the 3 assets
    // expected below.
    dir.Write("in/.hidden", "skipped");
    dir.Write("in/.git/x.txt", "skipped");
    auto out = dir.path() / "out.assetbundle";
    Result r = RunTool("build " + Q(dir.path() / "in") + " " + Q(out) + " --name sound/beep --main sub/beep");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("3 assets"), std::string::npos) << r.out;

    auto b = engine::AssetBundle::LoadFromFile(out);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name(), "sound/beep");
    // An asset's name is its path below the folder without the extension, so in/sub/beep.wav
    // becomes sub/beep, the form --main takes too. The names come back sorted.
    EXPECT_EQ(b->GetAllAssetNames(), (std::vector<std::string>{"data", "readme", "sub/beep"}));
    EXPECT_EQ(b->TypeOf("data"), engine::AssetType::Bytes);
    EXPECT_EQ(b->TypeOf("readme"), engine::AssetType::Text);
    auto clip = b->mainAsset().As<engine::AudioClip>();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 20);
    b->Unload(true);

    Result list = RunTool("list " + Q(out));
    ASSERT_EQ(list.status, 0) << list.out;
    // The last column is the file's size in bytes: 3 for data.bin, 4 for "text", and 84 for the
    // sound, a 44-byte WAV header plus 20 samples of 2 bytes.
    EXPECT_EQ(list.out,
              "name\tsound/beep\nmain\tsub/beep\n"
              "data\tbytes\tassets/data.bin\t3\n"
              "readme\ttext\tassets/readme.txt\t4\n"
              "sub/beep\taudio\tassets/sub/beep.wav\t84\n");
    engine::Assets::UnloadUnused();
}

TEST(BundleTool, ListsNamesEscaped) {
    engine::test::TempDir dir;
    // The manifest is written by hand to put control characters into names: the JSON escapes
    // decode to a real tab and a real newline.
    auto bundle = dir.Write(
        "odd.assetbundle",
        engine::test::StoredZip(
            {{"manifest.json", engine::test::Bytes("{\"format\":\"vrtk-bundle\",\"version\":1,\"name\":\"x\\ty\","
                                                   "\"assets\":[{\"name\":\"a\\nmain\\tfake\",\"type\":\"text\","
                                                   "\"file\":\"it's.txt\"}]}")},
             {"it's.txt", engine::test::Bytes("t")}}));
    Result list = RunTool("list " + Q(bundle));
    ASSERT_EQ(list.status, 0) << list.out;
    // Printed raw, the asset's name would break the line and add a false "main" row. Escaped, each
    // asset stays on one row with its columns intact. The "-" stands for a bundle without a main
    // asset.
    EXPECT_EQ(list.out, "name\tx\\x09y\nmain\t-\na\\x0amain\\x09fake\ttext\tit\\'s.txt\t1\n");
}

TEST(BundleTool, HelpPrintsTheCommandsAndTheirOptions) {
    engine::test::TempDir dir;
    dir.Write("in/a.txt", "a");
    for (const char* flag : {"--help", "-h"}) {
        Result all = RunTool(flag);
        Result out = RunTool(std::string(flag) + " 2>/dev/null");
        ASSERT_EQ(all.status, 0) << all.out;
        EXPECT_EQ(all.out, out.out) << "nothing on standard error";
        // Searching backwards from position 0 can match only at the start, so the usage line must
        // come first.
        EXPECT_EQ(
            out.out.rfind("usage: bundletool build DIR OUT [--name NAME] [--main ASSET] | bundletool list BUNDLE\n", 0),
            0u)
            << out.out;
        // The leading newline demands a line of its own; the usage line holds the same words, but
        // after a space.
        EXPECT_NE(out.out.find("\nbundletool list BUNDLE\n"), std::string::npos) << out.out;
        // Each option listed is one the build command takes with a value.
        for (const std::string option : {"--name", "--main"}) {
            EXPECT_NE(out.out.find("  " + option + " "), std::string::npos) << option;
            // The value "a" suits both options: any text will do as a name, and a.txt gives the
            // asset "a" for --main.
            Result r = RunTool("build " + Q(dir.path() / "in") + " " + Q(dir.path() / "o") + " " + option + " a");
            EXPECT_EQ(r.status, 0) << option << ": " << r.out;
        }
    }
}

TEST(BundleTool, BadOptionsAndInputExitWithTwoAndOneLine) {
    engine::test::TempDir dir;
    dir.Write("ok/a.txt", "a");
    dir.Write("dup/x.txt", "1");
    // Without their extensions both files are named x, which gives the "used twice" case.
    dir.Write("dup/x.json", "2");
    std::filesystem::create_directories(dir.path() / "empty");
    auto notBundle = dir.Write("junk.assetbundle", "junk");
    // Each pair holds the arguments and a fragment of the message they must bring.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "no command"},
        {"pack a b", "unknown command"},
        {"--help list", "takes no arguments"},
        {"--helps", "unknown command"},
        {"build --help", "unknown option --help"},
        {"build " + Q(dir.path() / "ok"), "a folder and an output file"},
        {"build " + Q(dir.path() / "ok") + " out --bogus", "unknown option"},
        {"build " + Q(dir.path() / "ok") + " " + Q(dir.path() / "o") + " --main", "needs a value"},
        {"build " + Q(dir.path() / "nothere") + " " + Q(dir.path() / "o"), "not a folder"},
        {"build " + Q(dir.path() / "empty") + " " + Q(dir.path() / "o"), "no files"},
        {"build " + Q(dir.path() / "dup") + " " + Q(dir.path() / "o"), "used twice"},
        {"build " + Q(dir.path() / "ok") + " " + Q(dir.path() / "o") + " --main zz", "main asset"},
        {"list", "one bundle file"},
        {"list " + Q(notBundle), "not a bundle archive"},
        {"list " + Q(dir.path() / "none.assetbundle"), "cannot open"},
        {"list " + Q(dir.path() / "ok"), "it is a folder"},
    };
    for (const auto& [args, reason] : cases) {
        Result r = RunTool(args);
        EXPECT_EQ(r.status, 2) << args << ": " << r.out;
        EXPECT_NE(r.out.find(reason), std::string::npos) << args << ": " << r.out;
        // Exactly one newline means the reason stands alone, with no usage text after it.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
}

}  // namespace
