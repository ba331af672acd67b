/*
 * Runs a travel window with two tabs: one map's picture with its markers and point list, and a
 * world map of region buttons. The mediator turns notifications into window calls, which the
 * window hands to the map panel. Showing a map starts a picture load; the loaded handler then
 * stores the picture's size in AutoTravel::minimapSize and builds the markers, since map positions
 * cannot be converted without it. A marker or region button opens its panel's travel prompt, which
 * walks, sends the travel request or brings the map tab back through a notification.
 */
#include "features/module83/Module83Window.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/Resources.h"
#include "engine/scene/Transform.h"
#include "features/module83/Module83.h"
#include "features/module83/Module83Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/map/MapData.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/skin/LiteralTable.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SwitchView.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

// A notification's number, of whichever integer or float type it was boxed
// as (a float to its integer toward zero); none for another body.
std::optional<int64_t> BodyNumber(const engine::Value& body) {
    // The boxed type is the sender's choice, so the types are tried in turn. The first three
    // always fit in int64_t; the unsigned 64-bit and floating ones may not, and go through
    // CheckedInt.
    if (const auto* v = body.TryAs<int64_t>()) return *v;
    if (const auto* v = body.TryAs<int32_t>()) return *v;
    if (const auto* v = body.TryAs<uint32_t>()) return *v;
    if (const auto* v = body.TryAs<uint64_t>()) return engine::CheckedInt<int64_t>(*v, "Module83 mediator", "number");
    if (const auto* v = body.TryAs<double>()) return engine::CheckedInt<int64_t>(*v, "Module83 mediator", "number");
    if (const auto* v = body.TryAs<float>()) return engine::CheckedInt<int64_t>(*v, "Module83 mediator", "number");
    return std::nullopt;
}
namespace n = names;
using engine::Vector2;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kCentre = 4;
// ---- the window
constexpr float kCloseX = 780, kCloseY = -16, kCloseZ = -10;
constexpr int32_t kTabOneX = 95, kTabTwoX = 237, kTabY = -21, kTabW = 130, kTabH = 45, kTabLabelY = -6;
// ---- the map panel
constexpr float kTitleBarX = 400, kTitleBarY = 22;
constexpr int32_t kTitleBarW = 366, kTitleBarH = 33;
constexpr int32_t kTitleX = 353, kTitleY = 19, kTitleFont = 26;
constexpr int32_t kCategoryX = 587, kCategoryY[3] = {-73, -116, -159}, kCategoryFont = 26;
constexpr float kMapFrameX = 282, kMapFrameY = -284;
constexpr int32_t kMapFrameW = 535, kMapFrameH = 485;
constexpr float kListFrameX = 659, kListFrameY = -284;
constexpr int32_t kListFrameW = 203, kListFrameH = 485;
constexpr float kListBackX = 659, kListBackY = -354;
constexpr int32_t kListBackW = 191, kListBackH = 330;
constexpr float kListClipX = 0, kListClipY = -146, kListClipW = 190, kListClipH = 320;
// Nine rows of 52 units make 468, more than the clip's height of 320, so there are cells beyond
// the visible part.
constexpr int32_t kListX = 658, kListY = -210, kCellH = 52, kCellW = 190, kCellRows = 9;
constexpr float kViewportX = 282, kViewportY = -283;
constexpr float kMarkerZ = -2;
constexpr float kLabelY = -16, kLabelZ = -4, kPlayerLabelY = -35;
constexpr int32_t kLabelW = 100, kLabelH = 30, kLabelFont = 20;
// TapAt adds the first to x and subtracts the second from y, which turns a point measured from the
// screen's centre into panel coordinates: the centre (0, 0) becomes (386, -251). Moving the window
// on the screen needs new values here.
constexpr float kTapOffsetX = 386, kTapOffsetY = 251;
constexpr float kOwnRefreshSeconds = 0.1f, kEnteredSeconds = 1.0f;
constexpr int32_t kGridPriority = 2;
// ---- the point cell
constexpr float kCellBackY = -10, kCellLabelY = -11;
constexpr int32_t kCellBackW = 180, kCellBackH = 46, kCellHighlightH = 50, kCellFont = 24;
// ---- the world map
constexpr float kWorldFrameX = 386, kWorldFrameY = -284;
constexpr int32_t kWorldFrameW = 745, kWorldFrameH = 485;
constexpr float kWorldPictureX = 380, kWorldPictureY = -284;
// ---- the prompt
constexpr int32_t kRingSize = 155, kRingDepth = 5, kButtonSize = 60, kButtonDepth = 6, kButtonFont = 20;
constexpr int32_t kButtonStartX = 100, kButtonStartY = -50, kButtonLabelDepth = 7;
constexpr float kButtonLabelX = -21, kButtonLabelY = -2;
constexpr float kButtonStep = 75;
// Both ends of the band count: 100 and 109 are inside, 110 is not.
constexpr int32_t kBandFrom = 100, kBandTo = 109, kRankHigh = 5;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// A sprite of the module's atlas bundle, the address a bundle sprite is loaded by.
std::string ListPicture(const std::string& sprite) {
    return framework::AssetPaths::BundlePathMapped(n::kModule83ListBundle, sprite, n::kModule83ListFolder);
}

// An icon of the module's atlas named `name` at (x, y, z), both looks the sprite.
engine::Handle<ui::IconCell> ListIcon(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                      const std::string& further, float x, float y, float z,
                                      uikit::UIObjectEventHandler::Callback click) {
    // The cell is made at whole units, 12 for an x of 12.7, and SetPosition then moves it to the
    // exact place and sets z.
    auto icon = UIFactory::CreateIconCell(parent, name, sprite, sprite, further, int32_t(x), int32_t(y),
                                          std::move(click), n::kModule83ListBundle, false);
    icon->SetPosition(x, y, z);
    return icon;
}

engine::Handle<uikit::UIAtlasSprite> Frame(engine::GameObject* parent, const char* sprite, float x, float y, int32_t w,
                                           int32_t h, int32_t depth) {
    // An empty handle from CreateButton goes back to the caller, which has to test it before use,
    // as the point cell does with its highlight.
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    if (!s) return s;
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

engine::Handle<uikit::UILabel> CentredLabel(engine::GameObject* parent, const std::string& text, float x, float y,
                                            int32_t font, int32_t depth) {
    // Made at 0, 0 and moved after the pivot is set, so that x and y give the middle of the text.
    auto label = UIFactory::CreateLabel(parent, text, 0, 0, kLabelW, kLabelH, font);
    label->SetPivot(kCentre);
    label->transform()->SetLocalPosition(Vector3(x, y, kLabelZ));
    label->SetDepth(depth);
    return label;
}

void StopPeriodicAction() { ui::PeriodicActionService::Instance().Stop(); }

// Walks to the target with move kind 0 (the prompt's and the list's walk).
void WalkTo(const ui::TravelTarget& target) {
    // The request is stored in AutoTravel::pendingRequest before GoTo runs, so that whatever GoTo
    // reaches already finds it there.
    framework::IndexPair request;
    request.First = target.mapId;
    request.X = float(target.x);
    request.Y = float(target.y);
    request.Last = 0;
    ui::AutoTravel::pendingRequest = request;
    ui::AutoTravel::GoTo(request);
}

// Gives 0 without a local player. TapAt then takes a shown map with another id for a foreign one
// and checks its walk grid first.
int32_t OwnMapId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

// A missing node, or a value on which GetInt throws, counts as 0, so one bad table entry does not
// stop the markers from being built. ScaleX and ScaleY turn such a 0 into a scale of 0.
int32_t IntAt(const framework::JsonValue* node, const char* key) {
    if (node == nullptr) return 0;
    try {
        return ui::ConfigPath::GetInt(node, key);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

// ---------------------------------------------------------------- travel prompt

engine::Handle<ui::IconCell> Module83TravelPrompt::MakeButton(
    const char* name, const char* extra, int32_t textId, float x, float y,
    void (Module83TravelPrompt::*click)(engine::GameObject*)) {
    // Made at the common start place and then moved to x, y; the caption is the button's child and
    // moves with it. The depths rise from ring (5) to button (6) to caption (7), which keeps the
    // caption on top.
    auto button = UIFactory::CreateIconCell(
        gameObject(), name, n::kModule83PromptButtonSprite, n::kModule83PromptButtonSprite, extra, kButtonStartX,
        kButtonStartY, uikit::UIObjectEventHandler::Callback(this, click), n::kModule83ListBundle, false);
    button->SetSize(kButtonSize, kButtonSize);
    button->SetDepth(kButtonDepth);
    button->SetPosition(x, y, 0);
    auto label = UIFactory::CreateLabel(button->gameObject(), Text(textId), kButtonLabelX, kButtonLabelY, kLabelW,
                                        kLabelH, kButtonFont);
    label->SetDepth(kButtonLabelDepth);
    return button;
}

// Sets the target the click handlers read; the caller activates and places the prompt afterwards.
// Ring and buttons are made when first needed and then kept, so a later Show moves none of them.
// This works because the map panel's prompt is shown with two buttons and the world map's own
// prompt with three; one prompt used for both layouts would keep its first button where the first
// Show put it.
void Module83TravelPrompt::Show(const ui::TravelTarget& t, const std::string&, int32_t flag) {
    target = t;
    layout = flag;
    if (!ring) {
        ring =
            UIFactory::CreateSprite(gameObject(), ListPicture(n::kModule83PromptRing), 0, 0, 0, kRingSize, kRingSize);
        ring->SetDepth(kRingDepth);
        ring->gameObject()->SetName(std::to_string(t.mapId) + n::kModule83PromptRingSuffix);
    }
    if (!mapTable) mapTable = ui::AutoTravel::mapTable;
    const bool three = layout == kThreeButtons;
    // With three buttons, walk stands above the centre at (0, 75), map to the right at (75, 0) and
    // travel to the left at (-75, 0). With two, walk takes the right-hand place.
    if (!first)
        first = MakeButton(n::kModule83PromptButtonA, n::kModule83PromptButtonExtra, kWalkTextId,
                           three ? 0 : kButtonStep, three ? kButtonStep : 0, &Module83TravelPrompt::OnWalkClick);
    if (!second && three)
        second = MakeButton(n::kModule83PromptButtonB, "", kMapTextId, kButtonStep, 0,
                            &Module83TravelPrompt::OnViewMapClick);
    if (!third)
        third = MakeButton(n::kModule83PromptButtonC, n::kModule83PromptButtonExtra, kTravelTextId, -kButtonStep, 0,
                           &Module83TravelPrompt::OnTravelClick);
}

void Module83TravelPrompt::Hide() { gameObject()->SetActive(false); }

void Module83TravelPrompt::OnWalkClick(engine::GameObject*) {
    StopPeriodicAction();
    WalkTo(target);
    Hide();
    StopPeriodicAction();
}

// A target with coordinates and without useArrival is returned as it is, for example a point
// marker at (600, 900). Region targets come with 0, 0 and exits with useArrival, so both are
// replaced by their map's arrival point, read from keys such as 10100.born.0 and 10100.born.1.
ui::TravelTarget Module83TravelPrompt::TravelPoint(const ui::TravelTarget& t, const framework::JsonValue* table) {
    if (!(t.x == 0 && t.y == 0) && !t.useArrival) return t;
    ui::TravelTarget point;
    point.mapId = t.mapId;
    const std::string id = std::to_string(t.mapId);
    try {
        point.x = ui::ConfigPath::GetInt(table, id + n::kModule83ArrivalXSuffix);
        point.y = ui::ConfigPath::GetInt(table, id + n::kModule83ArrivalYSuffix);
    } catch (const std::exception&) {
        // Both are reset, since x may have been read before y failed; a half-read point would be a
        // wrong place.
        point.x = point.y = 0;
    }
    return point;
}

// The destination is kept in a member because TravelNow takes no arguments and may run later, from
// the tip's confirm button. An answered tip sends the request at once, a Field21 within the band
// goes through AutoTravel::RequestTravel, and in other cases the tip asks first.
void Module83TravelPrompt::OnTravelClick(engine::GameObject*) {
    if (!mapTable) mapTable = ui::AutoTravel::mapTable;
    travelTarget = TravelPoint(target, mapTable.get());
    if (ui::KeyedTipPopup::Answered(n::kTravelPromptKey)) {
        TravelNow();
        Hide();
        return;
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (own && own->Field21 >= kBandFrom && own->Field21 <= kBandTo) {
        ui::AutoTravel::currentTarget = std::make_shared<ui::TravelTarget>(travelTarget);
        ui::AutoTravel::RequestTravel();
        Hide();
        return;
    }
    // A value2 of 5 picks the second text, 4 the first; without a local player it is the first.
    const bool high = own && own->OwnBalances.value2 >= kRankHigh;
    const std::string text =
        framework::FormatIndexedSafe(TextTable::GetText(high ? n::kTravelPromptTextB : n::kTravelPromptTextA),
                                     {std::string(n::kTravelPromptArgument)});
    ui::KeyedTipPopup::SetVisible(true);
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module83TravelPrompt::TravelNow);
    ui::KeyedTipPopup::Show(n::kTravelPromptKey, text, std::move(confirm), {}, Text(kTipToggleTextId), "");
    Hide();
}

// Sends whatever travelTarget holds, so OnTravelClick has to set it before this runs.
void Module83TravelPrompt::TravelNow() {
    StopPeriodicAction();
    framework::Send(framework::AppFacade::Instance(), ui::kModule83TravelRequest, travelTarget);
}

// The id travels as a notification: the mediator receives it and Module83Window::ShowMap selects
// the first tab. The prompt therefore needs no pointer to the window.
void Module83TravelPrompt::OnViewMapClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module83Note::ShowMap, target.mapId);
    Hide();
}

// Unlike Hide, this leaves the prompt's object and its ring active.
void Module83TravelPrompt::HideButtons() {
    for (auto* b : {&first, &second, &third})
        if (*b) (*b)->gameObject()->SetActive(false);
}

void Module83TravelPrompt::SetPosition(int32_t x, int32_t y, int32_t z) {
    transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

// Emptying the handles matters as much as destroying the cells: Show builds a part when its handle
// is empty, so the next Show makes ring and buttons anew.
void Module83TravelPrompt::ReleaseButtons() {
    if (ring) ring->DestroySprite();
    for (auto* b : {&first, &second, &third})
        if (*b) (*b)->DestroyCell();
    ring = {};
    first = second = third = {};
}

// ---------------------------------------------------------------- point cell

Module83PointCell::Module83PointCell() : highlightColour{4, 77, 131, 255} {}

void Module83PointCell::Build() {
    engine::GameObject* go = gameObject();
    // The tap first, so that the base build wires it with the click sound.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module83PointCell::OnClick);
    ListCell::Build();
    background =
        UIFactory::CreateSprite(go, ListPicture(n::kModule83CellBackground), 0, kCellBackY, 0, kCellBackW, kCellBackH);
    highlight = Frame(go, n::kModule83CellHighlight, 0, kCellBackY, kCellBackW, kCellHighlightH, 1);
    if (highlight) highlight->gameObject()->SetActive(false);
    nameLabel = CentredLabel(go, "", 0, kCellLabelY, kCellFont, 2);
    // Replaces the z of -4 that CentredLabel gives to marker labels.
    nameLabel->transform()->SetLocalPosition(Vector3(0, kCellLabelY, 0));
    nameLabel->gameObject()->SetName(n::kModule83CellLabel);
    // The item may have been stored before there was a label to write it to.
    if (!data.IsNull()) Refresh(data);
}

// An item that is no TravelTarget clears the target along with the text. Otherwise a tap on the
// blank row would still walk to the place the cell held before.
void Module83PointCell::Refresh(const engine::Value& item) {
    const ui::TravelTarget* t = item.TryAs<ui::TravelTarget>();
    if (!t) {
        target.reset();
        if (nameLabel) nameLabel->SetText("");
        return;
    }
    target = *t;
    if (nameLabel) nameLabel->SetText(t->name);
}

void Module83PointCell::OnClick(engine::GameObject*) {
    // The highlight lit earlier is switched off before this one is remembered, which leaves one
    // row lit. A second tap on the same row skips the exchange and just walks again.
    if (highlight && selectedHighlight.get() != highlight->gameObject()) {
        if (selectedHighlight) selectedHighlight->SetActive(false);
        selectedHighlight = engine::Handle<engine::GameObject>(highlight->gameObject());
    }
    if (highlight) highlight->gameObject()->SetActive(true);
    StopPeriodicAction();
    if (target) WalkTo(*target);
}

// ---------------------------------------------------------------- map panel

void Module83ListPanel::OnInit() {
    // A second run would add another set of widgets. Within the run the order counts: the
    // picture's handlers are attached and the map table is fetched before ShowMap at the end,
    // which starts the picture load and looks up the title.
    if (built) return;
    engine::GameObject* go = gameObject();
    titleBar = Frame(go, n::kModule83TitleSprite, kTitleBarX, kTitleBarY, kTitleBarW, kTitleBarH, 1);
    titleLabel = UIFactory::CreateLabel(go, "", kTitleX, kTitleY, kLabelW, kLabelH, kTitleFont);
    titleLabel->SetDepth(2);
    const char* categories[3] = {n::kModule83PointTab, n::kModule83LabelledTab, n::kModule83ExitTab};
    const char* captions[3] = {n::kModule83TextPointTab, n::kModule83TextLabelledTab, n::kModule83TextExitTab};
    for (int i = 0; i < 3; ++i) {
        tabs[i] = UIFactory::CreateGroupedToggle(go, TextTable::GetText(captions[i]), kCategoryX, kCategoryY[i]);
        // The object's name is the category itself; ShowCategory reads it back from the tapped tab
        // and compares it with the markers' names. The cast further down picks the overload that
        // takes an object over the one that takes a string.
        tabs[i]->gameObject()->SetName(categories[i]);
        tabs[i]->SetGroupName(n::kModule83TabGroupB);
        tabs[i]->labelFontSize = kCategoryFont;
        tabs[i]->clickHandler = uikit::UIObjectEventHandler::Callback(
            this, static_cast<void (Module83ListPanel::*)(engine::GameObject*)>(&Module83ListPanel::ShowCategory));
    }
    Frame(go, n::kModule84PreviewBackground, kMapFrameX, kMapFrameY, kMapFrameW, kMapFrameH, 1);
    Frame(go, n::kModule84PreviewBackground, kListFrameX, kListFrameY, kListFrameW, kListFrameH, 1);
    Frame(go, n::kModule84PreviewInner, kListBackX, kListBackY, kListBackW, kListBackH, 2);
    pointList = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule83ListPanelName, kListClipX,
                                                 kListClipY, kListClipW, kListClipH);
    pointList->SetupCells<Module83PointCell>(kCellH, kCellW, 1, kCellRows, 0, 0);
    pointList->SetLayout(kListX, kListY, -1);
    pointList->SetDepth(ui::WindowManager::NextDepth());
    pointList->SetScrollBarVisible(false);
    pointList->SetListFlag(true);

    mapRoot = UIFactory::AddChildAt(go, kMapRootOrigin.x, kMapRootOrigin.y, kMapRootOrigin.z);
    mapRoot->SetName(n::kModule83MapRootName);
    clipPanel = mapRoot->AddComponent<uikit::UIRenderPanel>();
    // Three panels are stacked by depth: the map at baseDepth + 1, its border at + 2 and the
    // prompt at + 3. The prompt has to stay the highest, or the border would draw over its
    // buttons.
    clipPanel->SetDepth(baseDepth + 1);
    clipPanel->SetClipping(uikit::PanelClipping::SoftEdge);
    clipPanel->SetBaseClipRegion(engine::Vector4(0, 0, kClipWidth, kClipHeight));
    mapImage = UIFactory::AddChildComponent<ui::CellGroupView>(mapRoot.get(), 0, 0, 0);
    mapImage->SetClickable(true);
    mapImage->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module83ListPanel::OnMapTap);
    mapImage->pressHandler = uikit::UIBoolEventHandler::Callback(this, &Module83ListPanel::OnPress);
    mapImage->loadedHandler = uikit::UIObjectEventHandler::Callback(this, &Module83ListPanel::OnMapImageLoaded);
    playerRoot = UIFactory::AddChildAt(mapRoot.get(), 0, 0, 0);
    playerRoot->SetName(n::kModule83PlayerMarkerRoot);
    auto frameHolder = UIFactory::AddChildAt(go, kViewportX, kViewportY, 0);
    frameHolder->AddComponent<uikit::UIRenderPanel>()->SetDepth(baseDepth + 2);
    viewportFrame = UIFactory::AddChildComponent<ui::CellGroupView>(frameHolder.get(), 0, 0, 0);
    // The frame only borders the viewport: it draws over the map (its panel
    // is above the map's) but takes no press, or it would cover the picture
    // and every marker on it.
    viewportFrame->colliderEnabled = false;
    viewportFrame->SetHighlight(false);
    viewportFrame->SetTextureName(framework::AssetPaths::SimplePath(n::kModule83MapFrameSprite));
    auto promptHolder = UIFactory::AddChildAt(go, 0, 0, 0);
    promptHolder->AddComponent<uikit::UIRenderPanel>()->SetDepth(baseDepth + 3);
    prompt = promptHolder->AddComponent<Module83TravelPrompt>();
    promptHolder->SetActive(false);

    // The own marker, in the own appearance, hidden until the picture is in.
    if (const auto& own = framework::DataManager::Instance().LocalPlayer) {
        // The picture's size is not known yet, so this position is provisional and
        // RefreshOwnMarker corrects it later. The sprite given here stays, because
        // ShowPlayerMarker merely moves a marker that exists.
        ShowPlayerMarker(*own, n::kModule83PlayerSpritePrefix + std::to_string(own->Kind), true);
        auto it = playerMarkers.find(std::to_string(own->EntityId));
        if (it != playerMarkers.end()) ownMarker = it->second.icon;
        if (ownMarker) ownMarker->gameObject()->SetActive(false);
    }
    // The method is found by its text name, so it must stay registered under that name in
    // RegisterModule83Window.
    InvokeRepeating(n::kModule83RefreshMethod, kOwnRefreshSeconds, kOwnRefreshSeconds);
    mapTable = ui::AutoTravel::mapTable;
    if (!mapTable) ui::AutoTravel::GetMapName(0);  // loads the table
    mapTable = ui::AutoTravel::mapTable;
    int32_t current = 0;
    try {
        // stoi throws on a text that does not start with a number or is out of range; the local
        // player's map id is used then.
        current = std::stoi(framework::SceneMath::MapIdText);
    } catch (const std::exception&) {
        current = OwnMapId();
    }
    built = true;
    ShowMap(current);
}

// Judged by the map the character is on, not by the map shown.
bool Module83ListPanel::IsAvailable() const { return OwnMapId() != kBlockedMap; }

// Begins a map change that OnMapImageLoaded completes. Point and exit markers go at once and
// return after the load. Player markers are kept; RefreshOwnMarker shows or hides their common
// root to suit the new map.
void Module83ListPanel::ShowMap(int32_t mapId) {
    shownMapId = mapId;
    ClearMarkers();
    if (prompt) prompt->Hide();
    if (!mapImage) return;
    imageLoaded = false;
    mapImage->SetSize(1, 1);
    // The stored name is emptied so that the path set next differs from it even when the same map
    // is shown again.
    mapImage->textureName.clear();
    mapImage->SetTextureName(PicturePath(ui::ConfigLookup::IntById(mapId)));
    const framework::JsonValue* row = ui::ConfigPath::GetNode(mapTable.get(), std::to_string(mapId));
    const framework::JsonValue* title = row ? row->Find(ui::AutoTravel::kEntryNameKey) : nullptr;
    if (titleLabel) titleLabel->SetText(title ? ui::ConfigPath::TextOf(*title) : "");
}

// Number 12 gives the folder minimap_12 and in it the file minimap_12.png.
std::string Module83ListPanel::PicturePath(int32_t number) {
    const std::string picture = n::kModule83MapImagePrefix + std::to_string(number);
    return framework::AssetPaths::SubFolderPath(picture, picture + n::kModule83MapImageSuffix);
}

Vector2 Module83ListPanel::PictureSize() const {
    if (!mapImage) return Vector2(0, 0);
    return Vector2(float(mapImage->GetWidth()), float(mapImage->GetHeight()));
}

// Picture units for one map unit: a picture 980 wide for a map 4900 wide gives 0.2. A map without
// a width gives 0 instead of dividing by it, and TapAt ignores taps at that scale.
float Module83ListPanel::ScaleX() const {
    const int32_t w =
        IntAt(ui::ConfigPath::GetNode(mapTable.get(), std::to_string(shownMapId)), ui::AutoTravel::kMapWidthKey);
    return w > 0 ? ui::AutoTravel::minimapSize.x / float(w) : 0;
}

float Module83ListPanel::ScaleY() const {
    const int32_t h =
        IntAt(ui::ConfigPath::GetNode(mapTable.get(), std::to_string(shownMapId)), ui::AutoTravel::kMapHeightKey);
    return h > 0 ? ui::AutoTravel::minimapSize.y / float(h) : 0;
}

// The picture's left edge: its position is its centre, so half the width comes off. A picture 980
// wide at x 0 starts at -490.
float Module83ListPanel::OriginX() const {
    const float x = mapImage ? mapImage->transform()->localPosition().x : 0;
    return x - ui::AutoTravel::minimapSize.x * 0.5f;
}

// The top edge, hence the plus: UI y grows upwards, while map y is counted down from the top.
float Module83ListPanel::OriginY() const {
    const float y = mapImage ? mapImage->transform()->localPosition().y : 0;
    return y + ui::AutoTravel::minimapSize.y * 0.5f;
}

Vector2 Module83ListPanel::MinimapPoint(int32_t x, int32_t y) const {
    return ui::AutoTravel::MapToMinimap(Vector2(float(x), float(y)), shownMapId, OriginX(), OriginY());
}

// Leaves playerMarkers alone. A pointer that MarkerOf returned into this vector is invalid
// afterwards.
void Module83ListPanel::ClearMarkers() {
    for (auto& m : markers)
        if (m.icon) engine::Object::Destroy(m.icon->gameObject());
    markers.clear();
}

void Module83ListPanel::OnMapImageLoaded(engine::GameObject*) {
    const Vector2 size = PictureSize();
    // Stored before a marker is placed, because MinimapPoint and both scales work from it; with
    // the former picture's size the new markers would land in wrong places.
    ui::AutoTravel::minimapSize = size;
    imageLoaded = true;
    if (ownMarker) ownMarker->gameObject()->SetActive(true);
    // A second load of the picture replaces the markers of the first.
    ClearMarkers();
    AddPointMarkers(n::kModule83PointTab);
    AddPointMarkers(n::kModule83LabelledTab);
    AddExitMarkers();
    for (int i = 0; i < 3; ++i)
        if (tabs[i]) tabs[i]->SetState(i == 0);
    // Setting the tabs' states is not enough: this call hides the labelled and exit markers just
    // made and fills the point list.
    ShowCategory(n::kModule83PointTab);
    // The viewport centred on the own character.
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) {
        const Vector2 at = player->GetPosition();
        const float uiScale = framework::CurrentUiScale();
        // Puts the character's place on the picture in the middle of the clip. With a clip 400
        // wide, x 1500, a scale of 0.2 and a UI scale of 1, the place is 300 from the left edge
        // and the scroll 200 - 300 = -100. Near an edge ApplyScroll limits the result, and the
        // character is then off the middle.
        scroll.x = kClipWidth / 2 - float(at.x) * ScaleX() / uiScale;
        scroll.y = float(at.y) * ScaleY() / uiScale - kClipHeight / 2;
    }
    ApplyScroll();
    if (OwnMapId() == kNoticeMap) framework::Send(framework::AppFacade::Instance(), Module83Note::Map10300Shown);
}

// The category serves as the key in the map's row, as the sprite and as the marker's object name,
// by which ShowCategory sorts. A row without that key, or with something other than an object
// under it, adds no markers.
void Module83ListPanel::AddPointMarkers(const char* category) {
    const framework::JsonValue* row = ui::ConfigPath::GetNode(mapTable.get(), std::to_string(shownMapId));
    const framework::JsonValue* points = row ? row->Find(category) : nullptr;
    if (points == nullptr || !points->IsObject()) return;
    const bool labelled = std::string(category) == n::kModule83LabelledTab;
    auto pointTable = framework::ConfigTables::Instance().Get(n::kModule83PointTable);
    for (const auto& [key, entry] : points->AsObject()) {
        Module83Marker marker;
        marker.target.x = IntAt(&entry, ui::AutoTravel::kPointXKey);
        marker.target.y = IntAt(&entry, ui::AutoTravel::kPointYKey);
        marker.target.mapId = shownMapId;
        // A point the table has no name for is shown under its key.
        marker.target.name =
            ui::ConfigPath::GetString(pointTable.get(), key + ui::AutoTravel::kNameSuffix).value_or(key);
        marker.target.key = key;
        const Vector2 at = MinimapPoint(marker.target.x, marker.target.y);
        marker.icon = ListIcon(mapRoot.get(), category, category, "", at.x, at.y, kMarkerZ,
                               uikit::UIObjectEventHandler::Callback(this, &Module83ListPanel::OnMarkerClick));
        marker.icon->SetDepth(1);
        // The longer text goes to the map label alone; target.name stays plain, and that is what
        // the point list's cells show.
        std::string text = marker.target.name;
        if (labelled)
            text = marker.target.name + TextTable::GetText(n::kModule83TextLabelOpen) +
                   ui::ConfigPath::GetString(pointTable.get(), key + n::kModule83PointSecondSuffix).value_or("") +
                   Text(kLabelTextId) + TextTable::GetText(n::kModule83TextLabelClose);
        marker.label = CentredLabel(marker.icon->gameObject(), text, 0, kLabelY, kLabelFont, 2);
        markers.push_back(std::move(marker));
    }
}

void Module83ListPanel::AddExitMarkers() {
    const framework::JsonValue* row = ui::ConfigPath::GetNode(mapTable.get(), std::to_string(shownMapId));
    const framework::JsonValue* exits = row ? row->Find(ui::AutoTravel::kExitListKey) : nullptr;
    if (exits == nullptr || !exits->IsArray()) return;
    int32_t i = 0;
    for (const framework::JsonValue& exit : exits->AsArray()) {
        Module83Marker marker;
        // x and y place the exit on the shown map, while mapId is the map it leads to. With
        // useArrival set, TravelPoint drops these coordinates and takes the other map's arrival
        // point.
        marker.target.x = IntAt(&exit, ui::AutoTravel::kPointXKey);
        marker.target.y = IntAt(&exit, ui::AutoTravel::kPointYKey);
        marker.target.mapId = IntAt(&exit, ui::AutoTravel::kEntryIdKey);
        const framework::JsonValue* name = exit.Find(ui::AutoTravel::kEntryNameKey);
        marker.target.name = name ? ui::ConfigPath::TextOf(*name) : "";
        marker.target.idText = std::to_string(marker.target.mapId);
        marker.target.exitIndex = i++;
        marker.target.useArrival = true;
        const Vector2 at = MinimapPoint(marker.target.x, marker.target.y);
        marker.icon = ListIcon(mapRoot.get(), n::kModule83ExitTab, n::kModule83ExitTab, "", at.x, at.y, kMarkerZ,
                               uikit::UIObjectEventHandler::Callback(this, &Module83ListPanel::OnMarkerClick));
        marker.icon->SetDepth(1);
        markers.push_back(std::move(marker));
    }
    ResetListScroll();
}

void Module83ListPanel::ResetListScroll() {
    // Back to the list's start: the clip offset (0, 0), the clip region as it was.
    if (pointList) pointList->SetClipRect(kListClipX, kListClipY, kListClipW, kListClipH);
}

void Module83ListPanel::ShowCategory(engine::GameObject* tab) {
    if (tab) ShowCategory(tab->name());
}

// Markers are matched by their object's name. Player markers are held elsewhere and stay as they
// are in each category. A category without markers empties the list. The prompt is hidden because
// the marker it was opened from may have just disappeared.
void Module83ListPanel::ShowCategory(const std::string& category) {
    shownCategory = category;
    std::vector<engine::Value> list;
    for (auto& m : markers) {
        if (!m.icon) continue;
        const bool shown = m.icon->gameObject()->name() == category;
        m.icon->gameObject()->SetActive(shown);
        // The target is boxed as a TravelTarget, the type Module83PointCell::Refresh asks for.
        if (shown) list.emplace_back(m.target);
    }
    if (pointList) pointList->Reload(std::move(list));
    if (prompt) prompt->Hide();
    ResetListScroll();
}

// The result points into markers or playerMarkers and must be used before either changes. An
// object that belongs to no marker gives null.
const Module83Marker* Module83ListPanel::MarkerOf(engine::GameObject* object) const {
    for (const auto& m : markers)
        if (m.icon && m.icon->gameObject() == object) return &m;
    for (const auto& [key, m] : playerMarkers)
        if (m.icon && m.icon->gameObject() == object) return &m;
    return nullptr;
}

// Creates a player's marker on the first call for an EntityId and moves it on later ones. The
// sprite, the label and the own flag count at creation alone, so a known player who is added again
// keeps the first look. Before OnInit there is no playerRoot, and the call does nothing.
void Module83ListPanel::ShowPlayerMarker(const framework::PlayerData& player, const std::string& sprite, bool own) {
    if (!playerRoot) return;
    const std::string key = std::to_string(player.EntityId);
    const Vector2 at = MinimapPoint(player.MapX, player.MapY);
    auto it = playerMarkers.find(key);
    if (it == playerMarkers.end() || !it->second.icon) {
        Module83Marker marker;
        marker.target.x = player.MapX;
        marker.target.y = player.MapY;
        try {
            marker.target.mapId = std::stoi(framework::SceneMath::MapIdText);
        } catch (const std::exception&) {
            marker.target.mapId = shownMapId;
        }
        marker.icon = ListIcon(playerRoot.get(), key, sprite, "", std::trunc(at.x), std::trunc(at.y), 0,
                               uikit::UIObjectEventHandler::Callback(this, &Module83ListPanel::OnMarkerClick));
        marker.icon->SetDepth(3);
        if (!own)
            marker.label =
                CentredLabel(marker.icon->gameObject(), player.ExtraText.value_or(""), 0, kPlayerLabelY, kLabelFont, 4);
        playerMarkers[key] = std::move(marker);
        return;
    }
    // The stored target moves along with the icon, so that a prompt opened from this marker leads
    // to the player's last known place.
    it->second.icon->SetPosition(at.x, at.y, 0);
    it->second.target.x = player.MapX;
    it->second.target.y = player.MapY;
}

void Module83ListPanel::AddPlayer(const framework::PlayerData& player) {
    ShowPlayerMarker(player, n::kModule83PlayerSpritePrefix + std::to_string(player.Kind), false);
}

// The name passed to Invoke is the text of RefreshOwnMarker, so one second later the own marker is
// brought up to date once, besides its regular refresh.
void Module83ListPanel::AddEnteredPlayer(const framework::PlayerData& player) {
    ShowPlayerMarker(player, n::kModule83EnteredSpritePrefix + std::to_string(player.Field6), false);
    Invoke(n::kModule83EnteredMethod, kEnteredSeconds);
}

// The id is turned into the same decimal text ShowPlayerMarker uses as key; an unknown id is
// ignored.
void Module83ListPanel::RemovePlayer(int64_t id) {
    auto it = playerMarkers.find(std::to_string(id));
    if (it == playerMarkers.end()) return;
    if (it->second.icon) engine::Object::Destroy(it->second.icon->gameObject());
    playerMarkers.erase(it);
}

void Module83ListPanel::RefreshOwnMarker() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own || !playerRoot) return;
    if (shownMapId != own->MapId) {
        // Hides the other players as well, since they share this root: their positions belong to
        // the own map and mean nothing on another picture.
        playerRoot->SetActive(false);
        return;
    }
    // The character in the scene, where there is one, is the source of the position and is written
    // back to the player's data. Without it the stored MapX and MapY are used.
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) {
        own->MapX = engine::CheckedInt<int32_t>(player->GetPosition().x, "Module83 map", "own x");
        own->MapY = engine::CheckedInt<int32_t>(player->GetPosition().y, "Module83 map", "own y");
    }
    ShowPlayerMarker(*own, n::kModule83OwnMarkerSprite, true);
    playerRoot->SetActive(true);
}

void Module83ListPanel::OnMarkerClick(engine::GameObject* object) {
    const Module83Marker* marker = MarkerOf(object);
    if (!marker || !prompt) return;
    prompt->Show(marker->target, object->name(), Module83TravelPrompt::kTwoButtons);
    prompt->gameObject()->SetActive(true);
    // The marker's position is relative to mapRoot, but the prompt hangs directly under the panel,
    // so the root's offset is added. With the root at x 200 and a marker at x -50, the prompt
    // opens at x 150.
    const Vector3 at = mapRoot->transform()->localPosition() + object->transform()->localPosition();
    prompt->SetPosition(int32_t(at.x), int32_t(at.y), 0);
}

void Module83ListPanel::OnMapTap(engine::GameObject*) {
    const float scale = framework::CurrentUiScale();
    const Vector3 pointer = engine::Input::mousePosition();
    // Pointer pixels become UI units measured from the screen's centre: on a screen 1280 wide with
    // a UI scale of 1, a pointer at x 700 gives 60. The half of the screen is a whole number, so
    // an odd width is rounded down.
    TapAt(Vector2((pointer.x - float(engine::Screen::width() / 2)) / scale,
                  (pointer.y - float(engine::Screen::height() / 2)) / scale));
}

void Module83ListPanel::TapAt(Vector2 ui) {
    StopPeriodicAction();
    const Vector3 p = mapRoot ? mapRoot->transform()->localPosition() : Vector3(0, 0, 0);
    const Vector2 size = PictureSize();
    // Integer halves of the picture; an odd side is lowered by half a UI scale more.
    const float halfScale = framework::CurrentUiScale() / 2;
    const auto w = int32_t(size.x), h = int32_t(size.y);
    // Distance from the picture's left edge, then from its top edge downwards. With ui.x at -86
    // the tap is at panel x 300; a picture 1000 wide whose root is at x 300 starts at -200, so
    // tapX is 500. At a scale of 0.2 that is map x 2500.
    const float tapX = (ui.x + kTapOffsetX) - (p.x - float(w / 2)) - (w % 2 != 0 ? halfScale : 0);
    const float tapY = (p.y + float(h / 2)) - (ui.y - kTapOffsetY) - (h % 2 != 0 ? halfScale : 0);
    if (prompt) prompt->Hide();
    const float sx = ScaleX(), sy = ScaleY();
    // A map without a size has no scale: the tap goes nowhere.
    if (sx <= 0 || sy <= 0) return;
    const Vector2 mapPoint(tapX / sx, tapY / sy);
    // On the own map the walk starts at once, without the grid check that a foreign map gets
    // below.
    if (shownMapId == OwnMapId()) {
        ui::TravelTarget t;
        t.x = int32_t(std::trunc(mapPoint.x));
        t.y = int32_t(std::trunc(mapPoint.y));
        t.mapId = shownMapId;
        ui::AutoTravel::currentTarget = std::make_shared<ui::TravelTarget>(t);
        ui::AutoTravel::WalkTowards(t);
        return;
    }
    // The grid of a foreign map has to be loaded first, so the tap waits in pendingTap for
    // OnGridLoaded. A new loader for each such tap records which map is awaited.
    gridLoader = std::make_shared<scene::SceneSetupHelper>();
    gridLoader->mapId = shownMapId;
    pendingTap = mapPoint;
    framework::ResourceLoader::Instance().LoadData(
        framework::AssetPaths::LocatePath(std::string(n::kModule83WalkGridPath) + std::to_string(shownMapId) +
                                          n::kModule83WalkGridSuffix),
        framework::LoadCallback(this, &Module83ListPanel::OnGridLoaded), engine::Value(shownMapId), {}, {},
        kGridPriority);
}

void Module83ListPanel::OnGridLoaded(framework::LoadParam& loaded) {
    const int32_t* mapId = loaded.userData.TryAs<int32_t>();
    // An answer for a map other than the one last tapped is dropped; the map id sent along as user
    // data tells them apart.
    if (!gridLoader || !mapId || *mapId != gridLoader->mapId) return;
    // A missing or unreadable grid leaves every point outside it.
    int32_t value = -1;
    // The tests run from left to right: the grid is parsed only if bytes came, and the cell sizes
    // are known to be above zero before they divide. With cells 50 wide, a tap at map x 2520 falls
    // in column 50.
    if (loaded.bytes && gridLoader->TryParse(*loaded.bytes, false) && gridLoader->cellWidth > 0 &&
        gridLoader->cellHeight > 0)
        value = gridLoader->GetCell(int32_t(std::trunc(pendingTap.x / float(gridLoader->cellWidth))),
                                    int32_t(std::trunc(pendingTap.y / float(gridLoader->cellHeight))));
    if (value < ui::WalkData::kWalkable) {
        ShowNotice(TextTable::GetText(n::kModule83TextNotWalkable));
        return;
    }
    ui::TravelTarget t;
    t.x = int32_t(std::trunc(pendingTap.x));
    t.y = int32_t(std::trunc(pendingTap.y));
    t.mapId = gridLoader->mapId;
    ui::AutoTravel::currentTarget = std::make_shared<ui::TravelTarget>(t);
    ui::AutoTravel::WalkTowards(t);
}

void Module83ListPanel::OnPress(engine::GameObject*, bool down) {
    pressed = down;
    // Zero means that no drag is under way. Without the reset, the next press would scroll by the
    // whole distance from where the last one ended.
    if (!down) lastDrag = Vector3(0, 0, 0);
}

// The first call of a press records the pointer and moves nothing; later ones add the distance
// since the call before. A pointer going from x 100 to 130 adds 30 to scroll.x. ApplyScroll then
// limits the sum, so dragging past an edge does not build up.
void Module83ListPanel::HookA() {
    if (!pressed) return;
    const Vector3 pointer = engine::Input::mousePosition();
    if (lastDrag == Vector3(0, 0, 0)) {
        lastDrag = pointer;
        return;
    }
    if (pointer == lastDrag) return;
    scroll.x += pointer.x - lastDrag.x;
    scroll.y += pointer.y - lastDrag.y;
    lastDrag = pointer;
    ApplyScroll();
}

// x runs from clip minus picture up to 0, y from 0 up to picture minus clip. With a clip 400 wide
// and a picture 1000 wide, an x of -700 becomes -600 and 50 becomes 0. A picture smaller than the
// clip gives 0 on both axes.
Vector2 Module83ListPanel::ClampScroll(Vector2 offset, Vector2 picture) {
    return Vector2(std::min(0.0f, std::max(kClipWidth - picture.x, offset.x)),
                   std::max(0.0f, std::min(picture.y - kClipHeight, offset.y)));
}

// Moves the root and shifts its clip region by the same amount the other way, so the window on the
// map stays in place while the picture slides under it. With a clip of 400, a picture of 1000 and
// scroll.x -100, the root moves by -100 - 200 + 500 = 200 and the clip's centre goes to -200.
// Changing one of the two formulas alone would make the visible area drift.
void Module83ListPanel::ApplyScroll() {
    const Vector2 size = PictureSize();
    scroll = ClampScroll(scroll, size);
    if (mapRoot)
        mapRoot->transform()->SetLocalPosition(kMapRootOrigin + Vector3(scroll.x - kClipWidth / 2 + size.x / 2,
                                                                        kClipHeight / 2 - size.y / 2 + scroll.y, 0));
    if (clipPanel)
        clipPanel->SetBaseClipRegion(engine::Vector4(kClipWidth / 2 - size.x / 2 - scroll.x,
                                                     -(kClipHeight / 2 - size.y / 2 + scroll.y), kClipWidth,
                                                     kClipHeight));
}

void Module83ListPanel::OnClose() {
    SubView::OnClose();
    if (ownMarker && ownMarker->atlas)
        if (engine::Texture* texture = ownMarker->atlas->GetTexture())
            engine::Resources::UnloadAsset(engine::Handle<engine::Object>(texture));
    // Ends the repeating refresh of the own marker and a delayed one still pending.
    CancelInvoke();
    if (pointList) pointList->Destroy();
    pointList.reset();
}

// ---------------------------------------------------------------- world map

void Module83SecondPanel::OnInit() {
    // Keeps a repeated call from adding the picture and the buttons a second time.
    if (built) return;
    engine::GameObject* go = gameObject();
    // The frame, the world map picture over it, the region buttons over that.
    Frame(go, n::kModule84PreviewBackground, kWorldFrameX, kWorldFrameY, kWorldFrameW, kWorldFrameH, 0);
    auto promptHolder = UIFactory::AddChildAt(go, 0, 0, 0);
    picture = UIFactory::AddChildComponent<ui::CellGroupView>(go, kWorldPictureX, kWorldPictureY, 0);
    picture->SetFlag(false);
    picture->SetDepth(1);
    picture->SetTextureName(framework::AssetPaths::SimplePath(n::kModule83WorldMapPicture));
    for (size_t i = 0; i < std::size(kRegions); ++i) {
        const Region& r = kRegions[i];
        const std::string id = std::to_string(r.mapId);
        // The sprite is the map id's text, and the second look adds a suffix: 10100 and 10100_on.
        auto button = UIFactory::CreateIconCell(
            go, n::kModule83WorldMapButtonPrefix + id, id, id + n::kModule83WorldMapSpriteSuffix, "", int32_t(r.x),
            int32_t(r.y), uikit::UIObjectEventHandler::Callback(this, &Module83SecondPanel::OnMapButtonClick),
            n::kModule83ListBundle, false);
        button->SetDepth(2);
        const std::string name = std::to_string(i) + n::kModule83WorldMapNameSuffix;
        // This name replaces the one given at creation and is the key OnMapButtonClick looks up;
        // the first region's is 0_region. The name and the entry in regionByName have to change
        // together.
        button->gameObject()->SetName(name);
        regionByName[name] = r.mapId;
        buttons.push_back(button);
    }
    prompt = promptHolder->AddComponent<Module83TravelPrompt>();
    promptHolder->SetActive(false);
    built = true;
}

void Module83SecondPanel::OnMapButtonClick(engine::GameObject* clicked) {
    if (!clicked || !prompt) return;
    auto it = regionByName.find(clicked->name());
    if (it == regionByName.end()) return;
    // x and y are left unset here, and the travel button then leads to the map's arrival point by
    // way of TravelPoint.
    ui::TravelTarget t;
    t.mapId = it->second;
    prompt->Show(t, clicked->name(), Module83TravelPrompt::kThreeButtons);
    prompt->gameObject()->SetActive(true);
    prompt->gameObject()->SetName(std::to_string(t.mapId) + n::kModule83PromptSuffix);
    // Button and prompt have the same parent, so the button's position can be used without an
    // offset.
    const Vector3 at = clicked->transform()->localPosition();
    prompt->SetPosition(int32_t(at.x), int32_t(at.y), 0);
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> Module83Mediator::ListNotificationInterests() {
    using N = Module83Note;
    // Has to match the branches of HandleNotification: a note missing here would not be delivered,
    // whatever the handler does with it.
    return {N::ShowMap.Name(), N::PlayerAdded.Name(), N::PlayerRemoved.Name(), N::PlayerEntered.Name(),
            N::MapChanged.Name()};
}

void Module83Mediator::HandleNotification(framework::INotification& notification) {
    using N = Module83Note;
    // With no window to act on, the notification is dropped.
    Module83Window* window = Window();
    if (!window) return;
    if (N::PlayerEntered.Matches(notification)) {
        if (const auto* p = framework::BodyOf(N::PlayerEntered, notification)) window->AddEnteredPlayer(*p);
    } else if (N::PlayerAdded.Matches(notification)) {
        if (const auto* p = framework::BodyOf(N::PlayerAdded, notification)) window->AddPlayer(*p);
    } else if (N::PlayerRemoved.Matches(notification)) {
        // Whatever number its sender boxed, the id goes on as 64 bits.
        if (const std::optional<int64_t> id = BodyNumber(notification.Body())) window->RemovePlayer(*id);
    } else if (N::ShowMap.Matches(notification) || N::MapChanged.Matches(notification)) {
        // The sender may box the id in another number type, so it is read as 64 bits and narrowed
        // by CheckedInt. A body that holds no number is ignored.
        if (const std::optional<int64_t> id = BodyNumber(notification.Body()))
            window->ShowMap(engine::CheckedInt<int32_t>(*id, "Module83 mediator", "map id"));
    }
}

// ---------------------------------------------------------------- window

void Module83Window::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule83WindowName);
    if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(kCloseX, kCloseY, kCloseZ));
    engine::GameObject* content = contentRoot.get();
    // Each row ties a tab member to its x and object name, so the loop fills tabOne and tabTwo
    // through the pointers. OnTabClick tells the tabs apart by these names.
    const std::pair<engine::Handle<ui::SwitchView>*, std::pair<int32_t, const char*>> rows[2] = {
        {&tabOne, {kTabOneX, n::kModule83TabOne}}, {&tabTwo, {kTabTwoX, n::kModule83TabTwo}}};
    const int32_t texts[2] = {kTabOneTextId, kTabTwoTextId};
    for (int i = 0; i < 2; ++i) {
        auto& tab = *rows[i].first;
        tab = UIFactory::CreateSwitchView(content, Text(texts[i]), rows[i].second.first, kTabY, kTabW, kTabH);
        // Tabs wear the tab skin: the switch's own, the check box's, draws
        // its mark over the tab's caption.
        tab->skinName = ui::LiteralTable::kTabSkin;
        tab->SetDepth(2);
        tab->labelY = kTabLabelY;
        tab->SetGroup(n::kModule83TabGroup);
        tab->gameObject()->SetName(rows[i].second.second);
        tab->pressHandler = uikit::UIObjectEventHandler::Callback(this, &Module83Window::OnTabClick);
    }
    tabOne->SetOn(true);
    listPanel = UIFactory::AddChildComponent<Module83ListPanel>(content, 0, 0, 0);
    listPanel->gameObject()->SetName(n::kModule83ListPanelName);
    // The map panel's OnInit derives its three panel depths from this value, so it has to be set
    // before that runs.
    listPanel->baseDepth = GetPanelDepth();
    secondPanel = UIFactory::AddChildComponent<Module83SecondPanel>(content, 0, 0, 0);
    secondPanel->gameObject()->SetName(n::kModule83SecondPanelName);
    secondPanel->gameObject()->SetActive(false);
    // Registered after both panels exist, so that a player or map notification finds a panel to go
    // to.
    mediator = std::make_shared<Module83Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // NotifyReady is called by its registered name after the delay; Close cancels it if the window
    // goes first.
    Invoke(n::kModule83ReadyMethod, kReadySeconds);
}

void Module83Window::OnTabClick(engine::GameObject* clicked) {
    // The choice is by name, and whatever is not the first tab, a null object included, shows the
    // world map.
    const bool first = clicked && clicked->name() == n::kModule83TabOne;
    if (listPanel) listPanel->gameObject()->SetActive(first);
    if (secondPanel) secondPanel->gameObject()->SetActive(!first);
}

void Module83Window::ShowMap(int32_t mapId) {
    if (tabOne) {
        // The first tab alone is selected, as a tap on it leaves the group
        // (the world map's tab was on when its prompt or a travel brings the
        // map back).
        tabOne->Select();
        OnTabClick(tabOne->gameObject());
    }
    // Before the map panel is built the id is dropped; its OnInit then picks the current map
    // itself.
    if (listPanel && listPanel->built) listPanel->ShowMap(mapId);
}

// The body may hold an empty pointer, so it is tested before the player is passed on by reference.
void Module83Window::AddPlayer(const std::shared_ptr<framework::PlayerData>& player) {
    if (listPanel && player) listPanel->AddPlayer(*player);
}

void Module83Window::AddEnteredPlayer(const std::shared_ptr<framework::PlayerData>& player) {
    if (listPanel && player) listPanel->AddEnteredPlayer(*player);
}

void Module83Window::RemovePlayer(int64_t id) {
    if (listPanel) listPanel->RemovePlayer(id);
}

void Module83Window::NotifyReady() { framework::Send(framework::AppFacade::Instance(), Module83Note::WindowReady); }

void Module83Window::Close() {
    // The closing note goes out while the mediator is still registered. The mediator is removed
    // before the map panel closes, so that no later notification reaches a panel whose list is
    // gone, and the base class closes last.
    framework::Send(framework::AppFacade::Instance(), Module83Note::WindowClosed);
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule83ListBundle, n::kModule83ListFolder));
    framework::AppFacade::Instance().RemoveMediator(Module83Mediator::NAME);
    mediator.reset();
    if (listPanel) listPanel->OnClose();
    CancelInvoke();
    WindowBase::Close();
}

void RegisterModule83Window() {
    framework::WindowNames::Provide(n::kModule83WindowName, "Module83");
    // Invoke and InvokeRepeating name their methods by text, so each method started that way is
    // listed with its class. RefreshOwnMarker needs one entry, because the regular and the delayed
    // refresh use the same text.
    engine::Class<Module83Window>(n::kModule83WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule83ReadyMethod, &Module83Window::NotifyReady);
    engine::Class<Module83ListPanel>(n::kModule83ListPanelName)
        .Base<SubView>()
        .Method(n::kModule83RefreshMethod, &Module83ListPanel::RefreshOwnMarker);
    engine::Class<Module83SecondPanel>(n::kModule83SecondPanelName).Base<SubView>();
    engine::Class<Module83TravelPrompt>("Module83TravelPrompt").Base<engine::MonoBehaviour>();
    engine::Class<Module83PointCell>("Module83PointCell").Base<ui::ListCell>();
}

}  // namespace features
