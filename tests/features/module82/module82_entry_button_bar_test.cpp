// The main screen's entry bar: its slots, shortcuts and hiding.
#include "Module82HudFixture.h"
#include "features/module82/EntryButtonBar.h"

// The development data's feature-tip table gives Module53's feature no
// closed tip: each main-scene start opens it, and the entry bar shows its
// entry in the slot after Module62's, which the development data opens too.
TEST_F(Module82Hud, TheDevelopmentDataOpensModule53sEntry) {
    std::ifstream in(std::string(DEVDATA_DIR) + "/res/config/" + ui::globals_names::kTipTableName + ".json.gz",
                     std::ios::binary);
    ASSERT_TRUE(in) << "no feature-tip table in the development data";
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    framework::ConfigTables::Instance().SetTableForTests(
        ui::globals_names::kTipTableName, framework::Json::Deserialize(engine::Gzip::DecompressText(bytes)));
    ui::GameGlobals::TipTable = nullptr;
    ui::GameGlobals::ResetOpenFeatures();
    ui::GameGlobals::Module41Enabled = false;
    ui::GameGlobals globals;
    EXPECT_TRUE(ui::GameGlobals::IsFeatureOpen("Module53Window", false));
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    ui::IconCell* cell = bar->FindCell(std::string(EntryButtonBar::kEntryPrefix) + "Module53");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    EXPECT_EQ(int32_t(cell->transform()->localPosition().x), EntryButtonBar::SlotX(3, 1.0f));
    ui::GameGlobals::TipTable = nullptr;
    ui::GameGlobals::ResetOpenFeatures();
    ui::GameGlobals::Module41Enabled = true;
}

TEST_F(Module82Hud, TheEntryBarPacksTheEntriesOfOpenFeaturesIntoConsecutiveSlots) {
    ui::GameGlobals::Module41Enabled = false;
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    auto xOf = [&](const char* id) {
        ui::IconCell* cell = bar->FindCell(std::string(EntryButtonBar::kEntryPrefix) + id);
        return cell && cell->gameObject()->activeSelf() ? int32_t(cell->transform()->localPosition().x) : 9999;
    };
    EXPECT_EQ(xOf("Module78"), -450);
    EXPECT_EQ(xOf("Module88"), -335);
    EXPECT_EQ(xOf("Module20"), -220);
    EXPECT_EQ(xOf("Module62"), 9999);
    ui::GameGlobals::SetFeatureOpen("Module62Window", true);
    bar->RefreshOpenStates();
    EXPECT_EQ(xOf("Module62"), -220);
    EXPECT_EQ(xOf("Module20"), -105);
    // Revealing a hidden entry puts it 3 units higher in its slot; only the
    // visible cells after it move on.
    ui::IconCell* revealed = bar->FindEntry("Module75");
    ASSERT_NE(revealed, nullptr);
    EXPECT_EQ(revealed->transform()->localPosition(), engine::Vector3(-105, 63, -10));
    EXPECT_FALSE(bar->hidingAllowed);
    EXPECT_EQ(bar->FindEntry("Nothing"), nullptr);
    // The Module89 entry opens Module41's window until its own feature opens.
    EXPECT_EQ(EntryButtonBar::WindowOf("BarEntryModule89"), "Module41Window");
    ui::GameGlobals::SetFeatureOpen("Module89Window", true);
    EXPECT_EQ(EntryButtonBar::WindowOf("BarEntryModule89"), "Module89Window");
    EXPECT_EQ(EntryButtonBar::WindowOf("BarEntryModule65"), "");
    ui::GameGlobals::OpenFeatures.clear();
    ui::GameGlobals::Module41Enabled = true;
}

// The developer's shortcuts as the main screen answers them: every feature
// opened shows on the entry bar, and the entry detail panel opens for the
// key with the caption.
TEST_F(Module82Hud, TheDeveloperShortcutsRefreshTheEntryBarAndOpenTheDetailPanel) {
    InstallModule82Services();
    auto* host = engine::Service<scene::IDevShortcutHost>::Get();
    ASSERT_NE(host, nullptr);
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    auto shown = [&](const char* id) {
        ui::IconCell* cell = bar->FindCell(std::string(EntryButtonBar::kEntryPrefix) + id);
        return cell && cell->gameObject()->activeSelf();
    };
    EXPECT_FALSE(shown("Module62"));
    ui::GameGlobals::SetFeatureOpen("Module62Window", true);
    host->RefreshOpenStates();
    EXPECT_TRUE(shown("Module62"));
    ui::GameGlobals::OpenFeatures.clear();

    host->ShowEntryDetail("标题", "使用", "213005");
    ASSERT_TRUE(EntryDetailPanel::Current);
    EXPECT_EQ(EntryDetailPanel::Current->itemId, "213005");
    EXPECT_EQ(EntryDetailPanel::Current->actionCaption, "使用");
    EntryDetailPanel::ResetForTests();
}

TEST_F(Module82Hud, SlidingOutWhileTheEntryBarIsOutHidesTheBarFirst) {
    Notify(hudnote::kShowEntryBar, engine::Value(int32_t(20)));
    EXPECT_TRUE(EntryButtonBar::IsShown);
    Notify(ui::kHudExpandedNote.Name(), engine::Value(int32_t(0)));
    EXPECT_FALSE(EntryButtonBar::IsShown);
}

namespace {

// An object under the UI root with a flat collider and a click recorder.
struct TapTarget {
    engine::Handle<engine::GameObject> object;
    int clicks = 0;
    void OnClick(engine::GameObject*) { ++clicks; }
};
}  // namespace

TEST_F(Module82Hud, ATouchOnTheEntryBarsBackgroundHidesItAndHandsTheTouchToWhatLiesUnder) {
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    bar->Show(20);
    bar->transform()->SetLocalPosition(engine::Vector3(0, bar->AnchorY() - 6, 0));
    TapTarget under;
    under.object = engine::GameObject::Create("UnderTheBar");
    under.object->SetLayer(root_->gameObject()->layer());
    under.object->transform()->SetParent(root_->transform(), false);
    under.object->transform()->SetLocalPosition(engine::Vector3(0, 200, 50));
    under.object->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(100, 100, 0));
    uikit::UIEventRelay::Get(under.object.get())->onClick =
        uikit::UIObjectEventHandler::Callback(&under, &TapTarget::OnClick);
    engine::test::Step();
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    ASSERT_NE(camera, nullptr);
    const engine::Vector3 at = camera->WorldToScreenPoint(under.object->transform()->position());

    bar->HandleTouch(false, at);  // nothing held: nothing
    EXPECT_TRUE(EntryButtonBar::IsShown);
    bar->HandleTouch(true, at);
    EXPECT_FALSE(EntryButtonBar::IsShown);
    EXPECT_EQ(under.clicks, 1);
    EXPECT_FALSE(bar->touchBusy);
    // The bar is down: the touch lands on the object itself, which the bar
    // leaves to the kit.
    bar->HandleTouch(true, at);
    EXPECT_EQ(under.clicks, 1);
    EXPECT_FALSE(bar->touchBusy);
    // A touch that hits nothing keeps the bar busy until it hides.
    bar->HandleTouch(true, engine::Vector3(-5000, -5000, 0));
    EXPECT_TRUE(bar->touchBusy);
    bar->HandleTouch(true, at);
    EXPECT_EQ(under.clicks, 1);

    // After FindEntry the background neither hides the bar nor passes the
    // touch; an entry's click allows hiding again.
    bar->Show(20);
    bar->FindEntry("Module88");
    bar->OnBackgroundClick(nullptr);
    EXPECT_TRUE(EntryButtonBar::IsShown);
    auto other = engine::GameObject::Create("NotAnEntry");
    bar->OnEntryClick(other.get());  // matches no entry: nothing opens
    EXPECT_TRUE(bar->hidingAllowed);
    bar->OnBackgroundClick(nullptr);
    EXPECT_FALSE(EntryButtonBar::IsShown);
}

TEST_F(Module82Hud, TheEntryBarsHideGivesTheIdleHintBackOnlyWhenItHidIt) {
    support::NotificationRecorder hints({scene::mainnames::kIdleHint});
    EntryButtonBar* bar = EntryButtonBar::Instance();
    bar->Init();
    bar->Show(20);
    bar->Hide();
    ASSERT_EQ(hints.entries.size(), 1u);
    auto told = [&](std::size_t i) {
        const bool* b = hints.entries[i].body.TryAs<bool>();
        return b ? std::string(*b ? "true" : "false") : std::string("none");
    };
    EXPECT_EQ(told(0), "false");
    auto hint = engine::GameObject::Create("Hint");
    ui::GameObjectUtil::SetSlot19(hint.get());
    bar->Show(20);
    bar->Hide();
    ASSERT_EQ(hints.entries.size(), 3u);
    EXPECT_EQ(told(1), "false");
    EXPECT_EQ(told(2), "true");
    ui::GameObjectUtil::SetSlot19(nullptr);
}
