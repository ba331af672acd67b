// The main screen's tab panel: its tabs, rows and slide.
#include "Module82HudFixture.h"
#include "engine/scene/Physics.h"
#include "features/module03/Module03PanelBase.h"
#include "features/module03/Module03SidePanel.h"
#include "features/module82/Module82Ui.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"

TEST_F(Module82Hud, TheTabPanelOffersTheMapsTabsSelectsTheFirstAndSlidesAside) {
    Module82Ui* tabs = hud_->ui.get();
    tabs->SetTabs(0, {3, 0});
    EXPECT_EQ(tabs->TabButton(3)->transform()->localPosition().x, 42);
    EXPECT_EQ(tabs->TabButton(0)->transform()->localPosition(), engine::Vector3(114, 0, 0));
    EXPECT_FALSE(tabs->TabButton(2)->activeSelf());
    EXPECT_EQ(tabs->pageA->transform()->localPosition(), engine::Vector3(0, 0, 0));
    auto panel = tabs->gameObject()->GetComponent<uikit::UIRenderPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->GetDepth(), 4);
    EXPECT_EQ(tabs->tab[1]->GetWidth(), 75);
    EXPECT_EQ(tabs->tab[1]->GetHeight(), 34);
    EXPECT_EQ(tabs->TabAlpha(3), 1.0f) << "the first offered tab is selected";
    EXPECT_EQ(tabs->TabAlpha(0), 0.5f);
    EXPECT_TRUE(tabs->recordPage->activeSelf());
    tabs->OnTabTap(tabs->TabButton(0));
    EXPECT_EQ(tabs->TabAlpha(0), 1.0f);
    EXPECT_TRUE(tabs->pageA->activeSelf());
    EXPECT_FALSE(tabs->recordPage->activeSelf());
    EXPECT_EQ(tabs->TabButton(9), tabs->TabButton(2)) << "an unknown id is the second page's tab";
    // The slide toggle: out and back; asking for the state it has does nothing.
    EXPECT_FALSE(tabs->SlidIn());
    tabs->SetSlidOut(true);
    EXPECT_FALSE(tabs->SlidIn());
    tabs->SetSlidOut(false);
    EXPECT_TRUE(tabs->SlidIn());
    Module82Ui::ThirdTabHidden = true;
    tabs->OnSlideTap(nullptr);
    EXPECT_EQ(tabs->slideButton->transform()->localPosition().x, Module82Ui::kSlideOutNarrowX);
    tabs->SetThirdTabShown(true);
    EXPECT_EQ(tabs->slideButton->transform()->localPosition().x, Module82Ui::kSlideOutX);
    EXPECT_FALSE(Module82Ui::ThirdTabHidden);
}

// The hub's leave, confirmed on map 30201 (whose entry hid the main
// interface): the tab panel is on again and slides back into view.
TEST_F(Module82Hud, AConfirmedHubLeaveBringsTheTabPanelBackIntoView) {
    features::test::InstalledHubServices hub;
    InstallModule82Services();
    Module82Ui* tabs = hud_->ui.get();
    const engine::Vector3 home = tabs->RestPosition();
    framework::DataManager::Instance().LocalPlayer->MapId = 30201;
    tabs->SetHidden(true);
    tabs->SetShown(false);
    for (int i = 0; i < 30; ++i) engine::test::Step(1);
    ASSERT_FALSE(tabs->gameObject()->activeSelf());
    auto bar = ui::UIFactory::AddChildComponent<HubActionBar>(root_->gameObject(), 0, 0, 0);
    engine::test::Step(1);
    bar->ConfirmLeave();
    EXPECT_TRUE(tabs->gameObject()->activeSelf());
    EXPECT_FALSE(tabs->hidden);
    for (int i = 0; i < 30; ++i) engine::test::Step(1);
    EXPECT_EQ(tabs->transform()->localPosition(), home) << "slid in";
    engine::Object::DestroyImmediate(bar->gameObject());
    HubActionBar::Instance = {};
}

// The hub's action bar on its maps stands at the top-right corner: its leave
// button keeps its distance from the right edge on a wide and a narrow
// screen alike, in the upper half, clear of the skill buttons below.
TEST_F(Module82Hud, TheHubActionBarKeepsItsLeaveButtonUnderTheTopRightCorner) {
    features::test::InstalledHubServices hub;
    InstallModule82Services();
    auto* views = engine::Service<IModule82HubViews>::Find();
    ASSERT_NE(views, nullptr);
    engine::Handle<engine::GameObject> ground = ui::UIFactory::AddChildAt(ui::UIRoots::UIRoot(), 0, 0, 0);
    ground->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(1500, 1000, 0));
    for (const int32_t width : {1136, 960}) {
        SCOPED_TRACE(width);
        framework::SceneMath::ScreenWidth = width;
        ui::HudScreenAnchors::Place(anchors_[0].get(), anchors_[1].get(), anchors_[2].get(), anchors_[3].get(),
                                    anchors_[4].get(), anchors_[5].get());
        views->ShowActionBar();
        ASSERT_TRUE(HubActionBar::Instance);
        engine::test::Step(1);
        ASSERT_TRUE(HubActionBar::Instance->leaveButton);
        const engine::Vector3 leave = HubActionBar::Instance->transform()->localPosition() +
                                      HubActionBar::Instance->leaveButton->transform()->localPosition();
        EXPECT_FLOAT_EQ(float(width / 2) - leave.x, 126.0f) << "from the right edge";
        EXPECT_GT(leave.y, 0.0f) << "in the upper half";
        // A tap on it reaches it, not the map's tap ground under it (a
        // collider on the UI root without elements of its own).
        EXPECT_GT(uikit::UITools::RaycastDepth(HubActionBar::Instance->leaveButton->gameObject()),
                  uikit::UITools::RaycastDepth(ground.get()))
            << "the ground takes the leave button's taps";
        views->HideHubViews();
        engine::test::Step(1);
    }
}

namespace {

// A rectangle in the UI root's units, the origin at the screen's centre.
struct HudArea {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    void Add(const engine::Vector3& p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    bool Empty() const { return x0 > x1; }
    bool Meets(const HudArea& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

std::ostream& operator<<(std::ostream& out, const HudArea& a) {
    return out << "(" << a.x0 << ", " << a.y0 << ") to (" << a.x1 << ", " << a.y1 << ")";
}

void AddHudCorners(HudArea& area, engine::Transform* root, const engine::Vector3* corners) {
    for (int i = 0; i < 4; ++i) area.Add(root->InverseTransformPoint(corners[i]));
}

// What an object shows and takes presses on: its shown elements and its
// colliders, the children's included.
HudArea HudAreaOf(engine::Transform* root, engine::GameObject* object) {
    HudArea area;
    for (const auto& e : object->GetComponentsInChildren<uikit::UIElement>())
        if (e->IsVisible()) AddHudCorners(area, root, e->GetWorldCorners());
    for (const auto& c : object->GetComponentsInChildren<engine::Collider>()) {
        const engine::Bounds b = c->bounds();
        area.Add(root->InverseTransformPoint(b.min()));
        area.Add(root->InverseTransformPoint(b.max()));
    }
    return area;
}

// The quest module's main-screen views themselves.
struct QuestViewsOfTheModule final : IMainScreenQuests {
    engine::GameObject* AddQuestList(engine::GameObject* parent, const engine::Vector3& at) override {
        return ui::UIFactory::AddChildComponent<QuestListPanel>(parent, at.x, at.y, at.z)->gameObject();
    }
    engine::GameObject* AddTracker(engine::GameObject* parent, const engine::Vector3& at) override {
        return ui::UIFactory::AddChildComponent<QuestTrackerHost>(parent, at.x, at.y, at.z)->gameObject();
    }
    void AddLevelQuests() override {}
};

}  // namespace

// The quest tracker's card stands whole on the screen, clear of the movement
// pad's touch area, of the quest list's clip, of the entry row (where it is
// built and where it slides up to), of the status buttons at the bottom
// centre and of the skill buttons, on the narrowest and the widest screens
// and on a taller one.
TEST_F(Module82Hud, TheQuestTrackerCardStandsClearOfThePadTheListAndTheButtonsOnEveryScreen) {
    QuestViewsOfTheModule views;
    engine::ScopedService<IMainScreenQuests> slot{&views};
    engine::Transform* root = root_->transform();
    struct Size {
        int32_t width, height;
    };
    for (const Size screen : {Size{1136, 640}, Size{960, 640}, Size{1386, 640}, Size{960, 720}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        // The last screen's HUD is gone, with its tracker (one at a time).
        Module82Controller::Destroy();
        engine::test::Step(1);
        engine::Screen::SetResolution(screen.width, screen.height, false);
        framework::SceneMath::ScreenWidth = screen.width;
        framework::SceneMath::ScreenHeight = screen.height;
        ui::HudScreenAnchors::Place(anchors_[0].get(), anchors_[1].get(), anchors_[2].get(), anchors_[3].get(),
                                    anchors_[4].get(), anchors_[5].get());
        hud_ = &Module82Controller::Create();
        for (const char* name : {names::kModule82EntryA, names::kModule82EntryD, names::kModule82EntryB}) {
            Module82Entry entry;
            entry.name = name;
            hud_->AddPendingEntry(&entry);
        }
        const std::vector<OwnStatus> statuses{{1, {}}, {2, {}}};
        hud_->SetBottomInfo(&statuses);
        for (int i = 0; i < 5; ++i) engine::test::Step(1);

        ASSERT_TRUE(hud_->questTracker);
        auto* host = hud_->questTracker->GetComponent<QuestTrackerHost>().get();
        ASSERT_TRUE(host && host->tracker && host->tracker->frame);
        ASSERT_TRUE(hud_->questTracker->activeInHierarchy());
        // The card: its frame, which holds what it shows and takes its taps.
        HudArea card;
        AddHudCorners(card, root, host->tracker->frame->GetWorldCorners());
        EXPECT_NEAR(card.x1 - card.x0, 180.0f, 0.01f);
        EXPECT_NEAR(card.y1 - card.y0, 150.0f, 0.01f);
        const float halfW = float(screen.width / 2), halfH = float(screen.height / 2);
        EXPECT_TRUE(card.x0 >= -halfW && card.x1 <= halfW && card.y0 >= -halfH && card.y1 <= halfH)
            << "whole on the screen: " << card;

        const HudArea pad = HudAreaOf(root, hud_->bottomLeftControl.get());
        EXPECT_GE(pad.x1 - pad.x0, 250.0f) << "the pad's touch area: " << pad;
        auto* list = hud_->ui->questList->GetComponent<QuestListPanel>().get();
        ASSERT_TRUE(list && list->containerPanel);
        HudArea clip;
        AddHudCorners(clip, root, list->containerPanel->GetWorldCorners());
        EXPECT_NEAR(clip.x1 - clip.x0, 250.0f, 0.01f);
        EXPECT_NEAR(clip.y1 - clip.y0, 220.0f, 0.01f);
        const HudArea status = HudAreaOf(root, hud_->bottomInfo->gameObject());
        const HudArea skills = HudAreaOf(root, hud_->sidePanel->gameObject());
        // The entry row's cells, each its size about its place.
        auto row = [&] {
            HudArea area;
            const engine::Vector3 half(Module82EntryRow::kCellWidth / 2.0f, Module82EntryRow::kCellHeight / 2.0f, 0);
            for (const auto& c : hud_->entryRow->cells) {
                if (!c.cell) continue;
                const engine::Vector3 at = root->InverseTransformPoint(c.cell->transform()->position());
                area.Add(at - half);
                area.Add(at + half);
            }
            return area;
        };
        const HudArea rowBuilt = row();
        hud_->entryRow->Slide(true);
        for (int i = 0; i < 60; ++i) engine::test::Step(1);
        const HudArea rowUp = row();
        EXPECT_NE(rowUp.y0, rowBuilt.y0) << "the row slid";
        const std::pair<const char*, const HudArea*> others[] = {{"the pad", &pad},
                                                                 {"the quest list", &clip},
                                                                 {"the status buttons", &status},
                                                                 {"the skill buttons", &skills},
                                                                 {"the entry row as built", &rowBuilt},
                                                                 {"the entry row slid up", &rowUp}};
        for (const auto& [what, area] : others) {
            EXPECT_FALSE(area->Empty()) << what;
            EXPECT_FALSE(card.Meets(*area)) << "the card " << card << " meets " << what << " " << *area;
        }
    }
    // The fixture's screen and HUD again, without the quest views.
    Module82Controller::Destroy();
    engine::test::Step(1);
    engine::Screen::SetResolution(1136, 640, false);
    framework::SceneMath::ScreenWidth = 1136;
    framework::SceneMath::ScreenHeight = 640;
    ui::HudScreenAnchors::Place(anchors_[0].get(), anchors_[1].get(), anchors_[2].get(), anchors_[3].get(),
                                anchors_[4].get(), anchors_[5].get());
    hud_ = nullptr;
}

// The map entry's layout of the main interface: on a map without the third
// tab the tab is hidden and the slide button stands at its narrow place.
TEST_F(Module82Hud, TheMapEntrysLayoutHidesTheThirdTabAndNarrowsTheSlideButton) {
    InstallModule82Services();
    auto* hooks = engine::Service<scene::IModule82Hooks>::Get();
    ASSERT_NE(hooks, nullptr);
    Module82Ui* tabs = hud_->ui.get();
    tabs->SetTabs(0, {0, 2, 3});
    tabs->SetThirdTabShown(true);
    ASSERT_FALSE(tabs->SlidIn());
    hooks->ApplyMapLayout(false);
    EXPECT_EQ(tabs->slideButton->transform()->localPosition().x, Module82Ui::kSlideOutNarrowX);
    EXPECT_FALSE(tabs->TabButton(3)->activeSelf());
    hooks->ApplyMapLayout(true);
    EXPECT_EQ(tabs->slideButton->transform()->localPosition().x, Module82Ui::kSlideOutX);
    EXPECT_TRUE(tabs->TabButton(3)->activeSelf());
}

// Module03's overlay mode comes and goes as the map panels' Module03 panel:
// the side panel under the bottom-left anchor. With a remembered kind that
// has a list (3 or 4) the panel builds its frame: the menu goes out of its
// way and what the frame takes in leaves its place; when the panel goes,
// the menu is back home with its end button as built, and what the frame
// took is back where it was. With any other kind the panel builds no frame:
// it takes nothing in, and the menu with its quest list stays. On maps
// 40103 and 40113 the side panel stays.
TEST_F(Module82Hud, Module03sOverlayModeBringsTheSidePanelAndPutsTheMenuBack) {
    RegisterModule03();
    InstallModule03Overlay();
    InstallModule82Services();  // the map panels' hooks into Module03
    struct Adopted final : IModule03AdoptedPanels {
        engine::GameObject* object = nullptr;
        engine::GameObject* Panel1() override { return nullptr; }
        engine::GameObject* Panel2() override { return nullptr; }
        engine::GameObject* Object3() override { return object; }
    } adopted;
    auto home = engine::GameObject::Create("AdoptedHome");
    auto party = ui::UIFactory::AddChildAt(home.get(), 5, 6, 0);
    adopted.object = party.get();
    engine::ScopedService<IModule03AdoptedPanels> adoptedSlot(&adopted);
    IModule03Overlay* overlay = engine::Service<IModule03Overlay>::Find();
    ASSERT_NE(overlay, nullptr);
    Module82Ui* tabs = hud_->ui.get();
    Module82MapPanels* panels = tabs->mapPanels.get();
    for (const int32_t kind : {3, 0}) {
        SCOPED_TRACE(kind);
        const bool frame = kind == 3;
        engine::PlayerPrefs::SetInt(names::kModule03PrefSelectedKind, kind);
        framework::DataManager::Instance().LocalPlayer->MapId = 1001;
        tabs->SetPosition(0, 40, 100);
        // The end button as a slide leaves it: its other sprite, further right.
        tabs->slideSpriteOut = false;
        tabs->slideButton->SetSpriteName(names::kModule82SlideInSprite);
        tabs->slideButton->transform()->SetLocalPosition(engine::Vector3(Module82Ui::kSlideInX, 0, 0));
        support::NotificationRecorder sent({names::kModule82MapPanelsMenuVisible});

        overlay->SetOverlayMode(true);
        engine::test::Step(2);
        auto* side = dynamic_cast<Module03SidePanel*>(panels->panels[Module82MapPanels::Module03Panel].get());
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->transform()->parent(), ui::HudScreenAnchors::BottomLeftAnchor->transform());
        EXPECT_EQ(side->transform()->localPosition(), engine::Vector3(567, 329, 0));
        EXPECT_EQ(tabs->transform()->localPosition(),
                  frame ? engine::Vector3(-1000, -1000, 0) : engine::Vector3(40, 100, 0));
        EXPECT_EQ(party->transform()->parent() == side->root->transform(), frame) << "taken into the frame";
        overlay->SetOverlayMode(true);
        EXPECT_EQ(panels->panels[Module82MapPanels::Module03Panel].get(), side) << "one side panel";

        for (const int32_t keep : {40103, 40113}) {
            framework::DataManager::Instance().LocalPlayer->MapId = keep;
            overlay->SetOverlayMode(false);
            EXPECT_TRUE(panels->Shown(Module82MapPanels::Module03Panel)) << keep;
        }
        framework::DataManager::Instance().LocalPlayer->MapId = 1001;
        overlay->SetOverlayMode(false);
        engine::test::Step(1);
        EXPECT_FALSE(panels->Shown(Module82MapPanels::Module03Panel));
        EXPECT_EQ(Module03SidePanel::Current(), nullptr);
        EXPECT_EQ(party->transform()->parent(), home->transform()) << "given back";
        EXPECT_EQ(party->transform()->localPosition(), engine::Vector3(5, 6, 0));
        EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(40, 100, 0));
        if (frame) {
            EXPECT_EQ(tabs->slideButton->GetSpriteName(), names::kModule82SlideOutSprite);
            EXPECT_EQ(tabs->slideButton->transform()->localPosition(), engine::Vector3(Module82Ui::kSlideOutX, 0, 0));
            ASSERT_EQ(sent.entries.size(), 2u);
            EXPECT_EQ(sent.entries[0].body, engine::Value(false));
            EXPECT_EQ(sent.entries[1].body, engine::Value(true));
        } else {
            EXPECT_EQ(tabs->slideButton->GetSpriteName(), names::kModule82SlideInSprite) << "untouched";
            EXPECT_TRUE(sent.entries.empty());
        }
    }
    engine::PlayerPrefs::DeleteKey(names::kModule03PrefSelectedKind);
}

// Map 50201's panel is Module24's countdown panel, at its place.
TEST_F(Module82Hud, Map50201ShowsModule24sCountdownPanel) {
    RegisterModule24();
    Module82MapPanels* panels = hud_->ui->mapPanels.get();
    framework::DataManager::Instance().LocalPlayer->MapId = 50201;
    panels->ShowForMap(50201);
    engine::test::Step(1);
    auto* panel = dynamic_cast<Module24CountdownPanel*>(panels->panels[Module82MapPanels::Module24Panel].get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->localPosition(), engine::Vector3(550, 255, 0));
    EXPECT_EQ(panel->gameObject()->name(), "MapModule24Panel");
    EXPECT_TRUE(panel->TimeLabel) << "built";
    panels->HideAll();
    engine::test::Step(1);
    EXPECT_FALSE(panels->Shown(Module82MapPanels::Module24Panel));
}

// The quest list is there with the map's first tab only; shown, its clipped
// container is marked to rebuild its draw calls (done at the next panel
// update); hidden, it is left as it is.
TEST_F(Module82Hud, TheQuestListShowsWithTheFirstTabAndRebuildsItsContainer) {
    features::IMainScreenQuests* before = engine::Service<features::IMainScreenQuests>::Find();
    Module82Controller::Destroy();
    // The controller's globals measured the screen: the next windows start at scale 1.
    framework::SceneContext::ContentScale = framework::SceneContext::DesignScale = 1;
    RegisterModule94Views();  // installs the quest views the main screen places
    Module94Registry::ResetForTests();
    hud_ = &Module82Controller::Create();
    Module82Ui* tabs = hud_->ui.get();
    ASSERT_TRUE(tabs->questList);
    QuestListPanel* list = tabs->questList->GetComponent<QuestListPanel>().get();
    ASSERT_NE(list, nullptr);
    engine::test::Step(1);  // the scroll box builds the container
    ASSERT_TRUE(list->container);
    Module94Registry::Instance().ApplyChange(Module96Node(900, 1, 2));
    ASSERT_EQ(list->rows.size(), 1u);
    engine::test::Step(3);  // the row builds its parts
    struct Case {
        std::vector<int32_t> ids;
        bool shown;
    };
    for (const Case& c :
         {Case{{3, 2}, false}, Case{{0, 3}, true}, Case{{0, 1}, true}, Case{{1, 2}, false}, Case{{3, 0}, true}}) {
        engine::test::Step(1);  // this frame's panel update has run
        ASSERT_FALSE(list->containerPanel->rebuildAll);
        tabs->SetTabs(0, c.ids);
        EXPECT_EQ(tabs->questList->activeSelf(), c.shown) << c.ids.front();
        EXPECT_EQ(list->containerPanel->rebuildAll, c.shown) << c.ids.front();
    }
    Module94Registry::ResetForTests();
    engine::Service<features::IMainScreenQuests>::Install(before);
}

// The tab panel: its own panel at depth 4, the tabs on the root's row and
// the content at its origin; showing places it at once (higher on map
// 40006), hiding far below with its x kept.
TEST_F(Module82Hud, TheTabPanelShowsAtItsRowOrFarBelowAtOnce) {
    Module82Ui* tabs = hud_->ui.get();
    ASSERT_TRUE(tabs->panel);
    EXPECT_EQ(tabs->panel->GetDepth(), 4);
    EXPECT_EQ(tabs->pageA->transform()->localPosition(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(tabs->TabButton(0)->transform()->localPosition().y, 0);
    tabs->SetPosition(0, 567, 329);
    EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(567, 329, 0));
    tabs->SetShown(false);
    EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(567, -1000, 0));
    auto own = framework::DataManager::Instance().LocalPlayer;
    own->MapId = 40006;
    tabs->SetShown(true);
    EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(567, 175, 0));
    own->MapId = 40005;
    tabs->SetShown(true);
    EXPECT_EQ(tabs->transform()->localPosition(), engine::Vector3(567, 100, 0));
}

// The tab buttons carry their own sprites (their words are on them); only
// tab four and tab five have a caption label, tab five no sprite to see,
// and the sixth waits hidden.
TEST_F(Module82Hud, TheTabsCarryTheirOwnSpritesAndOnlyTwoHaveCaptions) {
    // The development skin holds the tab sprites.
    auto atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas);
    ui::UIAssets::SetAtlasA(atlas.get());
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    Module82Ui* tabs = hud_->ui.get();
    struct Case {
        uikit::UIAtlasSprite* button;
        const char* sprite;
        float x;
        int captions;
        bool active;
    };
    const Case cases[] = {{tabs->tab[0].get(), names::kModule82TabSpriteA, 38, 0, true},
                          {tabs->tab[2].get(), names::kModule82TabSpriteB, 113, 0, true},
                          {tabs->tab[3].get(), names::kModule82TabSpriteC, 190, 0, true},
                          {tabs->tab[1].get(), names::kModule82TabSpriteD, 38, 1, true},
                          {tabs->tab2b.get(), names::kModule82TabSpriteB, 113, 1, true},
                          {tabs->tab[4].get(), names::kModule82TabSpriteB, 113, 0, false},
                          {tabs->slideButton.get(), names::kModule82EndSprite, 252, 0, true}};
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.sprite;
        EXPECT_EQ(c.button->GetSpriteName(), c.sprite);
        EXPECT_EQ(c.button->gameObject()->activeSelf(), c.active) << c.sprite;
        EXPECT_EQ(int(c.button->GetComponentsInChildren<uikit::UILabel>().size()), c.captions) << c.sprite;
    }
    EXPECT_EQ(tabs->tab[1]->GetWidth(), 75);
    EXPECT_EQ(tabs->tab[1]->GetHeight(), 34);
    EXPECT_EQ(tabs->tab2b->GetWidth(), 0);
    auto caption = tabs->tab[1]->GetComponentsInChildren<uikit::UILabel>().front();
    EXPECT_EQ(caption->GetText(), "");
    EXPECT_EQ(caption->transform()->localPosition().x, -18);
    // The sprites' own sizes.
    EXPECT_EQ(tabs->tab[0]->GetWidth(), 70);
    EXPECT_EQ(tabs->slideButton->GetWidth(), 28);
    Module82Controller::Destroy();
    hud_ = &Module82Controller::Create();
    ui::UIAssets::SetAtlasA(nullptr);
}
