// Module79 without a server: the player view's pages (tier rows, entry
// cells, the second models' attachments) and its equipment view's preview.
#include <filesystem>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemRecords.h"
#include "features/module77/Module77Data.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Window.h"
#include "features/module79/Module79Names.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewRequests.h"
#include "features/module80/Module80.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "features/module81/Module81TabPage.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Mvc.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0274.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0372.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1031.h"
#include "net/messages/Msg1090.h"
#include "net/messages/Msg1103.h"
#include "scene/combat/PkModePanel.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/EntityNames.h"
#include "scene/player/PlayerLook.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;

// Tests the pages of Module79's player view by building messages in memory and handing them to the
// pages directly. Static helpers that turn a value or record into sprites, cells or attachment
// names are checked on their own first, then the built page or view is checked for what it made of
// them. The model and attachment test also loads real bundles from the development data. The
// engine, the event channels and the resource loader are shared by the whole process, so tests
// that use them clean them up at the end.
TEST(Module79PlayerExtraPage, TierRowsShowTheirValueInEightColumns) {
    struct Case {
        int32_t value;
        std::vector<std::string> sprites;
        int32_t shown;
    };
    // Spells out a row by its tier numbers: {1, 0} becomes the tier prefix followed by "1", then
    // the prefix followed by "0".
    auto tiers = [](std::initializer_list<int> t) {
        std::vector<std::string> out;
        for (int v : t) out.push_back(names::kModule79TierSpritePrefix + std::to_string(v));
        return out;
    };
    // Each full eight points raise the whole row by one tier, and the remainder raises that many
    // columns from the left by one more. For 11 that is 11 / 8 = 1 everywhere and 11 % 8 = 3
    // columns at tier 2. A column counts as shown once its tier is above 0, so the count stops at
    // 8 from value 8 on.
    const std::vector<Case> cases{{0, tiers({0, 0, 0, 0, 0, 0, 0, 0}), 0},
                                  {3, tiers({1, 1, 1, 0, 0, 0, 0, 0}), 3},
                                  {8, tiers({1, 1, 1, 1, 1, 1, 1, 1}), 8},
                                  {11, tiers({2, 2, 2, 1, 1, 1, 1, 1}), 8},
                                  {16, tiers({2, 2, 2, 2, 2, 2, 2, 2}), 8}};
    for (const Case& c : cases) {
        std::vector<std::string> sprites;
        int32_t shown = 0;
        for (int32_t column = 0; column < PlayerExtraPage::kTierColumns; ++column) {
            sprites.push_back(PlayerExtraPage::TierSprite(c.value, column));
            if (PlayerExtraPage::TierShown(c.value, column)) ++shown;
        }
        EXPECT_EQ(sprites, c.sprites) << c.value;
        EXPECT_EQ(shown, c.shown) << c.value;
    }
}

// Goes from the record to the drawn list: first the tables EntryTables makes, then the labels the
// grid builds from those same tables.
TEST(Module79PlayerExtraPage, EachEntryCellHoldsTheEntryTheRecordsFifthFieldAndItsIndex) {
    net::Msg0274 record;
    // One value for the whole record; both cells must repeat it, while entry and index differ from
    // cell to cell.
    record.value5 = 7;
    for (int32_t id : {31, 32}) {
        auto& e = record.entries.emplace_back(std::make_unique<net::Msg1031>());
        e->recordId = id;
    }
    const std::vector<engine::Value> cells = PlayerExtraPage::EntryTables(record);
    // Stops here on a wrong count, since the loop below indexes two cells without checking.
    ASSERT_EQ(cells.size(), 2u);
    for (int32_t k = 0; k < 2; ++k) {
        const auto* table = cells[size_t(k)].TryAs<PlayerExtraPage::EntryTable>();
        ASSERT_NE(table, nullptr);
        // The entry travels as a shared pointer inside the value, so both the type of the value
        // and the pointer itself are checked before it is read.
        const auto* entry = table->at(names::kModule79EntryKey).TryAs<std::shared_ptr<net::Msg1031>>();
        ASSERT_TRUE(entry && *entry);
        EXPECT_EQ((*entry)->recordId, 31 + k);
        EXPECT_EQ(table->at(names::kModule79EntryValueKey).As<int32_t>(), 7);
        EXPECT_EQ(table->at(names::kModule79EntryIndexKey).As<int32_t>(), k);
    }
    // Shown in the page's list, each cell's text stands centred on its cell.
    auto go = engine::GameObject::Create("extra page");
    auto page = go->AddComponent<PlayerExtraPage>();
    page->Build();
    ASSERT_TRUE(page->entryGrid);
    page->entryGrid->Reload(cells);
    // The labels are measured only after several frames and channel ticks, which gives layout that
    // is put off to a later frame time to finish.
    for (int i = 0; i < 10; ++i) {
        engine::test::Step(1);
        framework::EventChannels::TickAll();
    }
    int shown = 0;
    for (const auto& label : go->GetComponentsInChildren<uikit::UILabel>(true)) {
        // The search also takes in inactive children and labels that belong to other parts of the
        // page; only texts with the count prefix are entry cells.
        if (label->GetText().find(names::kModule79EntryCountPrefix) == std::string::npos) continue;
        ++shown;
        // Corners 0 and 2 lie diagonally opposite each other, so their mean is the centre of the
        // label whatever its pivot.
        const engine::Vector3* c = label->GetWorldCorners();
        const engine::Vector3 cell = label->transform()->parent()->position();
        // The tolerance is half a unit of the label's own space, brought to world size by its
        // scale, so it stays right if the root is scaled.
        const float half = label->transform()->lossyScale().x / 2;
        EXPECT_NEAR((c[0].x + c[2].x) / 2, cell.x, half) << label->GetText();
        EXPECT_NEAR((c[0].y + c[2].y) / 2, cell.y, half) << label->GetText();
    }
    // Without this count the loop would also pass if no label had matched at all.
    EXPECT_EQ(shown, 2);
    engine::Object::Destroy(go.get());
    framework::EventChannels::ClearAll();
    engine::test::Shutdown();
}

// Model C is the one followed through to the scene, because it alone has two attachments and so
// fills both fields of the page.
TEST(Module79PlayerExtraPage, ThreeSecondModelsGetTheirAttachmentsOnTheirPoints) {
    namespace n = features::names;
    using Names = std::vector<std::string>;
    EXPECT_EQ(PlayerExtraPage::AttachmentsOf(n::kModule79SpecialModelA), Names{n::kModule79Attachment1});
    EXPECT_EQ(PlayerExtraPage::AttachmentsOf(n::kModule79SpecialModelB), Names{n::kModule79Attachment2});
    EXPECT_EQ(PlayerExtraPage::AttachmentsOf(n::kModule79SpecialModelC),
              (Names{n::kModule79Attachment3, n::kModule79Attachment4}));
    // A model outside the three special ones gets an empty list, not a default attachment.
    EXPECT_TRUE(PlayerExtraPage::AttachmentsOf("600000001").empty());

    // Builds the parameter a finished load would hand to the page. The path names the bundle,
    // while userData carries the attachment's name for OnAttachmentLoaded; for a model it is left
    // empty.
    auto bundleOf = [](const std::string& folder, const std::string& name, const engine::Value& user) {
        framework::LoadParam asset;
        asset.path = folder + "/" + name;
        asset.userData = user;
        std::string error;
        asset.bundle = engine::AssetBundle::LoadFromFile(
            std::filesystem::path(DEVDATA_DIR) / "res" / folder / (name + ".iphone.assetbundle"), &error);
        EXPECT_TRUE(asset.bundle) << error;
        return asset;
    };
    auto go = engine::GameObject::Create("extra page");
    // The object stays inactive, and the load handlers are called by hand, so the test alone
    // decides the order in which model and attachments arrive.
    go->SetActive(false);
    auto page = go->AddComponent<PlayerExtraPage>();
    // Attachment 4 before the model: kept, hung nowhere.
    framework::LoadParam early = bundleOf(n::kModule79AttachmentFolder, n::kModule79Attachment4,
                                          engine::Value(std::string(n::kModule79Attachment4)));
    page->OnAttachmentLoaded(early);
    ASSERT_TRUE(page->attachment2);
    EXPECT_EQ(page->attachment2->transform()->parent(), nullptr);
    // Removed by hand because it hangs under no parent. It also makes sure that the later check of
    // attachment2 sees the object from the second load and not this one.
    engine::Object::Destroy(page->attachment2.get());

    // The page is told which second model it holds before the bundle arrives; name and bundle must
    // both be model C for its attachments to fit.
    page->modelBName = n::kModule79SpecialModelC;
    framework::LoadParam model = bundleOf(n::kModule79ModelFolder, n::kModule79SpecialModelC, {});
    page->OnModelBLoaded(model);
    ASSERT_TRUE(page->modelB);
    struct Case {
        const char* name;
        // A reference to the page's own handle, not a copy: the table is built before the
        // attachment is loaded, and the check has to see what the load puts there.
        engine::Handle<engine::GameObject>& field;
        const char* point;
    };
    // The numbers cross over: attachment 3 goes into the first field and hangs on point 2,
    // attachment 4 into the second field and on point 1.
    for (const Case& c : {Case{n::kModule79Attachment3, page->attachment1, n::kModule79AttachPoint2},
                          Case{n::kModule79Attachment4, page->attachment2, n::kModule79AttachPoint1}}) {
        framework::LoadParam asset = bundleOf(n::kModule79AttachmentFolder, c.name, engine::Value(std::string(c.name)));
        page->OnAttachmentLoaded(asset);
        ASSERT_TRUE(c.field) << c.name;
        EXPECT_EQ(c.field->transform()->parent(), page->modelB->transform()->Find(c.point)) << c.name;
        EXPECT_EQ(c.field->transform()->localPosition(), engine::Vector3(0, 0, 0));
        auto settings = c.field->GetComponent<AttachmentSettings>();
        ASSERT_TRUE(settings) << c.name;
        EXPECT_FLOAT_EQ(settings->firstSetting, 0.003125f);
        EXPECT_FLOAT_EQ(settings->secondSetting, 1.0f);
    }
    // A name the page does not know changes nothing.
    engine::GameObject* kept = page->attachment1.get();
    framework::LoadParam stray =
        bundleOf(n::kModule79AttachmentFolder, n::kModule79Attachment1, engine::Value(std::string("another")));
    page->OnAttachmentLoaded(stray);
    // Compares the object's address, so replacing the attachment with an equal one would fail as
    // well. The stray bundle is a real attachment; only the name in its userData is unknown.
    EXPECT_EQ(page->attachment1.get(), kept);
    // Closing has to let go of the second model before the loader is reset and the engine shut
    // down.
    page->Close();
    EXPECT_FALSE(page->modelB);
    framework::ResourceLoader::Instance().Reset();
    engine::test::Shutdown();
}

// The equipment view's slots start without state mark or background; the
// detail record's look reaches the preview and its effect level decides the
// effect (none below level 1), which the view's close takes away again.
TEST(Module79PlayerEquipView, TheRecordsLookAndEffectLevelMakeThePreviewAndTheEffect) {
    namespace n = features::names;
    struct Case {
        int32_t effectLevel;
        int32_t playerClass;
        int32_t lookD;
        int32_t lookStep;
    };
    // The first case has no effect and the second has effect level 2, so both branches below run.
    // They also pin the look step: lookD 25 with class 3 gives 3, lookD 9 with class 1 gives 1.
    for (const Case& c : {Case{0, 3, 25, 3}, Case{2, 1, 9, 1}}) {
        SCOPED_TRACE(c.effectLevel);
        auto go = engine::GameObject::Create("equip view");
        go->SetActive(false);
        auto view = go->AddComponent<PlayerEquipView>();
        view->index = 7;
        view->Build();
        // Twelve slots must exist before the loop, which would pass unnoticed over an empty list.
        ASSERT_EQ(view->slotCells.size(), 12u);
        for (const auto& cell : view->slotCells) {
            EXPECT_FALSE(cell->showStateMark);
            EXPECT_FALSE(cell->buildBackground);
        }
        net::Msg0327 m;
        m.playerClass = c.playerClass;
        m.modelNumber = 2;
        m.lookD = c.lookD;
        m.lookE = 4;
        m.effectLevel = c.effectLevel;
        // The two halves differ on purpose: the look's piece is expected to be 7, so taking the
        // first half instead would show.
        m.lookRecord.get()->first = 6;
        m.lookRecord.get()->second = 7;
        // The model name as the record gives it (the preview then makes it
        // the body model's).
        EXPECT_EQ(PlayerEquipView::PreviewOf(m)->ModelName.value_or(""),
                  std::string(framework::DataManager::kModelNamePrefix) + "2");
        // The view is already built at this point; the record then fills the preview, the scene
        // look and the effect in one call.
        view->ShowPlayer(m);
        ASSERT_TRUE(view->preview);
        EXPECT_EQ(view->preview->Field41Step, c.lookStep);
        // The model assembly's look: as a player of the scene gets it.
        const scene::PlayerLook* look = scene::FindLook(*view->preview);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->bodyClass, 2);
        EXPECT_EQ(look->ornamentB, c.lookStep);
        // The effect level is used twice: here as the look's back part, and below to choose the
        // effect's bundle.
        EXPECT_EQ(look->backPartId, c.effectLevel);
        EXPECT_EQ(look->trailId, 4);
        EXPECT_EQ(look->piece, 7);
        // No equipment rows: every placeholder stays.
        for (const auto& picture : view->slotPictures) EXPECT_TRUE(picture->gameObject()->activeSelf());
        if (c.effectLevel == 0) {
            EXPECT_FALSE(view->effect);
        } else {
            ASSERT_TRUE(view->effect);
            EXPECT_EQ(view->effect->transform()->localPosition(), engine::Vector3(190, -260, -250));
            // Level 2 ends up as the suffix of the bundle's name, so the path proves that the
            // level chose the effect.
            EXPECT_EQ(view->effect->GetAssetPath(),
                      framework::AssetPaths::BundlePath(n::kModule79EffectPrefix + std::string("2"),
                                                        n::kModule79EffectFolder));
            EXPECT_TRUE(view->transform()->Find(n::kModule79EffectChildPrefix + std::string("m79_effect_2")));
        }
        // Closing runs in both cases, so it must also cope with a view that never had an effect.
        view->OnClose();
        EXPECT_FALSE(view->effect);
        engine::Object::Destroy(go.get());
    }
    framework::ResourceLoader::Instance().Reset();
    engine::test::Shutdown();
}
