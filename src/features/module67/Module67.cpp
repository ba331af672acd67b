/*
 * Shows the rows of a server reply as a four-column list in a window, and separately runs a small
 * overlay with a time and a count. The proxy copies the reply's rows into
 * Module66Data::InfoEntries and then asks for the window; the board reads that list while it is
 * built, so the list must be filled before the window opens. The overlay is a single instance made
 * on demand, and other code reaches it through the services installed at the end.
 */
#include "features/module67/Module67.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/debug/DebugNames.h"
#include "features/debug/DebugWindow.h"
#include "features/guidance/GuidePromptPopups.h"
#include "features/messages/MainConnection.h"
#include "features/module66/Module66Data.h"
#include "features/module67/Module67Names.h"
#include "features/module67/Module67OverlayService.h"
#include "features/module96/PhraseCollectPanel.h"
#include "features/names/FeatureNames.h"
#include "features/text/TextFormat.h"
#include "features/world/MapOverlay.h"
#include "framework/connection/Replies.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/StartupTable.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0598.h"
#include "net/messages/Msg1066.h"
#include "scene/entry/MapEntryHooks.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;

using ui::UIFactory;

constexpr int32_t kCentre = 4;
// ---- the board
constexpr float kFrameX = 88, kFrameY = -278, kInnerX = 87, kInnerY = -284, kHeaderX = 82, kHeaderY = -63;
constexpr int32_t kFrameW = 928, kFrameH = 477, kInnerW = 900, kInnerH = 401, kHeaderW = 874, kHeaderH = 33;
constexpr float kNoteX = 430, kNoteY = -500;
constexpr float kHeadX[4] = {-252, -99, 93, 305};
constexpr float kHeadY = -65;
constexpr float kClipX = 175, kClipY = -167, kClipW = 902, kClipH = 406;
// ---- a cell
constexpr float kSeparatorX = 174, kSeparatorY = -30;
constexpr int32_t kSeparatorW = 861, kSeparatorH = 3;
// These positions count from the cell and kHeadX from the board, so the numbers differ although
// both describe the same four columns. Moving a column means changing both arrays.
constexpr float kColumnX[4] = {-163, -1, 181, 392};
// ---- the overlay
constexpr float kOverlayBackX = 159, kOverlayBackY = -110, kOverlayBackZ = 2;
constexpr int32_t kOverlayBackW = 240, kOverlayBackH = 80;
constexpr float kTimeY = 10, kCountY = -20;

// Prefers the cached object and falls back to the UI root. Module67Overlay::Open still checks the
// result for null.
engine::GameObject* UiRoot() {
    if (engine::GameObject* root = ui::GameObjectUtil::FindCached1()) return root;
    return ui::UIRoots::UIRoot();
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, const std::string& name,
                                     float x, float y, int32_t fontSize) {
    engine::Handle<uikit::UILabel> label = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    label->SetPivot(kCentre);
    label->SetFontSize(fontSize);
    label->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
    label->gameObject()->SetName(name);
    label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    return label;
}

// The depth is taken from the parent at the moment of the call, so the order in which plates and
// labels are created matters for how they overlap.
engine::Handle<uikit::UIAtlasSprite> Plate(engine::GameObject* parent, const char* sprite, const char* name, float x,
                                           float y, int32_t w, int32_t h) {
    engine::Handle<uikit::UIAtlasSprite> plate = UIFactory::CreateButton(parent, sprite, x, y);
    plate->SetDimensions(w, h);
    plate->gameObject()->SetName(name);
    plate->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    return plate;
}

// Takes the finished clock text and not seconds, so that the overlay's Build can put a placeholder
// through the same wording.
std::string TimeText(const std::string& clock) { return TextFormat(TextTable::GetTextById(102425), {clock}); }
std::string CountText(int32_t count) { return TextFormat(TextTable::GetTextById(102426), {std::to_string(count)}); }

// The map entry's overlays and Module24's countdown overlay.
class Module67Overlays final : public scene::IMapEntryOverlays, public IModule67Overlay {
public:
    void OpenModule67Overlay() override { Module67Overlay::Open(); }
    void CloseModule67Overlay() override {
        // Open returns the standing overlay or builds one, so there is something to close whenever
        // a UI root exists; without a root it gives null and nothing happens.
        if (Module67Overlay* overlay = Module67Overlay::Open()) overlay->Close();
    }
    bool MapOverlayOpen() const override { return MapOverlay::IsOpen; }
    // Map 21201's overlay is the phrase collection panel.
    void CreateMap21201Overlay() override { PhraseCollectPanel::CreateOnMapEntry(); }
    void CloseMapOverlay() override {
        if (MapOverlay* overlay = MapOverlay::Open()) overlay->Close();
    }
    // The open panel of a small map is the window hint popup.
    bool CloseOpenPanel() override {
        // The result tells the caller whether there was a popup to close.
        WindowHintPopup* popup = WindowHintPopup::Current();
        if (!popup) return false;
        popup->Close();
        return true;
    }
    void Open() override { Module67Overlay::Open(); }
    void SetValues(int32_t seconds, int32_t count) override {
        // Values that come before the overlay stands bring it up, because Open builds it on
        // demand. Without a UI root they are dropped.
        if (Module67Overlay* overlay = Module67Overlay::Open()) overlay->SetValues(seconds, count);
    }
};

}  // namespace

// ---------------------------------------------------------------- proxy

Module67Proxy::Module67Proxy() : framework::Proxy(std::string(NAME)) {
    connection_ = MainConnectionAtStart(NAME);
    framework::OnReply(this, &Module67Proxy::OnList);
}

void Module67Proxy::OnList(const net::Msg0598& m) {
    // The list is replaced and not extended, so a second reply does not pile its rows onto the
    // first. A reply without rows still opens the window, with an empty board.
    Module66Data::InfoEntries.clear();
    Module66Data::InfoEntries.reserve(m.rows.size());
    for (const auto& r : m.rows) {
        // A row pointer may be null; such a row is left out, so the list can end up shorter than
        // the reserved size.
        if (!r) continue;
        InfoEntry e;
        e.firstNumber = r->number;
        e.name = r->name;
        e.groupValue = r->valueA;
        e.thirdNumber = r->valueB;
        Module66Data::InfoEntries.push_back(std::move(e));
    }
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule67WindowName, 0, 0, {}});
}

// ---------------------------------------------------------------- cell

void Module67Cell::Build() {
    engine::GameObject* go = gameObject();
    // Only missing widgets are created, here and in the loop below, so building the same cell
    // again adds no second separator or column.
    if (!Separator) {
        Separator = UIFactory::CreateButton(go, n::kModule67LineSprite, kSeparatorX, kSeparatorY);
        Separator->gameObject()->SetName("Separator");
        Separator->SetDimensions(kSeparatorW, kSeparatorH);
        Separator->SetDepth(uikit::UITools::NextWidgetDepth(go));
    }
    // Pointers to the member handles let the loop fill the members themselves. Index 0 gives the
    // object "Column1" at x -163, index 3 gives "Column4" at 392.
    engine::Handle<uikit::UILabel>* columns[4] = {&Column1, &Column2, &Column3, &Column4};
    for (int i = 0; i < 4; ++i)
        if (!*columns[i]) {
            *columns[i] = Label(go, "-", "Column" + std::to_string(i + 1), kColumnX[i], 0, 22);
            UIFactory::AddEffectStyle(columns[i]->get());
        }
    // The base class's Build comes last, when the cell's own widgets exist.
    ListCell::Build();
}

// A value that holds no InfoEntry leaves the cell's present texts standing; the board fills its
// grid with InfoEntry values only.
void Module67Cell::SetData(const engine::Value& data) {
    const InfoEntry* e = data.TryAs<InfoEntry>();
    if (!e) return;
    if (Column1) Column1->SetText(std::to_string(e->firstNumber));
    if (Column2) Column2->SetText(e->name);
    if (Column3) Column3->SetText(std::to_string(e->groupValue));
    if (Column4) Column4->SetText(std::to_string(e->thirdNumber));
}

// Only the handles are emptied; nothing is destroyed through them.
void Module67Cell::OnDestroy() {
    Separator = {};
    Column1 = Column2 = Column3 = Column4 = {};
}

// ---------------------------------------------------------------- board

Module67Board::Module67Board() = default;
// Defined here, where ScrollGrid.h is included, because the unique_ptr in Grid needs the complete
// type to delete the grid.
Module67Board::~Module67Board() = default;

void Module67Board::Build() {
    engine::GameObject* go = gameObject();
    // The plates go from back to front: the frame first, then the inner frame and the header bar,
    // each asking for its depth after the one before exists.
    Frame = Plate(go, n::kModule67FrameSprite, "Frame", kFrameX, kFrameY, kFrameW, kFrameH);
    InnerFrame = Plate(go, n::kModule67InnerSprite, "InnerFrame", kInnerX, kInnerY, kInnerW, kInnerH);
    HeaderBar = Plate(go, n::kModule67HeaderSprite, "HeaderBar", kHeaderX, kHeaderY, kHeaderW, kHeaderH);
    NoteLabel = Label(go, TextTable::GetTextById(kNoteText), "NoteLabel", kNoteX, kNoteY, 20);
    engine::Handle<uikit::UILabel>* heads[4] = {&Head1, &Head2, &Head3, &Head4};
    for (int i = 0; i < 4; ++i) {
        *heads[i] =
            Label(go, TextTable::GetTextById(kHeadTexts[i]), "Head" + std::to_string(i + 1), kHeadX[i], kHeadY, 22);
        UIFactory::AddEffectStyle(heads[i]->get());
    }
    Grid = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule67GridName, kClipX, kClipY, kClipW,
                                            kClipH);
    Grid->SetLayout(-89, -119, 0);
    // The cell type is named before Reload hands over the rows that such cells will show.
    Grid->SetupCells<Module67Cell>(65, 890, 1, 1, 0, 176);
    Grid->SetDepth(ui::WindowManager::NextDepth());
    // Each entry is wrapped in an engine::Value, which Module67Cell::SetData unpacks again. The
    // list is walked only once per board, so rows added to InfoEntries later do not appear in this
    // grid without another Reload.
    std::vector<engine::Value> rows;
    rows.reserve(Module66Data::InfoEntries.size());
    for (const InfoEntry& e : Module66Data::InfoEntries) rows.emplace_back(e);
    Grid->Reload(std::move(rows));
}

void Module67Board::Teardown() {
    HeaderBar = {};
    NoteLabel = {};
    Frame = InnerFrame = {};
    Head1 = Head2 = Head3 = Head4 = {};
    // Unlike the handles above, the grid is owned by the board: Destroy has to run while the
    // object still exists, and reset then frees it. After an earlier Teardown the pointer is null
    // and the block is skipped.
    if (Grid) {
        Grid->Destroy();
        Grid.reset();
    }
}

// ---------------------------------------------------------------- window

void Module67Window::OnBuilt() {
    WindowBase::OnBuilt();
    BuildContent();
}

void Module67Window::BuildContent() {
    Init(kStandardWidth, kStandardHeight);
    gameObject()->SetName(n::kModule67WindowName);
    Board = UIFactory::AddChildComponent<Module67Board>(contentRoot.get(), kBoardX, 0, 0);
    Board->gameObject()->SetName(n::kModule67BoardName);
    Board->Build();
}

void Module67Window::Close() {
    // The board gives up its grid before the base class closes the window around it.
    if (Board) Board->Teardown();
    WindowBase::Close();
}

// ---------------------------------------------------------------- overlay

engine::Handle<Module67Overlay> Module67Overlay::Instance;

// Returns the one overlay and builds it if there is none. Close empties Instance, so the next call
// makes a new overlay. The result is null when there is no UI root to hang it on, so callers have
// to check it.
Module67Overlay* Module67Overlay::Open() {
    if (!Instance) {
        engine::GameObject* root = UiRoot();
        if (!root) return nullptr;
        Instance = UIFactory::AddChildComponent<Module67Overlay>(root, kX, kY, 0);
        Instance->gameObject()->SetName(n::kModule67OverlayName);
        Instance->Build();
    }
    return Instance.get();
}

void Module67Overlay::Build() {
    engine::GameObject* go = gameObject();
    Background = UIFactory::CreateButton(go, n::kModule67OverlaySprite, 0, 0);
    Background->SetDimensions(kOverlayBackW, kOverlayBackH);
    // CreateButton is given x and y only, so the place is set through the transform, which also
    // takes the z of 2.
    Background->transform()->SetLocalPosition(engine::Vector3(kOverlayBackX, kOverlayBackY, kOverlayBackZ));
    Background->gameObject()->SetName("Background");
    Background->SetDepth(uikit::UITools::NextWidgetDepth(go));
    engine::GameObject* back = Background->gameObject();
    // Both labels are children of the plate and not of the overlay, so their positions count from
    // the plate: the time at y 10, the count below it at -20.
    TimeLabel = Label(back, TimeText(n::kModule67TimePlaceholder), "TimeLabel", 0, kTimeY, 20);
    TimeLabel->SetColor(engine::Color::white);
    CountLabel = Label(back, CountText(0), "CountLabel", 0, kCountY, 20);
    CountLabel->SetColor(engine::Color::white);
}

// Each label is checked and set by itself, so a missing one does not keep the other from being
// updated.
void Module67Overlay::SetValues(int32_t seconds, int32_t count) {
    if (TimeLabel) TimeLabel->SetText(TimeText(framework::DateTimeText::Instance().FormatMinSec(seconds)));
    if (CountLabel) CountLabel->SetText(CountText(count));
}

void Module67Overlay::Close() {
    Background = {};
    // Only the overlay that is the instance clears it: closing an old one
    // leaves a newer overlay standing.
    if (Instance.get() == this) Instance = {};
    // Instance is emptied before this call, so an Open that follows builds a new overlay and does
    // not return the one being destroyed.
    engine::Object::Destroy(gameObject());
}

// ---------------------------------------------------------------- registration

void RegisterModule67() {
    framework::AppFacade::SetProxyEntry<Module67Proxy>(framework::ProxySlot::Module67Proxy);
    // OnList's open request carries this same constant, so the name given here, the class
    // registered under it and the request have to stay equal.
    framework::WindowNames::Provide(n::kModule67WindowName, "Module67");
    engine::Class<Module67Window>(n::kModule67WindowName).Base<ui::WindowBase>();
    // Tick is registered under a name along with the class, so that it can be found by that name.
    engine::Class<MapOverlay>(n::kMapOverlayName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kMapOverlayTickMethod, &MapOverlay::Tick);
}

void InstallModule67Services() {
    // The services are given plain pointers, so the object is static and outlives this call. One
    // object serves both interfaces, and a service that is already installed is kept.
    static Module67Overlays overlays;
    if (!engine::Service<scene::IMapEntryOverlays>::Installed())
        engine::Service<scene::IMapEntryOverlays>::Install(&overlays);
    if (!engine::Service<IModule67Overlay>::Installed()) engine::Service<IModule67Overlay>::Install(&overlays);
    // The debug window's test list: twenty test entries in the list, the
    // window toggled.
    struct TestList final : IModule67TestList {
        void ShowTestList() override {
            constexpr int32_t kTestEntries = 20;
            constexpr int32_t kTestValueA = 212314, kTestValueB = 324234;
            // Fills the same list as OnList and sends the same open request, so the window can be
            // tried without a server reply. Old rows are cleared first, which keeps repeated calls
            // at twenty.
            Module66Data::InfoEntries.clear();
            // The rows differ only in id and first number, which run from 0 to 19; the name and
            // the other two values repeat.
            for (int32_t i = 0; i < kTestEntries; ++i) {
                InfoEntry entry;
                entry.id = i;
                entry.firstNumber = i;
                entry.name = names::kDebugTestListText;
                entry.groupValue = kTestValueA;
                entry.thirdNumber = kTestValueB;
                Module66Data::InfoEntries.push_back(std::move(entry));
            }
            framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                            framework::WindowOpenRequest{names::kModule67WindowName, 0, 0, {}});
        }
    };
    // Static for the same reason as the overlays: the installed pointer must stay valid after this
    // function returns.
    static TestList testList;
    if (!engine::Service<IModule67TestList>::Installed()) engine::Service<IModule67TestList>::Install(&testList);
}

}  // namespace features
