/*
 * Builds the catch game's main window, its result and list windows and the score bar, each held as
 * one live object in a slot of its own. In the main window an option cell announces a choice by
 * note, the option panel keeps it and the confirm button sends it on, while round items, hits and
 * splashes are passed through to the game panel. Counters, rounds and bonuses come from the shared
 * static Module51Data, so that data has to be filled before a Refresh. Closing the main window
 * clears it.
 */
#include "features/module51/Module51Window.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/module08/Module08Data.h"
#include "features/module51/Module51.h"
#include "features/module51/Module51Game.h"
#include "features/module51/Module51Names.h"
#include "features/module52/Module52Names.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/MemberDialog.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/GroupedToggle.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// ---- texts
constexpr int32_t kOptionName1 = 101505, kOptionDetail = 101506, kOptionCaption1 = 101507, kOptionName2 = 101508;
constexpr int32_t kOptionCaptionSuffix = 101509, kOptionName3 = 101510;
constexpr int32_t kTotalCaption = 101511, kRoundCaption = 101512, kGameOverNotice = 101513, kLeaveTitle = 101514;
// First of four consecutive header ids: a column's header is this id plus its index, so column 2
// reads 101518. The bonus format at 101520 follows directly, which leaves no room for a fifth
// header.
constexpr int32_t kListTitle = 101515, kListHeader1 = 101516, kBonusFormat = 101520, kValueBPrefix = 107479;
constexpr float kRefreshDelay = 0.5f;
constexpr float kListRefreshDelay = 0.1f;
constexpr float kBadgeSeconds = 1;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

// Full path of a picture in the module's sprite bundle. The option panel releases that bundle in
// its OnClose.
std::string WindowModuleSprite(const std::string& picture) {
    return framework::AssetPaths::BundlePathMapped(n::kModule51SpriteBundle, picture, n::kModule51SpriteFolder);
}

// The bundle's own path, without a picture, as Release needs it. Name and folder must match those
// in Picture below.
std::string PictureBundlePath() {
    return framework::AssetPaths::BundlePath(n::kModule51WindowName, n::kModule51PictureFolder);
}

std::string Picture(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule51WindowName, name, n::kModule51PictureFolder);
}

// A missing key reads as 0. Looking it up with find also leaves the shared map unchanged, where
// operator[] would add an entry.
int32_t ValueAt(const std::map<int32_t, int32_t>& values, int32_t key) {
    auto it = values.find(key);
    return it != values.end() ? it->second : 0;
}

void WindowOpenWindow(const std::string& name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

// The static lives inside the function, so it is made on first use and does not depend on the
// order in which source files initialise. Before the window is built the slot is empty and
// Instance returns null; the other slots work the same way.
engine::Handle<engine::Object>& MainSlot() {
    static engine::Handle<engine::Object> slot;
    return slot;
}
engine::Handle<engine::Object>& ResultSlot() {
    static engine::Handle<engine::Object> slot;
    return slot;
}
engine::Handle<engine::Object>& ListSlot() {
    static engine::Handle<engine::Object> slot;
    return slot;
}
engine::Handle<engine::Object>& BarSlot() {
    static engine::Handle<engine::Object> slot;
    return slot;
}

}  // namespace

// ---------------------------------------------------------------- option cell

void Module51OptionCell::Build() {
    // Every widget is made only while its handle is empty, so a repeated Build keeps what is
    // there. Paths and texts may still be empty at this point; SetOption fills them in at the end.
    engine::GameObject* go = gameObject();
    if (!highlight) {
        highlight = UIFactory::CreateSprite(go, highlightPath, 0, 0, 0, 190, 163);
        highlight->transform()->SetLocalPosition(Vector3(50, -40, 0));
        highlight->SetDepth(1);
        // Hidden until the cell is selected. Its depth of 1 puts it below the picture button at 2,
        // so it shows around the picture and not over it.
        highlight->gameObject()->SetActive(false);
    }
    if (!pictureButton) {
        // A button that shows the picture its text names.
        pictureButton = UIFactory::CreatePictureButtonView(go, picturePath, 0, 0, 144, 141);
        pictureButton->SetPosition(50, -40, 0);
        pictureButton->SetDepth(2);
        pictureButton->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module51OptionCell::OnSelectClick);
    }
    if (!nameLabel) {
        nameLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        nameLabel->SetDepth(1);
        nameLabel->transform()->SetLocalPosition(Vector3(8, -122, 0));
    }
    if (!detailLabel) {
        detailLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        detailLabel->SetDepth(1);
        detailLabel->transform()->SetLocalPosition(Vector3(8, -153, 0));
    }
    if (!toggle) {
        toggle = UIFactory::CreateGroupedToggle(go, " ", 0, 0);
        toggle->SetPosition(19, -190, 0);
        toggle->SetText("");
        toggle->gameObject()->SetActive(true);
        // The callback is added to a list, not assigned. The check on the toggle therefore also
        // keeps a second Build from subscribing twice.
        toggle->toggleCallback += ui::ToggleCallback::CallbackType(this, &Module51OptionCell::OnToggleClick);
        toggle->SetColor(1, 1, 1, 1);
    }
    width = 168;
    height = 234;
    offset = engine::Vector2(60, -90);
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module51OptionCell::OnSelectClick);
    ui::ListCell::Build();
    // Must be set before the SetOption call below, which otherwise only stores the number and
    // returns without touching the widgets.
    built = true;
    SetOption(option);
}

// Takes the option number from the cell's data. A value of another type is ignored and the current
// option stays.
void Module51OptionCell::HookB(const engine::Value& value) {
    if (const int32_t* v = value.TryAs<int32_t>()) SetOption(*v);
}

// Stores the number even before the widgets exist. Build calls this again with the stored value,
// so it does not matter whether the data or the Build comes first.
void Module51OptionCell::SetOption(int32_t value) {
    option = value;
    if (!built) return;
    // Turns the option number, which starts at 1, into an index from 0. Anything other than 1 or 2
    // lands on index 2, so the arrays below are not read out of range.
    const int32_t index = option == 1 ? 0 : option == 2 ? 1 : 2;
    const char* pictures[] = {n::kModule51OptionPicture1, n::kModule51OptionPicture2, n::kModule51OptionPicture3};
    const char* highlights[] = {n::kModule51OptionHighlight1, n::kModule51OptionHighlight2,
                                n::kModule51OptionHighlight3};
    picturePath = WindowModuleSprite(pictures[index]);
    highlightPath = WindowModuleSprite(highlights[index]);
    const int32_t names[] = {kOptionName1, kOptionName2, kOptionName3};
    nameLabel->SetText(Text(names[index]));
    // The value maps are keyed by the index, not by the option number: option 2 reads key 1.
    // Without an entry the text shows 0.
    detailLabel->SetText(
        FormatIndexedSafe(Text(kOptionDetail), {std::to_string(ValueAt(Module51Data::optionValuesB, index))}));
    // The first option has a fixed caption. The others show their value followed by a suffix, so a
    // value of 50 under key 1 gives option 2 the caption "50" plus the suffix text.
    toggle->SetText(index == 0
                        ? Text(kOptionCaption1)
                        : std::to_string(ValueAt(Module51Data::optionValuesA, index)) + Text(kOptionCaptionSuffix));
    pictureButton->SetText(picturePath);
    highlight->SetSpriteName(highlightPath);
    // The first option is preselected, so a choice is announced before the player clicks anything.
    // This goes through the full Select, with its note and its click sound.
    if (option == 1) Select();
}

// Marks this cell and announces its number. It leaves the other cells alone; switching them off is
// the job of Module51OptionPanel::Select.
void Module51OptionCell::Select() {
    if (toggle) toggle->SetState(true);
    if (highlight) highlight->gameObject()->SetActive(true);
    if (pictureButton) pictureButton->gameObject()->SetActive(true);
    framework::Send(AppFacade::Instance(), Module51Note::OptionSelected, option);
    framework::SoundFacade::PlayClick();
}

// Switching on runs the full Select with its note. Switching off is undone on the spot, without a
// new note, because the choice has not changed.
void Module51OptionCell::OnToggleClick(ui::GroupedToggle*, bool on) {
    if (on) {
        Select();
        return;
    }
    // A radio toggle cannot be switched off by clicking it.
    SetSelected(true);
    if (highlight) highlight->gameObject()->SetActive(true);
    if (pictureButton) pictureButton->gameObject()->SetActive(true);
}

// The quiet counterpart of Select: it sets the toggle and the highlight but sends no note and
// plays no sound itself. The panel uses it to switch off the cells that were not chosen.
void Module51OptionCell::SetSelected(bool selected) {
    if (!toggle) return;
    toggle->SetState(selected);
    if (highlight) highlight->gameObject()->SetActive(selected);
}

bool Module51OptionCell::GetState() const { return toggle && toggle->GetState(); }

void Module51OptionCell::SetPosition(float x, float y, float z) { transform()->SetLocalPosition(Vector3(x, y, z)); }

// Destroys the two widgets that show bundle pictures. The labels and the toggle go with the cell's
// object, which the panel destroys right after this call. The handles are emptied, so calling it
// again does nothing.
void Module51OptionCell::Release() {
    if (highlight) highlight->DestroySprite();
    highlight = {};
    if (pictureButton) engine::Object::Destroy(pictureButton->gameObject());
    pictureButton = {};
}

// ---------------------------------------------------------------- option panel

void Module51OptionPanel::OnInit() {
    engine::GameObject* go = gameObject();
    background = UIFactory::CreateSprite(go, WindowModuleSprite(n::kModule51OptionBackground), 0, 0, 0, 700, 331);
    background->transform()->SetLocalPosition(Vector3(484, -346, 0.1f));
    const float xs[] = {215, 430, 645};
    for (int32_t i = 0; i < 3; ++i) {
        auto cellObject = engine::GameObject::Create(std::string(n::kModule51OptionCellName) + std::to_string(i + 1));
        cellObject->SetLayer(go->layer());
        cellObject->transform()->SetParent(go->transform(), false);
        cellObject->transform()->SetLocalPosition(Vector3(xs[i], -222, 0));
        cellObject->transform()->SetLocalScale(Vector3(1, 1, 1));
        cellObject->SetActive(true);
        cells[size_t(i)] = cellObject->AddComponent<Module51OptionCell>();
        // The number is set directly as well as through SetData, so the cell's Build finds it
        // whether or not the data has reached the cell by then.
        cells[size_t(i)]->option = i + 1;
        cells[size_t(i)]->SetData(engine::Value(i + 1));
    }
    confirmButton = UIFactory::CreateIconCell(
        go, n::kModule51ConfirmButtonName, n::kModule51ConfirmSprite, n::kModule51ConfirmPressedSprite, "", 483, -474,
        uikit::UIObjectEventHandler::Callback(this, &Module51OptionPanel::OnConfirm), n::kModule51Atlas, true);
    confirmButton->SetDepth(4);
}

// Switches off the two cells that were not chosen; the chosen one has already marked itself. Cell
// indexes are one below the option numbers, so option 2 switches off indexes 0 and 2.
void Module51OptionPanel::Select(int32_t option) {
    auto off = [&](int32_t a, int32_t b) {
        for (int32_t i : {a, b})
            if (cells[size_t(i)]) cells[size_t(i)]->SetSelected(false);
    };
    if (option == 1)
        off(1, 2);
    else if (option == 2)
        off(0, 2);
    else
        off(1, 0);
    selected = option;
}

void Module51OptionPanel::OnConfirm(engine::GameObject*) {
    // -1 means that no option has been selected yet, and the confirm button then sends nothing.
    if (selected == -1) return;
    framework::Send(AppFacade::Instance(), Module51Note::ChooseOption, selected);
}

// The cells, the background and the button are destroyed before the bundle with their pictures is
// released. The base class closes last. Empty cells are skipped and handles are cleared, so a
// second call finds nothing left to destroy.
void Module51OptionPanel::OnClose() {
    for (auto& cell : cells) {
        if (!cell) continue;
        cell->Release();
        engine::Object::Destroy(cell->gameObject());
        cell = {};
    }
    if (background) background->DestroySprite();
    background = {};
    if (confirmButton) confirmButton->DestroyCell();
    confirmButton = {};
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule51SpriteBundle, n::kModule51SpriteFolder));
    SubView::OnClose();
}

// ---------------------------------------------------------------- window

Module51Window* Module51Window::Instance() { return dynamic_cast<Module51Window*>(MainSlot().get()); }

// The caption followed by the current and the total rounds, for example "2/5" for round 2 of 5.
std::string Module51Window::RoundText() {
    return Text(kRoundCaption) + std::to_string(Module51Data::round) + n::kModule51RoundSeparator +
           std::to_string(Module51Data::roundCount);
}

// The slot is filled and the mediator registered before Build, so a note sent while the widgets
// are being made can already find both.
void Module51Window::OnBuilt() {
    MainSlot() = engine::Handle<engine::Object>(this);
    designWidth = 1136;
    designHeight = 640;
    mediator = std::make_shared<Module51Mediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    Init(1136, 640);
    Build();
}

void Module51Window::Build() {
    engine::GameObject* go = gameObject();
    pictureBackground = UIFactory::CreateCellGroupView(
        go, framework::AssetPaths::SimplePath(n::kModule51BackgroundPicture), 480, -320, 960, 640);
    pictureBackground->gameObject()->SetName(n::kModule51BackgroundName);
    closeButtonCell = UIFactory::CreateIconCell(
        go, n::kModule51CloseName, n::kModule51CloseName, n::kModule51ClosePressedSprite, "", 925, -35,
        uikit::UIObjectEventHandler::Callback(this, &Module51Window::OnCloseClick), n::kModule51WindowName, true);
    closeButtonCell->SetPosition(925, -35, -10);
    closeButtonCell->SetDepth(GetPanelDepth() + 2);
    // Makes an empty child in the window's layer at scale 1 to carry one panel. The flag sets the
    // start state: the option choice is visible and the game hidden until ShowGame swaps them.
    auto holder = [&](const char* name, bool active) {
        auto h = engine::GameObject::Create(name);
        h->SetLayer(go->layer());
        h->transform()->SetParent(go->transform(), false);
        h->transform()->SetLocalScale(Vector3(1, 1, 1));
        h->SetActive(active);
        return h;
    };
    optionHolder = holder(n::kModule51OptionHolderName, true);
    optionPanel = optionHolder->AddComponent<Module51OptionPanel>();
    optionPanel->SetPosition(0, 0, 0);
    gameHolder = holder(n::kModule51GameHolderName, false);
    gamePanel = gameHolder->AddComponent<Module51GamePanel>();
    gamePanel->SetPosition(6, 0, 0);
    iconBar = UIFactory::AddChildAt(go, 0, 0, 0);
    iconBar->SetName(n::kModule51IconBarName);
    const float iconXs[] = {71, 218, 376};
    for (int32_t i = 0; i < 3; ++i)
        UIFactory::CreateAtlasSprite(iconBar.get(), iconXs[i], -621, 0, n::kModule51FirstIconKind + i,
                                     uikit::UITools::NextWidgetDepth(iconBar.get()));
    const float counterXs[] = {100, 244, 403, 592};
    const char* prefixes[] = {n::kModule51NumberPrefix1, n::kModule51NumberPrefix1, n::kModule51NumberPrefix2,
                              n::kModule51NumberPrefix3};
    for (size_t i = 0; i < counters.size(); ++i) {
        // A counter that already exists is kept along with its number.
        if (counters[i]) continue;
        counters[i] = UIFactory::AddChildComponent<ui::SpriteNumber>(iconBar.get(), 0, 0, 0);
        counters[i]->prefix = prefixes[i];
        counters[i]->SetNumber(0, "");
        counters[i]->SetPosition(int32_t(counterXs[i]), -622, 0);
    }
    auto barLabel = [&](const char* name, int32_t text, float x, int32_t width) {
        auto l = UIFactory::CreateLabel(iconBar.get(), n::kModule51InitialLabelText, 0, 0, 100, 30, 20);
        l->SetDepth(uikit::UITools::NextWidgetDepth(iconBar.get()));
        l->gameObject()->SetName(name);
        l->SetText(Text(text));
        l->SetPivot(3);
        l->SetDimensions(width, l->GetHeight());
        l->transform()->SetLocalPosition(Vector3(x, -622, 0));
        return l;
    };
    totalCaption = barLabel(n::kModule51TotalCaptionName, kTotalCaption, 506, 300);
    // Shows the bare caption for now; Refresh replaces it with caption and round numbers.
    roundLabel = barLabel(n::kModule51RoundLabelName, kRoundCaption, 702, 150);
    // The base window's own background and close button are hidden, since this window has a full
    // picture and a close cell of its own.
    if (background) background->gameObject()->SetActive(false);
    if (closeButton) {
        closeButton->gameObject()->SetActive(false);
        closeButton->transform()->SetLocalPosition(Vector3(925, -35, 0));
    }
    // Before any info has arrived, the option choice stays as built. With info but option 0 it is
    // shown explicitly and the icon bar hidden. With info and an option, a running game is
    // resumed.
    if (Module51Data::infoOpened) {
        if (Module51Data::chosenOption != 0) {
            Module51Data::inGame = true;
            ShowGame(true);
            // Refresh goes on to call the game panel's OnRoundOver, so it is put off by half a
            // second and does not run in the middle of Build.
            Invoke(n::kModule51RefreshMethod, kRefreshDelay);
        } else {
            ShowGame(false);
        }
    }
    backdrop = UIFactory::CreateButton(go, n::kModule51BackdropSprite, 470, -320);
    backdrop->SetPivot(4);
    // The backdrop is 100 units larger than the screen both ways, so with its centre near the
    // middle it still reaches past the edges. Depth -1 keeps it behind the widgets at depth 0 and
    // above.
    backdrop->SetDimensions(int32_t(framework::SceneMath::ScreenWidth + 100),
                            int32_t(framework::SceneMath::ScreenHeight + 100));
    backdrop->SetDepth(-1);
    backdrop->SetColor(0.01f, 0, 0, 1);
    Module51Data::Init(go);
}

// The arguments are ignored on purpose of layout: the content runs from 0 to 960 across and from 0
// to -640 down, so moving it by half of each, -480 and 320, centres it.
void Module51Window::SetPosition(float, float, float) { ui::WindowBase::SetPosition(-480, 320, -10); }

// Close empties the panel handle, so a call that arrives after it is dropped. The same holds for
// the other calls passed on to the panel.
void Module51Window::StartRound(const Module51Items& items) {
    if (gamePanel) gamePanel->SetItemsAndStart(items);
}

void Module51Window::OnStunItemCaught() {
    if (gamePanel) gamePanel->OnHit();
}

// More than a repaint: after updating the numbers it either ends the game or calls the panel's
// OnRoundOver. Each call therefore moves the round flow on, so it should not be used just to
// redraw.
void Module51Window::Refresh() {
    // The second count comes first, in the order of the icons: with countA 7, countB 3, countC 12
    // and a total of 480 the bar reads 3, 7, 12, 480.
    const int32_t values[] = {Module51Data::countB, Module51Data::countA, Module51Data::countC, Module51Data::total};
    for (size_t i = 0; i < counters.size(); ++i)
        if (counters[i]) counters[i]->SetNumber(values[i], "");
    if (roundLabel) roundLabel->SetText(RoundText());
    if (Module51Data::gameOver) {
        ShowNotice(Text(kGameOverNotice));
        // The round is stopped before the note goes out, so the panel is no longer running when
        // others react to the end. The 0 marks a game that ran its course; leaving early sends 1.
        if (gamePanel) gamePanel->StopRound();
        framework::Send(AppFacade::Instance(), Module51Note::EndGame, 0);
    } else if (gamePanel) {
        gamePanel->OnRoundOver();
    }
}

// The option choice and the game exclude each other, and the icon bar belongs to the game. Only
// visibility changes; both panels stay alive.
void Module51Window::ShowGame(bool show) {
    if (optionHolder) optionHolder->SetActive(!show);
    if (gameHolder) gameHolder->SetActive(show);
    if (iconBar) iconBar->SetActive(show);
}

void Module51Window::SelectOption(int32_t option) {
    if (optionPanel) optionPanel->Select(option);
}

void Module51Window::ShowSplash(float x, float y) {
    if (gamePanel) gamePanel->ShowSplash(x, y);
}

void Module51Window::ShowBurstThenGlow(float x, float y) {
    if (gamePanel) gamePanel->ShowBurstThenGlow(x, y);
}

void Module51Window::ShowBurst(float x, float y) {
    if (gamePanel) gamePanel->ShowBurst(x, y);
}

void Module51Window::OnCloseClick(engine::GameObject*) {
    // Without a running game there is nothing to lose, so the window closes at once. Otherwise the
    // player has to confirm first.
    if (!Module51Data::inGame) {
        Close();
        return;
    }
    ui::ConfirmDialog::Instance()->Show(TextTable::GetText(n::kModule51LeaveKey),
                                        Dialog(this, &Module51Window::OnLeaveConfirmed), Text(kLeaveTitle), {}, 0,
                                        false, 24, 400, 250);
}

void Module51Window::OnLeaveConfirmed() {
    // Has to come before Close, which removes the mediator and clears the game data that handling
    // the note may still need.
    framework::Send(AppFacade::Instance(), Module51Note::EndGame, 1);
    Close();
}

// The mediator goes first, so no note reaches a window that is half torn down. Widgets and panels
// follow, then the shared data and the picture bundle, and the base class closes last.
void Module51Window::Close() {
    AppFacade::Instance().RemoveMediator(Module51Mediator::NAME);
    mediator.reset();
    if (pictureBackground) pictureBackground->DestroySelf();
    pictureBackground = {};
    if (closeButtonCell) closeButtonCell->DestroyCell();
    closeButtonCell = {};
    if (gamePanel) gamePanel->OnClose();
    gamePanel = {};
    if (optionPanel) optionPanel->OnClose();
    optionPanel = {};
    // The panels are components of these two objects, so their OnClose has to run before the
    // objects are destroyed.
    for (auto* h : {&optionHolder, &gameHolder}) {
        if (*h) engine::Object::Destroy(h->get());
        *h = {};
    }
    Module51Data::Clear();
    // The per-kind speeds and option values are emptied one by one here. Until they are filled
    // again, option cells read 0 for a missing key.
    Module51Data::speedByKind.clear();
    Module51Data::optionValuesA.clear();
    Module51Data::optionValuesB.clear();
    // The result window takes its pictures from this same bundle and releases it separately when
    // its close button is clicked.
    framework::ResourceLoader::Instance().Release(PictureBundlePath());
    ui::WindowBase::Close();
}

// ---------------------------------------------------------------- result window

Module51ResultWindow* Module51ResultWindow::Instance() {
    // Unlike the main and the list window's Instance, this one creates the window when the slot is
    // empty.
    if (auto* w = dynamic_cast<Module51ResultWindow*>(ResultSlot().get())) return w;
    auto go = engine::GameObject::Create(n::kModule51ResultWindowName);
    auto window = go->AddComponent<Module51ResultWindow>();
    ResultSlot() = engine::Handle<engine::Object>(window.get());
    go->transform()->SetLocalPosition(Vector3(0, 0, -5));
    return window.get();
}

// The bonus text is looked up once and kept for the window's life; Refresh only fills in the
// numbers.
Module51ResultWindow::Module51ResultWindow() : bonusFormat(Text(kBonusFormat)) {}

void Module51ResultWindow::Show() {
    gameObject()->SetActive(true);
    ui::WindowBase::Show();
    // The window may have been built earlier with older numbers, so they are read again each time
    // it is shown.
    Refresh();
    WindowOpenWindow(n::kModule51WindowName, -1, 2);
}

void Module51ResultWindow::OnBuilt() {
    Init(401, 251);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    if (background) background->gameObject()->SetActive(false);
    SetBackgroundSprite(n::kModule51ResultFrameSprite);
    // Uses the window's own object when the base class has made no content root.
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    const float iconYs[] = {-45, -75, -107};
    for (int32_t i = 0; i < 3; ++i)
        UIFactory::CreateAtlasSprite(root, 84, iconYs[i], -0.01f, n::kModule51FirstIconKind + i, 1);
    picture = UIFactory::CreateSprite(gameObject(), Picture(n::kModule51ResultPicture), 397, -255, 0, 401, 251);
    picture->transform()->SetLocalPosition(Vector3(200, -125, 0.2f));
    picture->SetDepth(0);
    resultClose = UIFactory::CreateIconCell(
        gameObject(), n::kModule51ResultCloseName, n::kModule51ResultCloseSprite, "", "", 205, -207,
        uikit::UIObjectEventHandler::Callback(this, &Module51ResultWindow::OnCloseClick), n::kModule51WindowName, true);
    resultClose->SetDepth(1);
    const float rowYs[] = {-95, -125, -157};
    const float bonusYs[] = {-93, -125, -157};
    // Each row gets a count and a bonus label. Both start with placeholder texts, and the Refresh
    // at the end fills all three rows together.
    for (size_t i = 0; i < 3; ++i) {
        auto& count = countLabels[i];
        count = UIFactory::CreateLabel(gameObject(), n::kModule51InitialLabelText, 0, 0, 100, 30, 20);
        count->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
        count->gameObject()->SetName(std::string(n::kModule51CountLabelName) + std::to_string(i + 1));
        count->SetText(n::kModule51CountPlaceholder);
        count->SetPivot(3);
        count->SetDimensions(100, count->GetHeight());
        count->SetEffectStyle(0);
        count->SetColor(0.015686275f, 0.3019608f, 0.5137255f, 1);
        count->transform()->SetLocalPosition(Vector3(102, rowYs[i], 0));
        auto& bonus = bonusLabels[i];
        bonus = UIFactory::CreateLabel(gameObject(), n::kModule51InitialLabelText, 0, 0, 100, 30, 20);
        bonus->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
        bonus->gameObject()->SetName(std::string(n::kModule51BonusLabelName) + std::to_string(i + 1));
        bonus->SetEffectStyle(0);
        bonus->SetText("");
        bonus->SetPivot(3);
        bonus->SetDimensions(200, bonus->GetHeight());
        bonus->transform()->SetLocalPosition(Vector3(180, bonusYs[i], 0));
    }
    Refresh();
}

void Module51ResultWindow::Refresh() {
    // An empty first label means that OnBuilt has not made the rows yet. They are made in one
    // loop, so testing one is enough.
    if (!countLabels[0]) return;
    // The order matches the icons, with countB in the first row. The bonuses below must keep this
    // order, or a bonus would stand beside another item's count.
    const int32_t counts[] = {Module51Data::countB, Module51Data::countA, Module51Data::countC};
    for (size_t i = 0; i < 3; ++i) countLabels[i]->SetText(std::to_string(counts[i]));
    // The bonus labels are hidden only when all three bonuses are 0. With bonusB 20 and the others
    // 0, all rows show: 20, 0 and 0.
    const bool none = Module51Data::bonusA == 0 && Module51Data::bonusB == 0 && Module51Data::bonusC == 0;
    const int32_t bonuses[] = {Module51Data::bonusB, Module51Data::bonusA, Module51Data::bonusC};
    for (size_t i = 0; i < 3; ++i) {
        bonusLabels[i]->gameObject()->SetActive(!none);
        if (!none) bonusLabels[i]->SetText(FormatIndexedSafe(bonusFormat, {std::to_string(bonuses[i])}));
    }
    if (Module51Data::resultPending) Module51Data::countA = Module51Data::countB = Module51Data::countC = 0;
}

// The picture and the button are destroyed before their bundle is released.
void Module51ResultWindow::OnCloseClick(engine::GameObject*) {
    if (picture) picture->DestroySprite();
    picture = {};
    if (resultClose) resultClose->DestroyCell();
    resultClose = {};
    framework::ResourceLoader::Instance().Release(PictureBundlePath());
    // With no result pending, the main window is asked for again as this one goes away.
    if (!Module51Data::resultPending) WindowOpenWindow(n::kModule51WindowName, -1, 2);
    Close();
}

void Module51ResultWindow::Close() {
    // Emptying the slot makes the next Instance build a new window instead of returning the closed
    // one.
    ResultSlot() = {};
    ui::WindowBase::Close();
}

// ---------------------------------------------------------------- list window

void Module51ListCell::Build() {
    transform()->SetLocalScale(Vector3(1, 1, 1));
    ui::ListCell::Build();
    engine::GameObject* go = gameObject();
    // The row's frame comes from Module52's bundle, which the list window releases in its Close.
    // Frame and labels are made only once, so a row that is built again keeps them.
    if (!rowButton) {
        rowButton =
            UIFactory::CreateSprite(go,
                                    framework::AssetPaths::BundlePathMapped(
                                        n::kModule52WindowName, n::kModule52FrameSprite, n::kModule52BundleName),
                                    315, -20, 0, 627, 30);
    }
    const float xs[] = {25, 158, 335, 515};
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]) continue;
        labels[i] = UIFactory::CreateLabelC(go, "", 0, 0, 100, 30, 20);
        labels[i]->transform()->SetLocalPosition(Vector3(xs[i], -20, -1));
        labels[i]->SetDepth(1);
    }
}

void Module51ListCell::HookB(const engine::Value& value) {
    // The row keeps its own copy of the entry. Data of another type clears the entry, and Refresh
    // then has nothing to write.
    if (const auto* e = value.TryAs<Module51ListEntry>())
        entry = std::make_shared<Module51ListEntry>(*e);
    else
        entry.reset();
    // The texts are written a tenth of a second later, which gives Build time to make the labels
    // if the data comes first.
    Invoke(n::kModule51CellRefreshMethod, kListRefreshDelay);
}

void Module51ListCell::Refresh() {
    // Returns early until both the entry and the labels exist. The labels are made in one loop, so
    // the first one speaks for the rest.
    if (!entry || !labels[0]) return;
    labels[0]->SetText(std::to_string(entry->number));
    labels[1]->SetText(entry->name);
    labels[2]->SetText(std::to_string(entry->valueA));
    // Only the last column has a text in front of its number; the others show the plain value.
    labels[3]->SetText(Text(kValueBPrefix) + std::to_string(entry->valueB));
}

Module51ListWindow* Module51ListWindow::Instance() { return dynamic_cast<Module51ListWindow*>(ListSlot().get()); }

// Defined here and not inline, because ScrollGrid is a complete type in this file and the
// unique_ptr that owns the grid needs that to delete it.
Module51ListWindow::~Module51ListWindow() = default;

void Module51ListWindow::OnBuilt() {
    ListSlot() = engine::Handle<engine::Object>(this);
    Init(677, 474);
    engine::GameObject* go = gameObject();
    title = UIFactory::CreateLabelStyled(go, Text(kListTitle), 315, -28, 100, 30, 20);
    title->SetDepth(1);
    const int xs[] = {42, 200, 357, 537};
    for (size_t i = 0; i < headers.size(); ++i) {
        headers[i] = UIFactory::CreateLabel(go, Text(kListHeader1 + int32_t(i)), xs[i], -65, 100, 30, 20);
        headers[i]->SetDepth(1);
    }
    listBackground = UIFactory::CreateButton(go, n::kModule51ListBackgroundSprite, 342, -235);
    listBackground->SetDimensions(641, 445);
    if (!grid) {
        // Rows go under the content root if the base window has one, otherwise directly under the
        // window.
        engine::GameObject* content = contentRoot ? contentRoot.get() : go;
        grid = std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::VERTICAL, n::kModule51ListGridName, 315, -180,
                                                630, 370);
        grid->SetScrollBarPosition(650, -210, -2);
        grid->SetupCells<Module51ListCell>(37, 630, 1, 1, -18, 315);
        grid->SetLayout(25, -30, -1);
        grid->SetDepth(GetPanelDepth() + 1);
        grid->ResetList();
    }
    mediator = std::make_shared<Module51ListMediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    // The list is requested last, since an answer may come back at once and needs both the grid
    // and the mediator in place.
    framework::Send(AppFacade::Instance(), Module51Note::RequestList);
}

void Module51ListWindow::SetList(const Module51List& list) {
    // The row count is recorded even when there is no grid yet. An empty list still reloads the
    // grid, which clears out the rows of an earlier list.
    shownRows = list.size();
    if (!grid) return;
    std::vector<engine::Value> values;
    for (const auto& e : list) values.emplace_back(e);
    grid->Reload(std::move(values));
}

void Module51ListWindow::Close() {
    // The rows' frame came with Module52's bundle.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule52WindowName, n::kModule52BundleName));
    // Runs after the release, so a bundle that nobody else holds can be unloaded with it.
    framework::ResourceLoader::Instance().UnloadUnused();
    AppFacade::Instance().RemoveMediator(Module51ListMediator::NAME);
    mediator.reset();
    ui::WindowBase::Close();
}

// ---------------------------------------------------------------- score bar

Module51ScoreBar* Module51ScoreBar::Existing() { return dynamic_cast<Module51ScoreBar*>(BarSlot().get()); }

Module51ScoreBar* Module51ScoreBar::Instance() {
    // Creates the bar only if there is none. Existing just looks, which is why DestroyBar uses
    // that instead: it must not build a bar only to tear it down.
    if (auto* bar = Existing()) return bar;
    auto bar = UIFactory::AddChildComponent<Module51ScoreBar>(ui::GameObjectUtil::FindCached1(), 0, 270, 0);
    bar->gameObject()->SetName(n::kModule51ScoreBarName);
    BarSlot() = engine::Handle<engine::Object>(bar.get());
    // Filled before the bar is handed out, because ShowBadge drops any key it does not find here.
    badgeTable = {
        {n::kModule51BadgeKey1, n::kModule51BadgePicture1}, {n::kModule51BadgeKey2, n::kModule51BadgePicture2},
        {n::kModule51BadgeKey3, n::kModule51BadgePicture3}, {n::kModule51BadgeKey4, n::kModule51BadgePicture4},
        {n::kModule51BadgeKey5, n::kModule51BadgePicture5}, {n::kModule51BadgeKey6, n::kModule51BadgePicture6}};
    return bar.get();
}

namespace {
// Path of a picture in the bar's bundle, the one that DestroyBar releases.
std::string BarPicture(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule51BarBundle, name, n::kModule51BarFolder);
}
}  // namespace

void Module51ScoreBar::Build() {
    engine::GameObject* go = gameObject();
    transform()->SetLocalScale(Vector3(1, 1, 1));
    // Each part below is made only if it is missing, so building again does not double the bar.
    auto sideLabel = [&](int x) {
        auto l = UIFactory::CreateLabel(go, "", x, 15, 100, 30, 20);
        l->SetEffectStyle(2);
        return l;
    };
    if (!leftLabel) leftLabel = sideLabel(-40);
    if (!rightLabel) rightLabel = sideLabel(240);
    if (!frame) frame = UIFactory::CreateSprite(go, BarPicture(n::kModule51BarFrame), 165, -15, 0, 499, 106);
    if (!side1Icon) side1Icon = UIFactory::CreateSprite(go, BarPicture(n::kModule51BarSide1), -60, 20, 0, 25, 25);
    if (!side2Icon) side2Icon = UIFactory::CreateSprite(go, BarPicture(n::kModule51BarSide2), 225, 20, 0, 25, 25);
    // Makes one empty bar; SetScores sets the amount later. The left one is inverted and the right
    // one is not, so the two fill in opposite directions.
    auto fill = [&](const char* picture, const char* name, float x, bool inverted) {
        auto f = UIFactory::CreateFillBar(go, BarPicture(picture), 0, 0, 217, 23, 0);
        f->gameObject()->SetName(name);
        f->transform()->SetLocalScale(Vector3(1, 14, 1));
        f->SetPosition(x, -10, 0);
        f->SetInvertFill(inverted);
        f->SetFillDirection(0);
        f->SetFillAmount(0);
        return f;
    };
    if (!leftFill) leftFill = fill(n::kModule51BarLeftFill, "LeftFill", 30, true);
    if (!rightFill) rightFill = fill(n::kModule51BarRightFill, "RightFill", 300, false);
    Invoke(n::kModule51SendReadyMethod, 2.0f);
}

void Module51ScoreBar::SendReady() { framework::Send(AppFacade::Instance(), Module08Note::Act); }

// Puts the own side on the left whichever score is passed first. Each fill is the score divided by
// the configured maximum, so 30 out of 120 fills a quarter.
void Module51ScoreBar::SetScores(int32_t scoreA, int32_t scoreB) {
    auto table = framework::ConfigTables::Instance().Get(n::kModule51BarTable);
    const int32_t max = ui::ConfigPath::GetInt(table.get(), n::kModule51BarMaxPath);
    // The own side is the group value the contest's join reply gave the
    // own character (kept by Module08).
    const bool ownFirst = Module08Data::GroupValue() == 1;
    // A missing maximum would divide by zero: the bars stay empty then.
    auto part = [&](int32_t score) { return max != 0 ? float(score) / float(max) : 0.0f; };
    const std::string nameA = TextTable::GetText(n::kModule51SideNameKey1);
    const std::string nameB = TextTable::GetText(n::kModule51SideNameKey2);
    // Joins colour tag, name, score and end tag. No space is added between name and score, so any
    // gap has to be part of the name's text.
    auto line = [](const char* prefix, const std::string& name, int32_t score) {
        return std::string(prefix) + name + std::to_string(score) + n::kModule51BarEndText;
    };
    // With scores 30 and 60, a maximum of 120 and group value 1, the left side shows 0.25 and the
    // right 0.5. For another group value the amounts, names and icons all swap together, so each
    // icon stays beside its own score.
    if (ownFirst) {
        leftAmount = part(scoreA);
        rightAmount = part(scoreB);
        if (leftLabel) leftLabel->SetText(line(n::kModule51BarLeftPrefix, nameA, scoreA));
        if (rightLabel) rightLabel->SetText(line(n::kModule51BarRightPrefix, nameB, scoreB));
        if (side1Icon) side1Icon->transform()->SetLocalPosition(Vector3(-60, 15, 0));
        if (side2Icon) side2Icon->transform()->SetLocalPosition(Vector3(225, 15, 0));
    } else {
        leftAmount = part(scoreB);
        rightAmount = part(scoreA);
        if (leftLabel) leftLabel->SetText(line(n::kModule51BarLeftPrefix, nameB, scoreB));
        if (rightLabel) rightLabel->SetText(line(n::kModule51BarRightPrefix, nameA, scoreA));
        if (side1Icon) side1Icon->transform()->SetLocalPosition(Vector3(225, 15, 0));
        if (side2Icon) side2Icon->transform()->SetLocalPosition(Vector3(-60, 15, 0));
    }
    if (leftFill) leftFill->SetFillAmount(leftAmount);
    if (rightFill) rightFill->SetFillAmount(rightAmount);
}

// Makes a new sprite on each call and does not keep it, so the caller has to place it and destroy
// it. A side outside 0 to 2 returns a sprite without a picture.
engine::Handle<ui::GameSprite> Module51ScoreBar::SetSidePicture(int32_t side) {
    const char* pictures[] = {n::kModule51BarSidePicture0, n::kModule51BarSidePicture1, n::kModule51BarSidePicture2};
    auto sprite = UIFactory::CreateSprite(gameObject(), "", 0, 0, 0, 1, 1);
    if (side >= 0 && side <= 2) sprite->SetSpriteName(BarPicture(pictures[side]));
    return sprite;
}

void Module51ScoreBar::ShowBadge(const std::string& key) {
    auto it = badgeTable.find(key);
    // Unknown keys are ignored, and so is the badge already on screen: repeating it restarts
    // neither its sound, its timer nor its animation.
    if (it == badgeTable.end() || it->second == badgeName) return;
    auto timer = framework::EventChannels::GetTimer(n::kModule51BadgeChannel);
    // Drops the hide that is still due for the earlier badge; it would otherwise take the new one
    // away too soon.
    timer->Clear();
    if (!badgeName.empty()) framework::SoundFacade::Stop(badgeName);
    framework::SoundFacade::Play(it->second, false);
    badgeName = it->second;
    if (!badge) {
        badge = UIFactory::CreateSprite(gameObject(), BarPicture(badgeName), 360, -40, 0, 205, 80);
        badge->SetDepth(10);
    } else {
        // Scaling left over from the earlier badge is stopped first, or it would work against the
        // new steps on the same sprite.
        tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(badge->gameObject()));
        badge->SetSpriteName(BarPicture(badgeName));
    }
    badge->gameObject()->SetActive(true);
    timer->Add(2, 1, framework::ChannelListener(this, &Module51ScoreBar::HideBadge));
    engine::Handle<engine::GameObject> target(badge->gameObject());
    // The badge pops up: it grows to double size in 0.1 seconds, then shrinks back to normal in
    // 0.2. The second step's delay equals the first step's duration, so they run one after the
    // other and finish after 0.3 seconds.
    tween::TweenEngine::StartScale(target,
                                   tween::TweenEngine::BuildArgs({"scale", Vector3(2, 2, 0), "duration", 0.1f}));
    tween::TweenEngine::StartScale(
        target, tween::TweenEngine::BuildArgs({"scale", Vector3(1, 1, 0), "duration", 0.2f, "delay", 0.1f}));
    (void)kBadgeSeconds;
}

// The sprite is only hidden and is reused for the next badge. Clearing the name is what lets the
// same badge be shown again.
void Module51ScoreBar::HideBadge() {
    framework::EventChannels::GetTimer(n::kModule51BadgeChannel)->Clear();
    if (badge) {
        tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(badge->gameObject()));
        badge->gameObject()->SetActive(false);
    }
    badgeName.clear();
}

void Module51ScoreBar::DestroyBar() {
    Module51ScoreBar* bar = Existing();
    if (!bar) return;
    // The timer goes first, so HideBadge is not called on a bar that has been destroyed.
    framework::EventChannels::GetTimer(n::kModule51BadgeChannel)->Clear();
    for (auto* s : {&bar->frame, &bar->side1Icon, &bar->side2Icon})
        if (*s) (*s)->DestroySprite();
    if (bar->badge) {
        tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(bar->badge->gameObject()));
        bar->badge->DestroySprite();
    }
    // Released once the sprites that show its pictures are destroyed. The slot is emptied at the
    // very end, and the next Instance then builds a fresh bar.
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule51BarBundle, n::kModule51BarFolder));
    framework::ResourceLoader::Instance().UnloadUnused();
    engine::Object::Destroy(bar->gameObject());
    BarSlot() = {};
}

}  // namespace features
