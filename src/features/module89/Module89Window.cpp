/*
 * Builds the ranking window and runs its loop of request and reply. Choosing a tab sends a list
 * request, OnListData puts the reply in the grid and the own row, and the selected rank's detail
 * request leads to OnDetails, which fills the stage with a model or a player preview. Tab and rank
 * cells share their selection through Module89State, where a selected rank of -1 means that the
 * row of rank 1 selects itself. Cells and services reach the stage through
 * Module89ModelStage::Current. Close must destroy the grids and clear the shared selection before
 * the base window closes.
 */
#include "features/module89/Module89Window.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/ConfigCache.h"
#include "features/config/LenientConfig.h"
#include "features/models/ModelPreview.h"
#include "features/module24/Module24Data.h"
#include "features/module75/Module75Data.h"
#include "features/module79/Module79Pages.h"
#include "features/module89/Module89Names.h"
#include "features/module95/Module95Notes.h"
#include "features/names/FeatureNames.h"
#include "features/text/TextFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0307.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1061.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/text/LabelBlock.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIScrollHelpers.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kCentre = 4;
// ---- the window
constexpr float kShortcutX = -127, kShortcutY = -7;
constexpr float kOwnRowX = 559, kOwnRowY = -474, kOwnRowZ = -2;
constexpr float kHeaderLabelX = 521, kHeaderLabelY = -157;
constexpr float kViewX = 102, kFriendX = 440, kButtonY = -445;
constexpr int32_t kButtonSize = 80;
constexpr float kListClipX = 172, kListClipY = -106, kListClipW = 436, kListClipH = 287;
// The row width equals the list's clip width of 436, so one column fills it; at 54 a row, the clip
// height of 287 holds five whole rows and part of a sixth.
constexpr int32_t kRowHeight = 54, kRowWidth = 436;
constexpr float kTabClipX = 401, kTabClipY = -6, kTabClipW = 920, kTabClipH = 106;
constexpr int32_t kTabHeight = 99, kTabWidth = 106;
// ---- the cells
constexpr int32_t kKind2Text = 100362, kKind2Suffix = 100363;
constexpr float kRowLabelY = -2, kOwnLabelY = -13;
constexpr float kValueX = 230, kValueKind6X = 200, kExtraX = 325;
// ---- the stage
constexpr float kPreviewX = 256, kPreviewLowY = -452, kPreviewY = -442, kPreviewZ = -250;
// Compared with the player's Field5, which OnDetails fills from modelId; a match places the
// preview at y -452 instead of -442.
constexpr int32_t kLowBodyValue = 3;
constexpr float kModelX = 260, kModelY = -445, kModelZ = -500;
constexpr float kTitleX = 255, kTitleY = -440, kTitleZ = -200;
constexpr float kEffectSetting = 0.003125f;
constexpr float kListSpringStrength = 15;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// Turns each failed lookup into an empty string: a null node, a missing value or a thrown
// std::exception. Callers can therefore pass a config node unchecked and test only for an empty
// result.
std::string ConfigText(const framework::JsonValue* node, const std::string& path) {
    if (!node) return "";
    try {
        return ui::ConfigPath::GetString(node, path).value_or("");
    } catch (const std::exception&) {
        return "";
    }
}

// The label is created at 0, 0 and then moved, so x and y are local coordinates within the cell.
// Without centred, the pivot set by the factory stays.
engine::Handle<uikit::UILabel> RowLabel(engine::GameObject* parent, float x, float y, bool centred) {
    auto label = UIFactory::CreateLabel(parent, "", 0, 0, 100, 30, 20);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    label->SetDepth(2);
    if (centred) label->SetPivot(kCentre);
    return label;
}

// Sets y as well and puts z back to 0; a null label is ignored.
void SetLabelX(uikit::UILabel* label, float x, float y) {
    if (label) label->transform()->SetLocalPosition(Vector3(x, y, 0));
}

// Wraps the text in a pair of markers from the text table. Calling it on text already wrapped
// would nest them, so callers start from plain text.
std::string Highlighted(const std::string& text) {
    return TextTable::GetText(n::kModule89TextHighlightPrefix) + text +
           TextTable::GetText(n::kModule89TextHighlightSuffix);
}

// Returns 0 when there is no local player, so a caller comparing ids must rule out 0 first, as
// Refresh does.
int64_t OwnId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}

void OpenWindow(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

}  // namespace

// ---------------------------------------------------------------- tab cell

void Module89TabCell::Build() {
    // Created once and hidden; SetSelected only switches it on and off. Its depth of 2 compares
    // with 1 for the icon.
    highlight =
        UIFactory::CreateSprite(gameObject(),
                                framework::AssetPaths::BundlePathMapped(
                                    n::kModule89ModuleName, n::kModule89TabHighlightImage, n::kModule89ImageFolder),
                                -2, -6, 0, 100, 106);
    highlight->gameObject()->SetActive(false);
    highlight->SetDepth(2);
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module89TabCell::OnClick);
    // The sprite name stays empty until SetData supplies the tab's image.
    icon = UIFactory::CreateSprite(gameObject(), "", 0, 0, 0, 96, 96);
    icon->SetDepth(1);
    icon->transform()->SetLocalPosition(Vector3(0, -5, -1));
    ListCell::Build();
}

// Reads one entry made by BuildTabs. Data of another type, or data that comes before Build has
// made the icon, is ignored; a missing kind leaves the previous one in place.
void Module89TabCell::SetData(const engine::Value& item) {
    const Module89Body* table = item.TryAs<Module89Body>();
    if (!table || !icon) return;
    auto k = table->find(n::kModule89TabKindKey);
    if (k != table->end())
        if (const int32_t* v = k->second.TryAs<int32_t>()) kind = *v;
    auto image = table->find(n::kModule89TabImageKey);
    const std::string* name = image != table->end() ? image->second.TryAs<std::string>() : nullptr;
    icon->SetSpriteName(
        framework::AssetPaths::BundlePathMapped(n::kModule89ModuleName, name ? *name : "", n::kModule89ImageFolder));
    // The tab of kind 1 marks itself as selected without sending a request, since OnBuilt has
    // already asked for list 1.
    if (kind == 1) {
        Module89State::currentTabKind = 1;
        Module89State::selectedTabCell = engine::Handle<Module89TabCell>(this);
        SetSelected(true);
    }
}

void Module89TabCell::SetSelected(bool on) {
    if (highlight) highlight->gameObject()->SetActive(on);
}

void Module89TabCell::OnClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // Clicking the open tab plays the sound but sends nothing, so the list and its selection stay.
    if (kind == Module89State::currentTabKind) return;
    // The old cells must lose their highlight before their handles are replaced, because these
    // handles are the only way to reach them here.
    if (Module89State::selectedTabCell) Module89State::selectedTabCell->SetSelected(false);
    if (Module89State::selectedRankCell) Module89State::selectedRankCell->SetSelected(false);
    Module89State::selectedRankCell = {};
    // With -1 stored, the row of rank 1 in the next list selects itself in Refresh and requests
    // its details.
    Module89State::selectedRank = -1;
    Module89State::currentTabKind = kind;
    Module89State::selectedTabCell = engine::Handle<Module89TabCell>(this);
    SetSelected(true);
    // The second value is 0 for a fresh list; RequestNextPage sends 1 to get a further page.
    framework::Send(framework::AppFacade::Instance(), RankingLists::RequestList, Module89ListRequest(kind, 0));
}

// The icon is destroyed through its own method, while the highlight's handle is merely dropped.
// SetSelected and SetData check these handles, so a late call does nothing to them.
void Module89TabCell::HookC() {
    if (icon) {
        icon->DestroySprite();
        icon = {};
    }
    highlight = {};
    ListCell::HookC();
}

// ---------------------------------------------------------------- rank cell

void Module89RankCell::Build() {
    // A second call would create every label and button again on the same object.
    if (built) return;
    built = true;
    transform()->SetLocalScale(Vector3(1, 1, 1));
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module89RankCell::OnClick);
    ListCell::Build();
    divider = UIFactory::CreateSprite(gameObject(),
                                      framework::AssetPaths::BundlePathMapped(
                                          n::kModule89ModuleName, n::kModule89DividerImage, n::kModule89ImageFolder),
                                      178, -25, 0, 430, 3);
    highlight = UIFactory::CreateButton(gameObject(), n::kModule89HighlightSprite, 175, 0);
    highlight->SetDimensions(438, 42);
    highlight->gameObject()->SetActive(false);
    rankLabel = RowLabel(gameObject(), -10, kRowLabelY, false);
    nameLabel = RowLabel(gameObject(), 90, kRowLabelY, true);
    valueLabel = RowLabel(gameObject(), kValueX, kRowLabelY, true);
    extraLabel = RowLabel(gameObject(), kExtraX, kRowLabelY, true);
    // The extra label at x 325 and the view button at x 330 take the same place, so both start
    // hidden. Refresh shows the label for kind 6 and the button for other kinds.
    extraLabel->gameObject()->SetActive(false);
    viewButton =
        UIFactory::CreateWidget(gameObject(), TextTable::GetText(n::kModule89TextViewButton), 330, 0, 85, 41, 24);
    viewButton->transform()->SetLocalPosition(Vector3(330, 0, -10));
    viewButton->SetDepth(1);
    viewButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module89RankCell::OnViewPlayer);
    viewButton->gameObject()->SetActive(false);
    // SetOwnRow may have come before the labels existed; it then kept the row and kind, which are
    // applied now. The flag is cleared first, so the row is applied once.
    if (pendingOwnRow) {
        pendingOwnRow = false;
        SetOwnRow(ownRow, ownRowKind);
    }
}

// Stores the item and puts the refresh off by 0.1. Cancelling the earlier call means that several
// items arriving close together cause one refresh, which reads the last of them.
void Module89RankCell::HookB(const engine::Value& item) {
    data = item;
    CancelInvoke(n::kModule89RefreshMethod);
    Invoke(n::kModule89RefreshMethod, 0.1f);
}

// Formats a score by list kind, for both the list rows and the own row. Kinds without a case show
// the plain number, and a failed config lookup gives an empty text.
std::string Module89RankCell::ValueText(int32_t kind, int32_t value) {
    switch (kind) {
        case 2:
            // Above 1000 the value is split in two: 2005 fills the text with 2 and 5. A value of
            // 1000 or less is shown whole with the suffix, so 1000 is not split.
            if (value >= 1001)
                return TextFormat(Text(kKind2Text), {std::to_string(value / 1000), std::to_string(value % 1000)});
            return std::to_string(value) + Text(kKind2Suffix);
        case 4:
            return ConfigText(ConfigCache::Table1(), std::to_string(value) + n::kModule89Kind4Suffix);
        case 5: {
            auto table = framework::ConfigTables::Instance().Get(n::kModule89Kind5Table);
            if (!table || !table->IsObject()) return "";
            // The thousands pick the array and the remainder counts its entries from 1: 3002 reads
            // node 3, entry 1.
            const framework::JsonValue* node = config::NodeAt(table.get(), std::to_string(value / 1000));
            if (!node || !node->IsArray()) return "";
            return ConfigText(node, std::to_string(value % 1000 - 1) + n::kModule89Kind5Suffix);
        }
        case 9:
            return FormatGrade(value);
        default:
            return std::to_string(value);
    }
}

// Turns a packed number into a grade name: the leading digit picks a list of names and two later
// digits pick the position in it. Values up to 999 and missing config give an empty text.
std::string Module89RankCell::FormatGrade(int32_t value) {
    if (value <= 999) return "";
    const framework::JsonValue* grade = config::NodeAt(Module89State::Config(), n::kModule89GradeKey);
    if (!grade) return "";
    const std::string digits = std::to_string(value);
    // For 2153, a is 2 and b is 53; the second digit, 1, plays no part.
    const int32_t a = digits[0] - '0';
    const int32_t b = digits.size() >= 4 ? std::atoi(digits.substr(2, 2).c_str()) : 0;
    const framework::JsonValue* thresholds = config::NodeAt(grade, n::kModule89GradeThresholdsKey);
    // Below the first threshold the first name is taken (no index -1).
    int32_t index = 0;
    if (thresholds && thresholds->IsArray()) {
        const auto& list = thresholds->AsArray();
        // Finds the first threshold above b and steps back one, so the thresholds must ascend.
        // With 0, 30, 60 and b = 53, the loop stops at i = 2 and index becomes 1.
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].IsInt() && list[i].AsInt() > b) {
                index = i == 0 ? 0 : int32_t(i) - 1;
                break;
            }
        }
    }
    const framework::JsonValue* names = config::NodeAt(grade, std::to_string(a));
    // The names list may be shorter than the thresholds, so the index is checked before use.
    if (!names || !names->IsArray() || size_t(index) >= names->AsArray().size()) return "";
    const framework::JsonValue& name = names->AsArray()[size_t(index)];
    return name.IsString() ? name.AsString() : "";
}

// Fills the row from the item kept by HookB. Nothing happens when the item has another type or
// Build has not yet made the labels.
void Module89RankCell::Refresh() {
    const CountdownListEntry* e = data.TryAs<CountdownListEntry>();
    if (!e || !rankLabel) return;
    // OnClick and OnViewPlayer work from this copy and do nothing while it is empty.
    entry = *e;
    // Makes the first rank the default selection, with the same request that a click sends. Once
    // selectedRank is 1 the test fails, so refreshing the row again does not repeat the request.
    if (Module89State::selectedRank == -1 && e->rank == 1) {
        Module89State::selectedRank = 1;
        Module89State::selectedRankCell = engine::Handle<Module89RankCell>(this);
        SetSelected(true);
        framework::Send(framework::AppFacade::Instance(), Module89Note::RequestDetails, *e);
    }
    // Kind 6 shows a second number in place of the view button, and the value moves from x 230 to
    // 200 to make room.
    if (e->listKind != 6) {
        viewButton->gameObject()->SetActive(true);
        SetLabelX(valueLabel.get(), kValueX, kRowLabelY);
    } else {
        extraLabel->gameObject()->SetActive(true);
        extraLabel->SetText(std::to_string(e->extraValue));
        SetLabelX(valueLabel.get(), kValueKind6X, kRowLabelY);
    }
    rankLabel->SetText(std::to_string(e->rank));
    nameLabel->SetText(e->name);
    valueLabel->SetText(ValueText(e->listKind, e->score));
    // OwnId is 0 without a local player, so the first test keeps rows with id 0 from counting as
    // the own player's.
    if (e->playerId != 0 && e->playerId == OwnId()) {
        // The plain texts were set just above, so each refresh adds the highlight markers exactly
        // once.
        rankLabel->SetText(Highlighted(rankLabel->GetText()));
        nameLabel->SetText(Highlighted(nameLabel->GetText()));
        valueLabel->SetText(Highlighted(valueLabel->GetText()));
        if (e->listKind == 6) {
            extraLabel->gameObject()->SetActive(true);
            extraLabel->SetText(Highlighted(extraLabel->GetText()));
        }
    }
}

// Shows the own player's standing in a cell that stands outside the grid. It can be called before
// Build, in which case the row waits in ownRow; a null row leaves the labels as they are.
void Module89RankCell::SetOwnRow(std::shared_ptr<const net::Msg1061> row, int32_t kind) {
    ownRow = std::move(row);
    ownRowKind = kind;
    if (!rankLabel) {
        pendingOwnRow = true;
        return;
    }
    if (!ownRow) return;
    const net::Msg1061& r = *ownRow;
    // Rank 0 stands for not ranked; any other rank is put into the ranked text.
    rankLabel->SetText(r.rank != 0 ? TextFormat(TextTable::GetText(n::kModule89TextRanked), {std::to_string(r.rank)})
                                   : TextTable::GetText(n::kModule89TextNotRanked));
    SetLabelX(rankLabel.get(), -20, kOwnLabelY);
    nameLabel->gameObject()->SetActive(false);
    extraLabel->gameObject()->SetActive(false);
    // This highlighted plain number is the starting text. Kinds 2, 4, 5 and 9 overwrite it below,
    // while kind 6 and the default keep it.
    valueLabel->SetText(Highlighted(std::to_string(r.rankingValue)));
    switch (kind) {
        case 2:
            valueLabel->SetText(ValueText(2, r.rankingValue));
            break;
        case 4:
            valueLabel->SetText(TextTable::GetText(n::kModule89TextHighlightPrefix) + ValueText(4, r.rankingValue));
            break;
        case 5:
            valueLabel->SetText(Highlighted(ValueText(5, r.rankingValue)));
            SetLabelX(valueLabel.get(), 223, kOwnLabelY);
            break;
        // Two numbers share the row here, so the value moves left to 195 and the extra value goes
        // to 320.
        case 6:
            extraLabel->gameObject()->SetActive(true);
            extraLabel->SetText(Highlighted(std::to_string(r.extraValue)));
            SetLabelX(extraLabel.get(), 320, kOwnLabelY);
            SetLabelX(valueLabel.get(), 195, kOwnLabelY);
            break;
        case 9:
            valueLabel->SetText(Highlighted(FormatGrade(r.rankingValue)));
            SetLabelX(valueLabel.get(), 225, kOwnLabelY);
            break;
        default:
            SetLabelX(valueLabel.get(), kValueX, kOwnLabelY);
            break;
    }
    // The cell class is shared with the list, so Build gave this row a divider and a highlight
    // that it does not need.
    if (divider) divider->gameObject()->SetActive(false);
    if (highlight) highlight->gameObject()->SetActive(false);
    // The labels hold what is shown, so the cell gives up its share of the message.
    ownRow.reset();
}

void Module89RankCell::SetSelected(bool on) {
    if (highlight) highlight->gameObject()->SetActive(on);
}

void Module89RankCell::OnClick(engine::GameObject*) {
    // Ignores a click on the rank already selected and on a cell without an entry, such as the own
    // row, which is filled through SetOwnRow and not through Refresh.
    if (!entry || entry->rank == Module89State::selectedRank) return;
    Module89State::selectedRank = entry->rank;
    if (Module89State::selectedRankCell) Module89State::selectedRankCell->SetSelected(false);
    Module89State::selectedRankCell = engine::Handle<Module89RankCell>(this);
    SetSelected(true);
    framework::Send(framework::AppFacade::Instance(), Module89Note::RequestDetails, *entry);
}

// Opens the player window for this row, with a mode and argument chosen by list kind. Kind 3 uses
// 1 and 1, kind 4 uses 2 and 1, and the other listed kinds use 2 and 0; an unlisted kind such as 6
// opens nothing.
void Module89RankCell::OnViewPlayer(engine::GameObject*) {
    if (!entry) return;
    int32_t mode = 2, argument = 0;
    switch (entry->listKind) {
        case 1:
        case 2:
        case 5:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            break;
        case 3:
            mode = 1;
            argument = 1;
            break;
        case 4:
            argument = 1;
            break;
        default:
            return;
    }
    // The target travels in static fields and not in the open request, so they are written before
    // the request is sent.
    PlayerViewTarget::TargetId = entry->playerId;
    PlayerViewTarget::ViewKind = mode;
    PlayerViewTarget::DetailKind = 1;
    OpenWindow(n::kModule79WindowName, argument, 0);
    // Hidden, not cleared: the player view's display service can show the same stage again through
    // SetVisible.
    if (Module89ModelStage::Current) Module89ModelStage::Current->SetVisible(false);
}

// Close calls this directly for the own row. Emptying the handle lets a second call pass over the
// divider.
void Module89RankCell::HookC() {
    if (divider) {
        divider->DestroySprite();
        divider = {};
    }
    ListCell::HookC();
}

// ---------------------------------------------------------------- model stage

Module89ModelStage::Module89ModelStage() = default;
// Defined where ModelPreview is a complete type, which is needed to destroy the preview that the
// stage owns.
Module89ModelStage::~Module89ModelStage() = default;

// Replaces whatever the stage holds with a preview of the given player and, if there is one, a
// title. A null record leaves only the marker.
void Module89ModelStage::ShowPlayer(std::shared_ptr<framework::PlayerData> record) {
    Clear();
    marker = UIFactory::AddChildAt(gameObject(), 196, -270, 0);
    marker->SetName(n::kModule89MarkerName);
    player = std::move(record);
    if (!player) return;
    player->InScene = false;
    preview = std::make_unique<ModelPreview>(gameObject(), "", player, nullptr, nullptr);
    preview->Place(kPreviewX, player->Field5 == kLowBodyValue ? kPreviewLowY : kPreviewY, kPreviewZ);
    if (title) {
        title->Release();
        engine::Object::Destroy(title->gameObject());
        title = {};
    }
    // Values below 1 mean no title. Otherwise the number completes the asset name, so 5 gives the
    // prefix followed by 5.
    if (player->Field17 < 1) return;
    const std::string titleName = n::kModule89TitlePrefix + std::to_string(player->Field17);
    // Ends here if a child of that name is already present, so the title is not created beside it.
    if (transform()->Find(n::kModule89TitleLookupPrefix + titleName)) return;
    title = UIFactory::CreateScaledChild(
        gameObject(), framework::AssetPaths::BundlePath(titleName, n::kModule89TitleFolder), kTitleX, kTitleY, kTitleZ,
        engine::Callback<void()>(this, &Module89ModelStage::OnTitleLoaded));
}

// Starts loading a model for the stage. A key with the model prefix is looked up in config to get
// the model's name; any other key is the name itself. A lookup that finds nothing leaves the name
// empty, which also ends with an empty stage.
void Module89ModelStage::ShowModel(const std::string& folderKind, const std::string& key) {
    if (Module89Window::ShortcutBar) Module89Window::ShortcutBar->SetActive(true);
    Clear();
    modelName = key;
    if (key.starts_with(n::kModule89ModelKeyPrefix))
        modelName = ConfigText(ConfigCache::Table5(), key + n::kModule89ModelKeySuffix);
    // The empty key only empties the stage.
    if (modelName.empty()) return;
    loadedPath = framework::AssetPaths::BundlePath(modelName, folderKind);
    // The load ends in OnModelLoaded, which reads modelName to pick the object from the bundle, so
    // the name must be set before this call.
    framework::ResourceLoader::Instance().LoadBundle(
        loadedPath, framework::LoadCallback(this, &Module89ModelStage::OnModelLoaded), {}, {}, {}, 2);
}

void Module89ModelStage::OnModelLoaded(framework::LoadParam& loaded) {
    if (model) engine::Object::Destroy(model.get());
    model = {};
    engine::Handle<engine::GameObject> instance;
    // A failed load and a bundle without this object both leave instance empty and lead to the
    // same notice.
    if (loaded.bundle) instance = loaded.bundle->InstantiateGameObject(modelName);
    if (!instance) {
        ShowNotice(TextTable::GetText(n::kModule89TextModelFailed));
        return;
    }
    model = instance;
    engine::Transform* t = model->transform();
    t->SetParent(transform());
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalPosition(Vector3(kModelX, kModelY, kModelZ));
    t->SetLocalEulerAngles(Vector3(10, -150, 0));
    // Drawn by the UI's camera, as the stage is.
    uikit::UITools::SetLayer(model.get(), gameObject()->layer());
    ui::GameObjectUtil::RefreshShaders(t, false);
    // These two models replace the general position and angles set above, so this must come after
    // them.
    if (modelName == n::kModule89Model1) {
        t->SetLocalPosition(Vector3(272, -454, -200));
        t->SetLocalEulerAngles(Vector3(16, -149, 10));
    } else if (modelName == n::kModule89Model2) {
        t->SetLocalPosition(Vector3(274, -454, -200));
        t->SetLocalEulerAngles(Vector3(4, -149, 2.5f));
    }
    // The bundle is given back only once the instance has been made from it.
    framework::ResourceLoader::Instance().Release(loaded.path);
    std::vector<const char*> effects;
    if (modelName == n::kModule89Model2)
        effects = {n::kModule89Effect1};
    else if (modelName == n::kModule89Model3)
        effects = {n::kModule89Effect2};
    else if (modelName == n::kModule89Model4)
        effects = {n::kModule89Effect3, n::kModule89Effect4};
    // The effect's name goes along as user data, since all effects share one callback that must
    // tell them apart.
    for (const char* effect : effects)
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(effect, n::kModule89EffectFolder),
            framework::LoadCallback(this, &Module89ModelStage::OnEffectLoaded), engine::Value(std::string(effect)), {},
            {}, 2);
}

void Module89ModelStage::OnEffectLoaded(framework::LoadParam& loaded) {
    const std::string* name = loaded.userData.TryAs<std::string>();
    if (!name) return;
    // Each effect is kept in effectA except the second one of the pair, which goes to effectB so
    // that the two do not overwrite each other's handle.
    engine::Handle<engine::GameObject>* kept = &effectA;
    const char* point = nullptr;  // none: the model's root
    if (*name == n::kModule89Effect1) {
    } else if (*name == n::kModule89Effect2 || *name == n::kModule89Effect3) {
        point = n::kModule89Point1;
    } else if (*name == n::kModule89Effect4) {
        kept = &effectB;
        point = n::kModule89Point2;
    } else {
        return;
    }
    *kept = loaded.bundle ? loaded.bundle->InstantiateGameObject(*name) : engine::Handle<engine::GameObject>{};
    if (!model || !*kept) return;
    // Effect1 sits on the model's root, Effect2 and Effect3 on the first point and Effect4 on the
    // second. A model without the named point gets no attachment.
    engine::Transform* parent = point ? model->transform()->Find(point) : model->transform();
    if (!parent) return;
    engine::GameObject& effect = *kept->get();
    // After parenting, the local scale, position and rotation are reset, so the effect sits
    // exactly on its point and follows the model.
    effect.transform()->SetParent(parent, false);
    effect.transform()->SetLocalScale(Vector3(1, 1, 1));
    effect.transform()->SetLocalPosition(Vector3(0, 0, 0));
    effect.transform()->SetLocalRotation(engine::Quaternion::identity);
    effect.AddComponent<AttachmentSettings>()->firstSetting = kEffectSetting;
    uikit::UITools::SetLayer(&effect, gameObject()->layer());
    ui::GameObjectUtil::RefreshShaders(effect.transform(), false);
}

// The title's model arrives after ShowPlayer has returned, so its layer can only be set here; by
// then the title may already have been cleared.
void Module89ModelStage::OnTitleLoaded() {
    if (title && title->modelInstance) uikit::UITools::SetLayer(title->modelInstance.get(), gameObject()->layer());
}

// Hides or shows the stage's contents without destroying them, so the same model or player returns
// when another window closes. The shortcut bar is switched along with them.
void Module89ModelStage::SetVisible(bool visible) {
    if (Module89Window::ShortcutBar) Module89Window::ShortcutBar->SetActive(visible);
    if (preview && preview->GetModel()) preview->SetVisible(visible);
    if (model) model->SetActive(visible);
    if (title) title->gameObject()->SetActive(visible);
}

// Empties the stage and each handle, so it can run on an empty stage or twice in a row. The title
// is released before its object is destroyed, and the preview is destroyed before its pointer is
// reset.
void Module89ModelStage::Clear() {
    if (model) engine::Object::Destroy(model.get());
    model = {};
    if (marker) engine::Object::Destroy(marker.get());
    marker = {};
    if (preview) preview->Destroy();
    preview.reset();
    if (title) {
        title->Release();
        engine::Object::Destroy(title->gameObject());
    }
    title = {};
}

// ---------------------------------------------------------------- window

Module89Window::Module89Window() { Instance = engine::Handle<Module89Window>(this); }
Module89Window::~Module89Window() = default;

void Module89Window::OnBuilt() {
    Init(kWidth, kHeight);
    BuildLayout();
    IsOpen = true;
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // The tabs follow 0.1 later; BuildTabs checks that the strip still exists, since the window
    // may have closed meanwhile.
    Invoke(n::kModule89BuildTabsMethod, 0.1f);
    mediator = std::make_shared<Module89Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // Sent after the mediator is registered, so that the reply finds a receiver. Kind 1 matches
    // the tab that selects itself in SetData.
    framework::Send(framework::AppFacade::Instance(), RankingLists::RequestList, Module89ListRequest(1, 0));
}

void Module89Window::BuildLayout() {
    engine::GameObject* root = contentRoot.get();
    // The window's object bears the name its shortcut bar targets and the
    // game's switchable windows list: it is placed and replaced as one of them.
    gameObject()->SetName(n::kModule89WindowName);
    auto bar = UIFactory::AddChildAt(root, kShortcutX, kShortcutY, 0);
    bar->SetName(n::kModule89ShortcutBarName);
    bar->AddComponent<ui::WindowShortcutBar>()->SetTarget(15, n::kModule89WindowName);
    ShortcutBar = bar;
    // Uses the same cell class as the list but belongs to no grid, so the window places it, fills
    // it through SetOwnRow and cleans it up in Close.
    ownRow = UIFactory::AddChildAt(root, 0, 0, 0)->AddComponent<Module89RankCell>();
    ownRow->transform()->SetLocalPosition(Vector3(kOwnRowX, kOwnRowY, kOwnRowZ));
    struct Back {
        const char* sprite;
        float x, y;
        int32_t w, h, depth;
    };
    const Back backs[5] = {{n::kModule89PanelSprite, 273, -325, 457, 363, 1},
                           {n::kModule89FrameSprite, 500, -324, 929, 382, 0},
                           {n::kModule89HeaderSprite, 732, -157, 458, 33, 1},
                           {n::kModule89PanelSprite, 732, -342, 442, 330, 0},
                           {n::kModule89HeaderSprite, 260, -445, 187, 62, 3}};
    for (const Back& b : backs) {
        auto sprite = UIFactory::CreateButton(root, b.sprite, b.x, b.y);
        sprite->SetDimensions(b.w, b.h);
        sprite->SetDepth(b.depth);
    }
    headerLabel = UIFactory::CreateLabel(root, TextTable::GetText(n::kModule89TextHeader), int(kHeaderLabelX),
                                         int(kHeaderLabelY), 100, 30, 20);
    auto button = [&](const char* image, float x, void (Module89Window::*handler)(engine::GameObject*)) {
        auto sprite = UIFactory::CreateSprite(
            root, framework::AssetPaths::BundlePathMapped(n::kModule89ModuleName, image, n::kModule89ImageFolder), x,
            kButtonY, 0, kButtonSize, kButtonSize);
        sprite->SetDepth(2);
        sprite->gameObject()->AddComponent<uikit::UIChildCentering>();
        // The collider has the size of the image, so the whole square of 80 by 80 takes clicks.
        sprite->gameObject()->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kButtonSize, kButtonSize, 0));
        uikit::UIEventRelay::Get(sprite->gameObject())->onClick += uikit::UIObjectEventHandler::Callback(this, handler);
        return sprite;
    };
    viewButton = button(n::kModule89ViewImage, kViewX, &Module89Window::OnViewButton);
    friendButton = button(n::kModule89FriendImage, kFriendX, &Module89Window::OnFriendButton);
    rankingList = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::VERTICAL, n::kModule89ListName, kListClipX,
                                                   kListClipY, kListClipW, kListClipH);
    rankingList->SetupCells<Module89RankCell>(kRowHeight, kRowWidth, 1, 1, 0, 170);
    rankingList->SetLayout(558, -218, -1);
    rankingList->DragPanel()->dragFinished += engine::Callback<void()>(this, &Module89Window::OnListDragFinished);
    rankingList->loadNextEnabled = true;
    // When the grid wants more rows it calls RequestNextPage, and the reply comes back through
    // OnListData to AppendPage.
    rankingList->onLoadNext = framework::GameDelegate(this, &Module89Window::RequestNextPage);
    tabStrip = std::make_unique<ui::ScrollGrid>(root, ui::ScrollGrid::HORIZONTAL, n::kModule89TabListName, kTabClipX,
                                                kTabClipY, kTabClipW, kTabClipH);
    tabStrip->SetupCells<Module89TabCell>(kTabHeight, kTabWidth, 1, 1, -4, 0);
    tabStrip->SetLayout(98, -76, -1);
    tabStrip->SetScrollBarPosition(769, -100, -2);
    root->SetName(n::kModule89StageName);
    stage = root->AddComponent<Module89ModelStage>();
    Module89ModelStage::SetCurrent(stage.get());
    // Must be set before the pending Show runs, or Show would only mark itself as pending again.
    built = true;
    if (showPending) {
        showPending = false;
        Show();
    }
    // Depths are counted from the window's own panel, so both lists and the header label sit one
    // above it.
    rankingList->SetDepth(GetPanelDepth() + 1);
    tabStrip->SetDepth(GetPanelDepth() + 1);
    headerLabel->SetDepth(GetPanelDepth() + 1);
    rankingList->ResetList();
    tabStrip->ResetList();
}

// Makes one item for each element of the tabs array, holding its kind and image name. Without that
// array the strip is reloaded empty.
void Module89Window::BuildTabs() {
    if (!tabStrip) return;
    std::vector<engine::Value> items;
    const framework::JsonValue* tabs = config::NodeAt(Module89State::Config(), n::kModule89TabsKey);
    if (tabs && tabs->IsArray()) {
        for (const framework::JsonValue& element : tabs->AsArray()) {
            // The element's text serves twice: an element 4 gives the config path for the image
            // and, through atoi, the kind 4. Text that is not a number gives kind 0.
            const std::string kind = ui::ConfigPath::TextOf(element);
            items.emplace_back(
                Module89Body{{n::kModule89TabImageKey,
                              engine::Value(ConfigText(Module89State::Config(), kind + n::kModule89TabImageSuffix))},
                             {n::kModule89TabKindKey, engine::Value(int32_t(std::atoi(kind.c_str())))}});
        }
    }
    tabStrip->Reload(std::move(items));
}

// Applies a list reply. Every field is looked up by key and checked for type, so a missing kind
// counts as 0 and a missing own row as null; no rows at all is handled as no data.
void Module89Window::OnListData(const Module89Body& body) {
    auto value = [&](const char* key) -> const engine::Value* {
        auto it = body.find(key);
        return it == body.end() ? nullptr : &it->second;
    };
    const engine::Value* rowsValue = value(n::kModule89RowsKey);
    const auto* rows = rowsValue ? rowsValue->TryAs<std::vector<engine::Value>>() : nullptr;
    const int32_t* kind = value(n::kModule89KindKey) ? value(n::kModule89KindKey)->TryAs<int32_t>() : nullptr;
    const int32_t bodyKind = kind ? *kind : 0;
    std::shared_ptr<const net::Msg1061> own;
    if (const engine::Value* o = value(n::kModule89OwnRowKey))
        if (const auto* p = o->TryAs<std::shared_ptr<const net::Msg1061>>()) own = *p;
    if (!rows || rows->empty()) {
        ShowNotice(TextTable::GetText(n::kModule89TextNoData));
        // An empty reply for the kind on display, such as a page past the end, keeps the rows
        // already there. For another kind the list and the stage are emptied.
        if (bodyKind == currentKind) return;
        if (rankingList) rankingList->Reload({});
        if (stage) stage->ShowModel("", "");
        if (ownRow) ownRow->SetOwnRow(nullptr, bodyKind);
        return;
    }
    // Set only when rows have arrived, so the test above compares with the last kind that had any.
    currentKind = bodyKind;
    const int32_t* flag = value(n::kModule89ReplyFlagKey) ? value(n::kModule89ReplyFlagKey)->TryAs<int32_t>() : nullptr;
    if (ownRow) ownRow->SetOwnRow(own, bodyKind);
    if (headerLabel) {
        headerLabel->SetText(ConfigText(Module89State::Config(), std::to_string(bodyKind) + n::kModule89HeaderSuffix));
        ui::BuildLabelBlock(headerLabel.get(), contentRoot.get());
    }
    // Flag 1 marks a further page, which is added to the rows present; any other or missing flag
    // replaces the whole list.
    if (flag && *flag == 1) {
        AppendPage(*rows);
    } else if (rankingList) {
        rankingList->Reload({});
        rankingList->Reload(*rows);
    }
}

void Module89Window::AppendPage(const std::vector<engine::Value>& rows) {
    if (rows.empty() || !rankingList) return;
    transform()->SetLocalScale(Vector3(1, 1, 1));
    rankingList->AppendPage(rows);
}

void Module89Window::RequestNextPage() {
    framework::Send(framework::AppFacade::Instance(), RankingLists::RequestList,
                    Module89ListRequest(Module89State::currentTabKind, 1));
}

void Module89Window::OnListDragFinished() {
    engine::GameObject* panel = rankingList ? rankingList->PanelObject() : nullptr;
    // Acts only when the drag leaves the panel at or below kListSpringY; the panel then springs
    // back to its starting place.
    if (panel && panel->transform()->localPosition().y <= kListSpringY)
        uikit::UIPanelSpring::Begin(panel, Vector3(1, 1, 1), kListSpringStrength);
}

// Chooses what the stage shows from a config text for the list kind. The player text builds a
// preview, the model text loads a model, and an empty or different text leaves the stage alone.
// The two buttons act on a player, so they show only in the first case.
void Module89Window::OnDetails(const net::Msg0307& m) {
    const std::string display =
        ConfigText(Module89State::Config(), std::to_string(m.listKind) + n::kModule89DisplaySuffix);
    const bool isPlayer = display == n::kModule89DisplayPlayer;
    if (viewButton) viewButton->gameObject()->SetActive(isPlayer);
    if (friendButton) friendButton->gameObject()->SetActive(isPlayer);
    if (display.empty() || !stage) return;
    if (display == n::kModule89DisplayModel) {
        // The display text is also the bundle folder. Kind 4 takes its key from modelValueA, other
        // kinds from modelValueB.
        stage->ShowModel(display, std::to_string(m.listKind == 4 ? m.modelValueA : m.modelValueB));
        return;
    }
    if (!isPlayer) return;
    // Kept for the view and friend buttons, which act on the player last shown.
    targetId = m.playerId;
    auto record = std::make_shared<framework::PlayerData>();
    record->ModelName = std::to_string(m.modelId);
    record->Field5 = m.modelId;
    record->Field14 = m.lookA;
    record->Field15 = m.lookB;
    record->Field16 = m.lookC;
    // ShowPlayer reads this as the title number; below 1 it shows no title.
    record->Field17 = m.titleValue;
    record->Field21 = m.lookD;
    if (m.look) {
        record->Field31 = m.look->first;
        record->Field32 = m.look->second;
    }
    record->KindText = display;
    record->ExtraText = "";
    record->Field13 = 1;
    record->Kind = ModelPreview::kPlayerKind;
    record->InScene = false;
    const int32_t slotA = ui::ItemUtil::TypeConstants()[1], slotB = ui::ItemUtil::TypeConstants()[10];
    // Wraps an item id in item data. The extra setting is written only when one is passed, which
    // is the case for itemA alone.
    auto item = [](int32_t id, std::optional<int32_t> setting) {
        auto general = std::make_shared<framework::GeneralItemData>();
        general->Fill(std::to_string(id));
        if (setting) general->number4 = *setting;
        return general;
    };
    // An id of 0 means no item, and that slot is then left out of the map.
    if (m.itemB != 0) record->ItemsA[slotA] = item(m.itemB, std::nullopt);
    if (m.itemA != 0) record->ItemsA[slotB] = item(m.itemA, m.itemValue);
    if (m.itemD != 0) record->ItemsB[slotA] = item(m.itemD, std::nullopt);
    if (m.itemC != 0) record->ItemsB[slotB] = item(m.itemC, std::nullopt);
    stage->ShowPlayer(std::move(record));
}

void Module89Window::OnViewButton(engine::GameObject*) {
    // The own player gets a notice instead of the window, and the stage stays visible.
    if (targetId == OwnId()) {
        ShowNotice(Text(kSelfViewText));
        return;
    }
    if (Module89ModelStage::Current) Module89ModelStage::Current->SetVisible(false);
    // The window that opens next takes no id in its request, so the target is stored first.
    Module95State::playerId = targetId;
    OpenWindow(n::kModule89Module95WindowName, 0, 0);
}

void Module89Window::OnFriendButton(engine::GameObject*) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player, or below level 2, the click does nothing and gives no notice.
    if (!own || own->Level < 2) return;
    Module75Helper::PostListNotification(targetId, Module75Helper::kind1);
}

// May be called before the layout exists. The base window is then shown at once, and BuildLayout
// calls Show again when it is done.
void Module89Window::Show() {
    WindowBase::Show();
    if (!built) {
        showPending = true;
        return;
    }
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

void Module89Window::Close() {
    ReturnObject = {};
    // Each grid is destroyed before its pointer is reset. The empty pointers then make a late
    // BuildTabs, AppendPage or drag callback return early.
    if (rankingList) rankingList->Destroy();
    rankingList.reset();
    if (tabStrip) tabStrip->Destroy();
    tabStrip.reset();
    IsOpen = false;
    if (stage) stage->Clear();
    // No grid owns this cell, so its cleanup has to be called by hand.
    if (ownRow) ownRow->HookC();
    if (viewButton) viewButton->DestroySprite();
    if (friendButton) friendButton->DestroySprite();
    viewButton = {};
    friendButton = {};
    // The selection is shared state that outlives the window; left in place, it would carry the
    // old rank and cell handles into the next opening.
    Module89State::ClearSelection();
    framework::AppFacade::Instance().RemoveMediator(Module89Mediator::NAME);
    // The image bundle is released after the grids and button sprites that use it have been
    // destroyed.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule89ModuleName, n::kModule89ImageFolder));
    WindowBase::Close();
}

}  // namespace features
