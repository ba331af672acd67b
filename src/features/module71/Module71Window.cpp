/*
 * Builds and drives a feature's views: the main window with its buttons and player model, a
 * ranking list, a rank board for two maps and an invitation panel. Data comes in through the Show
 * methods, SetData and OnMsg0719; clicks leave as notifications or window requests, so nothing
 * here uses the connection itself. Each view is reached through a static instance_ handle. Data
 * may arrive before the widgets exist, so the window's info, the board's message and the
 * invitation are stored first and applied when the view is built. Delayed steps run by method
 * name, which RegisterModule71Views has to supply.
 */
#include "features/module71/Module71Window.h"

#include <cmath>
#include <initializer_list>

#include "engine/core/EraseEach.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/models/ModelPreview.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module71/Module71.h"
#include "features/module71/Module71Names.h"
#include "features/module72/Module72Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowRequests.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0666.h"
#include "net/messages/Msg0716.h"
#include "net/messages/Msg0717.h"
#include "net/messages/Msg0719.h"
#include "net/messages/Msg0779.h"
#include "net/messages/Msg1038.h"
#include "net/messages/Msg1050.h"
#include "scene/SceneNames.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/SceneLookups.h"
#include "scene/entry/MapEntryNotes.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// ---- the window
constexpr int32_t kWindowW = 1085, kWindowH = 586;
// The picture is 40 units wider and higher than the window itself.
constexpr int32_t kBackgroundW = 1125, kBackgroundH = 626;
constexpr float kInfoX = 594, kInfo1Y = -353, kInfo2Y = -392;
constexpr int32_t kInfoW = 200, kInfoH = 18;
constexpr float kButtonY = -489, kHelpX = 80, kRankingX = 761, kToggleX = 1001, kShopX = 881;
constexpr int32_t kButtonW = 108, kButtonH = 112;
// The one toggleState value shown as on; every other value shows the off button.
constexpr int32_t kToggleOnState = 2;
constexpr float kModelX = 534, kModelY = -341, kModelLowY = -351, kModelZ = -250;
constexpr int32_t kLowModelKind = 3;
constexpr int32_t kHelpText = 108100, kHelpTitle = 110273, kHelpW = 526, kHelpH = 273, kHelpFont = 20;
constexpr int32_t kCostText = 110275, kCurrencyText = 110276, kCurrencyShortText = 110277;
constexpr int32_t kDialogFont = 24, kDialogW = 400, kDialogH = 250;
constexpr float kCurrencyDelay = 0.3f;
// The cost confirmation's parts, on the dialog's object.
constexpr float kCostIconX = 142, kCostIconY = -65, kCostIconZ = -0.01f;
constexpr float kCostSpriteX = 143, kCostSpriteY = -102;
constexpr int32_t kCostSpriteSize = 31;
constexpr int32_t kCostLabelX = 165, kCostLabelY = -102, kCostNoteX = 140, kCostNoteY = -140;
const engine::Color kCostNoteColor{1, 0.92156863f, 0.015686275f, 1};
// Invoke looks the method up by this string, so the same constant is used for the registration in
// RegisterModule71Views. The marker method's name below works the same way.
const char* kCurrencyConfirmMethod = "ShowCurrencyConfirm";
// ---- the ranking list
constexpr float kListZ = -5;
constexpr int32_t kListGridX = 145, kListGridY = -190;
constexpr int32_t kListBarX = 779, kListBarY = -275;
constexpr float kListClipX = 335, kListClipY = -143, kListClipW = 819, kListClipH = 330;
constexpr int32_t kListHeaderText = 110268;
constexpr float kListHeaderX = 130, kListHeaderY = -126;
constexpr int32_t kListBuiltValue = -600;
// ---- the rank board
constexpr float kBoardX = 30, kBoardY = -70;
constexpr float kBoardHolderX = 410, kBoardHolderY = -250;
constexpr int32_t kBoardHeaderA = 110270, kBoardHeaderB = 110272, kBoardEmptyText = 110271;
constexpr size_t kBoardLines = 3;
// ---- the invitation
constexpr int32_t kInviteAcceptText = 110281, kInviteRefuseText = 110282, kInviteLine1Text = 110283,
                  kInviteLine2Text = 110284;
constexpr int32_t kInvitePanelDepth = 200;
constexpr int32_t kInviteButtonFontSize = 20;
constexpr int32_t kInvitePointX = 2925, kInvitePointY = 4507, kInvitePointExtra = 45;
constexpr float kMarkerDelay = 0.5f;
const char* kShowMarkerMethod = "ShowMarker";

const engine::Color kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1}, kYellow{1, 1, 0, 1};

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

void HudVisible(bool visible) {
    // Does nothing where no HUD service is installed.
    if (auto* hud = engine::Service<IModule65Hud>::Find()) hud->SetVisible(visible);
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y, int w,
                                     int h, const char* name) {
    // The coordinates lose their fraction here, towards zero: -353.7 would become -353. A caller
    // that needs the exact place sets it afterwards, as OnAssetsLoaded does.
    auto label = UIFactory::CreateLabel(parent, "", int(x), int(y), 100, 30, 20);
    label->gameObject()->SetName(name);
    label->SetDimensions(w, h);
    label->SetText(text);
    return label;
}

}  // namespace

// ================================================================ ranking list

Module71PopupListWindow* Module71PopupListWindow::ShowList() {
    // Only the call that creates the list asks for its data. The answer comes back through the
    // mediator to ShowRanking, which calls ShowList again and then gets this same instance, so an
    // open list is filled and not doubled.
    if (!instance_) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule71ListObjectName);
        // The handle is set before the request goes out, so a reply handled at once would already
        // find the list.
        instance_ = go->AddComponent<Module71PopupListWindow>();
        go->transform()->SetLocalPosition(Vector3(0, 0, kListZ));
        framework::Send(AppFacade::Instance(), Module71Note::RequestList);
    }
    return instance_.get();
}

bool Module71PopupListWindow::Exists() { return bool(instance_); }

void Module71PopupListWindow::OnBuilt() {
    BuildList();
    SetupModule70RankCells();
    // The grid is used without a test from here on, so it must exist once the two calls above have
    // returned.
    grid->SetLayout(kListGridX, kListGridY, 0);
    grid->SetScrollBarPosition(kListBarX, kListBarY, 0);
    grid->StoreClipRect(kListClipX, kListClipY, kListClipW, kListClipH);
    Init(Module65PagedListWindow::kWidth, Module65PagedListWindow::kHeight);
    gameObject()->SetName(n::kModule71ListObjectName);
    engine::GameObject* go = gameObject();
    // Header and sprites are made only when missing, so building again keeps the ones that are
    // there.
    if (!headerLabel) {
        headerLabel = UIFactory::CreateLabel(go, n::kModule71ListPlaceholder, 0, 0, 100, 30, 20);
        headerLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
        headerLabel->gameObject()->SetName(n::kModule71ListHeaderName);
        headerLabel->transform()->SetLocalPosition(Vector3(kListHeaderX, kListHeaderY, 0));
        headerLabel->SetText(Text(kListHeaderText));
        headerLabel->SetColor(kWhite);
        TextTable::BuildLabelBlock(headerLabel.get(), go);
    }
    // Without a background object the sprites hang on the window's own object.
    engine::GameObject* back = GetBackgroundObject() ? GetBackgroundObject() : go;
    // The one test stands for all three sprites, which are always made together.
    if (!contentSprite) {
        contentSprite = UIFactory::CreateButton(back, n::kModule71ListPanelSprite, 498, -327);
        contentSprite->SetDimensions(930, 474);
        headerBar = UIFactory::CreateButton(back, n::kModule71ListHeaderSprite, 495, -126);
        headerBar->SetDimensions(914, 40);
        headerBar->SetDepth(2);
        listSprite = UIFactory::CreateButton(back, n::kModule71ListInnerSprite, 498, -349);
        listSprite->SetDimensions(892, 397);
    }
}

void Module71PopupListWindow::Layout() {
    Module65PagedListWindow::Layout();
    // Set after the base layout, so that this value is the one that remains.
    zOffset = kListBuiltValue;
}

void Module71PopupListWindow::Close() {
    // The grid goes first, while the window around it still exists, and the base class closes
    // last.
    if (grid) grid->Destroy();
    grid.reset();
    // Cleared here and not left to the destruction of the object, so a ShowList right after the
    // close creates a new list and does not return the closing one.
    if (instance_.get() == this) instance_ = {};
    framework::ResourceLoader::Instance().UnloadUnused();
    Module65PagedListWindow::Close();
}

// ================================================================ window

Module71Window::Module71Window() = default;

Module71Window::~Module71Window() = default;

Module71Window* Module71Window::Instance() { return instance_.get(); }

void Module71Window::OnBuilt() {
    // Set before anything else, because the services and other modules find the window through
    // Instance().
    instance_ = engine::Handle<Module71Window>(this);
    // Registered before the first request, so that its reply finds the window
    // (a handle of the window is only valid once the engine holds it).
    mediator = std::make_shared<Module71Mediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    Init(kWindowW, kWindowH);
    gameObject()->SetName(n::kModule71ObjectName);
    // The info is asked for before the atlas is loaded, and either may arrive first. ShowInfo
    // keeps a record that comes too early, and OnAssetsLoaded applies it once the labels exist.
    framework::Send(AppFacade::Instance(), Module71Note::RequestInfo);
    HudVisible(false);
    framework::ResourceLoader::Instance().LoadAtlas(
        BundleLoadPath(), framework::LoadCallback(this, &Module71Window::OnAssetsLoaded), {}, {}, {}, 2);
}

// The mapped path without its mapping mark.
std::string Module71Window::BundleLoadPath() {
    return engine::EraseEach(
        framework::AssetPaths::BundlePathMapped(n::kModule71BundleName, "", n::kModule71BundleFolder),
        framework::AssetPaths::MappedPattern);
}

void Module71Window::Layout() {
    WindowBase::Layout();
    SetDepth(GetPanelDepth() + 1);
    // The picture that OnAssetsLoaded adds takes the place of the base window's frame.
    if (frameObject) frameObject->SetActive(false);
}

void Module71Window::OnAssetsLoaded(framework::LoadParam& loaded) {
    // A bundle that arrives after the window closed builds nothing.
    if (!IsOpen()) return;
    atlas = engine::Handle<uikit::UISpriteAtlas>(dynamic_cast<uikit::UISpriteAtlas*>(loaded.atlas.get()));
    // A second delivery replaces the widgets of the first.
    for (engine::Component* old :
         std::initializer_list<engine::Component*>{infoLabel1.get(), infoLabel2.get(), helpButton.get(),
                                                   rankingButton.get(), toggleButton.get(), shopButton.get()})
        if (old) engine::Object::Destroy(old->gameObject());
    if (background) engine::Object::Destroy(background.get());
    engine::GameObject* go = gameObject();
    engine::GameObject* root = contentRoot ? contentRoot.get() : go;
    // Only y is cut to a whole number when the offset is undone: a window at (-542.5, 293.5) puts
    // the picture at (542.5, -293).
    const Vector3 at = transform()->localPosition();
    // The window is in place by now: the full-window picture undoes its offset.
    auto back = UIFactory::AddChildComponent<ui::TextureView>(go, -at.x, std::trunc(-at.y), 0);
    back->SetSize(kBackgroundW, kBackgroundH);
    back->SetTextureName(framework::AssetPaths::SimplePath(n::kModule71PictureName));
    back->SetDepth(0);
    back->gameObject()->SetName(n::kModule71BackgroundName);
    background = back->gameObject();
    infoLabel1 = Label(root, "", kInfoX, kInfo1Y, kInfoW, kInfoH, n::kModule71InfoAName);
    infoLabel2 = Label(root, "", kInfoX, kInfo2Y, kInfoW, kInfoH, n::kModule71InfoBName);
    for (auto* l : {infoLabel1.get(), infoLabel2.get()}) {
        l->transform()->SetLocalPosition(
            Vector3(l->transform()->localPosition().x, l->transform()->localPosition().y, 0));
        l->SetDepth(2);
        l->SetOverflowMethod(0);
        l->SetAlignment(2);
        l->SetPivot(uikit::UIElementPivot::Center);
        // Placed once more after the pivot change, from the float constants, so the label ends on
        // its info point whatever the pivot change or the whole-number creation did to its
        // position.
        l->transform()->SetLocalPosition(Vector3(kInfoX, l == infoLabel1.get() ? kInfo1Y : kInfo2Y, 0));
        l->SetColor(kWhite);
        l->SetEffectStyle(0);
    }
    auto button = [&](const char* sprite, float x, const char* name) {
        auto b = UIFactory::CreateButton(root, sprite, x, kButtonY,
                                         uikit::UIObjectEventHandler::Callback(this, &Module71Window::OnButtonClick),
                                         atlas.get());
        b->SetDimensions(kButtonW, kButtonH);
        b->MakePixelPerfect();
        b->SetDepth(1);
        // All four buttons share one click handler, which tells them apart by this name alone.
        // Renaming an object means changing OnButtonClick as well.
        b->gameObject()->SetName(name);
        return b;
    };
    helpButton = button(n::kModule71HelpSprite, kHelpX, n::kModule71HelpName);
    rankingButton = button(n::kModule71RankingSprite, kRankingX, n::kModule71RankingName);
    // The toggle starts as off and keeps that look until an info record says otherwise.
    toggleButton = button(n::kModule71OffSprite, kToggleX, n::kModule71OffName);
    shopButton = button(n::kModule71ShopSprite, kShopX, n::kModule71ShopName);
    // Applies info that came in during loading. If there is none yet, the call returns early and
    // the labels stay empty until the reply.
    ShowInfo(info);
}

void Module71Window::ShowInfo(const std::shared_ptr<const net::Msg0716>& record) {
    // Stored before the widget test, so a record that arrives before the labels is not lost.
    // OnAssetsLoaded passes info itself; assigning it to itself changes nothing.
    info = record;
    // The second label is made after the first, so testing it covers both.
    if (!infoLabel2 || !record) return;
    infoLabel1->SetText(record->infoText1);
    infoLabel2->SetText(record->infoText2);
    SetToggleState(record->toggleState == kToggleOnState);
}

// The object's name is the state that OnButtonClick reads later, so picture and name have to
// change together. With the picture alone, a click would still do what the former state asked for.
void Module71Window::SetToggleState(bool on) {
    if (!toggleButton) return;
    toggleButton->SetSpriteName(on ? n::kModule71OnSprite : n::kModule71OffSprite);
    toggleButton->gameObject()->SetName(on ? n::kModule71OnName : n::kModule71OffName);
}

void Module71Window::ShowRanking(const net::Msg0717& record) {
    // The ranking comes as one piece, so it is wrapped as page 1 of 1 in the form the paged list
    // takes.
    Module65Body page{{Module65Keys::Page, int32_t{1}}, {Module65Keys::PageCount, int32_t{1}}};
    std::vector<Module65State> entries;
    int32_t position = 0;
    for (size_t i = 0; i < record.rows.size(); ++i) {
        // Counted before the null test, so a missing row leaves a gap in the ranks: of the rows A,
        // null, C, A gets rank 1 and C rank 3.
        ++position;
        const auto& row = record.rows[i];
        if (!row) continue;
        Module65State s;
        s.Id = row->id;
        s.Name = row->name;
        s.Points = row->points;
        s.Number = row->number;
        s.GroupName = row->groupName;
        s.Level = row->level;
        s.RowValue = row->rowValue;
        s.Rank = position;
        s.RowValue2 = row->rowValue2;
        entries.push_back(s);
        Module65Data::StateList.push_back(s);
    }
    page[Module65Keys::Items] = std::move(entries);
    Module71PopupListWindow::ShowList()->SetPageData(&page);
}

std::shared_ptr<framework::PlayerData> Module71Window::ModelData(const net::Msg0779& record) {
    // Player id 0 means there is no one to show. ShowModel then leaves the stage as it is,
    // including a model that already stands there.
    if (record.playerId == 0) return nullptr;
    auto data = std::make_shared<framework::PlayerData>();
    data->Field6 = record.recordValue;
    data->Field5 = record.modelKind;
    data->ModelName = scene::SceneLookups::Concat(record.modelKind);
    data->KindText = n::kModule71ModelFolder;
    data->ExtraText = "";
    data->Field13 = 1;
    data->Kind = ModelPreview::kPlayerKind;
    data->Field31 = record.lookValue1;
    data->Field32 = record.lookValue2;
    data->InScene = false;
    // The look items and the worn items use the same two slot keys but go into different maps,
    // ItemsB and ItemsA. An item id of 0 means no item, and its slot is then left out of the map
    // altogether.
    const int32_t slotA = ui::ItemUtil::TypeConstants()[1], slotB = ui::ItemUtil::TypeConstants()[10];
    auto item = [](int32_t id) {
        auto general = std::make_shared<framework::GeneralItemData>();
        general->Fill(std::to_string(id));
        return general;
    };
    if (record.lookItemA != 0) data->ItemsB[slotA] = item(record.lookItemA);
    if (record.lookItemB != 0) data->ItemsB[slotB] = item(record.lookItemB);
    if (record.wornItemA != 0) data->ItemsA[slotA] = item(record.wornItemA);
    if (record.wornItemB != 0) data->ItemsA[slotB] = item(record.wornItemB);
    return data;
}

void Module71Window::ShowModel(const net::Msg0779& record) {
    if (auto data = ModelData(record)) PlaceModel(std::move(data));
}

void Module71Window::PlaceModel(std::shared_ptr<framework::PlayerData> data) {
    // The data must not be null, since it is used at once; ShowModel makes sure of that.
    playerData = std::move(data);
    playerData->InScene = false;
    // The old preview is taken down before the new one is built, so two models never share the
    // stage. The assignment below then frees the old object.
    if (preview) preview->Destroy();
    preview = std::make_unique<ModelPreview>(gameObject(), "", playerData, nullptr, nullptr);
    // Model kind 3 stands 10 units lower, at -351, and all others at -341.
    preview->Place(kModelX, playerData->Field5 == kLowModelKind ? kModelLowY : kModelY, kModelZ);
}

void Module71Window::SetModelVisible(bool visible) {
    // The preview may have no root, in which case there is nothing to switch.
    if (preview && preview->root) preview->root->SetActive(visible);
}

void Module71Window::OnButtonClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string& name = clicked->name();
    if (name == n::kModule71HelpName) {
        ui::PositionedPopup::Instance()->Show(n::kModule71HelpPrefix + Text(kHelpText) + n::kModule71HelpSuffix,
                                              Text(kHelpTitle), kHelpW, kHelpH, kHelpFont, 0, 0, true);
    } else if (name == n::kModule71RankingName) {
        // ShowList creates the list and sends its request if none is open; otherwise the open one
        // is shown again.
        Module71PopupListWindow::ShowList()->ShowWindow();
        SetModelVisible(false);
    } else if (name == n::kModule71OffName) {
        // In the off state a click first asks about the cost and sends nothing until the dialog is
        // confirmed. In the on state the request goes out without a question.
        ui::DialogCallback confirm;
        confirm += engine::Callback<void()>(this, &Module71Window::OnCostConfirmed);
        ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
        dialog->Show("", std::move(confirm), "", {}, 0, false, kDialogFont, kDialogW, kDialogH);
        AddCostParts(dialog->gameObject());
    } else if (name == n::kModule71OnName) {
        framework::Send(AppFacade::Instance(), Module71Note::RequestToggleAction);
    } else if (name == n::kModule71ShopName) {
        SendWindowRequest(n::kModule72WindowName, 0, 1);
        // The model comes back when Module72's close calls the adapter installed by
        // InstallModule71Services.
        SetModelVisible(false);
    }
}

void Module71Window::AddCostParts(engine::GameObject* dialog) {
    // The dialog is shared: its earlier cost parts go before new ones come,
    // and the dialog's close takes these with it.
    RemoveDialogParts();
    auto icon = UIFactory::AddChildComponent<ui::RebuildWidget>(dialog, kCostIconX, kCostIconY, kCostIconZ);
    icon->SetDepth(1);
    icon->SetObject(n::kModule71CostIconName);
    icon->gameObject()->SetName(n::kModule71CostIconObject);
    auto sprite =
        UIFactory::CreateButton(dialog, n::kModule71CostSprite, kCostSpriteX, kCostSpriteY, nullptr, atlas.get());
    sprite->SetDimensions(kCostSpriteSize, kCostSpriteSize);
    sprite->gameObject()->SetName(n::kModule71CostSpriteObject);
    auto cost = UIFactory::CreateLabel(dialog, Text(kCostText), kCostLabelX, kCostLabelY, 100, 30, 20);
    cost->gameObject()->SetName(n::kModule71CostLabelObject);
    auto note = UIFactory::CreateLabel(dialog, TextTable::GetText(n::kModule71TextCostNote), kCostNoteX, kCostNoteY,
                                       100, 30, 20);
    note->SetColor(kCostNoteColor);
    note->gameObject()->SetName(n::kModule71CostNoteObject);
    // Kept as handles and not as plain pointers: when the dialog has destroyed the parts itself,
    // RemoveDialogParts sees empty handles and skips them.
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{icon.get(), sprite.get(), cost.get(), note.get()})
        dialogParts_.push_back(engine::Handle<engine::GameObject>(part->gameObject()));
}

void Module71Window::RemoveDialogParts() {
    for (const auto& part : dialogParts_)
        if (part) engine::Object::Destroy(part.get());
    dialogParts_.clear();
}

// The cost item is tried first. With a row for it whose amount is not 0 the request goes out at
// once; with no row, or an amount of 0, the player is asked about paying in currency instead.
void Module71Window::OnCostConfirmed() {
    std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(std::to_string(n::kModule71CostItemId));
    if (row && row->amount != 0) {
        framework::Send(AppFacade::Instance(), Module71Note::RequestPaidAction);
        return;
    }
    // The second question uses the same shared dialog, so the first one is closed and
    // ShowCurrencyConfirm opens it again 0.3 seconds later.
    if (auto* dialog = ui::ConfirmDialog::Instance()) dialog->Close();
    Invoke(kCurrencyConfirmMethod, kCurrencyDelay);
}

void Module71Window::ShowCurrencyConfirm() {
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(this, &Module71Window::OnCurrencyConfirmed);
    ui::ConfirmDialog::Instance()->Show(Text(kCurrencyText), std::move(confirm), "", {}, 0, false, kDialogFont,
                                        kDialogW, kDialogH);
}

void Module71Window::OnCurrencyConfirmed() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the balance counts as 0 and the notice appears. The limit itself is
    // enough: 10 sends the request, 9 shows the notice. The request is the same one as for the
    // item and does not say which of the two is meant.
    const int32_t currency = own ? own->OwnBalances.value1 : 0;
    if (currency >= n::kModule71MinCurrency)
        framework::Send(AppFacade::Instance(), Module71Note::RequestPaidAction);
    else
        ShowNotice(Text(kCurrencyShortText));
}

void Module71Window::Close() {
    // These parts hang on the shared dialog and not on this window, so closing the window would
    // not remove them.
    RemoveDialogParts();
    // The window lets go of the atlas before it releases the bundle the atlas came from.
    atlas = {};
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule71BundleName, n::kModule71BundleFolder));
    HudVisible(true);
    if (preview) {
        preview->Destroy();
        preview.reset();
    }
    // From here on replies no longer reach this window. A window opened later registers its own
    // mediator under the same name.
    AppFacade::Instance().RemoveMediator(Module71Mediator::NAME);
    WindowBase::Close();
}

// ================================================================ rank board

void Module71RankBoard::Awake() { instance_ = engine::Handle<Module71RankBoard>(this); }

void Module71RankBoard::OnDestroy() {
    // The handle is cleared only if it still points here, so the late end of an old board does not
    // hide a newer one.
    if (instance_.get() == this) instance_ = {};
}

void Module71RankBoard::Start() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalPosition(Vector3(kBoardX, kBoardY, 0));
    background = UIFactory::CreateButton(go, n::kModule71BoardFrameSprite, -7, -12);
    background->SetDimensions(264, 220);
    background->SetDepth(-1);
    headerLabel = UIFactory::CreateLabel(go, "", -119, 73, 165, 18, 20);
    headerLabel->gameObject()->SetName(n::kModule71BoardHeaderName);
    headerLabel->SetOverflowMethod(3);
    headerLabel->SetDimensions(200, 100);
    headerLabel->SetAlignment(2);
    const char* names[kBoardLines] = {n::kModule71BoardLine1Name, n::kModule71BoardLine2Name,
                                      n::kModule71BoardLine3Name};
    const int ys[kBoardLines] = {30, -15, -60};
    for (size_t i = 0; i < kBoardLines; ++i) {
        auto line = UIFactory::CreateLabel(go, "", -92, ys[i], 100, 30, 20);
        line->gameObject()->SetName(names[i]);
        line->SetColor(kGreen);
        lines.push_back(line);
    }
    emptyLabel = UIFactory::CreateLabel(go, "", -120, -15, 100, 30, 20);
    emptyLabel->gameObject()->SetName(n::kModule71BoardEmptyName);
    emptyLabel->SetDimensions(240, 36);
    emptyLabel->SetOverflowMethod(3);
    emptyLabel->SetAlignment(2);
    // Hidden until ShowEmpty needs it; SetData hides it again as soon as entries arrive.
    emptyLabel->gameObject()->SetActive(false);
    divider = UIFactory::CreateButton(go, n::kModule71BoardDividerSprite, -8, 53);
    divider->SetDimensions(214, 2);
    // A message that came before the widgets was only stored by SetData, and it is shown now. The
    // argument is a copy, so SetData may replace lastMessage while it works.
    if (lastMessage) SetData(lastMessage);
}

void Module71RankBoard::ShowEmpty() {
    for (auto& line : lines)
        if (line) line->gameObject()->SetActive(false);
    if (emptyLabel) {
        emptyLabel->gameObject()->SetActive(true);
        emptyLabel->SetText(Text(kBoardEmptyText));
    }
}

// Copies what the board needs, so the message need not outlive the call. Null entries are dropped
// and later ones move up: of a, null, c, the entry c lands on the second line. A null message
// clears the stored data and leaves the widgets as they are.
void Module71RankBoard::SetData(const net::Msg0666* message) {
    if (!message) return SetData(std::nullopt);
    Module71BoardData data{message->mapId, message->secondsLeft, {}};
    for (size_t i = 0; i < message->entries.size(); ++i)
        if (const auto& e = message->entries[i]) data.entries.emplace_back(e->itemId, e->count);
    SetData(std::move(data));
}

void Module71RankBoard::SetData(std::optional<Module71BoardData> data) {
    // Stored before the test, because the lines do not exist until Start has run; Start then
    // applies what is kept here.
    lastMessage = std::move(data);
    if (lines.empty() || !lastMessage) return;
    const Module71BoardData& m = *lastMessage;
    const bool mapA = m.mapId == n::kModule71BoardMapA;
    // For a map that has no board only the header is blanked, and the lines are not touched.
    if (!mapA && m.mapId != n::kModule71BoardMapB) {
        if (headerLabel) headerLabel->SetText("");
        return;
    }
    const std::string time = framework::DateTimeText::Instance().FormatHourMinSec(m.secondsLeft);
    // The two maps differ in their header text; the remaining time is put into its placeholder.
    if (headerLabel) headerLabel->SetText(FormatIndexedSafe(Text(mapA ? kBoardHeaderA : kBoardHeaderB), {time}));
    if (m.entries.empty()) {
        // An empty list brings the empty text on map 30502 only. On map 30501 that text depends on
        // the counts, which are tested after the loop.
        if (!mapA) ShowEmpty();
        return;
    }
    if (emptyLabel) emptyLabel->gameObject()->SetActive(false);
    auto table = framework::ConfigTables::Instance().Get(n::kModule71BoardTable);
    // On map 30502 all lines are hidden first and the loop shows just those it fills: after a
    // message with three entries, one with a single entry leaves one line visible.
    if (!mapA)
        for (auto& line : lines)
            if (line) line->gameObject()->SetActive(false);
    bool anyValue = false;
    // Entries beyond the third are ignored, both for the lines and for the anyValue test.
    for (size_t i = 0; i < m.entries.size() && i < kBoardLines; ++i) {
        const auto& [key, value] = m.entries[i];
        anyValue = anyValue || value >= 1;
        // The name is looked up by the entry's key, so key 5 reads "5.name". A missing entry gives
        // an empty name and the line is still shown.
        const std::string name =
            ui::ConfigPath::GetString(table.get(), std::to_string(key) + n::kModule71BoardNameSuffix).value_or("");
        std::string text = name;
        // Only map 30501 numbers its lines. For the second entry with the name X and the value 7,
        // the text starts "X2：7" there and "X：7" on map 30502.
        if (mapA) text += std::to_string(i + 1);
        text += std::string(n::kModule71BoardSeparator) + std::to_string(value) + n::kModule71BoardClosing;
        if (lines[i]) {
            lines[i]->SetText(text);
            lines[i]->gameObject()->SetActive(true);
        }
    }
    // On map 30501 entries whose counts are all below 1, such as 0, 0, 0, count as empty: the
    // lines just filled are hidden again and the empty text takes their place.
    if (mapA && !anyValue) ShowEmpty();
}

std::vector<std::string> Module71BoardPlacer::ListNotificationInterests() { return {scene::names::kMapInfoANote}; }

void Module71BoardPlacer::HandleNotification(framework::INotification& notification) {
    // A body of another type and an empty map pointer are both passed over, so the board stays as
    // it was.
    if (const auto* info = notification.Body().TryAs<scene::MapInfoPtr>(); info && *info) PlaceFor((*info)->id);
}

// May run for every map note: it creates a board only if there is none, and removes one only on
// leaving the two board maps. Going from 30501 to 30502 keeps the same board, with its last
// message, until new data comes.
void Module71BoardPlacer::PlaceFor(int32_t mapId) {
    const bool boardMap = mapId == n::kModule71BoardMapA || mapId == n::kModule71BoardMapB;
    Module71RankBoard* board = Module71RankBoard::Instance();
    if (!boardMap) {
        // The board goes with the holder it was placed in.
        if (board) {
            engine::Transform* holder = board->transform()->parent();
            // The parent is destroyed only if it bears the holder's name. A board that sits under
            // some other object is removed alone and does not take that object with it.
            engine::Object::Destroy(holder && holder->gameObject()->name() == n::kModule71BoardObjectName
                                        ? holder->gameObject()
                                        : board->gameObject());
        }
        return;
    }
    // Without the anchor no board is made; the next map note tries again.
    if (board || !ui::HudScreenAnchors::TopLeftAnchor) return;
    // Right of the side panel, below the feature menu; the
    // board keeps its own place inside the holder.
    auto holder = UIFactory::AddChildAt(ui::HudScreenAnchors::TopLeftAnchor.get(), kBoardHolderX, kBoardHolderY, 0);
    holder->SetName(n::kModule71BoardObjectName);
    // Start moves the board to (30, -70) inside the holder at (410, -250), which adds up to (440,
    // -320) from the anchor.
    UIFactory::AddChildAt(holder.get(), 0, 0, 0)->AddComponent<Module71RankBoard>();
}

bool Module71RankBoardAlive() { return Module71RankBoard::Instance() != nullptr; }

void Module71RankBoardApply(const net::Msg0666& message) {
    // With no board present the message is dropped and not kept for a later one.
    if (Module71RankBoard* board = Module71RankBoard::Instance()) board->SetData(&message);
}

// ================================================================ invitation

void Module71InvitePanel::OnMsg0719(const std::shared_ptr<const net::Msg0719>& record) {
    if (!record) return;
    // Two records are kept for two uses: lastRecord takes every record and gives Start the kind
    // for the guide text, while pendingInvitation takes only those with an id other than 0 and
    // decides whether there is anything to ask. A record with id 0 leaves a pending invitation in
    // place.
    lastRecord = record;
    if (record->inviteId == 0) return;
    pendingInvitation = record;
    auto data = std::make_shared<scene::ActorData>();
    data->EntityId = n::kModule71InviteActorId;
    data->Kind = framework::EntityKind::Kind259;
    data->ExtraText = record->inviteName;
    const char* keys[] = {n::kModule71ModelKey1, n::kModule71ModelKey2, n::kModule71ModelKey3};
    // The range test also protects the index: kind 1 reads keys[0] and kind 3 reads keys[2]. For
    // other kinds the actor is still created, but with neither this place nor a model name.
    if (record->inviteKind >= 1 && record->inviteKind <= 3) {
        data->MapX = kInvitePointX;
        data->MapY = kInvitePointY;
        data->Direction = kInvitePointExtra;
        data->ModelName = keys[record->inviteKind - 1];
    }
    // A second invitation replaces the first one's actor instead of leaving
    // it in the scene unregistered.
    if (framework::EntityPtr old = ui::EntityRegistry::Get(n::kModule71InviteActorId)) {
        ui::EntityRegistry::RemoveEntity(old);
        old->Destroy();
    }
    ui::EntityRegistry::CreateActor(data);
}

const char* Module71InvitePanel::GuideTextOf(int32_t kind) {
    if (kind == 1) return n::kModule71GuideText1;
    if (kind == 2) return n::kModule71GuideText2;
    // Serves kind 3 and every other value too, including the 0 that Start passes when there is no
    // record.
    return n::kModule71GuideText3;
}

void Module71InvitePanel::Open() {
    // One panel at a time: a second call while a panel exists changes nothing.
    if (instance_) return;
    instance_ = UIFactory::AddChildComponent<Module71InvitePanel>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
    instance_->gameObject()->SetName(n::kModule71InvitePanelName);
}

void Module71InvitePanel::Start() {
    if (!pendingInvitation) return;
    GuideActions::OpenGuideWindow(GuideTextOf(lastRecord ? lastRecord->inviteKind : 0));
    // The guide window offers no ready call: the panel builds at once over it.
    OnGuideWindowReady(nullptr);
}

void Module71InvitePanel::OnGuideWindowReady(engine::GameObject*) {
    engine::GameObject* go = gameObject();
    // The panel draws in a render panel of its own, whose depth sets its order against the guide
    // window.
    go->AddComponent<uikit::UIRenderPanel>()->SetDepth(kInvitePanelDepth);
    // The height depends on the screen: at a height of 640 it is (140 - 640) * 0.5 + 35 = -215.
    transform()->SetLocalPosition(Vector3(0, (140.0f - float(framework::SceneMath::ScreenHeight)) * 0.5f + 35.0f, 0));
    line1 = UIFactory::CreateLabel(go, "", -165, 20, 100, 30, 20);
    line1->SetColor(kYellow);
    line2 = UIFactory::CreateLabel(go, "", -165, -10, 100, 30, 20);
    line2->SetColor(kWhite);
    acceptButton = UIFactory::CreateWidget(go, Text(kInviteAcceptText), -80, -75, 170, 50, 24);
    acceptButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module71InvitePanel::OnButtonClick);
    acceptButton->gameObject()->SetName(n::kModule71AcceptName);
    acceptButton->SetFontSize(kInviteButtonFontSize);
    refuseButton = UIFactory::CreateWidget(go, Text(kInviteRefuseText), 130, -75, 170, 50, 24);
    refuseButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module71InvitePanel::OnButtonClick);
    refuseButton->gameObject()->SetName(n::kModule71RefuseName);
    refuseButton->SetFontSize(kInviteButtonFontSize);
    // The buttons are there in any case; texts and marker need an invitation to name.
    if (!pendingInvitation) return;
    line1->SetText(pendingInvitation->inviteName + Text(kInviteLine1Text));
    line2->SetText(FormatIndexedSafe(Text(kInviteLine2Text), {pendingInvitation->inviteName}));
    Invoke(kShowMarkerMethod, kMarkerDelay);
}

void Module71InvitePanel::ShowMarker() {
    engine::Handle<engine::GameObject> guide = engine::GameObject::Find(n::kGuideWindowName);
    // The marker is switched on half a second after the panel is built, and the guide window may
    // be gone by then.
    if (!guide) return;
    if (engine::Transform* marker = guide->transform()->Find(n::kModule71MarkerName))
        marker->gameObject()->SetActive(true);
}

void Module71InvitePanel::OnButtonClick(engine::GameObject* clicked) {
    // Accept and refuse differ only in this request. In both cases the panel goes, the guide flag
    // is set and the guide window is asked to close.
    if (clicked && clicked->name() == n::kModule71AcceptName)
        framework::Send(AppFacade::Instance(), Module71Note::RequestAcceptInvite);
    engine::Object::Destroy(gameObject());
    GuideFlags::Instance().GuideReady = true;
    SendWindowRequest(n::kGuideWindowName, -1, 2);
}

void Module71InvitePanel::OnDestroy() {
    if (instance_.get() == this) instance_ = {};
    // The pending invitation is static and would outlive the panel; without the reset, the next
    // panel would ask about one that is already done with. lastRecord is kept.
    pendingInvitation.reset();
    // Also set by a click; setting it here covers a panel that is destroyed without one.
    GuideFlags::Instance().GuideReady = true;
}

// The result tells the caller whether the target belonged to the invitation. It is true for the
// three ids even when the panel was already open.
bool Module71OnNavigationTarget(int32_t targetId) {
    if (targetId != n::kModule71InviteTargetA && targetId != n::kModule71InviteTargetB &&
        targetId != n::kModule71InviteTargetC)
        return false;
    Module71InvitePanel::Open();
    return true;
}

void RegisterModule71Views() {
    // The Method entries are what the delayed Invoke calls rely on; a method started by name has
    // to be listed here with its class.
    engine::Class<Module71Window>(n::kModule71WindowName)
        .Base<ui::WindowBase>()
        .Method(kCurrencyConfirmMethod, &Module71Window::ShowCurrencyConfirm);
    engine::Class<Module71PopupListWindow>(n::kModule71ListObjectName).Base<ui::WindowBase>();
    engine::Class<Module71RankBoard>{n::kModule71RankBoardName};
    engine::Class<Module71InvitePanel>(n::kModule71InvitePanelName)
        .Method(kShowMarkerMethod, &Module71InvitePanel::ShowMarker);
}

}  // namespace features
