// The item detail window's model and preview panels: the window's choice of
// panel, the panels' layout down their cursors, the price line and its
// currency icon, the model band with its models (loaded from the
// development bundles), the drag that turns the model, the character
// preview of outfits and held items, and what a panel gives back as it goes.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/DevServerProcess.h"
#include "../../support/MouseEvents.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/input/InputEvents.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemDetailWindow.h"
#include "features/items/ItemPanelNames.h"
#include "features/items/LinkLabel.h"
#include "features/items/ModelItemDetailPanel.h"
#include "features/items/PreviewItemDetailPanel.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/input/UIInputServices.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;
using engine::Vector3;

namespace {

// The item rows the panels read: model items with and without their extra
// text, outfits and held items to try on with their stats.
constexpr const char* kItems = R"({
    "209102": {"name": "赤焰战马", "quality": 4, "kindNumber": 3002, "modelAsset": "item_mount_horse",
               "extraText": "移动速度提高30%"},
    "209105": {"name": "木马", "quality": 1, "kindNumber": 3002, "modelAsset": "item_mount_pony"},
    "103000101": {"name": "赤霞羽衣", "quality": 3, "type": 2, "model": 1, "statA": 120, "statC": 35},
    "103000201": {"name": "青锋剑", "quality": 4, "type": 11, "model": 1, "statB": 88},
    "103000301": {"name": "玉冠", "quality": 2, "type": 5, "model": 1},
    "102999999": {"name": "旧衣", "quality": 1, "type": 2},
    "104000000": {"name": "新衣", "quality": 1, "type": 2}
})";
// One entry a line, key before the equals sign. Numeric keys are the ids that GetTextById takes;
// the stat names are keyed by the column name used in kItems. 107538 is a pattern with two slots,
// the one the level line needs above 1000.
constexpr const char* kTexts =
    "105467=外观：\n105501=售价\n105502=不可出售\n100584=获取途径：\n107538={0}千{1}\nitem.level=等级：\n"
    "107000=可用\n107001=锁定\n107002=绑定\nstat.statA=生命\nstat.statB=攻击\nstat.statC=防御\n";

// Expected strings are read from the same table the panels read, so they follow kTexts. It gives
// the right words only after SetUp has loaded that table.
std::string Text(int32_t id) { return framework::TextTable::GetTextById(id); }

// An equipment record with kind number 3002, which is what makes the window choose the model
// panel. State 1 is what the layout test reads back as 锁定. The name, extra text and model are not
// set here: the panel looks them up by the id in the item table.
std::shared_ptr<framework::EquipmentData> ModelItem(const std::string& id, int32_t price, int32_t currency = 1) {
    auto item = std::make_shared<framework::EquipmentData>();
    item->IdText = id;
    item->kindNumber = 3002;
    item->price = price;
    item->currency = currency;
    item->description = "赤焰战马";
    item->source = "[url=Module65Window]商城[/url]";
    item->State = 1;
    return item;
}

// A general item, which gets the preview panel for ids from 103000000 to 103999999. The fields are
// set after Fill, so the values given here stand whatever Fill took from the row. State is left
// alone, and the panel then reads 可用.
std::shared_ptr<framework::GeneralItemData> PreviewItem(const std::string& id, int32_t level, int32_t price) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill(id);
    item->IdText = id;
    item->level = level;
    item->price = price;
    item->currency = 2;
    item->description = "一件衣服";
    item->source = "[url=Module65Window]商城[/url]";
    return item;
}

Vector3 Local(engine::Component* c) { return c->transform()->localPosition(); }

// Channel work moves only when it is ticked here. Stepping the engine leaves the currency icon
// hidden, so a check on delayed work needs these ticks as well.
void TickChannels(int ticks) {
    for (int i = 0; i < ticks; ++i) framework::EventChannels::TickAll();
}

// Each test starts from reset singletons and a new UI root. The item table is the shared input:
// the window, its panels and ItemUtil look rows up by id, so a test that wants other rows replaces
// the table before it shows a record.
class ItemDetailPanels : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetItemWindows();
        // The window is later fetched from the component registry by name, so its type has to be
        // registered before the first call of Window.
        ItemDetailWindow::RegisterType();
        LinkLabel::RegisterType();
        framework::AppFacade::Reset();
        ItemCatalog::ResetForTests();
        framework::TextTable::Load(kTexts);
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                             framework::Json::Deserialize(kItems));
        // Comes after the table is set, so that item configuration read from here on comes from
        // kItems. The model test keeps the same order when it swaps the table.
        ItemConfigRoot::ResetForTests();
        uikit::InstallInputServices();  // the UI root gets its event camera
        root = uikit::UITools::CreateUI(false);
    }
    // The singletons let go of their windows and channel work first, and the engine shuts down
    // last, because the components they refer to belong to it. The data path is set again because
    // UseDevBundles changes it for the whole process.
    void TearDown() override {
        framework::EventChannels::ClearAll();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        ItemConfigRoot::ResetForTests();
        engine::Application::SetPersistentDataPath("");
        engine::test::Shutdown();
    }
    ItemDetailWindow* Window() {
        auto* view = dynamic_cast<ItemDetailWindow*>(
            ui::ComponentRegistry::Instance().Get(ItemDetailWindow::kRegistryName, true));
        // Open is followed by one frame so that the engine starts the window before a test touches
        // it. The cast result is used unchecked, so the registry name must yield an
        // ItemDetailWindow.
        view->Open(0);
        engine::test::Step(1);
        return view;
    }
    // The window showing the record with its panel built and laid out.
    ItemDetailWindow* Shown(const std::shared_ptr<framework::ItemData>& record) {
        ItemDetailWindow* w = Window();
        // The record and kind go in before Refresh, which chooses the panel from them. The frame
        // after it is needed too: a new panel only notes that it should show, and its labels do
        // not exist until the engine has started it.
        w->record = record;
        w->kind = 0;
        w->Refresh();
        engine::test::Step(1);
        return w;
    }
    // The development bundles as the loader's files.
    static void UseDevBundles() {
        // Both settings hold for the whole process, so this is called first, before any record is
        // shown. Only the tests that wait for a bundle or cancel one need it.
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    }
    // A path counts as pending wherever the loader still holds it: waiting, being read or already
    // loaded. So false means more than "not loading": the finished bundle has been given back too.
    // The list of running loads is not keyed by path and may hold empty entries, hence the scan.
    static bool Pending(const std::string& path) {
        const auto& loader = framework::ResourceLoader::Instance();
        if (loader.queued().count(path) || loader.loaded().count(path)) return true;
        for (const auto& r : loader.loading())
            if (r && r->path() == path) return true;
        return false;
    }
    engine::Handle<uikit::UIRenderPanel> root;
};

}  // namespace

TEST_F(ItemDetailPanels, TheWindowChoosesThePanelByTheRecordsClassIdAndKindNumber) {
    // The order must match the order of the handles in the vector called made below, since the
    // enum value is used as an index into the expected flags.
    enum Panel { Preview, Compare, Model, Stat };
    struct Case {
        std::shared_ptr<framework::ItemData> record;
        Panel panel;
    };
    auto general = [](const char* id) {
        auto g = std::make_shared<framework::GeneralItemData>();
        g->IdText = id;
        return g;
    };
    auto equipment = [](int32_t kindNumber) {
        auto e = std::make_shared<framework::EquipmentData>();
        e->IdText = "209102";
        e->kindNumber = kindNumber;
        return e;
    };
    // The ids sit on both sides of each edge: 103000000 and 103999999 are the first and last that
    // get a preview, while 102999999 and 104000000 fall just outside and get the comparison. For
    // equipment the kind number decides and not the id, which is the same in both rows.
    const std::vector<Case> cases = {
        {general("103000000"), Preview}, {general("103999999"), Preview}, {general("102999999"), Compare},
        {general("104000000"), Compare}, {equipment(3002), Model},        {equipment(0), Stat},
    };
    ItemDetailWindow* w = Window();
    for (const Case& c : cases) {
        w->record = c.record;
        w->Refresh();
        // Read straight after Refresh, before any frame has passed. Refresh itself must therefore
        // drop the handle of the previous panel, or two flags would be set here.
        const std::vector<bool> made = {bool(w->previewPanel), bool(w->comparePanel), bool(w->modelPanel),
                                        bool(w->equipmentPanel)};
        std::vector<bool> expected(4, false);
        // For the 3002 record Model is 2, so the expected flags are false, false, true, false: one
        // panel and no other.
        expected[std::size_t(c.panel)] = true;
        EXPECT_EQ(made, expected) << c.record->IdText << " kind number " << c.record->kindNumber;
        // Only the model panel names an object to pick. The other panels must clear the name,
        // otherwise a drag would still look for the model panel of an earlier record.
        EXPECT_EQ(w->pickName, c.panel == Model ? ItemDetailWindow::kModelObjectName : "") << c.record->IdText;
        engine::test::Step(1);
    }
    // The preview of one record is gone when the next one shows.
    w->record = general("103000101");
    w->Refresh();
    engine::test::Step(1);
    // A handle of its own, apart from the window's member. It turns empty only when the panel
    // object is really destroyed, whereas the member could merely have been reset; both are
    // checked below.
    engine::Handle<PreviewItemDetailPanel> preview = w->previewPanel;
    ASSERT_TRUE(preview);
    w->record = equipment(3002);
    w->Refresh();
    engine::test::Step(1);
    EXPECT_FALSE(preview) << "the preview panel went with its record";
    EXPECT_FALSE(w->previewPanel);
}

// Runs in two halves around one frame. Before it, the panel exists but has only remembered the
// request to show; after it, the layout has run once and the cursor holds the final height as a
// negative number.
TEST_F(ItemDetailPanels, TheModelPanelWaitsForItsStartThenLaysOutItsBandsAndSizesTheWindow) {
    ItemDetailWindow* w = Window();
    w->record = ModelItem("209102", 880);
    w->Refresh();
    engine::Handle<ModelItemDetailPanel> p = w->modelPanel;
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->built);
    EXPECT_TRUE(p->showPending) << "Show came before the engine started the panel";
    EXPECT_FALSE(p->titleLabel);
    EXPECT_EQ(p->cursor, ModelItemDetailPanel::kStartCursor);
    EXPECT_EQ(w->pickName, ItemDetailWindow::kModelObjectName);
    ASSERT_TRUE(w->pickCollider);
    // The pick box is in the panel's own units: 120 plus or minus 100 across and -270 plus or
    // minus 90 down, so it covers x from 20 to 220 and y from -180 to -360.
    EXPECT_EQ(w->pickCollider->center(), Vector3(120, -270, -10));
    EXPECT_EQ(w->pickCollider->size(), Vector3(200, 180, 0));
    EXPECT_TRUE(w->pickCollider->isTrigger());

    engine::test::Step(1);
    ASSERT_TRUE(p->built);
    EXPECT_FALSE(p->showPending);
    // The record is held only to bridge the wait for the start. Once laid out the panel must let
    // go of it, or it would keep a record alive that the window has moved on from.
    EXPECT_EQ(p->savedRecord, nullptr) << "the record is not kept past the layout";
    EXPECT_EQ(p->titleLabel->GetText(), ui::ItemUtil::ColoredNameById("209102"));
    EXPECT_EQ(p->stateLabel->GetText(), "锁定");
    EXPECT_EQ(p->descriptionLabel->GetText(), "赤焰战马\n" + Text(105467) + "移动速度提高30%");
    EXPECT_EQ(Local(p->separator1.get()), Vector3(175, -135, 0));
    EXPECT_EQ(Local(p->descriptionLabel.get()), Vector3(30, -140, 0));
    // The description stands at -140, and 180 further down gives -320. The model's place and the
    // source line are both measured from this value, so a change here moves them together.
    EXPECT_EQ(p->modelY, -320) << "180 below the description's top";
    EXPECT_EQ(p->modelName, "item_mount_horse");
    EXPECT_EQ(p->ModelPath(), framework::AssetPaths::BundlePath("item_mount_horse", n::kModelItemModelFolder));
    EXPECT_EQ(Local(p->sourceLabel.get()), Vector3(30, -420, 0)) << "the source 100 below the model band's top";
    EXPECT_EQ(p->sourceLabel->GetText(),
              "[" + std::string(ui::TextStyle::CodeA) + "]" + Text(100584) + "[url=Module65Window]商城[/url][-]");
    EXPECT_TRUE(p->sourceLabel->gameObject()->GetComponent<LinkLabel>());
    // Follows the cursor past the source line. The printed height is cut to a whole number before
    // it is taken off: a height of 20.6 counts as 20 and gives -445. The later positions build on
    // this value.
    const int32_t afterSource = -420 - 5 - int32_t(p->sourceLabel->GetPrintedSize().y);
    EXPECT_EQ(Local(p->separator2.get()), Vector3(175, float(afterSource) + 0.5f, 0));
    EXPECT_EQ(Local(p->priceLabel.get()), Vector3(320, float(afterSource - 10), 0));
    // The price line starts 10 lower and takes 35. With -445 from above, the height is 445 + 10 +
    // 35 = 490, the cursor ends at -490, the window becomes 500 high and the background 440.
    const int32_t height = -(afterSource - 10 - 35);
    EXPECT_EQ(p->cursor, -height);
    EXPECT_EQ(p->GetContentHeight(), height);
    EXPECT_EQ(w->contentHeight, height + 10);
    EXPECT_EQ(w->GetHeight(), height + 10);
    EXPECT_EQ(p->background->GetWidth(), ItemDetailWindow::kWidth - 30);
    EXPECT_EQ(p->background->GetHeight(), height - 50);
    EXPECT_EQ(Local(p->background.get()), Vector3(15, -42, 0));
    EXPECT_EQ(Local(p->iconCell.get()).x, 65);
    EXPECT_EQ(p->iconObject->name(), n::kItemPanelIconName);
}

TEST_F(ItemDetailPanels, TheModelPanelsDescriptionEndsWithTheCaptionAndTheRowsExtraText) {
    struct Case {
        const char* id;
        std::string extra;
    };
    // The three rows differ in how the extra text is missing: present, no such key, and no row for
    // the id. The caption is printed in each case, so the description ends with it when there is
    // nothing to add.
    const std::vector<Case> cases = {
        {"209102", "移动速度提高30%"},
        {"209105", ""},  // a row without the key
        {"209999", ""},  // no row at all: the layout goes on
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModelItemDetailPanel::ExtraText(c.id), c.extra) << c.id;
        ItemDetailWindow* w = Shown(ModelItem(c.id, 0));
        ASSERT_TRUE(w->modelPanel) << c.id;
        EXPECT_EQ(w->modelPanel->descriptionLabel->GetText(), "赤焰战马\n" + Text(105467) + c.extra) << c.id;
        // The source line alone stands 420 below the top, so a height over 400 shows that the
        // layout ran on past the model band and did not stop at the missing row.
        EXPECT_GT(w->modelPanel->GetContentHeight(), 400) << c.id;
    }
}

TEST_F(ItemDetailPanels, APriceOfOneOrMoreShowsItsCurrencyIconLeftOfTheNumberOnceTheChannelTicked) {
    struct Case {
        int32_t price;
        std::string text;
        bool icon;
    };
    // The edge is at 1: zero and negative prices both read as not for sale and never get an icon,
    // while 1 already shows the number and its icon.
    const std::vector<Case> cases = {
        {0, Text(105502), false},
        {-3, Text(105502), false},
        {1, Text(105501) + n::kModelItemPriceArgument + "1", true},
        {880, Text(105501) + n::kModelItemPriceArgument + "880", true},
    };
    for (const Case& c : cases) {
        ItemDetailWindow* w = Shown(ModelItem("209102", c.price, 2));
        engine::Handle<ModelItemDetailPanel> p = w->modelPanel;
        ASSERT_TRUE(p);
        EXPECT_EQ(p->priceLabel->GetText(), c.text) << c.price;
        // Holds for the priced items too. The icon is placed from the printed width of the label,
        // and that placing is left to the channel, so it must stay hidden until then.
        EXPECT_FALSE(p->currencyIcon->gameObject()->activeSelf()) << c.price << ": not before the channel's delay";
        TickChannels(7);
        EXPECT_EQ(p->currencyIcon->gameObject()->activeSelf(), c.icon) << c.price;
        if (!c.icon) continue;
        // The sprite name is the prefix followed by the record's currency, here the 2 passed to
        // ModelItem.
        EXPECT_EQ(p->currencyIcon->GetSpriteName(), std::string(ui::widgets::kKindIconPrefix) + "2");
        engine::Transform* t = p->priceLabel->transform();
        // The icon's place depends on how wide the price is printed: a width of 100 puts it at 320
        // - 100 + 55 = 275, and each further unit moves it one to the left, so a long price does
        // not run under it.
        const float width = uikit::UIMathUtil::RelativeWidgetBounds(t).size().x;
        EXPECT_NEAR(Local(p->currencyIcon.get()).x, 320 - width + 55, 0.01) << c.price;
        // The price line is 35 above the final cursor, and the icon 17.5 above it. With the cursor
        // at -490 the label is at -455 and the icon at -472.5.
        EXPECT_NEAR(Local(p->currencyIcon.get()).y, float(p->cursor) - 7.5f + 25, 0.01) << c.price;
    }
}

TEST_F(ItemDetailPanels, EachModelStandsInItsPlaceALaterLoadReplacesItAndClosingGivesItsBundleBack) {
    UseDevBundles();
    struct Case {
        const char* model;
        float scale;
        Vector3 position;  // modelY is -320
        Vector3 euler;
    };
    // The heights are offsets from the model band's top at -320: the plain and small models stand
    // 75 below it, the large one 45 and the turned one 65. Only the turned model has a rotation of
    // its own.
    const std::vector<Case> cases = {
        {n::kModelItemPlainModel, 1.0f, Vector3(175, -395, -150), Vector3(5, 120, 0)},
        {n::kModelItemSmallModel, 0.8f, Vector3(175, -395, -150), Vector3(5, 120, 0)},
        {n::kModelItemLargeModel, 1.5f, Vector3(150, -365, -100), Vector3(5, 120, 0)},
        {n::kModelItemTurnedModel, 1.3f, Vector3(177, -385, -40), Vector3(0, -177, 0)},
    };
    for (const Case& c : cases) {
        // Replaces the whole table with one row whose asset is the model under test. The other ids
        // have no row from here on, among them the 209105 that is shown at the end of each round.
        framework::ConfigTables::Instance().SetTableForTests(
            ui::ItemUtil::kItemTable,
            framework::Json::Deserialize(std::string(R"({"209102": {"modelAsset": ")") + c.model + "\"}}"));
        ItemConfigRoot::ResetForTests();
        ItemDetailWindow* w = Shown(ModelItem("209102", 0));
        engine::Handle<ModelItemDetailPanel> p = w->modelPanel;
        ASSERT_TRUE(p);
        // Copied while the panel lives, because the last check of the round asks the loader about
        // this path after the panel is gone.
        const std::string path = p->ModelPath();
        // The bundle's file is read in the background.
        ASSERT_TRUE(support::RunUntil([&] { return bool(p->GetModel()); },
                                      [] {
                                          // Each round needs both calls: the loader's tick moves
                                          // the load along, and the engine's step lets the panel
                                          // and its objects react. If the model never comes, the
                                          // assertion ends the test before anything uses the empty
                                          // handle.
                                          framework::ResourceLoader::Instance().Tick();
                                          engine::test::Step(1);
                                      }))
            << c.model;
        engine::Handle<engine::GameObject> model = p->GetModel();
        engine::Transform* t = model->transform();
        EXPECT_EQ(t->parent(), p->transform()) << c.model;
        EXPECT_EQ(model->layer(), p->gameObject()->layer()) << c.model;
        EXPECT_NEAR(t->localScale().x, c.scale, 1e-4) << c.model;
        EXPECT_NEAR(t->localScale().z, c.scale, 1e-4) << c.model;
        EXPECT_NEAR((t->localPosition() - c.position).magnitude(), 0, 1e-3) << c.model;
        const Vector3 e = t->localEulerAngles();
        // Angles are compared as turns, because the engine may report -177 as 183. Adding 720
        // keeps the number positive: 183 + 177 + 720 = 1080, which leaves 0 after division by 360.
        EXPECT_NEAR(std::fmod(e.x - c.euler.x + 720, 360), 0, 1e-2) << c.model;
        EXPECT_NEAR(std::fmod(e.y - c.euler.y + 720, 360), 0, 1e-2) << c.model;
        auto animator = model->GetComponent<engine::Animator>();
        ASSERT_TRUE(animator) << c.model;
        EXPECT_EQ(animator->GetInteger(n::kModelItemAnimatorParameter), 0) << c.model;

        // A second load replaces the model; the window's drag turns the new one.
        framework::LoadParam again = *framework::ResourceLoader::Instance().loaded().at(path);
        // Called by hand with a copy of the loader's own result, as if the same load had finished
        // twice. The panel must not keep both models, since the window turns only the one that
        // GetModel returns.
        p->OnModelLoaded(again);
        engine::test::Step(1);
        EXPECT_FALSE(model) << "the first model is gone";
        ASSERT_TRUE(p->GetModel());
        w->modelAngle = 180;
        // A negative drag raises the angle by one step of 10, so 180 becomes 190. The distance
        // does not count: the 12-unit moves in the drag test turn the model just as far.
        w->ApplyDrag(-4);
        EXPECT_NEAR(p->GetModel()->transform()->localEulerAngles().y, 190, 1e-2);

        // The next record closes the panel: its object and its bundle go.
        w->record = std::make_shared<framework::EquipmentData>();
        // No kind number is set, so this record gets another panel and the window has to close the
        // model panel by itself.
        w->record->IdText = "209105";
        w->Refresh();
        engine::test::Step(1);
        EXPECT_FALSE(p) << c.model;
        EXPECT_FALSE(w->modelPanel);
        EXPECT_FALSE(Pending(path)) << c.model << ": the bundle is given back";
    }
}

TEST_F(ItemDetailPanels, ClosingTheModelPanelBeforeItsBundleArrivesCancelsTheLoad) {
    UseDevBundles();
    ItemDetailWindow* w = Shown(ModelItem("209102", 0));
    engine::Handle<ModelItemDetailPanel> p = w->modelPanel;
    ASSERT_TRUE(p);
    const std::string path = p->ModelPath();
    EXPECT_TRUE(Pending(path));
    // Closed directly on the panel and not through the window, so the cancelling is shown to be
    // the panel's own work.
    p->Close();
    // The cursor changes at once, while the object itself lasts until the next frame. Code that
    // reads the cursor in between can thus tell that the panel is closed.
    EXPECT_EQ(p->cursor, ModelItemDetailPanel::kClosedCursor);
    // Plenty of ticks for a load that was still running to finish. If it had only been forgotten
    // and not cancelled, it would turn up as loaded and the last check would fail.
    for (int i = 0; i < 50; ++i) framework::ResourceLoader::Instance().Tick();
    engine::test::Step(1);
    EXPECT_FALSE(p);
    EXPECT_FALSE(Pending(path));
}

TEST_F(ItemDetailPanels, ADragThatBeginsOnTheModelPanelTurnsTheModelTenDegreesAMove) {
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    ItemDetailWindow* w = Shown(ModelItem("209102", 0));
    engine::Handle<ModelItemDetailPanel> p = w->modelPanel;
    ASSERT_TRUE(p);
    // A model of its own, as its bundle would bring.
    p->model = engine::GameObject::Create("model");
    p->model->transform()->SetParent(p->transform(), false);
    engine::Camera* camera = uikit::UICamera::GetMainCamera();
    ASSERT_NE(camera, nullptr);
    // The pointer has to land on the pick box, so its centre goes from the panel's space to the
    // world and then to the screen; only x and y matter for the mouse.
    const Vector3 centre = p->transform()->TransformPoint(w->pickCollider->center());
    const Vector3 at3 = camera->WorldToScreenPoint(centre);
    const engine::Vector2 at(at3.x, at3.y);
    const auto mouse = support::PushMouse;
    // One frame in the order the drag relies on: the step takes in the pushed mouse events, and
    // the tick then runs the channel work that follows from them.
    auto frame = [] {
        engine::test::Step(1);
        framework::EventChannels::TickAll();
    };
    // The move comes before the press, so that the pointer already rests on the box when the
    // button goes down.
    mouse(engine::InputEvent::Type::MouseMove, at);
    mouse(engine::InputEvent::Type::MouseDown, at);
    frame();
    EXPECT_TRUE(w->dragging) << "the press began on the panel's pick box";
    std::vector<int32_t> angles;
    for (int i = 1; i <= 3; ++i) {
        // The pointer goes 12, 24 and 36 to the left of the start, so each frame sees a fresh
        // movement of 12. From 180 the angle goes to 190, 200 and 210.
        mouse(engine::InputEvent::Type::MouseMove, engine::Vector2(at.x - 12.0f * float(i), at.y));
        frame();
        angles.push_back(w->modelAngle);
    }
    EXPECT_EQ(angles, (std::vector<int32_t>{190, 200, 210})) << "a step a moved touch, however far";
    EXPECT_NEAR(p->model->transform()->localEulerAngles().y, 210, 1e-2);
    // Released where the last move ended, 3 times 12 to the left, so the release adds no movement
    // that could turn the model once more.
    mouse(engine::InputEvent::Type::MouseUp, engine::Vector2(at.x - 36.0f, at.y));
    frame();
    EXPECT_FALSE(w->dragging) << "the touch ended";

    // A pick over another object's collider (the source's links) starts none.
    auto box = p->sourceLabel->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    const Vector3 link = camera->WorldToScreenPoint(p->sourceLabel->transform()->TransformPoint(box->center()));
    mouse(engine::InputEvent::Type::MouseMove, engine::Vector2(link.x, link.y));
    engine::test::Step(1);
    // Set on purpose before the pick: the false that follows then proves that PickModel ends a
    // drag over a foreign collider and does not merely leave the flag as it was.
    w->dragging = true;
    w->PickModel();
    EXPECT_FALSE(w->dragging) << "the hit object is not the panel";
    mouse(engine::InputEvent::Type::MouseMove, at);
    engine::test::Step(1);
    w->PickModel();
    EXPECT_TRUE(w->dragging);
}

// The variable c repeats the panel's cursor from the description down to the price. Since each
// position builds on the one before, a changed gap in the panel shows first at the element right
// below it.
TEST_F(ItemDetailPanels, ThePreviewPanelLaysOutDescriptionStatsCharacterSourceAndPrice) {
    ItemDetailWindow* w = Window();
    w->record = PreviewItem("103000101", 30, 520);
    w->Refresh();
    engine::Handle<PreviewItemDetailPanel> p = w->previewPanel;
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->showPending);
    EXPECT_EQ(p->cursor, PreviewItemDetailPanel::kStartCursor);
    EXPECT_EQ(w->pickName, "") << "the preview turns its character itself";
    ASSERT_TRUE(w->pickCollider);
    EXPECT_EQ(w->pickCollider->gameObject(), p->gameObject());
    engine::test::Step(1);
    ASSERT_TRUE(p->built);

    EXPECT_EQ(p->levelLabel->GetText(), "等级：30");
    EXPECT_EQ(p->stateLabel->GetText(), "可用");
    EXPECT_EQ(p->descriptionLabel->GetText(), "一件衣服");
    EXPECT_EQ(p->statsLabel->GetText(), "生命: 120\n防御: 35\n");
    // As in the panel, printed heights are cut to whole numbers. A description 20 high gives -163
    // for the stats.
    int32_t c = -143 - int32_t(p->descriptionLabel->GetPrintedSize().y);
    EXPECT_EQ(Local(p->statsLabel.get()), Vector3(30, float(c), 0));
    // 20 is given back before the height of the stats comes off. With stats 60 high, -163 becomes
    // -203, and 176 more leads to the base of the character band at -379.
    c = c + 20 - int32_t(p->statsLabel->GetPrintedSize().y);
    EXPECT_EQ(Local(p->separator3.get()), Vector3(175, float(c) + 0.5f, 0));
    c -= 176;
    EXPECT_EQ(p->modelBaseY, c);
    ASSERT_TRUE(p->modelPreview);
    EXPECT_EQ(p->modelPreview->root->transform()->localPosition(), Vector3(166, float(c - 50), -150));
    EXPECT_EQ(p->modelPreview->root->transform()->localScale(), Vector3(0.8f, 0.8f, 0.8f));
    c -= 70;
    EXPECT_EQ(Local(p->sourceLabel.get()), Vector3(30, float(c), 0));
    EXPECT_TRUE(p->sourceLabel->gameObject()->GetComponent<LinkLabel>());
    c = c - 10 - int32_t(p->sourceLabel->GetPrintedSize().y);
    EXPECT_EQ(Local(p->separator2.get()), Vector3(175, float(c + 5), 0));
    c -= 20;
    EXPECT_EQ(Local(p->priceLabel.get()), Vector3(205, float(c + 10), 0));
    EXPECT_EQ(p->priceLabel->GetText(), Text(105501) + n::kPreviewItemPriceSeparator + "520");
    EXPECT_TRUE(p->currencyIcon->gameObject()->activeSelf()) << "placed at once, not after the channel";
    EXPECT_EQ(p->currencyIcon->GetSpriteName(), std::string(ui::widgets::kKindIconPrefix) + "2");
    // Same rule as on the model panel with other numbers: a price 100 wide puts the icon at 205 -
    // 100 + 63 = 168.
    const float width = uikit::UIMathUtil::RelativeWidgetBounds(p->priceLabel->transform()).size().x;
    EXPECT_NEAR(Local(p->currencyIcon.get()).x, 205 - width + 63, 0.01);
    EXPECT_NEAR(Local(p->currencyIcon.get()).y, float(c + 11), 0.01);
    c -= 15;
    EXPECT_EQ(p->cursor, c);
    // The cursor is negative, so its sign is turned and 10 added: a cursor of -514 makes the
    // window 524 high and the frame 459.
    EXPECT_EQ(w->contentHeight, -c + 10);
    EXPECT_EQ(p->frame->GetWidth(), 322);
    EXPECT_EQ(p->frame->GetHeight(), -c - 55);
    EXPECT_EQ(p->savedHost.get(), nullptr);
}

TEST_F(ItemDetailPanels, ThePreviewsLevelAndStatLines) {
    struct LevelCase {
        int32_t level;
        std::string text;
    };
    // Up to and including 1000 the level is printed as it is. Above that it is split into
    // thousands and rest, and the rest is not padded: 1001 gives 1 and 1, 12345 gives 12 and 345.
    for (const LevelCase& c :
         std::vector<LevelCase>{{7, "等级：7"}, {1000, "等级：1000"}, {1001, "等级：1千1"}, {12345, "等级：12千345"}})
        EXPECT_EQ(PreviewItemDetailPanel::LevelText(c.level), c.text) << c.level;

    struct StatCase {
        const char* id;
        std::string text;
    };
    // One line for each stat the row has, in the order A, B, C, each with a line break at its end.
    // A row without stats gives an empty text and no heading.
    for (const StatCase& c :
         std::vector<StatCase>{{"103000101", "生命: 120\n防御: 35\n"}, {"103000201", "攻击: 88\n"}, {"103000301", ""}})
        EXPECT_EQ(PreviewItemDetailPanel::StatText(*PreviewItem(c.id, 1, 0)), c.text) << c.id;
    // Uses an id whose row does have stats, so the empty result comes from the record's class and
    // not from a missing row.
    framework::EquipmentData equipment;
    equipment.IdText = "103000101";
    EXPECT_EQ(PreviewItemDetailPanel::StatText(equipment), "") << "only general items list stats";
}

TEST_F(ItemDetailPanels, OnlyOutfitsAndHeldItemsGetACharacterAndClosingTakesItAway) {
    // An outfit, a held item, a piece of neither sort, and an id without a row in kItems. The last
    // must still lay out and simply gets no character.
    for (const char* id : {"103000101", "103000201", "103000301", "103000999"}) {
        ItemDetailWindow* w = Shown(PreviewItem(id, 1, 0));
        engine::Handle<PreviewItemDetailPanel> p = w->previewPanel;
        ASSERT_TRUE(p) << id;
        const int32_t part = ui::ItemUtil::ItemConfig(id);
        std::vector<int32_t> slots;
        for (const auto& [slot, item] : p->previewEquipment) slots.push_back(slot);
        if (part == PreviewItemDetailPanel::kOutfitPart) {
            // An outfit also claims slot 11, with an empty item in it. The entry has to exist: it
            // is counted in the preview data, which therefore holds two items for an outfit and
            // one for a held item.
            EXPECT_EQ(slots, (std::vector<int32_t>{2, 11})) << id;
            EXPECT_EQ(p->previewEquipment.at(2), w->record) << id;
            EXPECT_EQ(p->previewEquipment.at(11), nullptr) << id;
        } else if (part == PreviewItemDetailPanel::kHeldPart) {
            EXPECT_EQ(slots, std::vector<int32_t>{11}) << id;
            EXPECT_EQ(p->previewEquipment.at(11), w->record) << id;
        } else {
            EXPECT_TRUE(slots.empty()) << id;
        }
        const bool shown = part == 2 || part == 11;
        EXPECT_EQ(bool(p->modelPreview), shown) << id;
        ASSERT_TRUE(p->previewData) << id;
        EXPECT_EQ(p->previewData->ItemsA.size(), slots.size()) << id;
        EXPECT_EQ(p->previewData->Field6, ui::ItemUtil::ItemConfigValue(id)) << id;
        EXPECT_EQ(p->previewData->Field13, 1) << id;
        EXPECT_EQ(p->previewData->Field14, n::kPreviewItemDisplayA) << id;
        EXPECT_EQ(p->previewData->Field15, n::kPreviewItemDisplayB) << id;
        // Without a character the band of 176 + 70 stays.
        EXPECT_EQ(Local(p->sourceLabel.get()).y, float(p->modelBaseY - 70)) << id;

        if (shown) {
            // Kept apart because Close clears modelPreview at once, while the character's objects
            // are destroyed only with the next frame. Without this handle nothing could show that
            // they went.
            engine::Handle<engine::GameObject> previewRoot = p->modelPreview->root;
            if (part == PreviewItemDetailPanel::kHeldPart) {
                // Stands for the held item's model having arrived, which makes the panel schedule
                // its ready method by name. Close has to cancel that call, or it would run on a
                // panel that has already given up its character.
                p->OnModelReadyB();
                EXPECT_TRUE(p->IsInvoking(n::kPreviewItemReadyMethod)) << id;
            }
            p->Close();
            EXPECT_FALSE(p->IsInvoking(n::kPreviewItemReadyMethod)) << id;
            EXPECT_FALSE(p->modelPreview) << id;
            engine::test::Step(1);
            EXPECT_FALSE(previewRoot) << id << ": the character's objects are gone";
            EXPECT_FALSE(p) << id;
        }
    }
}
