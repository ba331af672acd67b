// The start-up's UI: the start-up message box, the shared UI asset loader,
// the start-up boxes' atlas and the box that waits for it, and the loading
// window (its buttons, its tick, and its look against a golden image with
// both backends; CLIENT_UPDATE_GOLDEN=1 writes it anew).
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "ZipWriter.h"
#include "boot/LoadingWindow.h"
#include "boot/ResourceUpdater.h"
#include "boot/StartSceneUi.h"
#include "boot/StartupMessageBox.h"
#include "boot/StartupState.h"
#include "boot/UIAssetLoader.h"
#include "boot/UpdateFlow.h"
#include "boot/VersionChecker.h"
#include "boot/start/SDKInterface.h"
#include "boot/start/StartServices.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/Download.h"
#include "engine/render/Display.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Facade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/text/UIFont.h"
#include "uikit/text/UILabel.h"

namespace {

namespace fs = std::filesystem;
// Half of the 1136 by 640 that TearDown sets back, with the same proportions.
constexpr int W = 568, H = 320;

// For example, "common" gives res/ui/common.iphone.assetbundle under the development data folder.
fs::path DevBundle(const char* name) {
    return fs::path(DEVDATA_DIR) / "res/ui" / (std::string(name) + ".iphone.assetbundle");
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    // An output stream does not create folders, so the parents must exist first. The stream is a
    // temporary that closes at the end of its statement, so the file is complete when the function
    // returns.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A bundle of one text asset.
std::vector<uint8_t> TextBundle(const std::string& bundle, const std::string& asset, const std::string& text) {
    // The file name in the manifest must match the entry added below it. Bundle and asset names
    // are pasted into the JSON as they are, so they must not contain quotes or backslashes; the
    // text is stored untouched and need not be JSON.
    boot::test::ZipWriter zip;
    zip.Add("manifest.json", R"({"format": "vrtk-bundle", "version": 1, "name": ")" + bundle +
                                 R"(", "assets": [{"name": ")" + asset + R"(", "type": "text", "file": "a.json"}]})");
    zip.Add("a.json", text);
    return zip.Finish();
}

// Keeps the message alone and drops the callbacks, so no box is ever confirmed and a test can
// count what would have been shown.
struct Recorded final : framework::IMessageBox {
    void Show(const framework::MessageBoxRequest& r) override { messages.push_back(r.message); }
    std::vector<std::string> messages;
};

// Much of the UI and the update flow lives in static or single instances, so the fixture resets
// them on both sides of a test. It also gives the test an empty folder of its own for bundles,
// versions and downloads.
class StartupUi : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        boot::RegisterStartTypes();
        engine::Screen::SetResolution(W, H, false);
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        // The process id keeps test processes that run side by side out of each other's files. The
        // folder is removed first in case an earlier run with the same id left one behind.
        folder_ = fs::path(::testing::TempDir()) / ("startup_ui_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // A flag left set would hold back the boxes of the next test, as nobody would be loading
        // an atlas to release them.
        boot::UpdateFlow::Instance().boxAtlasLoading = false;
        boot::UpdateFlow::Instance().Reset();
    }
    void TearDown() override {
        // The first two box classes are closed here, while the UI still exists. A test that opens
        // StartupMessageBox3 has to close it itself.
        boot::StartupMessageBox::Close();
        boot::StartupMessageBox2::Close();
        boot::UpdateFlow::Instance().boxAtlasLoading = false;
        boot::UpdateFlow::Instance().Reset();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        framework::ConfigTables::Instance().Reset();
        engine::test::Shutdown();
        // The resolution outlives the fixture, so it is set back for tests that run later in the
        // same process.
        engine::Screen::SetResolution(1136, 640, true);
        fs::remove_all(folder_);
    }
    // Frames (with the downloads' completions) until `done` or about 5 s.
    template <class F>
    bool StepUntil(F done) {
        // 2500 rounds with a sleep of 2 ms make the 5 s, plus the time the frames take. Downloads
        // are pumped before the step, so a frame already sees what has completed. The condition is
        // asked several times a round, so it must bear repeated calls.
        for (int i = 0; i < 2500 && !done(); ++i) {
            engine::Downloads::Pump();
            engine::test::Step(1);
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so a condition met in the last round still counts as success and
        // running out of rounds returns false.
        return done();
    }
    fs::path folder_;
};

// ---------------------------------------------------------------- the box

TEST_F(StartupUi, StartupBoxButtonsCallbacksAndOneBoxAClass) {
    // Both callbacks count into these variables across all the boxes of this test, so a callback
    // that fires for the wrong box shows up in the totals.
    int ok = 0, cancel = 0;
    auto root = engine::GameObject::Create(boot::startupbox::kUIRootName);
    // A Cancel callback with a button count of 1 still gives two buttons.
    boot::StartupMessageBox::Show(
        "网络连接失败", [&] { ++ok; }, [&] { ++cancel; }, "重试", "退出", 1, 0);
    // The box is built by the time this frame has run. Its buttons and label are looked at only
    // afterwards.
    engine::test::Step(1);
    auto* box = boot::StartupMessageBox::Current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->gameObject()->transform()->parent(), root->transform());
    EXPECT_EQ(box->gameObject()->name(), boot::StartupBoxTraits1::kObjectName);
    EXPECT_EQ(box->mode, 2);
    ASSERT_TRUE(box->firstButton && box->secondButton);
    // Two buttons sit at equal distances on either side of the centre.
    EXPECT_FLOAT_EQ(box->firstButton->transform()->localPosition().x, -70);
    EXPECT_FLOAT_EQ(box->secondButton->transform()->localPosition().x, 70);
    EXPECT_EQ(box->gameObject()->GetComponent<uikit::UIRenderPanel>()->startingRenderQueue, 3580);

    // The second class has its own box; showing the first again replaces it.
    boot::StartupMessageBox2::Show("二", nullptr, nullptr, "确定", "", 1, 0);
    engine::test::Step(1);
    ASSERT_TRUE(boot::StartupMessageBox2::IsOpen());
    // A count of 1 and no cancel callback give the one-button form, in which the second button is
    // not created at all.
    EXPECT_EQ(boot::StartupMessageBox2::Current()->mode, 0);
    EXPECT_FALSE(boot::StartupMessageBox2::Current()->secondButton);
    EXPECT_EQ(
        boot::StartupMessageBox2::Current()->gameObject()->GetComponent<uikit::UIRenderPanel>()->startingRenderQueue,
        3550);
    boot::StartupMessageBox::Show(
        "新的", [&] { ++ok; }, nullptr, "确定", "", 2, 0);
    engine::test::Step(1);
    // The replaced box must really be destroyed, not just forgotten, or two boxes would lie on top
    // of each other.
    EXPECT_EQ(engine::FindObjectsOfType<boot::StartupMessageBox>().size(), 1u);
    // Fetched again because the earlier pointer belongs to the box that was replaced.
    box = boot::StartupMessageBox::Current();
    EXPECT_EQ(box->mode, 2);  // two buttons by the count alone
    EXPECT_TRUE(boot::StartupMessageBox2::IsOpen());
    // The map ground's class stays closed beside them, and opens on its own.
    EXPECT_FALSE(boot::StartupMessageBox3::IsOpen());
    boot::StartupMessageBox3::Show("三", nullptr, nullptr, "确定", "", 1, 0);
    engine::test::Step(1);
    ASSERT_TRUE(boot::StartupMessageBox3::IsOpen());
    auto* box3 = boot::StartupMessageBox3::Current();
    EXPECT_EQ(box3->gameObject()->name(), boot::StartupBoxTraits3::kObjectName);
    // The classes differ in their layout too: the text stands at 80 in the third and at 60 in the
    // first.
    EXPECT_FLOAT_EQ(box3->textLabel->transform()->localPosition().y, 80);
    EXPECT_FLOAT_EQ(box->textLabel->transform()->localPosition().y, 60);
    // The first and the third class share the render queue 3580, while the second uses 3550.
    EXPECT_EQ(box3->gameObject()->GetComponent<uikit::UIRenderPanel>()->startingRenderQueue, 3580);
    boot::StartupMessageBox3::Close();
    EXPECT_FALSE(boot::StartupMessageBox3::IsOpen());

    // The first button runs its callback and closes the box.
    box->OnButtonClick(box->firstButton->gameObject());
    // Exactly 1, although two boxes of this class were given the callback: replacing the first box
    // closed it without running anything.
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(boot::StartupMessageBox::IsOpen());
    // A button without a callback only closes.
    auto* box2 = boot::StartupMessageBox2::Current();
    box2->OnButtonClick(box2->firstButton->gameObject());
    EXPECT_FALSE(boot::StartupMessageBox2::IsOpen());
    // Neither replacing a box nor closing one by its first button counts as a cancel.
    EXPECT_EQ(cancel, 0);
}

// ---------------------------------------------------------- UI asset loader

TEST_F(StartupUi, UiAssetLoaderFillsTheSlotsOneBundleAtATime) {
    const fs::path ui = folder_ / "ui";
    // The size of 24 is the font asset's content and comes back below as the font's dynamic size.
    WriteBytes(ui / "uifont.iphone.assetbundle", TextBundle("ui/uifont", "uifont", R"({"size": 24})"));
    fs::copy_file(DevBundle("common"), ui / "common.iphone.assetbundle");
    fs::copy_file(DevBundle("devskin"), ui / "devskin.iphone.assetbundle");
    // Bundles without their atlas: the slot stays empty, the sequence goes on.
    WriteBytes(ui / "atlas_b.iphone.assetbundle", TextBundle("ui/atlas_b", "atlas_b_atlas", "not an atlas"));
    // This is the common bundle under another name, so it loads but holds no atlas for slot C. The
    // bundle for B has an asset with the right name whose content is not an atlas. Between them
    // they cover both ways of lacking one.
    fs::copy_file(DevBundle("common"), ui / "atlas_c.iphone.assetbundle");

    auto loader = engine::GameObject::Create("loader")->AddComponent<boot::UIAssetLoader>();
    // Joining with an empty name leaves a separator at the end, so bundle names can be appended
    // directly. The address is set before the first frame, when the loading has not begun.
    loader->baseUrl = framework::AssetPaths::ToFileUrl((ui / "").string());
    ASSERT_TRUE(StepUntil([&] { return loader->done(); }));
    // Unlike a missing font, an unusable atlas bundle does not stop the sequence.
    EXPECT_FALSE(loader->stopped);
    // One request for each of the font, common, devskin, atlas_b and atlas_c bundles.
    EXPECT_EQ(loader->requests, 5);
    ASSERT_NE(ui::UIAssets::GetFont(), nullptr);
    EXPECT_EQ(ui::UIAssets::GetFont()->dynamicFontSize, 24);
    EXPECT_NE(ui::UIAssets::GetFont()->GetDynamicFont(), nullptr);
    ASSERT_NE(ui::UIAssets::GetSlot8(), nullptr);
    // This sprite shows that slot 8 was filled from the common bundle. The frame sprite below does
    // the same for atlas A and devskin.
    EXPECT_TRUE(ui::UIAssets::GetSlot8()->GetSprite("panel"));
    ASSERT_NE(ui::UIAssets::GetAtlasA(), nullptr);
    EXPECT_TRUE(ui::UIAssets::GetAtlasA()->GetSprite("dev_window_frame"));
    EXPECT_EQ(ui::UIAssets::GetAtlasB(), nullptr);
    EXPECT_EQ(ui::UIAssets::GetAtlasC(), nullptr);
    EXPECT_EQ(boot::UIAssetLoader::GetLoadedAsset("devskin"), ui::UIAssets::GetAtlasA());
    // A name that was not loaded gives null.
    EXPECT_EQ(boot::UIAssetLoader::GetLoadedAsset("other"), nullptr);

    // Again: what is there costs no request.
    auto again = engine::GameObject::Create("again")->AddComponent<boot::UIAssetLoader>();
    again->baseUrl = loader->baseUrl;
    ASSERT_TRUE(StepUntil([&] { return again->done(); }));
    EXPECT_EQ(again->requests, 2);  // atlas B and C, still empty

    // With atlas C present nothing is loaded at all.
    ui::UIAssets::SetAtlasC(ui::UIAssets::GetAtlasA());
    auto none = engine::GameObject::Create("none")->AddComponent<boot::UIAssetLoader>();
    none->baseUrl = loader->baseUrl;
    // Atlas B is still empty at this point, yet it is not requested either. A filled slot C, the
    // last in the sequence, is taken as a sign that the work is done.
    engine::test::Step(3);
    EXPECT_EQ(none->requests, 0);

    // The font is warmed with the characters the first screens draw.
    EXPECT_NE(loader->warmUp, boot::uiassets::kWarmUpKey);
    for (const char* glyph : {"正", "在", "检", "查", "资", "源", "更", "新", "下", "载", "失", "败", "0", "9", "%"})
        EXPECT_NE(loader->warmUp.find(glyph), std::string::npos) << glyph;
}

TEST_F(StartupUi, WithTheMappingSwitchTheBundleAddressIsTheMappedFormWithoutItsPattern) {
    // Taken before the switch is set, to have an address to compare the mapped one with.
    const std::string plain = boot::UIAssetLoader::BundleAddress(boot::uiassets::kFontBundle);
    framework::AssetPaths::UseRemote = true;
    const std::string mapped = boot::UIAssetLoader::BundleAddress(boot::uiassets::kFontBundle);
    const std::string remote =
        framework::AssetPaths::BundlePath(boot::uiassets::kFontBundle, boot::uiassets::kBundleFolder);
    // The switch is global and the fixture does not reset it, so it is turned off before the
    // checks.
    framework::AssetPaths::UseRemote = false;
    EXPECT_EQ(mapped, remote);
    EXPECT_EQ(mapped.find(framework::AssetPaths::MappedPattern), std::string::npos);
    EXPECT_NE(mapped, plain);
}

TEST_F(StartupUi, AMissingFontBundleEndsTheSequence) {
    auto loader = engine::GameObject::Create("loader")->AddComponent<boot::UIAssetLoader>();
    // The folder does not exist, so the very first request fails.
    loader->baseUrl = framework::AssetPaths::ToFileUrl((folder_ / "nothing/").string());
    ASSERT_TRUE(StepUntil([&] { return loader->done(); }));
    EXPECT_TRUE(loader->stopped);
    // The font comes first and nothing after it is requested once it fails, which is why slot 8
    // stays empty too.
    EXPECT_EQ(loader->requests, 1);
    EXPECT_EQ(ui::UIAssets::GetFont(), nullptr);
    EXPECT_EQ(ui::UIAssets::GetSlot8(), nullptr);
}

// ----------------------------------------------- the start-up boxes' atlas

TEST_F(StartupUi, TheBoxAtlasPrefersTheDownloadedCopyAndWhatWaitsForItComesAfter) {
    // The address is chosen in this order: the remote one when the switch is set, then a
    // downloaded copy if its file exists, then the shipped one.
    const std::string root = (folder_ / "download").string();
    const std::string file = std::string(boot::uiassets::kBoxAtlasBundle) + ".iphone.assetbundle";
    const std::string downloaded = root + boot::uiassets::kBoxAtlasFolder + file;
    // Nothing has been downloaded yet, so the shipped address is given.
    EXPECT_EQ(boot::ResourceUpdater::AtlasAddress(root),
              framework::AssetPaths::ShippedPath(std::string(boot::uiassets::kBoxAtlasShippedFolder) + file));
    fs::create_directories(fs::path(downloaded).parent_path());
    fs::copy_file(DevBundle(boot::uiassets::kBoxAtlasBundle), downloaded);
    EXPECT_EQ(boot::ResourceUpdater::AtlasAddress(root), framework::AssetPaths::ToFileUrl(downloaded));
    // The downloaded copy still exists here, so the switch is shown to win over it.
    framework::AssetPaths::UseRemote = true;
    EXPECT_EQ(boot::ResourceUpdater::AtlasAddress(root),
              framework::AssetPaths::RemoteUrl(std::string(boot::uiassets::kBoxAtlasFolder) + file));
    framework::AssetPaths::UseRemote = false;

    // While the atlas loads: the version read (Restart), the updater's
    // connection-error box and the flow's box wait; they come once it is in.
    Recorded boxes;
    engine::ScopedService<framework::IMessageBox> slot(&boxes);
    boot::UpdateFlow& flow = boot::UpdateFlow::Instance();
    // The flow must know the download root before the updater is created, as the atlas is looked
    // for under it.
    boot::UpdateConfig config;
    config.downloadRoot = root;
    flow.Configure(config);
    auto updater = engine::GameObject::Create("updater")->AddComponent<boot::ResourceUpdater>();
    // The loading begins in this frame and is still running when it ends, so the checks below see
    // the waiting state.
    engine::test::Step(1);
    EXPECT_TRUE(updater->atlasLoading());
    EXPECT_TRUE(flow.boxAtlasLoading);
    updater->Restart();
    EXPECT_TRUE(updater->versionReadPending());
    // -1 means the version has not been read yet. The request to read it is only noted.
    EXPECT_EQ(boot::StartupState::LocalVersion, -1);
    updater->ShowConnectionError();
    EXPECT_TRUE(updater->errorBoxPending());
    // An empty configuration is swapped in just long enough to make the flow fail, then the real
    // one is put back so the rest of the test has its root again.
    flow.Configure(boot::UpdateConfig{});
    flow.Start();  // no download root: the flow fails, its box waits
    flow.Configure(config);
    EXPECT_EQ(flow.phase(), boot::UpdateFlow::Phase::Failed);
    // Two boxes are waiting by now, one from the updater and one from the flow, and neither has
    // been shown.
    EXPECT_TRUE(boxes.messages.empty());
    ASSERT_TRUE(StepUntil([&] { return !updater->atlasLoading(); }));
    ASSERT_NE(ui::UIAssets::GetSlot7(), nullptr);
    EXPECT_FALSE(updater->versionReadPending());
    EXPECT_EQ(boot::StartupState::LocalVersion, 0);  // the version file made with "0", then read
    EXPECT_FALSE(updater->errorBoxPending());
    EXPECT_FALSE(flow.boxAtlasLoading);
    // Both held-back boxes appear, the updater's ahead of the flow's, and neither is lost or shown
    // twice.
    ASSERT_EQ(boxes.messages.size(), 2u);
    EXPECT_EQ(boxes.messages[0], boot::updater::kConnectionErrorText);
    // Later, at once.
    boot::StartupState::LocalVersion = -1;
    updater->Restart();
    EXPECT_EQ(boot::StartupState::LocalVersion, 0);
    updater->ShowConnectionError();
    EXPECT_EQ(boxes.messages.size(), 3u);
}

TEST_F(StartupUi, TheBoxAtlasGivesUpAfterItsAttempts) {
    boot::UpdateConfig config;
    // Nothing was ever downloaded to this root, so no copy of the atlas can be found there.
    config.downloadRoot = (folder_ / "empty").string();
    boot::UpdateFlow::Instance().Configure(config);
    auto updater = engine::GameObject::Create("updater")->AddComponent<boot::ResourceUpdater>();
    // Short delays, set before the first frame, so that all attempts fit well within the time
    // StepUntil allows.
    updater->atlasFirstDelay = 0.01f;
    updater->atlasMaxDelay = 0.04f;
    engine::test::Step(1);
    updater->Restart();
    EXPECT_TRUE(updater->versionReadPending());
    ASSERT_TRUE(StepUntil([&] { return !updater->atlasLoading(); }));
    // Without the atlas the held-back read still runs.
    EXPECT_EQ(ui::UIAssets::GetSlot7(), nullptr);
    // Giving up must release what was waiting, just as a successful load does. Otherwise the
    // version would never be read and the start-up would hang.
    EXPECT_FALSE(updater->versionReadPending());
    EXPECT_EQ(boot::StartupState::LocalVersion, 0);
    EXPECT_FALSE(boot::UpdateFlow::Instance().boxAtlasLoading);

    // An updater that goes away before its atlas came lets the boxes through.
    auto gone = engine::GameObject::Create("gone")->AddComponent<boot::ResourceUpdater>();
    engine::test::Step(1);
    EXPECT_TRUE(boot::UpdateFlow::Instance().boxAtlasLoading);
    // The updater is destroyed in the middle of its loading, so it has to clear the flow's flag on
    // its way out. Nobody else would do so.
    engine::Object::Destroy(gone->gameObject());
    engine::test::Step(1);
    EXPECT_FALSE(boot::UpdateFlow::Instance().boxAtlasLoading);
}

// The updater at work: its views from the start scene's, the overlay where
// it was attached, the frame's channels and the resource loader ticked
// while it runs (nothing else ticks them then), and the shared UI asset
// loader added beside it once a local list is read.
struct Counter {
    // Its methods are bound to a channel and to a loader callback by address, so an instance must
    // outlive both registrations.
    int ticks = 0, loads = 0;
    void Tick() { ++ticks; }
    void Loaded(framework::LoadParam&) { ++loads; }
};

TEST_F(StartupUi, TheUpdaterTakesItsViewsAndDrivesTheFrameWhileItRuns) {
    boot::UpdateConfig config;
    config.downloadRoot = (folder_ / "root").string();
    boot::UpdateFlow::Instance().Configure(config);
    auto go = engine::GameObject::Create("update");
    // The view sits on the same object as the updater, which takes its meter and labels over from
    // there when it starts.
    auto view = go->AddComponent<boot::StartSceneUi>();
    auto parts = engine::GameObject::Create("view");
    view->meter = parts->AddComponent<uikit::UIProgressMeter>();
    view->errorLabel = uikit::UITools::CreateWidget<uikit::UILabel>(parts.get());
    view->statusLabel = uikit::UITools::CreateWidget<uikit::UILabel>(parts.get());
    // A value other than 0, so the updater's own reset of the meter can be seen below.
    view->meter->SetValue(0.5f);
    // The overlay looks this object up by name and is expected to hang under it.
    auto startScreen = engine::GameObject::Create(ui::LoadingOverlay::kStartScreenRoot);
    ui::LoadingOverlay::attached = true;
    Counter counter;
    framework::EventChannels::Get(framework::kMainChannelName)
        ->AddListener(1, 0, framework::ChannelListener(&counter, &Counter::Tick));
    const std::string file = (folder_ / "a.txt").string();
    std::ofstream(file) << "text";

    auto updater = go->AddComponent<boot::ResourceUpdater>();
    // With no atlas to load, nothing is held back and the later Restart runs straight through.
    updater->atlasBundle = "";
    updater->showOverlay = true;
    engine::test::Step(1);
    EXPECT_EQ(updater->meter.get(), view->meter.get());
    EXPECT_EQ(updater->errorLabel.get(), view->errorLabel.get());
    EXPECT_EQ(updater->statusLabel.get(), view->statusLabel.get());
    EXPECT_EQ(view->meter->GetValue(), 0.0f);
    EXPECT_EQ(engine::Application::backgroundLoadingPriority(), engine::ThreadPriority::High);
    ui::LoadingOverlay* overlay = ui::LoadingOverlay::Instance();
    EXPECT_TRUE(ui::LoadingOverlay::showing);
    EXPECT_EQ(overlay->mode, 2);
    EXPECT_EQ(overlay->ownObject->transform()->parent(), startScreen->transform());
    const int ticked = counter.ticks;
    framework::ResourceLoader::Instance().LoadText(framework::AssetPaths::ToFileUrl(file),
                                                   framework::LoadCallback(&counter, &Counter::Loaded));
    // StepUntil pumps the downloads but ticks neither the channels nor the resource loader. The
    // load can therefore complete only because the updater drives the loader from its own frame.
    ASSERT_TRUE(StepUntil([&] { return counter.loads == 1; }));
    EXPECT_GT(counter.ticks, ticked);

    // The versions agree: the local list is read (its companion added) and
    // the updater completes, handing over to the main level (the overlay
    // closed); from then on it ticks nothing.
    int mainLevels = 0;
    boot::StartupState::MainLevel = [&] { ++mainLevels; };
    // The list version and the version file both say 1, so there is nothing to download and the
    // updater can complete at once.
    boot::StartupState::ListVersion = 1;
    std::ofstream(updater->VersionFilePath()) << "1\n";
    // Makes sure the list file exists. The next line then replaces its content with a single
    // entry.
    boot::StartupState::EnsureLocalListFile();
    std::ofstream(boot::StartupState::GetLocalListPath()) << "a/b.bin,3f2c,12,1,\n";
    // Checked beforehand, so finding the component afterwards shows that Restart added it.
    EXPECT_EQ(go->GetComponent<boot::UIAssetLoader>(), nullptr);
    updater->Restart();
    // No frame has passed since Restart: reading the list, completing and handing over all happen
    // within the call.
    EXPECT_TRUE(updater->completed());
    EXPECT_EQ(mainLevels, 1);
    EXPECT_FALSE(boot::StartupState::UpdaterRunning);
    EXPECT_FALSE(ui::LoadingOverlay::showing);
    EXPECT_NE(go->GetComponent<boot::UIAssetLoader>(), nullptr);
    // The first field of the list line is the path by which the entry is found.
    EXPECT_TRUE(boot::StartupState::FindDownloaded("a/b.bin").has_value());
    // Two frames to settle before the count is taken, then three more that must not change it.
    engine::test::Step(2);
    const int stopped = counter.ticks;
    engine::test::Step(3);
    EXPECT_EQ(counter.ticks, stopped);

    // The listener points at a counter on this test's stack, so it has to be removed before the
    // test returns.
    framework::EventChannels::Get(framework::kMainChannelName)
        ->RemoveListener(framework::ChannelListener(&counter, &Counter::Tick));
    // The callback captures a local by reference and must not outlive the test. This and the
    // settings below are not touched by the fixture's TearDown.
    boot::StartupState::MainLevel = nullptr;
    ui::LoadingOverlay::ResetForTests();
    engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::BelowNormal);
    framework::ResourceLoader::Instance().Reset();
}

// ---------------------------------------------------------- loading window

class LoadingWindowTest : public StartupUi {
protected:
    void SetUp() override {
        // The base resets the engine and registers the types first. The texts and tables come on
        // top of that.
        StartupUi::SetUp();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(
            "110474=下载速度：\n105030=下载完成后可领取奖励\nupdate_start=开始下载\n"
            "update_downloading=暂停下载\nupdate_finished=下载完成\nupdate_enter=进入游戏\nupdate_status=等待下载\n");
        framework::ConfigTables::Instance().Reset();
        // None of these entries is 90001, so the reward with that key finds no item.
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
                "100301": {"name": "药水", "quality": 2, "type": 3},
                "100302": {"name": "宝箱", "quality": 1, "type": 3},
                "21039": {"name": "强化石", "quality": 3}})"));
        // An equipment, two general items (one whose state does not read)
        // and a key that names no item.
        framework::ConfigTables::Instance().SetTableForTests(boot::loading::kRewardTable,
                                                             framework::Json::Deserialize(R"({
                "21039": {"count": 5, "state": 2},
                "100301": {"count": 500},
                "100302": {"count": 20, "state": "x"},
                "90001": {"count": 1}})"));
    }
    void TearDown() override {
        // The texts were added by this class, so they are removed here. The base then clears the
        // tables and the engine.
        framework::TextTable::ResetForTests();
        StartupUi::TearDown();
    }
    boot::LoadingWindow* Open() {
        auto root = uikit::UITools::CreateUI(false);
        root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        // A fixed height of 640 units on a screen of 320 pixels halves everything. Positions in
        // the window are given in these units, which is why a cell at -450 is still on the screen.
        root->GetScreenRoot()->manualHeight = 640;
        ui::UIRoots::SetUIRoot(root->gameObject());
        ui::RegisteredView* v = ui::ComponentRegistry::Instance().Get(boot::loading::kWindowName, true);
        // Callers assert on the null, so a window that is not registered fails the test there.
        if (!v) return nullptr;
        auto* w = dynamic_cast<boot::LoadingWindow*>(v);
        w->SetObjectName(boot::loading::kWindowName);
        // The window asks for the progress through this function and gets a copy. A test changes
        // the fixture's progress and the window sees it at its next refresh. Both functions are
        // set before the window opens, so it has them from the start.
        w->source = [this] { return progress; };
        // Plays the part of the download: one click starts it and the next pauses it.
        w->onStart = [this] { progress.downloading = !progress.downloading; };
        ui::WindowManager::depth = 15;
        v->Open(0);
        return w;
    }
    // No other component drives the channels in these tests, so they are ticked by hand, once
    // before each frame. The window's own tick depends on that.
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            framework::EventChannels::TickAll();
            engine::test::Step(1);
        }
    }
    boot::LoadingProgress progress;
};

TEST_F(LoadingWindowTest, ButtonsTickAndMediator) {
    // Just under 100, to show below that the percentage is cut off and not rounded up: it must
    // read 99%.
    progress.percent = 99.99f;
    boot::LoadingWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Ticks(8);
    ASSERT_TRUE(w->startButton && w->enterButton && w->statusLabel && w->tipLabel);
    // One item cell a reward, 109 apart, tapping into the item window of
    // context kind 12, the reward's amount and state on its item.
    ASSERT_EQ(w->iconCells.size(), 4u);
    // Collected by item id, so the check does not depend on the order in which the table lists the
    // rewards.
    std::map<std::string, std::pair<int32_t, int32_t>> shown;
    for (size_t i = 0; i < w->iconCells.size(); ++i) {
        const ui::ItemIconCell& cell = *w->iconCells[i];
        // The cells start at 150, so the four stand at 150, 259, 368 and 477.
        EXPECT_FLOAT_EQ(cell.transform()->localPosition().x, 150 + 109 * float(i));
        EXPECT_FLOAT_EQ(cell.transform()->localPosition().y, -450);
        EXPECT_EQ(cell.GetContextKind(), 12);
        EXPECT_EQ(cell.GetShowMode(), 2);
        EXPECT_EQ(cell.gameObject()->layer(), w->contentRoot->layer());
        // The cell without an item is left out here, which is why three entries are expected from
        // four cells.
        if (auto item = cell.GetData()) shown[item->IdText] = {cell.GetCount(), item->State};
    }
    // The state is 2 where the table gives it, and 0 both where it is absent and where it cannot
    // be read as a number.
    EXPECT_EQ(shown, (std::map<std::string, std::pair<int32_t, int32_t>>{
                         {"21039", {5, 2}}, {"100301", {500, 0}}, {"100302", {20, 0}}}));
    EXPECT_EQ(w->startButton->GetText(), "开始下载");
    EXPECT_EQ(w->statusLabel->GetText(), "下载速度：0KB/s  99%");
    // The bar's own sprite; the picture from the file folder.
    ASSERT_TRUE(w->progressBar->background);
    EXPECT_EQ(w->progressBar->background->GetSpriteName(), boot::loading::kBarSprite);
    EXPECT_EQ(w->picture->GetTextureName(), framework::AssetPaths::SimplePath(boot::loading::kPictureFile));
    EXPECT_TRUE(w->ticking());
    EXPECT_TRUE(framework::Facade::InstanceBase().HasMediator(boot::kLoadingMediatorName));

    // Start pauses and resumes; the caption follows.
    w->OnStartClicked(nullptr);
    // The click ran the fixture's toggle, so downloading is now true and the caption offers the
    // pause.
    EXPECT_EQ(w->startButton->GetText(), "暂停下载");
    // The speed is the kilobytes since the last sample.
    progress.downloadedKB = 120;
    // Called directly so the test need not wait for the next sample. The 120 KB counted here must
    // not linger in the status once the download is finished.
    w->SampleSpeed();
    progress.percent = 100.0f;
    progress.downloading = false;
    progress.finished = true;
    Ticks(6);
    // A finished update ends the window's tick, after a last refresh that shows 100%, a speed of 0
    // and the final caption.
    EXPECT_FALSE(w->ticking());
    EXPECT_EQ(w->statusLabel->GetText(), "下载速度：0KB/s  100%");
    EXPECT_EQ(w->startButton->GetText(), "下载完成");
    EXPECT_FALSE(w->startButton->IsEnabled());
    // Finishing alone does not allow entering. That takes the notification as well.
    EXPECT_FALSE(w->enterButton->IsEnabled());

    // The enable notification: 1 with the update finished enables entering.
    framework::Send(boot::kLoadingEnterEnabled, 1);
    EXPECT_TRUE(w->enterButton->IsEnabled());
    framework::Send(boot::kLoadingEnterEnabled, 0);
    EXPECT_FALSE(w->enterButton->IsEnabled());
    // Entering greys the button out; its caption stays.
    framework::Send(boot::kLoadingEnterEnabled, 1);
    w->OnEnterClicked(nullptr);
    EXPECT_FALSE(w->enterButton->IsEnabled());
    EXPECT_EQ(w->enterButton->GetText(), "进入游戏");
    w->Close();
    // The mediator lives as long as the window is open. One left behind would go on receiving
    // notifications for a closed window.
    EXPECT_FALSE(framework::Facade::InstanceBase().HasMediator(boot::kLoadingMediatorName));
}

// The same scene is drawn once with each backend, and both are held against a single golden image.
class LoadingWindowGolden : public LoadingWindowTest, public ::testing::WithParamInterface<engine::RendererKind> {};

TEST_P(LoadingWindowGolden, TheWindowShowingProgress) {
    // The backend is chosen before the window exists, so everything drawn in this test goes
    // through it.
    backendtest::UseBackend(GetParam());
    engine::Display::SetRasterEnabled(true);
    ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
    progress.percent = 42.5f;
    progress.downloading = true;
    // The picture from the development sample's file folder.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    boot::LoadingWindow* w = Open();
    ASSERT_NE(w, nullptr);
    Ticks(8);
    ASSERT_TRUE(StepUntil([&] {
        // Nothing else ticks the loader here, so the condition does it itself. It runs several
        // times a round, which merely ticks the loader more often.
        framework::ResourceLoader::Instance().Tick();
        return w->picture->shownTexture != nullptr;
    })) << w->picture->GetTextureName();
    engine::Application::SetPersistentDataPath("");
    // Two more frames, so the picture that has just arrived is drawn before the comparison.
    Ticks(2);
    // Cut off again and not rounded: 42.5 reads 42%.
    EXPECT_EQ(w->statusLabel->GetText(), "下载速度：0KB/s  42%");
    support::CompareWithGolden(fs::path(CLIENT_TEST_SOURCE_DIR) / "golden", "loading_window_progress", {8, 0.01},
                               support::GoldenWriter::SoftwareOnly);
}

INSTANTIATE_TEST_SUITE_P(Backends, LoadingWindowGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace

// ---------------------------------------------------------- version check

namespace {

// Session values held in memory. A field that was never set reads as no text or as 0, so a check
// on a real value also shows that it was written.
struct Session final : framework::ISessionValues {
    std::optional<std::string> GetText(int field) const override {
        auto it = texts.find(field);
        return it == texts.end() ? std::nullopt : it->second;
    }
    void SetText(int field, std::optional<std::string> value) override { texts[field] = std::move(value); }
    int32_t GetInt(int field) const override {
        auto it = ints.find(field);
        return it == ints.end() ? 0 : it->second;
    }
    void SetInt(int field, int32_t value) override { ints[field] = value; }
    std::map<int, std::optional<std::string>> texts;
    std::map<int, int32_t> ints;
};

// Three folders play the remote server, the shipped package and the local downloads. The same
// bundles lie in the first two with different contents, so a test can tell from the loaded text
// which copy was used.
class VersionCheck : public StartupUi {
protected:
    void SetUp() override {
        StartupUi::SetUp();
        remote_ = folder_ / "remote";
        shipped_ = folder_ / "shipped";
        local_ = folder_ / "local";
        fs::create_directories(remote_);
        fs::create_directories(local_);
        // A mapping line joins a channel key to a folder: the key 8 leads to "/eight".
        Write(remote_ / boot::versioncheck::kMappingFile, "7,seven\n8,eight\n");
        // The shipped file writes its version with a colon, while the remote files in the tests
        // use an equals sign on their third line.
        Write(shipped_ / boot::versioncheck::kShippedVersionFile, "client\nversion:5\n");
        for (const char* name : boot::versioncheck::kBundles) {
            WriteBytes(shipped_ / boot::versioncheck::kShippedBundleFolder / name, Bundle(name, "shipped"));
            WriteBytes(remote_ / name, Bundle(name, "remote"));
        }
    }
    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    static std::vector<uint8_t> Bundle(const std::string& name, const std::string& from) {
        // The asset is named after the file up to its first dot, so a bundle file that starts with
        // "startup_a." holds the text "shipped startup_a" or "remote startup_a".
        const std::string asset = name.substr(0, name.find('.'));
        return TextBundle(asset, asset, from + " " + asset);
    }
    // With alternative set, the checker compares versions and loads the bundles. Without it, only
    // the channel folder is switched before handing over.
    boot::VersionChecker* Make(bool alternative) {
        auto c = engine::GameObject::Create("check")->AddComponent<boot::VersionChecker>();
        c->alternative = alternative;
        // The empty name at the end adds the separator that file names are appended to. The
        // download folder below needs it too, though it is a path and not an address.
        c->remoteBase = framework::AssetPaths::ToFileUrl((remote_ / "").string());
        c->shippedBase = framework::AssetPaths::ToFileUrl((shipped_ / "").string());
        c->downloadFolder = (local_ / "").string();
        c->restartDelay = 0.01f;
        // Counts the handovers, which shows a missing one as well as a repeated one.
        c->next = [this] { ++nexts; };
        return c.get();
    }
    std::string LocalVersion() { return ReadFile(local_ / boot::versioncheck::kLocalVersionFile); }
    static std::string ReadFile(const fs::path& p) {
        // A file that cannot be opened reads as an empty string, so a version that was not written
        // compares unequal to any number.
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Session session;
    // Declared after the session, so the service is withdrawn before the object it points to is
    // destroyed.
    engine::ScopedService<framework::ISessionValues> slot{&session};
    fs::path remote_, shipped_, local_;
    int nexts = 0;
};

}  // namespace

TEST_F(VersionCheck, OtherPlatformsSwitchTheChannelFolderAndHandOver) {
    auto* c = Make(false);
    // Set before the first frame, so the key is already known when the mapping arrives.
    boot::SDKInterface::SetChannelKey("8");
    ASSERT_TRUE(StepUntil([&] { return c->handedOver; }));
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(framework::AssetPaths::GetResourceFolder(), "/eight");
    // This path does not take part in the version comparison and must leave no version file
    // behind.
    EXPECT_FALSE(fs::exists(local_ / boot::versioncheck::kLocalVersionFile));
    // The key is static and the fixture does not clear it, so it would otherwise choose the folder
    // in a later test.
    boot::SDKInterface::channelKey.reset();
}

// The channel message, reached by name: its key chooses the folder, before
// the mapping came as after the check handed over (which it does once).
TEST_F(VersionCheck, TheChannelMessageSetsTheKeyTheFolderIsChosenBy) {
    // SendMessage finds its method by name, which requires the type to be registered first.
    boot::RegisterVersionCheckerTypes();
    const struct {
        bool beforeStart;
        const char* message;
        const char* folder;
        int32_t package;
    } cases[] = {{true, "appstore 8", "/eight", 8}, {false, "shop 7", "/seven", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The folder is static as well. Emptying it shows that this row's message set it and not
        // the row before.
        framework::AssetPaths::SetResourceFolder("");
        nexts = 0;
        auto* checker = Make(false);
        if (!c.beforeStart) {
            // The second row lets the check hand over without a key first, then sends the message,
            // so the folder has to be switched afterwards.
            ASSERT_TRUE(StepUntil([&] { return checker->handedOver; }));
            EXPECT_EQ(framework::AssetPaths::GetResourceFolder(), "");  // no key yet
        }
        // The message is a channel name and a key separated by a space: "appstore 8" gives the
        // channel "appstore", and the key 8, which is also the package id.
        checker->gameObject()->SendMessage("OnChannelMessage", engine::Value(std::string(c.message)));
        // A text without its key changes nothing.
        checker->gameObject()->SendMessage("OnChannelMessage", engine::Value(std::string("alone")));
        ASSERT_TRUE(StepUntil([&] { return checker->handedOver; }));
        // Two more frames in which a wrongly repeated handover would show in the count.
        engine::test::Step(2);
        EXPECT_EQ(boot::SDKInterface::GetChannelKey(),
                  std::string(c.message).substr(std::string(c.message).find(' ') + 1));
        EXPECT_EQ(session.GetText(boot::SessionFields::kChannel),
                  std::string(c.message).substr(0, std::string(c.message).find(' ')));
        EXPECT_EQ(session.GetInt(boot::SessionFields::kPackageId), c.package);
        EXPECT_EQ(framework::AssetPaths::GetResourceFolder(), c.folder);
        EXPECT_EQ(nexts, 1);
        // The step completes the destruction, so the old checker is gone before the next row makes
        // its own.
        engine::Object::Destroy(checker->gameObject());
        engine::test::Step(1);
        boot::SDKInterface::channelKey.reset();
    }
}

TEST_F(VersionCheck, CurrentContentLoadsTheShippedBundlesAndWritesTheVersion) {
    // The remote version is 5, the same as the shipped one, and there is no local version, so
    // nothing needs downloading.
    Write(remote_ / boot::versioncheck::kRemoteVersionFile, "a\nb\nversion=5\n");
    auto* c = Make(true);
    ASSERT_TRUE(StepUntil([&] { return nexts > 0; }));
    EXPECT_EQ(c->packageStage, 0);
    EXPECT_EQ(LocalVersion(), "5");
    // No package was fetched, so the version file is the only thing the check is expected to leave
    // in the local folder.
    EXPECT_FALSE(fs::exists(local_ / boot::versioncheck::kBundles[0]));
    EXPECT_EQ(session.GetText(1), "shipped startup_a");
    EXPECT_EQ(session.GetText(2), "shipped startup_b");
    EXPECT_EQ(session.GetText(3), "shipped startup_c");
    // The fields do not follow the bundles' order: a, b and c go to 1, 2 and 3, and d goes to 0.
    EXPECT_EQ(session.GetText(0), "shipped startup_d");
    EXPECT_EQ(c->percent, 100);
}

TEST_F(VersionCheck, OlderContentDownloadsTheFourPackagesAndLoadsThem) {
    Write(remote_ / boot::versioncheck::kRemoteVersionFile, "a\nb\nversion=6\n");
    // The local version 4 is behind the remote 6, which is what starts the download.
    Write(local_ / boot::versioncheck::kLocalVersionFile, "4");
    auto* c = Make(true);
    ASSERT_TRUE(StepUntil([&] { return nexts > 0; }));
    // The stage counts the packages fetched, so it ends at 4 here and stays at 0 when nothing is
    // downloaded.
    EXPECT_EQ(c->packageStage, 4);
    // The local version moves from 4 to 6, so the next check finds the content up to date.
    EXPECT_EQ(LocalVersion(), "6");
    for (const char* name : boot::versioncheck::kBundles) EXPECT_TRUE(fs::exists(local_ / name)) << name;
    EXPECT_EQ(session.GetText(1), "remote startup_a");
    EXPECT_EQ(session.GetText(0), "remote startup_d");
}

TEST_F(VersionCheck, NewerButIncompletePackagesLoadTheShippedBundles) {
    Write(remote_ / boot::versioncheck::kRemoteVersionFile, "a\nb\nversion=6\n");
    // The local 9 is ahead of the remote 6, so no download starts and the incomplete set is not
    // filled up.
    Write(local_ / boot::versioncheck::kLocalVersionFile, "9");
    // Three of the four bundles are present. Their text begins with "old", so loading any of them
    // would show.
    for (int i = 0; i < 3; ++i)
        WriteBytes(local_ / boot::versioncheck::kBundles[i], Bundle(boot::versioncheck::kBundles[i], "old"));
    auto* c = Make(true);
    ASSERT_TRUE(StepUntil([&] { return nexts > 0; }));
    EXPECT_EQ(c->packageStage, 0);
    // The first bundle does exist locally, yet the shipped one is loaded: an incomplete local set
    // is passed over as a whole, not mixed with shipped bundles.
    EXPECT_EQ(session.GetText(1), "shipped startup_a");
}

TEST_F(VersionCheck, AMissingBundleStartsTheCheckAgain) {
    Write(remote_ / boot::versioncheck::kRemoteVersionFile, "a\nb\nversion=5\n");
    // The third of the four is removed, so the loading gets past the first two before it fails.
    fs::remove(shipped_ / boot::versioncheck::kShippedBundleFolder / boot::versioncheck::kBundles[2]);
    auto* c = Make(true);
    c->bundleAttempts = 2;
    // Waiting for two restarts shows that the check keeps beginning anew and does not stop after
    // one retry.
    ASSERT_TRUE(StepUntil([&] { return c->restarts >= 2; }));
    EXPECT_EQ(nexts, 0);
    // What was loaded ahead of the missing bundle stays in the session, even though the check
    // never hands over.
    EXPECT_EQ(session.GetText(1), "shipped startup_a");
    // The checker would go on restarting, and its callback refers to the fixture, so it is
    // destroyed before the test ends.
    engine::Object::Destroy(c->gameObject());
    engine::test::Step(1);
}
