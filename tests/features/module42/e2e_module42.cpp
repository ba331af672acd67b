// Modules 41 and 42 end to end against the development game server: the
// windows ask for their lists (command requests), the replies land in the
// windows (Module42's list grouped by state within the level ranges,
// Module41's groups and the first claimable group's entries), a claim goes
// out byte for byte, and failed replies change nothing.
#include <algorithm>
#include <map>
#include <string>

#include "../../support/FacadeRecorders.h"
#include "../../support/Golden.h"
#include "../support/ModuleWindowFixture.h"
#include "engine/core/Application.h"
#include "features/module41/Module41.h"
#include "features/module41/Module41Names.h"
#include "features/module41/Module41Window.h"
#include "features/module42/Module42.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Names.h"
#include "features/module42/Module42Window.h"
#include "features/module73/Module73Names.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0217.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

namespace {

constexpr const char* kModule42Script =
    "on message kModule42ListCommand\n"
    "  reply Msg0364 0 entries=[{\"1\":100000004,\"2\":0,\"3\":1},{\"1\":100000001,\"2\":2,\"3\":1},"
    "{\"1\":100000006,\"2\":2},{\"1\":100000002,\"2\":3}]\n";

constexpr const char* kModule41Script =
    "on message kModule41ListCommand\n"
    "  reply Msg0219 0 value=40 entries=[{\"1\":101,\"2\":101001,\"3\":3,\"4\":1,\"5\":2},"
    "{\"1\":101,\"2\":101002,\"3\":10,\"4\":1,\"5\":1},{\"1\":102,\"2\":102001,\"3\":25,\"4\":0,\"5\":0}]\n"
    "on message 217\n"
    "  expect Msg0217 groupId=101 entryId=101002\n"
    "  send kModule41RefreshReplyId 0\n";

class Module42OnTheServer : public features::test::ModuleWindowTest {
protected:
    std::vector<std::string> Tables() const override {
        return {n::kModule42ConfigTable, n::kModule41WindowName, n::kModule73DataTable, ui::ItemUtil::kItemTable};
    }
    void Register() override {
        Module42Data::ResetForTests();
        Module41Data::ResetForTests();
        Module41State::ResetForTests();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own_;
        RegisterModule41();
        RegisterModule42();
    }
    void RegisterProxies() override {
        AppFacade::Instance().RegisterProxy(std::make_shared<Module42Proxy>());
        AppFacade::Instance().RegisterProxy(std::make_shared<Module41Proxy>());
    }
    void Unregister() override {
        AppFacade::Instance().RemoveProxy(Module42Proxy::NAME);
        AppFacade::Instance().RemoveProxy(Module41Proxy::NAME);
        AppFacade::Instance().RemoveMediator(Module42Mediator::NAME);
        AppFacade::Instance().RemoveMediator(Module41Mediator::NAME);
        framework::DataManager::Instance().LocalPlayer.reset();
        Module42Data::ResetForTests();
        Module41Data::ResetForTests();
        Module41State::ResetForTests();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
};

}  // namespace

TEST_P(Module42OnTheServer, TheActivityListIsAskedForAndShownByState) {
    support::ModuleServer server(DEVSERVER_PATH, kModule42Script);
    Connect(server);
    support::NotificationRecorder recorder({Module42Note::ListReceived.Name()});
    Module42Window* window = OpenWindow<Module42Window>(n::kModule42WindowName);
    ASSERT_NE(window, nullptr);
    auto frame = server.WaitForFrame(n::kModule42ListCommand, [&] { Pump(); });
    ASSERT_TRUE(frame) << "no list request";
    EXPECT_EQ(frame->payloadHex, "");
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    Pump(40);
    // State 2 first (100000006 is above the own level), then 0, then 3.
    EXPECT_EQ(window->listedIds, (std::vector<int32_t>{100000001, 100000004, 100000002}));
    EXPECT_EQ(Module42Data::Entries.size(), 4u);
    // The first cell refreshed after the window was shown is the default
    // selection, selected half a second after the list.
    EXPECT_EQ(Module42Window::SelectedId, 100000001);
    // The detail's clip window starts left of the notes, which show whole.
    ASSERT_TRUE(window->scrollView && window->scrollView->clipPanel && window->notesLabel);
    const engine::Vector4 clip = window->scrollView->clipPanel->GetBaseClipRegion();
    EXPECT_EQ(clip, engine::Vector4(171, -211, 434, 365));
    EXPECT_GE(window->notesLabel->transform()->localPosition().x, clip.x - clip.z / 2);
    support::CompareWithGolden(GoldenDir(), "module42_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    // Every development description wraps, as the label prints it, without
    // a line that holds only closing punctuation.
    for (int32_t id : {100000001, 100000002, 100000003, 100000004, 100000006, 100000007, 100000031}) {
        window->Select(id);
        ASSERT_TRUE(window->textLabel->gameObject()->activeSelf()) << id;
        std::u16string text;
        window->textLabel->Wrap(window->textLabel->GetText16(), text);
        size_t from = 0;
        while (from <= text.size()) {
            const size_t end = std::min(text.find(u'\n', from), text.size());
            const std::u16string line = text.substr(from, end - from);
            EXPECT_TRUE(line.empty() || line.find_first_not_of(u"。，、！？；：") != std::u16string::npos)
                << id << " wraps a line of punctuation alone";
            from = end + 1;
        }
    }
}

// A picture detail (the development row 100000005) builds its body under
// the picture once it has loaded, at the picture's own size; a text detail
// selected after it hides it again.
TEST_P(Module42OnTheServer, APictureDetailPlacesItsBodyUnderThePicture) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    framework::ResourceLoader::Instance().Reset();
    tickLoader_ = true;
    // No list comes, so no default selection replaces the one made here.
    support::ModuleServer server(DEVSERVER_PATH, "");
    Connect(server);
    Module42Window* window = OpenWindow<Module42Window>(n::kModule42WindowName);
    ASSERT_NE(window, nullptr);
    Pump(10);
    ASSERT_TRUE(window->picture && window->contentPanel);
    EXPECT_EQ(window->contentPanel->transform()->localPosition(), engine::Vector3(30, 120, 0));
    window->Select(100000005);
    ASSERT_TRUE(RunUntil([&] { return !window->rewardGrids.empty(); })) << "no body after the picture";
    EXPECT_TRUE(window->picture->gameObject()->activeSelf());
    EXPECT_FALSE(window->textLabel->gameObject()->activeSelf());
    EXPECT_EQ(window->picture->width, 340);
    EXPECT_EQ(window->picture->height, 97);
    EXPECT_EQ(window->picture->transform()->localPosition(), engine::Vector3(175, -53, 0));
    // The notes follow the reward row: under the picture, never over it.
    const float pictureNotesY = window->notesLabel->transform()->localPosition().y;
    EXPECT_LT(pictureNotesY, -180.0f);
    // Selected again, the loaded picture builds the body at once, once.
    window->Select(100000005);
    EXPECT_EQ(window->rewardGrids.size(), 1u);
    window->Select(100000001);
    EXPECT_FALSE(window->picture->gameObject()->activeSelf());
    EXPECT_TRUE(window->textLabel->gameObject()->activeSelf());
    // The banner is as tall as a text detail's box, so its one reward row
    // and notes land where a text detail's do, under the fixed header bar.
    EXPECT_EQ(window->notesLabel->transform()->localPosition().y, pictureNotesY);
    window->Close();
    engine::Application::SetPersistentDataPath("");
}

// Every development activity's text detail shows, under its description,
// a bar with each reward row's title over its items and a bar with the
// notes' title, the notes' text starting right under that bar; the rows'
// schedules keep clear of their captions and level lines.
TEST_P(Module42OnTheServer, EveryActivitysDetailShowsItsRewardsAndNotes) {
    support::ModuleServer server(DEVSERVER_PATH, kModule42Script);
    Connect(server);
    Module42Window* window = OpenWindow<Module42Window>(n::kModule42WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !window->listedIds.empty(); })) << "no list";
    Pump(40);
    // A daily (two ranges) and a weekly (days over hours) schedule stand
    // beside the caption and the level text, never over them.
    struct Box {
        float left, top, right, bottom;
    };
    auto box = [](uikit::UILabel* l) {
        const engine::Vector3 at = l->transform()->localPosition();
        const engine::Vector2 size = l->GetPrintedSize();
        return Box{at.x, at.y, at.x + size.x, at.y - size.y};
    };
    auto apart = [](const Box& a, const Box& b) {
        return a.right <= b.left || b.right <= a.left || a.bottom >= b.top || b.bottom >= a.top;
    };
    int32_t schedules = 0;
    for (const auto& cell : window->entryList->GetList()->GetComponentsInChildren<Module42EntryCell>()) {
        if (!cell->entry || cell->scheduleLabel->GetText().find('\n') == std::string::npos) continue;
        SCOPED_TRACE(cell->entry->id);
        ++schedules;
        const Box schedule = box(cell->scheduleLabel.get());
        EXPECT_TRUE(apart(schedule, box(cell->captionLabel.get())));
        EXPECT_TRUE(apart(schedule, box(cell->levelLabel.get())));
        EXPECT_LE(schedule.right, 184 + 424 / 2.0f) << "past the cell's edge";
    }
    EXPECT_EQ(schedules, 2);
    const framework::JsonValue* config = Module42Config::Get();
    ASSERT_TRUE(config && config->IsObject());
    for (const auto& [key, row] : config->AsObject()) {
        if (!row.IsObject() || !ui::ConfigPath::GetNode(&row, n::kModule42KeyKind) ||
            ui::ConfigPath::GetInt(&row, n::kModule42KeyDetailMode) == 1)
            continue;
        SCOPED_TRACE(key);
        window->Select(std::stoi(key));
        const framework::JsonValue* rewards = ui::ConfigPath::GetNode(&row, n::kModule42KeyRewards);
        ASSERT_TRUE(rewards && rewards->IsArray() && !rewards->AsArray().empty()) << "no rewards listed";
        std::vector<float> bars;
        std::vector<std::string> titles, notesTitles;
        for (const auto& object : window->bodyObjects) {
            if (!object) continue;
            if (object->name() == n::kModule42BarName) bars.push_back(object->transform()->localPosition().y);
            if (object->name() == n::kModule42RewardTitleName)
                titles.push_back(object->GetComponent<uikit::UILabel>()->GetText());
            if (object->name() == n::kModule42NotesTitleName)
                notesTitles.push_back(object->GetComponent<uikit::UILabel>()->GetText());
        }
        ASSERT_EQ(titles.size(), rewards->AsArray().size());
        for (const std::string& t : titles) EXPECT_FALSE(t.empty());
        ASSERT_EQ(window->rewardGrids.size(), titles.size());
        for (const auto& grid : window->rewardGrids)
            EXPECT_FALSE(grid->GetList()->items.empty()) << "a reward row of no item";
        EXPECT_EQ(notesTitles, std::vector<std::string>{"活动说明"});
        ASSERT_EQ(bars.size(), 2u);
        // The notes' first line of text: the label's top less its leading
        // blank lines, each a line's pitch.
        uikit::UILabel* notes = window->notesLabel.get();
        ASSERT_TRUE(notes->gameObject()->activeSelf());
        std::u16string wrapped;
        notes->Wrap(notes->GetText16(), wrapped);
        const size_t blank = wrapped.find_first_not_of(u'\n');
        ASSERT_NE(blank, std::u16string::npos) << "no notes";
        const float lines = float(std::count(wrapped.begin(), wrapped.end(), u'\n') + 1);
        const float pitch = (notes->GetPrintedSize().y + float(notes->GetSpacingY())) / lines;
        const float firstTop = notes->transform()->localPosition().y - float(blank) * pitch;
        const float barBottom = std::min(bars[0], bars[1]) - 37 / 2.0f;
        EXPECT_LE(firstTop, barBottom) << "notes under the bar";
        EXPECT_GT(firstTop, barBottom - pitch) << "a blank line between the bar and the notes";
    }
}

TEST_P(Module42OnTheServer, AFailedListChangesNothing) {
    support::ModuleServer server(DEVSERVER_PATH, "on message kModule42ListCommand\n  reply Msg0364 -2\n");
    Connect(server);
    Module42Data::Entries[100000004] = Module42Entry{100000004, 1};
    support::NotificationRecorder recorder({Module42Note::ListReceived.Name()});
    framework::Send(AppFacade::Instance(), Module42Note::RequestList);
    ASSERT_TRUE(server.WaitForFrame(n::kModule42ListCommand, [&] { Pump(); }));
    Pump(20);
    EXPECT_TRUE(recorder.entries.empty());
    EXPECT_EQ(Module42Data::Entries.size(), 1u);
}

TEST_P(Module42OnTheServer, Module41ShowsTheClaimableGroupAndSendsTheClaim) {
    support::ModuleServer server(DEVSERVER_PATH, kModule41Script);
    Connect(server);
    support::NotificationRecorder recorder({Module41Note::ListReceived.Name()});
    Module41Window* window = OpenWindow<Module41Window>(n::kModule41WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(server.WaitForFrame(n::kModule41ListCommand, [&] { Pump(); })) << "no list request";
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    Pump(20);
    ASSERT_EQ(window->shownEntries.size(), 2u);
    EXPECT_EQ(window->shownEntries[0].EntryId, 101002) << "claimable first";
    EXPECT_EQ(window->shownEntries[1].EntryId, 101001);
    EXPECT_FLOAT_EQ(window->gaugeFill, 0.4f);
    // The current value's line stands clear of the gauge: its box ends over
    // the gauge's top edge.
    ASSERT_TRUE(window->ValueLabel && window->Gauge);
    const float gaugeTop = window->Gauge->transform()->localPosition().y + 272 / 2.0f;
    EXPECT_GE(window->ValueLabel->transform()->localPosition().y - window->ValueLabel->GetHeight() / 2.0f, gaugeTop);
    EXPECT_EQ(window->PageCount, 1);
    // An entry's link names the title of Module73's table it leads to.
    std::map<int32_t, std::string> links;
    for (const auto& c : window->EntryList->GetList()->GetComponentsInChildren<Module41EntryCell>())
        if (c->Entry) links[c->Entry->EntryId] = c->LinkLabel->GetText();
    EXPECT_EQ(links, (std::map<int32_t, std::string>{{101001, ""}, {101002, "关联：初出茅庐"}}));
    support::CompareWithGolden(GoldenDir(), "module41_window", {8, 0.01}, support::GoldenWriter::SoftwareOnly);
    framework::Send(AppFacade::Instance(), Module41Note::Claim, Module41ClaimBody{101, 101002});
    net::Msg0217 claim;
    claim.groupId = 101;
    claim.entryId = 101002;
    auto frame = server.WaitForFrame(217, [&] { Pump(); });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->payloadHex, features::test::HexOf(claim));
    // The bare acknowledgement asks for the list again.
    EXPECT_TRUE(server.WaitForFrame(
        n::kModule41ListCommand, [&] { Pump(); }, 2))
        << "no second list request";
    Pump(6);
    EXPECT_EQ(server.ExpectResults(), (std::vector<std::string>{"expect Msg0217 ok"}));
}

TEST_P(Module42OnTheServer, Module41sClaimPlaysItsEffectsInTurnAndGivesEachBundleBackOnce) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    const engine::RuntimePlatform platform = engine::Application::platform();
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    support::ModuleServer server(DEVSERVER_PATH, kModule41Script);
    Connect(server);
    support::NotificationRecorder recorder({Module41Note::ListReceived.Name()});
    Module41Window* window = OpenWindow<Module41Window>(n::kModule41WindowName);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !recorder.entries.empty(); })) << "no list";
    Pump(20);
    ASSERT_TRUE(window->EffectRoot);
    Module41EntryCell* cell = nullptr;
    for (const auto& c : window->EntryList->GetList()->GetComponentsInChildren<Module41EntryCell>())
        if (c->Entry && c->Entry->EntryId == 101002) cell = c.get();
    ASSERT_NE(cell, nullptr);
    auto& loader = framework::ResourceLoader::Instance();
    auto loads = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Pump();
            loader.Tick();
        }
    };
    // A bundle another feature holds stays loaded through the sequence.
    const std::string shared =
        framework::AssetPaths::BundlePath(Module41Window::kClaimEffect, Module41Window::kEffectFolder);
    loader.LoadBundle(shared, {});
    ASSERT_TRUE(RunUntil([&] {
        loader.Tick();
        return loader.Loaded(shared) != nullptr;
    }));
    ASSERT_EQ(Module41Window::Instance(), window);
    cell->OnClaim(nullptr);
    EXPECT_TRUE(Module41EntryCell::SharedEffect) << "the loaded bundle's effect at once";
    EXPECT_EQ(window->LoadedPaths.size(), 1u) << "the flight effect on its way";
    ASSERT_TRUE(server.WaitForFrame(217, [&] { loads(1); }));
    // By frames, not by the clock: the step after the flight waits half a
    // second of game time.
    auto loadsUntil = [&](auto done) {
        for (int i = 0; i < 90 && !done(); ++i) loads(1);
        return done();
    };
    ASSERT_TRUE(loadsUntil([&] { return bool(window->FlightEffect); })) << "no flight effect";
    ASSERT_TRUE(Module41EntryCell::SharedEffect);
    EXPECT_EQ(Module41EntryCell::SharedEffect->transform()->parent(), cell->transform());
    EXPECT_EQ(window->FlightEffect->transform()->parent(), window->EffectRoot->transform());
    // Half a second later the landing effect takes the flight's place.
    ASSERT_TRUE(loadsUntil([&] { return bool(window->LandingEffect); })) << "no landing effect";
    EXPECT_FALSE(window->FlightEffect);
    EXPECT_EQ(window->LandingEffect->transform()->localPosition(), engine::Vector3(110, -335, -10));
    EXPECT_TRUE(window->LoadedPaths.empty()) << "every load given back";
    // Forty ticks of the main channel clear them all.
    loads(45);
    EXPECT_FALSE(Module41EntryCell::SharedEffect);
    EXPECT_FALSE(window->LandingEffect);
    ASSERT_NE(loader.Loaded(shared), nullptr) << "the other holder's bundle is still there";
    loader.Release(shared);
    window->Close();
    engine::Application::SetPlatform(platform);
    engine::Application::SetPersistentDataPath("");
}

INSTANTIATE_TEST_SUITE_P(Backends, Module42OnTheServer, backendtest::BothBackends(), backendtest::BackendName);
