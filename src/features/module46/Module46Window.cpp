/*
 * Builds Module46's window, its player cells and the mediator between them and the rest of the
 * program. Notes come in through the mediator, which calls one window method for each kind; the
 * window then redraws from the static Module46Data, and taps go out again as requests. A tap on a
 * cell's button either sends the cell's value at once or stores it as chosenValue, to be sent
 * after the remaining count or the cooldown has changed. OnBuilt registers the mediator, the first
 * state starts the second tick, and Close undoes both.
 */
#include "features/module46/Module46Window.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/module46/Module46Names.h"
#include "features/module65/Module65Data.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/TextPopup.h"
#include "features/windows/WindowWidgets.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/services/CostCheck.h"
#include "scene/state/SceneState.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector2;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;
using Pivot = uikit::UIElementPivot;

std::string Text(const char* key) { return TextTable::GetText(key); }
// The key is looked up first and the arguments are filled into the text found, so a placeholder's
// index in the text table has to match the place in args.
std::string Format(const char* key, std::vector<std::string> args) { return FormatIndexedSafe(Text(key), args); }
std::string MinSec(int32_t s) { return framework::DateTimeText::Instance().FormatMinSec(s); }
std::string HourMinSec(int32_t s) { return framework::DateTimeText::Instance().FormatHourMinSec(s); }

// Gives 0 when there is no local player; an entry with a nonzero id then counts as somebody
// else's.
int64_t OwnId() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}

// The action buttons' caption outline.
constexpr float kButtonEffect[3] = {0.376471f, 0.141176f, 0};

// ShowEntries computes an index into this table from three conditions, so the order of the eight
// keys is part of that sum and must not change alone.
const char* const kEntryFormats[8] = {n::kModule46TextEntry1, n::kModule46TextEntry2, n::kModule46TextEntry3,
                                      n::kModule46TextEntry4, n::kModule46TextEntry5, n::kModule46TextEntry6,
                                      n::kModule46TextEntry7, n::kModule46TextEntry8};

// Subscribing and unsubscribing both build their callback here, so that the two name the same
// window and the same method.
framework::SecondTickCallback TickOf(Module46Window* w) {
    return framework::SecondTickCallback(w, &Module46Window::OnSecondTick);
}

}  // namespace

// ---------------------------------------------------------------- cell

void Module46Cell::Build() {
    // Each widget is made only when its handle is empty, so a repeated build keeps the widgets and
    // the texts they hold.
    engine::GameObject* go = gameObject();
    if (!portrait) {
        portrait = UIFactory::AddChildComponent<ui::TextureView>(go, -7, -81, 0);
        portrait->SetSize(228, 417);
        portrait->SetDepth(2);
    }
    if (!badge) {
        badge = SizedSprite(go, n::kModule46BadgeSprite, 66, 94, 175, 32, 0);
    }
    auto label = [&](float x, float y, int32_t size) {
        auto l = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        // The portrait's picture is made when it starts, after this build:
        // its depth counts all the same, so the texts lie over it.
        l->SetDepth(std::max(uikit::UITools::NextWidgetDepth(go), portrait ? portrait->depth + 1 : 0));
        l->SetEffectStyle(0);
        l->SetAlignment(2);
        l->SetPivot(Pivot::Center);
        // Set again after the pivot, so that x and y hold for the label's centre whatever the
        // pivot change did to the position.
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetFontSize(size);
        return l;
    };
    if (!numberLabel) {
        numberLabel = label(-7.7f, 59.6f, 23);
        numberLabel->gameObject()->SetName(n::kModule46CellNumberName);
    }
    if (!nameLabel) {
        nameLabel = label(-11, 98, 23);
        nameLabel->gameObject()->SetName(n::kModule46CellNameName);
    }
    if (!valueLabel) {
        valueLabel = label(-8, -211, 20);
        valueLabel->gameObject()->SetName(n::kModule46CellValueName);
        valueLabel->SetColor(0, 0, 0, 1);
    }
    if (!actionButton) {
        actionButton = UIFactory::CreateWidget(go, Text(n::kModule46TextCellAction), -9, -255, 125, 60, 24);
        actionButton->gameObject()->SetName(n::kModule46CellActionName);
        actionButton->SetSize(102, 52);
        actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module46Cell::OnAction);
        actionButton->SetDepth(3);
        actionButton->SetLabelEffect(0, 0.3765f, 0.1412f, 0, 1);
        actionButton->SetColliderSize(130, 60);
        actionButton->SetFontSize(23);
    }
    // Stored before the base class builds, so the handler is already in place when that code runs.
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module46Cell::OnClicked);
    ListCell::Build();
    // A background that the base holds after its build is not wanted here. Clearing the handle
    // keeps later code from reaching the destroyed sprite.
    if (backgroundSprite) {
        engine::Object::Destroy(backgroundSprite->gameObject());
        backgroundSprite = {};
    }
}

void Module46Cell::SetData(const engine::Value& data) {
    // A value of another type gives null, and the cell then keeps what it showed before. The label
    // test covers data that comes before Build.
    const Module46PlayerEntry* entry = data.TryAs<Module46PlayerEntry>();
    if (!entry || !valueLabel) return;
    value = entry->value;
    filler = entry->filler;
    // A filler gets a fresh, empty record, so a reused cell does not hold on to the player it
    // showed earlier.
    player = filler ? std::make_shared<framework::PlayerData>() : entry->Record();
    valueLabel->SetText(FormatIndexedSafe(TextTable::GetTextById(110225), {std::to_string(value)}));
    // A filler has no picture: its portrait, which would draw as a blank
    // quad without a texture, stays hidden until the cell shows a player.
    if (portrait) portrait->gameObject()->SetActive(!filler && player);
    // The value text is already set at this point, so an empty place still shows its number while
    // name, number and button are cleared.
    if (filler || !player) {
        actionButton->gameObject()->SetActive(false);
        nameLabel->SetText("");
        numberLabel->SetText("");
        return;
    }
    // Escaped, so that symbols in a player's name show as text and are not read as the label's
    // markup.
    nameLabel->SetText(uikit::UITextLayout::EscapeSymbols(entry->name));
    numberLabel->SetText(FormatIndexedSafe(TextTable::GetTextById(110226), {std::to_string(entry->numberC)}));
    // The own character's cell has no action button.
    actionButton->gameObject()->SetActive(player->EntityId != OwnId());
    // The record now serves a preview: no name over it, not in the scene.
    player->ExtraText = std::string();
    player->InScene = false;
    portrait->SetTextureName(framework::AssetPaths::SimplePath(
        FormatIndexedSafe(n::kModule46PortraitPattern, {std::to_string(player->Field6)})));
    // Comes last, since it compares the player stored above and points the guide at the button set
    // up above.
    OfferGuide();
}

void Module46Cell::OfferGuide() {
    if (!GuideSession::IsActive() || !player || !actionButton) return;
    // The target is the entity id written as text. The window sets it in OnStateChanged before it
    // reloads the grid, so it is known by the time a cell gets its data; an unset target matches
    // no cell.
    if (GuideSession::targetItem != std::to_string(player->EntityId)) return;
    GuideSession::Start(
        actionButton->gameObject(), [] { GuideSession::Continue(); }, 1, 0.01f);
}

void Module46Cell::OnClicked(engine::GameObject*) {
    if (GuideSession::IsActive()) return;
    // The frame is moved before the player is checked, so the own cell and empty ones can be
    // marked too, though they open no popup.
    Module46Data::AttachSelectionFrame(transform());
    if (!player || player->EntityId == 0 || player->EntityId == OwnId()) return;
    auto target = std::make_shared<ui::PlayerRef>();
    // Taken from the label, so this is the escaped form of the name that SetData stored there.
    target->name = nameLabel ? nameLabel->GetText() : "";
    target->id = player->EntityId;
    target->level = player->Field15;
    ui::ObjectPairPopup* popup = ui::ObjectPairPopup::Instance();
    if (!popup) return;
    popup->Show(&ui::ObjectPairPopup::OptionsB(), target);
    // One cell, known by its object name, has a fixed popup place. For the others the popup stands
    // 50 units left of the cell: a cell at x 400 puts it at 350.
    const float x = gameObject()->name() == n::kModule46PopupCellName ? 312 : transform()->localPosition().x - 50;
    popup->transform()->SetLocalPosition(Vector3(x, -50, -200));
}

void Module46Cell::OnAction(engine::GameObject*) {
    auto& facade = framework::AppFacade::Instance();
    // The remaining count is tested before the cooldown. With 0 remaining and 40 seconds of
    // cooldown Request06 goes out; with 2 remaining and 40 seconds the window is asked through
    // CellChosen; with 2 remaining and no cooldown the value is sent at once.
    if (Module46Data::remainingCount < 1) {
        Module46Data::chosenValue = value;
        framework::Send(facade, Module46Note::Request06);
    } else if (Module46Data::cooldownSeconds < 1) {
        // Set before the send, so a receiver that runs during the send already finds the flag.
        scene::SceneState::Module46Joined = true;
        framework::Send(facade, Module46Note::SendValue, value);
    } else {
        // Nothing is sent for this value yet. The choice has to outlive the confirmation, after
        // which OnCooldownCleared calls SendChosenValue.
        Module46Data::chosenValue = value;
        framework::Send(facade, Module46Note::CellChosen);
    }
}

// ---------------------------------------------------------------- mediator

Module46Mediator::Module46Mediator(Module46Window* window) : WindowMediator(NAME, window) {}

// Has to name the same notes as HandleNotification: a note handled there but absent here is not
// delivered to the mediator.
std::vector<std::string> Module46Mediator::ListNotificationInterests() {
    return {Module46Note::StateChanged.Name(), Module46Note::ValueArrived.Name(),    Module46Note::CountChanged.Name(),
            Module46Note::EventArrived.Name(), Module46Note::CooldownCleared.Name(), Module46Note::CellChosen.Name()};
}

void Module46Mediator::HandleNotification(framework::INotification& notification) {
    Module46Window* w = Window();
    // Without a window the note is dropped.
    if (!w) return;
    if (Module46Note::StateChanged.Matches(notification)) {
        w->OnStateChanged();
    } else if (Module46Note::ValueArrived.Matches(notification)) {
        // A note without a value is ignored here, while OnEventArrived gets its pointer as it is
        // and tests it itself.
        if (const int32_t* v = framework::BodyOf(Module46Note::ValueArrived, notification)) w->OnValueArrived(*v);
    } else if (Module46Note::CountChanged.Matches(notification)) {
        w->OnCountChanged();
    } else if (Module46Note::EventArrived.Matches(notification)) {
        w->OnEventArrived(framework::BodyOf(Module46Note::EventArrived, notification));
    } else if (Module46Note::CooldownCleared.Matches(notification)) {
        w->OnCooldownCleared();
    } else if (Module46Note::CellChosen.Matches(notification)) {
        w->OnCellChosen();
    }
}

// ---------------------------------------------------------------- window

Module46Window::Module46Window() = default;
// The destructor stands in this source file, where ScrollGrid is a complete type, which the
// unique_ptr holding the grid needs in order to delete it.
Module46Window::~Module46Window() = default;

void Module46Window::Start() {
    // The window stretches itself to the screen once built; the view's own
    // screen fitting would scale its holder as well.
    fitToScreen = false;
    ui::WindowBase::Start();
}

void Module46Window::OnBuilt() {
    messages.clear();
    // Registered before the widgets exist, so the handlers a note can reach test their labels
    // first; OnStateChanged, for one, returns while headerLabel is empty.
    mediator = std::make_shared<Module46Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    // The UI screen in UI units, not the map layout's rescaled extent.
    const Vector2 screen = framework::CurrentScreenInUiUnits();
    // The conversion cuts off fractions: a width of 1136.5 becomes 1136.
    Init(int32_t(screen.x), int32_t(screen.y));
    gameObject()->SetName(n::kModule46WindowName);
    Build();
    StartCoroutine(BuildRoutine());
    // The holder stands at z 16, and the window keeps its layout without
    // the window base's per-frame relayout while it is open.
    zOffset = kHolderZ;
    SetEnabled(false);
}

void Module46Window::Layout() {
    ui::WindowBase::Layout();
    // Keeps the button 35 units in from the right and top edges; at a width of 1136 its x is 1101.
    if (closeButton) closeButton->transform()->SetLocalPosition(Vector3(float(width - 35), -35, 0));
    SetDepth(GetPanelDepth() + 1);
}

void Module46Window::StretchToScreen() {
    const Vector2 screen = framework::CurrentScreenInUiUnits();
    // Width and height are scaled apart from a 1136 by 640 layout, so the proportions follow the
    // screen: 1704 by 640 gives 1.5 across and 1 down.
    transform()->SetLocalScale(Vector3(screen.x / 1136.0f, screen.y / 640.0f, 1));
}

engine::IEnumerator Module46Window::BuildRoutine() {
    StretchToScreen();
    // The requests and the ticker start one frame after the widgets.
    co_yield nullptr;
    framework::Send(framework::AppFacade::Instance(), SharedNote::Module82StateFlag, false);
    framework::Send(framework::AppFacade::Instance(), Module46Note::Request01);
    StretchToScreen();
    // The method is found by its name, so it works only with the registration in
    // RegisterModule46Window.
    InvokeRepeating(n::kModule46TickerMethod, kTickerFirst, kTickerRate);
    if (Module46Data::pendingEvent) {
        // An event that came before the window opened is queued now. It is copied because
        // OnEventArrived resets pendingEvent while it still holds the pointer it was given.
        const Module46EventRecord pending = *Module46Data::pendingEvent;
        OnEventArrived(&pending);
    }
    ui::WindowManager::HideBackdrop();
}

void Module46Window::Build() {
    engine::GameObject* content = contentRoot.get();
    // The full-screen pictures, the shade, the own portrait and its frame icon sit on the window's own object,
    // in screen coordinates; the labels, buttons and the player grid on the content root below the header.
    engine::GameObject* own = gameObject();
    if (!background) {
        background = UIFactory::AddChildComponent<ui::TextureView>(own, 568, -319, 0);
        background->SetTextureName(framework::AssetPaths::SimplePath(n::kModule46BackgroundPicture));
        background->SetSize(1138, 640);
        background->SetDepth(2);
    }
    // The shade is made anew on every build; the rest stays with the object.
    if (shade) engine::Object::Destroy(shade->gameObject());
    // The halves are integer divisions made before the conversion, so a width of 1137 centres the
    // shade at 568.
    shade = UIFactory::CreateButton(own, n::kModule46ShadeSprite, float(width / 2), -float(height / 2));
    shade->SetDimensions(width, height);
    shade->SetColor(1, 1, 1, 0.5f);
    // Below the background's 2, so the shade lies behind the picture.
    shade->SetDepth(-2);
    if (!portrait) {
        const auto& player = framework::DataManager::Instance().LocalPlayer;
        portrait = UIFactory::AddChildComponent<ui::TextureView>(own, 163, -267, 0);
        // Without a local player the pattern is filled with 0.
        portrait->SetTextureName(framework::AssetPaths::SimplePath(
            FormatIndexedSafe(n::kModule46PortraitPattern, {std::to_string(player ? player->Field6 : 0)})));
        portrait->SetSize(316, 432);
        portrait->SetDepth(3);
    }
    // Without a parent the sprite goes on the content root, and a width of 0 leaves the size it
    // was created with, as for smallIconB.
    auto sprite = [&](const char* name, float x, float y, int32_t depth, int32_t w, int32_t h,
                      engine::GameObject* parent = nullptr) {
        auto sp = UIFactory::CreateButton(parent ? parent : content, name, x, y);
        sp->SetDepth(depth);
        if (w > 0) sp->SetDimensions(w, h);
        return sp;
    };
    if (!frameIcon) frameIcon = sprite(n::kModule46FrameIcon, 71, -185, 2, 72, 72, own);
    auto hidden = [&](float x, const char* name) {
        auto l = UIFactory::CreateLabelB(content, n::kModule46DefaultLabel, 0, 0, 100, 30, 20);
        l->gameObject()->SetName(name);
        l->SetPivot(Pivot::TopLeft);
        l->transform()->SetLocalPosition(Vector3(x, -502, 0));
        l->SetDepth(4);
        // Made but switched off; nothing in this source file turns the two labels on again.
        l->gameObject()->SetActive(false);
        return l;
    };
    if (!hiddenLabelA) hiddenLabelA = hidden(120, "HiddenLabelA");
    if (!hiddenLabelB) hiddenLabelB = hidden(251, "HiddenLabelB");
    if (!smallIconA) smallIconA = sprite(n::kModule46IconSprite, 389, -534, 4, 32, 26);
    if (!smallIconB) smallIconB = sprite(n::kModule46FrameIcon, 392, -494, 4, 0, 0);
    if (!barA) barA = sprite(n::kModule46BarSprite, 450, -494, 3, 158, 32);
    if (!barB) barB = sprite(n::kModule46BarSprite, 450, -534, 3, 158, 32);
    if (!helpLabel) {
        helpLabel =
            UIFactory::CreateLabelButton(content, Text(n::kModule46TextHelp), 969, 13,
                                         uikit::UIObjectEventHandler::Callback(this, &Module46Window::OnHelpTapped));
        helpLabel->SetEffectStyle(0);
    }
    auto label = [&](float x, float y, int32_t size, int32_t depth) {
        auto l = UIFactory::CreateLabel(content, "", 0, 0, 100, 30, 20);
        l->SetPivot(Pivot::TopLeft);
        l->transform()->SetLocalPosition(Vector3(x, y, 0));
        l->SetDepth(depth);
        l->SetFontSize(size);
        return l;
    };
    headerLabel = label(41, -467, 20, 3);
    secondLabel = label(41, -509, 20, 3);
    secondLabel->SetOverflowMethod(1);
    secondLabel->SetDimensions(195, 40);
    remainingLabel = label(232, -509, 20, 3);
    cooldownLabel = label(203, -467, 20, 3);
    number6Label = label(421, -526, 22, 4);
    number7Label = label(421, -484, 22, 4);
    refreshLabel = label(384, -452, 22, 3);
    // Stands until the first state brings a time to show.
    refreshLabel->SetText(n::kModule46Placeholder);
    // The ticker stands a little higher than at -20: its glyphs would end two
    // units above the opponents' name line.
    tickerLabel = label(651, -14, 20, 3);
    tickerLabel->SetPivot(Pivot::Center);
    // The helper places a label by its top left corner. After the change to a centre pivot the
    // place is set once more, so 651 is the middle of the 800 units.
    tickerLabel->transform()->SetLocalPosition(Vector3(651, -14, 0));
    tickerLabel->SetDimensions(800, 30);
    entriesLabel = label(665, -459, 20, 3);
    entriesLabel->SetAlignment(1);
    entriesLabel->SetOverflowMethod(1);
    entriesLabel->SetDimensions(449, 84);
    entriesLabel->SetSpacingY(10);
    if (!actionButton) {
        // Raised from -338, where its right end lay over the first opponent's
        // value line, into the gap between the own figure and the opponent's.
        actionButton = UIFactory::CreateWidget(content, Text(n::kModule46TextAction), 239, -312, 125, 60, 24);
        actionButton->gameObject()->SetName(n::kModule46ActionButtonName);
        actionButton->SetSize(95, 53);
        actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module46Window::OnRequest05Tapped);
        actionButton->SetLabelEffect(0, kButtonEffect[0], kButtonEffect[1], kButtonEffect[2], 1);
        actionButton->SetDepth(3);
    }
    if (!requestButton) {
        requestButton = UIFactory::CreateWidget(content, Text(n::kModule46TextRequest02), 596, -521, 125, 60, 24);
        requestButton->gameObject()->SetName(n::kModule46RequestButtonName);
        requestButton->SetSize(95, 53);
        requestButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module46Window::OnRequest02Tapped);
        requestButton->SetLabelEffect(0, kButtonEffect[0], kButtonEffect[1], kButtonEffect[2], 1);
        requestButton->SetDepth(3);
    }
    if (!playerGrid) {
        playerGrid = std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::HORIZONTAL, n::kModule46GridName, 346,
                                                      -81, 945, 442);
        // 417 and 228 are the height and width of the portrait that Module46Cell builds, so a
        // change of the portrait's size concerns both places.
        playerGrid->SetupCells<Module46Cell>(417, 228, 1, 1, -82, -7);
        playerGrid->SetLayout(336, -141, 0);
        playerGrid->SetScrollBarVisible(false);
        playerGrid->SetDepth(GetPanelDepth() + 1);
    }
}

void Module46Window::OnStateChanged() {
    // Build makes the other labels in the same pass, so this one test stands for them all.
    if (!headerLabel) return;
    headerLabel->SetText(Format(n::kModule46TextFormatA, {std::to_string(Module46Data::headerNumber)}));
    secondLabel->SetText(Format(n::kModule46TextFormatB, {std::to_string(Module46Data::stateNumber2)}));
    remainingLabel->SetText(Format(n::kModule46TextFormatC, {std::to_string(Module46Data::remainingCount)}));
    cooldownLabel->SetText(Format(n::kModule46TextFormatD, {MinSec(Module46Data::cooldownSeconds)}));
    number6Label->SetText(std::to_string(Module46Data::stateNumber6));
    number7Label->SetText(std::to_string(Module46Data::stateNumber7));
    refreshLabel->SetText(Text(n::kModule46TextRefresh) + n::kModule46RefreshPrefix +
                          HourMinSec(Module46Data::refreshSeconds) + n::kModule46RefreshSuffix);
    // The same flag decides whether the button can be tapped and whether the model is loaded. A
    // tap switches the button off, and it comes back on only through the next state.
    requestButton->SetEnabled(Module46Data::stateFlag);
    if (Module46Data::stateFlag)
        framework::ResourceLoader::Instance().LoadBundle(
            framework::AssetPaths::BundlePath(n::kModule46ModelName, n::kModule46ModelFolder),
            framework::LoadCallback(this, &Module46Window::OnModelLoaded), {}, {}, {}, 2);
    auto& players = Module46Data::players;
    const size_t count = players.size();
    if (GuideSession::IsActive()) {
        // The guide points at the last player who is not the own character.
        for (const auto& p : players)
            if (p.entityId != OwnId()) GuideSession::targetItem = std::to_string(p.entityId);
        // With no target at all there is nothing to point at, and the guide ends.
        if (!GuideSession::targetItem) GuideSession::End();
    }
    // Fills the list up to four, numbering each filler by its place: two players are followed by
    // fillers with the values 3 and 4. Four or more players get none.
    for (size_t i = count; i < 4; ++i) {
        Module46PlayerEntry filler;
        filler.value = int32_t(players.size()) + 1;
        filler.filler = true;
        players.push_back(std::move(filler));
    }
    // The fillers and the new order go into the shared list itself, so a StateChanged has to come
    // with a freshly filled list.
    std::reverse(players.begin(), players.end());
    std::vector<engine::Value> values;
    // Kept in the same order as the grid's cells, so that an index means the same player in both.
    shownValues.clear();
    for (const auto& p : players) {
        values.emplace_back(p);
        shownValues.push_back(p.value);
    }
    playerGrid->Reload(std::move(values));
    ShowEntries();
    // The countdowns start with the first state, when there are times to count. Later states must
    // not subscribe again, or each second would be taken off twice.
    if (!ticking) {
        framework::SecondTicker::Subscribe(TickOf(this));
        ticking = true;
    }
}

void Module46Window::ShowEntries() {
    std::string text;
    // At most three entries are shown. With none the text stays empty and the label is cleared.
    for (size_t i = 0; i < 3 && i < Module46Data::entries.size(); ++i) {
        const Module46ListEntry& e = Module46Data::entries[i];
        // Formats 1-8: a win or a loss (number2), then flag1, then flag2.
        const size_t format = (e.number2 != 0 ? 4 : 0) + (e.flag1 ? 0 : 2) + (e.flag2 ? 0 : 1);
        text += Format(kEntryFormats[format], {framework::DateTimeText::Instance().FormatAge(e.number1),
                                               uikit::UITextLayout::EscapeSymbols(e.text), std::to_string(e.number5)}) +
                n::kModule46LineSeparator;
    }
    if (entriesLabel) entriesLabel->SetText(text);
}

void Module46Window::OnSecondTick() {
    // The cooldown stops at 0 and is counted before the refresh test below, whose early return
    // would otherwise hold it up.
    if (Module46Data::cooldownSeconds >= 1) {
        Module46Data::cooldownSeconds -= 1;
        if (cooldownLabel)
            cooldownLabel->SetText(Format(n::kModule46TextFormatF, {MinSec(Module46Data::cooldownSeconds)}));
    }
    // Usable only while a cooldown runs; OnRequest05Tapped makes the same test.
    if (actionButton) actionButton->SetEnabled(Module46Data::cooldownSeconds > 0);
    // At 0 a new state is requested instead of counting on. The tick that goes from 1 to 0 still
    // shows the zero time, and the next one sends. While refreshSeconds stays under 1, every
    // further tick sends again.
    if (Module46Data::refreshSeconds < 1) {
        framework::Send(framework::AppFacade::Instance(), Module46Note::Request01);
        return;
    }
    Module46Data::refreshSeconds -= 1;
    if (refreshLabel)
        refreshLabel->SetText(Text(n::kModule46TextCountdown) + n::kModule46RefreshPrefix +
                              HourMinSec(Module46Data::refreshSeconds) + n::kModule46RefreshSuffix);
}

void Module46Window::ShowNextMessage() {
    // An empty queue leaves the last message standing in the ticker.
    if (messages.empty() || !tickerLabel) return;
    // Copied, since erasing the first element ends the life of what front refers to.
    const std::string message = messages.front();
    messages.erase(messages.begin());
    tickerLabel->SetText(ui::GameObjectUtil::BuildTextListB(message));
}

void Module46Window::OnEventArrived(const Module46EventRecord* record) {
    if (!record) return;
    const std::string a = uikit::UITextLayout::EscapeSymbols(record->firstText);
    const std::string b = uikit::UITextLayout::EscapeSymbols(record->secondText);
    // A number of 1 uses a text that takes only the two names; other numbers are passed along as a
    // third argument.
    const std::string message = record->number == 1
                                    ? Format(n::kModule46TextEventA, {a, b})
                                    : Format(n::kModule46TextEventB, {a, b, std::to_string(record->number)});
    // Cleared here for both ways in, a note or the opening of the window, so that a window opened
    // later does not queue the same event again. The message is complete by now, so the record is
    // no longer needed.
    Module46Data::pendingEvent.reset();
    messages.push_back(message);
}

// Takes no arguments, like SendRequest05 below, so that the popups can call it as their confirm
// callback.
void Module46Window::SendRequest04() { framework::Send(framework::AppFacade::Instance(), Module46Note::Request04); }
void Module46Window::SendRequest05() { framework::Send(framework::AppFacade::Instance(), Module46Note::Request05); }

void Module46Window::OnValueArrived(int32_t v) {
    // If the popup reports this key as answered, the request goes out without asking. Otherwise it
    // is sent only when the confirm callback runs, and the second callback is left empty.
    if (ui::KeyedTipPopup::Answered(n::kModule46ValueKey)) {
        SendRequest04();
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module46Window::SendRequest04);
    ui::KeyedTipPopup::Show(n::kModule46ValueKey, Format(n::kModule46TextValue, {std::to_string(v)}),
                            std::move(confirm), {}, Text(n::kModule46TextButton1), Text(n::kModule46TextButton2));
}

void Module46Window::Confirm05() {
    // Both OnCountChanged and OnCellChosen come through here, so an answer kept under this key
    // holds for either way. Module46Data keeps the chosen value meanwhile.
    if (ui::KeyedTipPopup::Answered(n::kModule46ConfirmKey)) {
        SendRequest05();
        return;
    }
    ui::KeyedTipPopup::SetVisible(true);
    ui::TipCallback confirm;
    confirm += engine::Callback<void()>(this, &Module46Window::SendRequest05);
    ui::KeyedTipPopup::Show(n::kModule46ConfirmKey, Text(n::kModule46TextConfirm), std::move(confirm), {},
                            Text(n::kModule46TextButton1), "");
}

void Module46Window::OnCountChanged() {
    if (remainingLabel)
        remainingLabel->SetText(Format(n::kModule46TextFormatC, {std::to_string(Module46Data::remainingCount)}));
    // Follows a cell tap that found no count left and stored its value. With no cooldown the value
    // can go now; with 40 seconds left, the question about Request05 comes first.
    if (Module46Data::cooldownSeconds < 1) {
        Module46Data::SendChosenValue();
        return;
    }
    Confirm05();
}

void Module46Window::OnCellChosen() {
    // OnAction sends this note only with a cooldown of at least 1; if it has run out by now, no
    // question is asked.
    if (Module46Data::cooldownSeconds < 1) return;
    Confirm05();
}

void Module46Window::OnCooldownCleared() {
    // Reads the shared cooldown, so the sender of the note has to change the number before it
    // sends.
    if (cooldownLabel) cooldownLabel->SetText(Format(n::kModule46TextFormatD, {MinSec(Module46Data::cooldownSeconds)}));
    Module46Data::SendChosenValue();
}

void Module46Window::OnRequest05Tapped(engine::GameObject*) {
    if (GuideSession::IsActive()) return;
    if (Module46Data::cooldownSeconds < 1) return;
    if (!framework::DataManager::Instance().LocalPlayer) return;
    // The two amounts count together: 2 and 3 are enough, while 4 and 0 bring up the notice and
    // end the tap.
    if (scene::CostCheck::OwnAmount(2) + scene::CostCheck::OwnAmount(3) < 5) {
        ui::NoticeManager::Instance().Show(Text(n::kModule46TextNotEnough));
        return;
    }
    ui::DialogCallback confirm;
    // The request is handed to the dialog and goes out only when that calls it back.
    confirm += engine::Callback<void()>(this, &Module46Window::SendRequest05);
    ui::ConfirmDialog::Instance()->Show(Text(n::kModule46TextConfirm), std::move(confirm), "", {}, 0, false, 24, 400,
                                        250);
}

void Module46Window::TapRequest05Button(engine::GameObject*) {
    // Takes the same path as a tap by hand, with all its tests. OnRequest05Tapped ignores its
    // argument, so a missing button does no harm.
    engine::GameObject* button = actionButton ? actionButton->gameObject() : nullptr;
    OnRequest05Tapped(button);
}

void Module46Window::OnRequest02Tapped(engine::GameObject*) {
    // Off at once, so that a second tap cannot repeat the request before the next state sets the
    // button again.
    if (requestButton) requestButton->SetEnabled(false);
    if (model) {
        engine::Object::Destroy(model.get());
        // Object::Destroy gets the model first, then the handle is emptied, so that neither
        // OnModelLoaded nor Close destroys it a second time.
        model = {};
    }
    framework::Send(framework::AppFacade::Instance(), Module46Note::Request02);
}

void Module46Window::OnHelpTapped(engine::GameObject*) {
    const framework::JsonValue* table = Module65Data::GetTable();
    // A missing table or key gives an empty text, and the popup is still asked for.
    const std::string text = table ? ui::ConfigPath::GetString(table, n::kModule46HelpKey).value_or("") : "";
    if (TextPopup* popup = TextPopup::Show(text, -1)) popup->Show();
}

void Module46Window::OnModelLoaded(framework::LoadParam& load) {
    // The copy is taken before the bundle is released below. The release comes ahead of the test
    // for an empty copy, so a failed load gives its bundle back too.
    engine::Handle<engine::GameObject> copy = scene::InstantiateAsset(load.bundle, n::kModule46ModelName);
    framework::ResourceLoader::Instance().Release(load.path);
    if (!copy) {
        engine::Debug::LogWarning("Module46: the model bundle holds no model");
        return;
    }
    // Only the newest copy is kept: a second state that loads the model
    // again would otherwise leave the older copy standing under the new one,
    // out of reach of the request-02 tap that takes the model away.
    if (model) engine::Object::Destroy(model.get());
    model = copy;
    engine::Transform* t = model->transform();
    // With false the local values are kept instead of the place in the world; position and scale
    // are then set relative to the window.
    t->SetParent(transform(), false);
    t->SetLocalPosition(Vector3(695, -456, -10));
    t->SetLocalScale(Vector3(0.7f, 1, 1));
    scene::GameObjectUtil::RefreshShaders(t, false);
    // Only direct children are visited, and those without a renderer or material are passed over;
    // anything deeper keeps its queue.
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (auto* r = t->GetChild(i)->gameObject()->GetComponent<engine::Renderer>().get())
            if (auto material = r->material()) material->SetRenderQueue(3500);
    if (t->childCount() > 0) {
        engine::Transform* first = t->GetChild(0);
        first->SetLocalPosition(Vector3(-142, -114, 0));
        first->SetLocalScale(Vector3(143, 139, 100));
    }
}

void Module46Window::Close() {
    // Takes back the SetEnabled(false) from OnBuilt before the base class closes the window.
    SetEnabled(true);
    CancelInvoke(n::kModule46TickerMethod);
    // The repeating call and the second tick end first, so neither can run on a window whose parts
    // are already gone.
    framework::SecondTicker::Unsubscribe(TickOf(this));
    // Lets the next state subscribe again.
    ticking = false;
    // Sent while the mediator is still registered and the grid still stands, so a note sent in
    // answer during the call meets a whole window.
    framework::Send(framework::AppFacade::Instance(), Module46Note::Request07);
    framework::AppFacade::Instance().RemoveMediator(Module46Mediator::NAME);
    mediator.reset();
    if (playerGrid) {
        playerGrid->Destroy();
        playerGrid.reset();
    }
    // The frame was attached to a cell's transform but is kept in Module46Data, so the grid's
    // removal alone would not clear it there.
    Module46Data::ClearSelectionFrame();
    if (model) {
        engine::Object::Destroy(model.get());
        model = {};
    }
    framework::ResourceLoader::Instance().Release(framework::AssetPaths::BundlePath(n::kModule46WindowName, "ui"));
    // What follows uses only the facade and a service and touches no member of the window.
    WindowBase::Close();
    framework::Send(framework::AppFacade::Instance(), SharedNote::SharedWindowFlag, true);
    // The service is optional; without one there is no display to bring back.
    if (auto* hud = engine::Service<scene::IModule82Hooks>::Find()) hud->SetHidden(false);
}

void RegisterModule46Window() {
    engine::Class<Module46Window>(n::kModule46WindowName)
        .Base<ui::WindowBase>()
        .Method(n::kModule46TickerMethod, &Module46Window::ShowNextMessage);
}

}  // namespace features
