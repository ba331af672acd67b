// The text table, the built-in texts, device values and asset paths.
#include "framework/text/Texts.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "FrameworkTestSupport.h"
#include "engine/core/Application.h"
#include "framework/connection/DeviceInfo.h"
#include "framework/resources/AssetPaths.h"

using namespace framework;

namespace {
class TextTableTest : public ::testing::Test {
protected:
    void SetUp() override { TextTable::ResetForTests(); }
    void TearDown() override { TextTable::ResetForTests(); }
};
}  // namespace

TEST_F(TextTableTest, BeforeAnyLoadEveryKeyIsEmptyAfterItMissingKeysAreThemselves) {
    EXPECT_EQ(TextTable::GetText("100656"), "");
    EXPECT_FALSE(TextTable::Loaded());
    TextTable::Load("   \n\t \r\n ");
    EXPECT_TRUE(TextTable::Loaded());
    EXPECT_EQ(TextTable::Count(), 0u);
    EXPECT_EQ(TextTable::GetText("100656"), "100656");
}

TEST_F(TextTableTest, LinesAndTheirPieces) {
    TextTable::Load(
        "\xEF\xBB\xBF"
        "k=a\r\n"
        "kk=a=b\r\n"
        "k3=a=b=c\n"
        "no equals sign\n"
        "=value of the empty key\n"
        "esc=line\\nbreak\n"
        "k=second wins nothing\n"
        " spaced=kept with its space\n"
        "\n"
        "last=tail  \n  ");
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"k", "a"},
        {"kk", "a=b"},
        {"k3", "k3"},
        {"no equals sign", "no equals sign"},
        {"", "value of the empty key"},
        {"esc", "line\nbreak"},
        {"spaced", "spaced"},
        {" spaced", "kept with its space"},
        {"last", "tail"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextTable::GetText(c.key), c.text) << "[" << c.key << "]";
    // A second load adds, but cannot change a key that is present.
    TextTable::Load("k=changed\nnew=1");
    EXPECT_EQ(TextTable::GetText("k"), "a");
    EXPECT_EQ(TextTable::GetText("new"), "1");
}

TEST_F(TextTableTest, CarriageReturnLineFeedFilesGiveTheSameEntries) {
    TextTable::Load("a=1\nb=2\nc=3");
    std::string lf[] = {TextTable::GetText("a"), TextTable::GetText("b"), TextTable::GetText("c")};
    TextTable::ResetForTests();
    TextTable::Load("a=1\r\nb=2\r\nc=3\r\n");
    EXPECT_EQ(TextTable::GetText("a"), lf[0]);
    EXPECT_EQ(TextTable::GetText("b"), lf[1]);
    EXPECT_EQ(TextTable::GetText("c"), lf[2]);
}

TEST_F(TextTableTest, IdsConcatAndFormat) {
    TextTable::Load("100656=元宝不足\n-1=负一");
    EXPECT_EQ(TextTable::GetTextById(100656), "元宝不足");
    EXPECT_EQ(TextTable::GetTextById(-1), "负一");
    EXPECT_EQ(TextTable::Concat({}), "");
    EXPECT_EQ(TextTable::Concat({"a", std::nullopt, "b", ""}), "ab");
    struct Case {
        std::vector<std::optional<std::string>> args;
        const char* result;
    } cases[] = {
        {{}, ""},
        {{"only {1}"}, "only {1}"},
        {{"{1} and {2}, {1}", "x", "y"}, "x and y, x"},
        {{"{1}{3}", "a"}, "a{3}"},
        {{"{1}", "{2}", "late"}, "late"},  // brought in by an earlier argument
        {{"[{1}]", std::nullopt}, "[]"},
        {{std::nullopt, "x"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextTable::Format(c.args), c.result);
}

TEST(BuiltinTextTest, FiftySevenDistinctEntriesAndThirtyTwoTips) {
    const auto& entries = BuiltinText::Entries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(BuiltinText::kEntryCount));
    std::set<std::string> keys;
    for (const auto& e : entries) {
        auto eq = e.find('=');
        ASSERT_NE(eq, std::string::npos) << e;
        keys.insert(e.substr(0, eq));
        EXPECT_EQ(BuiltinText::Get(e.substr(0, eq)), e.substr(eq + 1));
    }
    EXPECT_EQ(keys.size(), entries.size()) << "keys are distinct";
    EXPECT_EQ(BuiltinText::LoadingTips().size(), static_cast<size_t>(BuiltinText::kTipCount));
    EXPECT_EQ(BuiltinText::Get("not.a.key"), "not.a.key");
    for (const char* k : {BuiltinText::kConnectFailed, BuiltinText::kNetworkError, BuiltinText::kDialogButton})
        EXPECT_NE(BuiltinText::Get(k), k);
}

TEST(TrimTest, RuntimeWhiteSpace) {
    EXPECT_EQ(TrimWhiteSpace(" \t\r\n x y \v\f"), "x y");
    EXPECT_EQ(TrimWhiteSpace("\xEF\xBB\xBF"
                             "a"
                             "\xE3\x80\x80"),
              "a");  // byte-order mark, ideographic space
    EXPECT_EQ(TrimWhiteSpace("\xC2\xA0\xE2\x80\x83"
                             "中文"
                             "\xE2\x80\xA8"),
              "中文");
    EXPECT_EQ(TrimWhiteSpace("中"), "中");
    EXPECT_EQ(TrimWhiteSpace(""), "");
}

// ---------------------------------------------------------------- device values

namespace {
class DeviceInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        BridgeValues::NetworkKind.reset();
        values.SetText(DeviceInfo::kNetworkStateField, std::string(DeviceInfo::kDefaultNetworkState));
        DeviceInfo::SetIPv4(true);
    }
    void TearDown() override {
        DeviceInfo::SetIPv4(true);
        BridgeValues::NetworkKind.reset();
    }
    framework::test::RecordingServices services;
    framework::test::MapSessionValues values;
    engine::ScopedService<ISessionValues> valuesSlot{&values};
};
}  // namespace

TEST_F(DeviceInfoTest, NetworkStateStartsAtItsDefault) {
    EXPECT_TRUE(DeviceInfo::IsDefaultNetworkState());
    DeviceInfo::SetNetworkState(std::string("3g"));
    EXPECT_FALSE(DeviceInfo::IsDefaultNetworkState());
    EXPECT_EQ(values.GetText(DeviceInfo::kNetworkStateField), "3g");
}

TEST_F(DeviceInfoTest, ReportsSetTheValuesAndTheIPKind) {
    values.SetText(14, std::string("stats.local:8080"));
    values.SetText(25, std::string("ch 1&x"));
    values.SetInt(26, 77);
    DeviceInfo::ApplyDeviceReport("iPhone9,1~10.3.2~ABC-123~150~ipv6");
    EXPECT_EQ(DeviceInfo::DeviceModel(), "iPhone9,1");
    EXPECT_EQ(DeviceInfo::SystemVersion(), "10.3.2");
    EXPECT_EQ(DeviceInfo::DeviceId(), "ABC-123");
    EXPECT_EQ(DeviceInfo::FreeMemoryMB(), 150);
    EXPECT_GT(DeviceInfo::SystemMemoryMB(), 0);
    EXPECT_FALSE(DeviceInfo::IsIPv4());
    EXPECT_EQ(BridgeValues::NetworkKind, "ipv6");
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(
        services.calls[0],
        "request:http://stats.local:8080/stat/device?deviceid=ABC-123&channel=ch%201%26x&package=77&nettype=ipv6");

    DeviceInfo::ApplyDeviceReport("m~v~id~-1~ipv4");
    EXPECT_TRUE(DeviceInfo::IsIPv4());
    EXPECT_EQ(DeviceInfo::FreeMemoryMB(), -1);
    // Four parts: the IP kind stays as it was, the request carries the old kind.
    DeviceInfo::SetIPv4(false);
    DeviceInfo::ApplyDeviceReport("m~v~id2~250");
    EXPECT_FALSE(DeviceInfo::IsIPv4());
    EXPECT_NE(services.calls.back().find("deviceid=id2"), std::string::npos);
    EXPECT_NE(services.calls.back().find("nettype=ipv4"), std::string::npos);
}

TEST_F(DeviceInfoTest, BadReportsStoreTheEarlierPartsAndSendNothing) {
    values.SetText(14, std::string("stats.local"));
    EXPECT_THROW(DeviceInfo::ApplyDeviceReport("model~version"), std::invalid_argument);
    EXPECT_EQ(DeviceInfo::DeviceModel(), "model");
    EXPECT_EQ(DeviceInfo::SystemVersion(), "version");
    EXPECT_THROW(DeviceInfo::ApplyDeviceReport("m~v~id~lots"), std::invalid_argument);
    EXPECT_EQ(DeviceInfo::DeviceId(), "id");
    EXPECT_TRUE(services.calls.empty());
    // The request goes out with whatever account-server address is set, none
    // included (its answer is never read).
    values.SetText(14, std::nullopt);
    DeviceInfo::ApplyDeviceReport("m~v~id~5~ipv4");
    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls[0], "request:http:///stat/device?deviceid=id&channel=&package=0&nettype=ipv4");
}

// ---------------------------------------------------------------- asset paths

namespace {
class Lists : public IResourceLists {
public:
    std::optional<int64_t> DownloadedVersion(const std::string& p) const override {
        auto it = downloaded.find(p);
        return it == downloaded.end() ? std::nullopt : std::optional<int64_t>(it->second);
    }
    std::optional<int64_t> PackagedVersion(const std::string& p) const override {
        auto it = packaged.find(p);
        return it == packaged.end() ? std::nullopt : std::optional<int64_t>(it->second);
    }
    std::map<std::string, int64_t> downloaded, packaged;
};

class AssetPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetDataPath("/app/Game.app/Data");
        engine::Application::SetPersistentDataPath("/docs");
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        BundleIndex::ResetForTests();
        AssetPaths::SetResourceFolder("/v1");
    }
    void TearDown() override {
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        engine::Application::SetDataPath("");
        engine::Application::SetPersistentDataPath("");
        BundleIndex::ResetForTests();
    }
    framework::test::RecordingServices services;
    framework::test::MapSessionValues values;
    Lists lists;
    engine::ScopedService<ISessionValues> valuesSlot{&values};
    engine::ScopedService<IResourceLists> listsSlot{&lists};
};
}  // namespace

TEST_F(AssetPathsTest, TheNewerCopyWinsAndEqualVersionsKeepTheDownload) {
    const std::string rel = "/ui/main.iphone.assetbundle";
    const std::string downloaded = "file:///docs/res" + rel;
    const std::string shipped = "file:///app/Game.app/Data/Raw" + rel;
    EXPECT_EQ(AssetPaths::LocatePath(rel), downloaded) << "in neither list";
    lists.packaged[rel] = 5;
    EXPECT_EQ(AssetPaths::LocatePath(rel), shipped) << "only shipped";
    lists.downloaded[rel] = 5;
    EXPECT_EQ(AssetPaths::LocatePath(rel), downloaded) << "equal versions";
    lists.packaged[rel] = 6;
    EXPECT_EQ(AssetPaths::LocatePath(rel), shipped) << "newer package";
    EXPECT_TRUE(AssetPaths::UseShipped);
    lists.packaged.erase(rel);
    EXPECT_EQ(AssetPaths::LocatePath(rel), downloaded) << "only downloaded";
    EXPECT_EQ(AssetPaths::LocatePath(""), "file:///docs/res") << "the bare root";
    EXPECT_EQ(AssetPaths::BundlePath("main", "ui"), downloaded);
}

TEST_F(AssetPathsTest, PlatformsChooseTheirRootsAndExtensions) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* bundle;
        const char* sound;
    } cases[] = {
        {engine::RuntimePlatform::IPhonePlayer, "file:///docs/res/ui/a.iphone.assetbundle",
         "file:///docs/res/sound/s.iphone.assetbundle"},
        {engine::RuntimePlatform::Android, "file:///docs/res/ui/a.assetbundle", "file:///docs/res/sound/s.assetbundle"},
        {engine::RuntimePlatform::WindowsPlayer, "file:///app/res/ui/a.assetbundle",
         "file:///app/res/sound/s.iphone.assetbundle"},
        {engine::RuntimePlatform::WindowsEditor, "file:///app/res/ui/a.assetbundle",
         "file:///app/res/sound/s.assetbundle"},
        {engine::RuntimePlatform::LinuxPlayer, "/ui/a.assetbundle", "/sound/s.iphone.assetbundle"},
    };
    for (const auto& c : cases) {
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(AssetPaths::BundlePath("a", "ui"), c.bundle) << int(c.platform);
        EXPECT_EQ(AssetPaths::SoundPath("s"), c.sound) << int(c.platform);
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(AssetPaths::ShippedPath("list.txt"), "file:///app/Game.app/Data/Raw/list.txt");
    EXPECT_EQ(AssetPaths::DownloadRoot("fb"), "/docs/res");
    EXPECT_EQ(AssetPaths::ToFileUrl("/docs/x"), "file:///docs/x");
    EXPECT_EQ(AssetPaths::DesktopRoot(), "/app/res");
    EXPECT_EQ(AssetPaths::WithBundleExtension("n"), "n.iphone.assetbundle");
}

TEST_F(AssetPathsTest, SmallBuilders) {
    EXPECT_EQ(AssetPaths::GridFilePath(1, 23), AssetPaths::GridFilePath(12, 3));
    EXPECT_EQ(AssetPaths::GridFilePath(1, 23), "file:///docs/res/file/grid_123.bytes");
    EXPECT_EQ(AssetPaths::SimplePath("x.png"), "file:///docs/res/file/x.png");
    EXPECT_EQ(AssetPaths::SubFolderPath("a", "b"), "file:///docs/res/sub/a/b");
    EXPECT_EQ(AssetPaths::ConfigPath("t.gz"), "file:///docs/res/config/t.gz");
    std::string buster = AssetPaths::CacheBuster();
    ASSERT_EQ(buster[0], '?');
    EXPECT_GT(std::stoll(buster.substr(1)), 630000000000000000LL);
}

TEST_F(AssetPathsTest, RemoteRootIsCachedUntilTheFolderChanges) {
    values.SetText(AssetPaths::kResourceServerField, std::string("res.local"));
    AssetPaths::SetResourceFolder("/v1");
    EXPECT_EQ(AssetPaths::RemoteRoot(), "http://res.local/v1/res");
    values.SetText(AssetPaths::kResourceServerField, std::string("other.local"));
    EXPECT_EQ(AssetPaths::RemoteUrl("/a"), "http://res.local/v1/res/a") << "the first value is reused";
    AssetPaths::SetResourceFolder("/v2");
    EXPECT_EQ(AssetPaths::RemoteRoot(), "http://other.local/v2/res");
    AssetPaths::UseRemote = true;
    EXPECT_EQ(AssetPaths::LocatePath("/x"), "http://other.local/v2/res/x");
    EXPECT_EQ(AssetPaths::DownloadRoot("fb"), "http://other.local/v2/res");
    AssetPaths::UseRemote = false;
}

TEST_F(AssetPathsTest, BundleIndexAndMappedPaths) {
    EXPECT_THROW(BundleIndex::Get("x"), std::logic_error);
    BundleIndex::Load("hero=heroes.unity3d\nhero=second\n\nbroken line\nfx=effects=extra\n");
    EXPECT_EQ(BundleIndex::Get("hero"), "heroes");
    EXPECT_EQ(BundleIndex::Get("fx"), "effects=extra");
    EXPECT_EQ(BundleIndex::Get("missing"), AssetPaths::LookupMarker);
    EXPECT_EQ(AssetPaths::BundlePathMapped("*", "hero", "model"),
              "file:///docs/res/model/heroes.iphone.assetbundle?hero");
    EXPECT_EQ(AssetPaths::BundlePathMapped("*", "nobody", "model"),
              "file:///docs/res/model/common.iphone.assetbundle?missing");
    EXPECT_EQ(AssetPaths::BundlePathMapped("own", "thing", "model"),
              "file:///docs/res/model/own.iphone.assetbundle?thing");
}
