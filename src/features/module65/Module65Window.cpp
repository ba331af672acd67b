/*
 * Builds a tabbed window and keeps its content view in step with incoming notifications. Building
 * registers the mediator and starts a coroutine, which creates the frames, titles and content view
 * and then posts that the window is built. From then on data runs from the mediator to the window,
 * on to the content view, and from there into its own labels or a tab page found by index. Clicks
 * run the other way, as notifications, dialogs or service calls. On closing, the content view must
 * stop its timers before its handle is dropped. A separate two-button overlay, kept as a single
 * instance, sends open requests for other windows.
 */
#include "features/module65/Module65Window.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65Pages.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/text/TextFilter.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TabBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// These are 96/255 and 36/255. ShowState passes them with a blue of 0 and an alpha of 1 as the
// label effect of the action button.
constexpr float kButtonR = 0.3764706f, kButtonG = 0.14117648f;
constexpr int32_t kPivotTopLeft = 0, kPivotCentre = 4;
constexpr float kEditDelay = 0.1f;

std::string Text(const char* key) { return TextTable::GetText(key); }
// The text found under the key is the pattern, and value is the only argument it can insert.
std::string Format(const char* key, const std::string& value) {
    return FormatIndexedSafe(TextTable::GetText(key), {value});
}
void Post(const char* name) { framework::AppFacade::Instance().SendNotification(name); }

// Null when there is no local player, so callers test the result. It points into data reached
// through the player, so fetch it afresh for each use instead of keeping it.
const Module65State* OwnState() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &Module65StateOf(*own) : nullptr;
}

// Adding and removing the cooldown listener both go through here, so that they reach the same
// channel.
std::shared_ptr<framework::TimerChannel> Timer() {
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}

// The creation size and place are provisional: the position and the 177 by height dimensions set
// below are what counts. Each label takes the next free depth under its parent, so the creation
// order also sets the stacking order.
engine::Handle<uikit::UILabel> LineLabel(engine::GameObject* parent, const char* name, float y, int32_t height) {
    auto label = UIFactory::CreateLabel(parent, n::kModule65InitialLabel, 0, 0, 100, 30, 20);
    label->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    label->gameObject()->SetName(name);
    label->transform()->SetLocalPosition(Vector3(40, y, 0));
    label->transform()->SetLocalScale(Vector3(1, 1, 1));
    label->SetDimensions(177, height);
    label->SetEffectStyle(0);
    label->SetFontSize(20);
    return label;
}

// The widget starts with a placeholder caption at 125 by 60, then gets its real text, place and a
// size of 100 by 50. The z argument lets a caller bring one button in front of its neighbours.
engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, const char* captionKey, int32_t fontSize, float x,
                                        float y, float z, uikit::UIObjectEventHandler::Callback onClick) {
    auto button = UIFactory::CreateWidget(parent, n::kModule65InitialCaption, 0, 0, 125, 60, fontSize);
    button->SetText(Text(captionKey));
    button->transform()->SetLocalPosition(Vector3(x, y, z));
    button->SetSize(100, 50);
    button->onClick = std::move(onClick);
    button->SetDepth(uikit::UITools::NextWidgetDepth(parent));
    return button;
}

}  // namespace

// ---------------------------------------------------------------- content view

void Module65ContentView::OnInit() {
    // Each part is built only while its handle is empty. The window calls this method directly,
    // and a further call then adds no duplicates.
    engine::GameObject* go = gameObject();
    if (!NameLabel) NameLabel = LineLabel(go, "NameLabel", -100, 30);
    if (!GroupLabel) GroupLabel = LineLabel(go, "GroupLabel", -125, 30);
    if (!PointsLabel) PointsLabel = LineLabel(go, "PointsLabel", -150, 30);
    if (!NumberLabel) NumberLabel = LineLabel(go, "NumberLabel", -175, 60);
    // Both handles are tested because the label comes later than its holder: it is created in the
    // holder's onBuilt callback, and until then only MottoHolder is set.
    if (!MottoLabel && !MottoHolder) {
        MottoHolder = UIFactory::CreatePartPlacer(go);
        MottoHolder->SetScrollBarVisible(true);
        MottoHolder->SetPosition(50, -380, 0);
        MottoHolder->SetSize(184, 60);
        // Reads the static depth that Module65Window::OnBuilt stores before it starts the
        // coroutine that creates this view.
        MottoHolder->SetDepth(Module65Window::PanelDepth + 3);
        MottoHolder->onBuilt = uikit::UIObjectEventHandler::Callback(this, &Module65ContentView::BuildMottoLabel);
    }
    if (!MottoInput) {
        MottoInput = UIFactory::CreateInputFieldB(go, 34, -375, 219, 55);
        MottoInput->gameObject()->SetName(n::kModule65MottoInputName);
        MottoInput->SetOverflow(3);
        MottoInput->maxLength = Module65Data::InputLimit;
        MottoInput->SetDepth(5);
        // Hidden until OnMottoClicked activates it; OnSaveClicked hides it again after a text has
        // been accepted.
        MottoInput->gameObject()->SetActive(false);
    }
    const auto white = [](const engine::Handle<ui::SpriteButton>& b) { b->SetLabelEffect(0, 1, 1, 1, 1); };
    if (!ListButton) {
        ListButton = Button(go, n::kModule65TextList, 20, 82, -284, 0,
                            uikit::UIObjectEventHandler::Callback(this, &Module65ContentView::OnListClicked));
        white(ListButton);
    }
    if (!ConfirmButton) {
        ConfirmButton = Button(go, n::kModule65TextConfirm, 20, 208, -284, 0,
                               uikit::UIObjectEventHandler::Callback(this, &Module65ContentView::OnConfirmClicked));
        white(ConfirmButton);
    }
    if (!SaveButton) {
        SaveButton = Button(go, n::kModule65TextSave, 24, 143, -461, -1,
                            uikit::UIObjectEventHandler::Callback(this, &Module65ContentView::OnSaveClicked));
        white(SaveButton);
        // Its collider lies before the motto label's, which it overlaps.
        SaveButton->SetColliderCenterZ(-1.0f);
        // Stays disabled until BeginMottoEdit enables it, so nothing can be saved before an edit
        // has begun.
        SaveButton->SetEnabled(false);
    }
    if (!PageGrid) {
        PageGrid = UIFactory::CreateTabBar(go);
        PageGrid->selectedTabWidth = 120;
        PageGrid->tabWidth = 110;
        PageGrid->firstTabX = 80;
        PageGrid->hidePages = true;
        // The order of these calls fixes the indices that PageAt is given elsewhere: 0 hud, 1
        // entry list, 2 record list, 3 info, 4 requests. PageAt returns null when the page at an
        // index lacks the expected component, so a changed order would make the forwarding calls
        // do nothing, without an error.
        PageGrid->AddPage<Module65Hud>();
        PageGrid->AddPage<Module65EntryListHost>();
        PageGrid->AddPage<Module65RecordListHost>();
        PageGrid->AddPage<Module65InfoPage>();
        PageGrid->AddPage<Module65RequestPage>();
        PageGrid->SetSelectedIndex(0);
        PageGrid->SetUnderlineEnabled(true);
        PageGrid->SetPosition(280, -45);
        PageGrid->SetUnderlineSize(677, 433);
        // The pages exist from the build on: replies that come before the
        // first frame find them.
        PageGrid->Build();
    }
    built = true;
}

void Module65ContentView::BuildMottoLabel(engine::GameObject*) {
    // Runs as the holder's onBuilt callback, because the label has to be a child of the clip
    // panel, which is what scrolls and clips it. Without that panel no label is made, and the code
    // that uses MottoLabel tests for this.
    if (!MottoHolder || !MottoHolder->clipPanel) return;
    engine::GameObject* holder = MottoHolder->clipPanel->gameObject();
    MottoLabel = UIFactory::CreateLabel(holder, "", 0, 0, 185, 135, 20);
    MottoLabel->gameObject()->SetName(n::kModule65MottoLabelName);
    MottoLabel->SetDepth(2);
    MottoLabel->SetOverflowMethod(3);
    MottoLabel->SetPivot(kPivotTopLeft);
    auto collider = MottoLabel->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(185, 135, 0));
    // With a top-left pivot the label spans x 0 to 185 and y 0 to -135. The collider spans 90 ±
    // 92.5 and -70 ± 67.5, that is x -2.5 to 182.5 and y -137.5 to -2.5, so it covers nearly the
    // same area. Change the label size and the collider together.
    collider->SetCenter(Vector3(90, -70, 0));
    uikit::UIEventRelay::Get(MottoLabel->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module65ContentView::OnMottoClicked);
    MottoLabel->transform()->SetLocalPosition(Vector3(0, 0, 0));
    MottoLabel->SetEffectStyle(0);
    MottoLabel->SetFontSize(20);
    MottoLabel->SetDimensions(185, 135);
    // A state may have been shown before this label existed, and ShowState skips a missing label,
    // so the motto is filled in here. An empty motto sets nothing; the prompt text comes from
    // ShowState alone.
    if (const Module65State* own = OwnState(); own && !own->Motto.empty()) MottoLabel->SetText(own->Motto);
}

void Module65ContentView::ShowPage1Data(const Module65Body* body) {
    if (auto* page = PageAt<Module65EntryListHost>(1)) page->SetData(body);
}

void Module65ContentView::ShowState(const Module65State* state) {
    // Each label is tested separately, so a partly built view still shows what it can.
    if (!state) return;
    // Names from the server show their brackets as typed.
    const auto escaped = [](const std::string& s) { return uikit::UITextLayout::EscapeSymbols(s); };
    if (NameLabel) NameLabel->SetText(Format(n::kModule65TextName, escaped(state->Name)));
    if (GroupLabel) GroupLabel->SetText(Format(n::kModule65TextGroup, escaped(state->GroupName)));
    // Joins the points, a separator text and the configured number for the level into one value.
    // With 120 points and a configured 500, the inserted value is 120, the separator, then 500.
    if (PointsLabel)
        PointsLabel->SetText(
            Format(n::kModule65TextPoints, std::to_string(state->Points) + Text(n::kModule65TextPointsSeparator) +
                                               std::to_string(Module65Data::GetConfigInt(state->Level))));
    if (NumberLabel) NumberLabel->SetText(Format(n::kModule65TextNumber, std::to_string(state->Number)));
    // The motto is the participant's own banner: its colour codes colour it.
    std::string motto = state->Motto;
    // An empty motto becomes an editing prompt for a player who matches either state id, and stays
    // empty for others. The prompt thereby becomes label text, which is why OnSaveClicked has to
    // refuse it.
    if (state->Motto.empty())
        motto = Module65Data::MatchesEitherStateId() ? Text(n::kModule65TextMottoPrompt) : std::string();
    if (MottoLabel) MottoLabel->SetText(motto);
    if (MottoInput) MottoInput->text = motto;
    if (auto* hud = PageAt<Module65Hud>(0)) hud->UpdateInfo();
    // Each state overwrites the remaining time. A countdown already running simply goes on from
    // the new value.
    ActionCooldown = state->Cooldown;
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // A missing player or a missing extra text counts as an empty string in the comparison, which
    // decides whether the action button is shown.
    const std::string extra = own && own->ExtraText ? *own->ExtraText : std::string();
    if (extra == state->GroupName) {
        // Created the first time the names match, and afterwards only switched between active and
        // inactive, so its enabled state survives being hidden.
        if (!ActionButton) {
            ActionButton = UIFactory::CreateWidget(gameObject(), n::kModule65InitialCaption, 0, 0, 125, 60, 24);
            ActionButton->SetText(Text(n::kModule65TextAction));
            ActionButton->transform()->SetLocalPosition(Vector3(148, -213, -10));
            ActionButton->gameObject()->SetName(n::kModule65ActionButtonName);
            ActionButton->SetSize(100, 50);
            ActionButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module65ContentView::OnActionClicked);
            ActionButton->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
            ActionButton->SetLabelEffect(0, kButtonR, kButtonG, 0, 1);
            ActionButton->SetFontSize(20);
        }
        ActionButton->gameObject()->SetActive(true);
        if (ActionCooldown >= 1) {
            ActionButton->SetEnabled(false);
            // The flag keeps the listener registered once however many states arrive. A second
            // registration would make the cooldown run down twice as fast.
            if (!cooldownTicking) {
                Timer()->Add(1, 0, framework::ChannelListener(this, &Module65ContentView::TickCooldown));
                cooldownTicking = true;
            }
        }
    } else if (ActionButton) {
        ActionButton->gameObject()->SetActive(false);
    }
}

void Module65ContentView::TickCooldown() {
    // With a cooldown of 3, the first two ticks leave 2 and 1 and return. The third reaches 0,
    // enables the button and removes the listener. If a new state has set the value to 0 in
    // between, the next tick gives -1, which is reset to 0 and ends the countdown too.
    if (--ActionCooldown > 0) return;
    ActionCooldown = 0;
    if (ActionButton) ActionButton->SetEnabled(true);
    // No handle to the listener is kept, so it is named again by the same object and method that
    // ShowState used to add it.
    Timer()->Remove(framework::ChannelListener(this, &Module65ContentView::TickCooldown));
    cooldownTicking = false;
}

void Module65ContentView::OnActionClicked(engine::GameObject*) {
    // Disabled before the notification goes out, so that a second press cannot post it again.
    if (ActionButton) ActionButton->SetEnabled(false);
    Post(Module65Notes::ContentAction);
}

void Module65ContentView::OnMottoClicked(engine::GameObject*) {
    // Only a player who matches either state id may edit; for others a click on the motto does
    // nothing.
    if (!Module65Data::MatchesEitherStateId() || !MottoInput) return;
    MottoInput->gameObject()->SetActive(true);
    // The method is called by name, so it must be registered under this same constant, as
    // RegisterModule65Window does. The delay puts the start of the edit after the input's
    // activation, and OnClose cancels a call still waiting.
    Invoke(n::kModule65BeginEditMethod, kEditDelay);
}

void Module65ContentView::BeginMottoEdit() {
    // Second half of the edit start, run after the delay. The input takes over what the label
    // shows, which can be the prompt when no motto is set.
    if (!MottoInput) return;
    if (MottoLabel) MottoInput->SetText(MottoLabel->GetText());
    if (uikit::UILabel* label = MottoInput->GetLabel()) label->SetDimensions(185, 100);
    // Typing goes to the motto at once.
    if (MottoInput->input) MottoInput->input->SetSelected(true);
    // The label lies in nearly the same place as the input, so it is switched off while the input
    // is in use. OnSaveClicked switches it on again.
    if (MottoLabel) MottoLabel->SetEnabled(false);
    if (SaveButton) {
        // The right to edit is checked again, since the delay lies between the click and this
        // point.
        const bool holder = Module65Data::MatchesEitherStateId();
        SaveButton->gameObject()->SetActive(holder);
        SaveButton->SetEnabled(holder);
    }
}

void Module65ContentView::OnSaveClicked(engine::GameObject*) {
    if (!MottoInput) return;
    std::string text = MottoInput->GetText();
    // Trims blanks at both ends. For two spaces, "hi", a space and a newline, first is 2 and last
    // is 3, so substr(2, 2) gives "hi". Text of blanks alone finds no first character and becomes
    // empty, which also keeps npos out of substr.
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    // Masking comes before the checks and the sending, so the input, the notification and the
    // label all carry the same masked text.
    text = TextMasked(text, 0);
    MottoInput->SetText(text);
    // A refused text leaves the input open with its contents, so that the player can go on
    // editing. The comparison with the prompt catches an edit that was saved unchanged.
    if (text.empty() || text == Text(n::kModule65TextMottoPrompt)) {
        ShowNotice(Text(n::kModule65TextMottoRefused));
        return;
    }
    framework::AppFacade::Instance().SendNotification(Module65Notes::SubmitMotto, engine::Value(text));
    // Tested again because handlers of the notification have run in the meantime and could have
    // closed the view.
    if (MottoInput) {
        MottoInput->gameObject()->SetActive(false);
        if (MottoLabel) {
            MottoLabel->SetEnabled(true);
            // Shows the new motto at once, without waiting for a reply. The next ShowState
            // replaces it with whatever the state then holds.
            MottoLabel->SetText(text);
        }
    }
}

void Module65ContentView::OnListClicked(engine::GameObject*) {
    // The list window is reached through a service, so this view does not depend on its class.
    // With no service installed, the click is only logged.
    if (auto* lists = engine::Service<IModule65ListWindows>::Find())
        lists->ShowListWindow();
    else
        engine::Debug::Log("Module65: no list window; skipped");
}

void Module65ContentView::OnConfirmClicked(engine::GameObject*) {
    // A player who matches this state id gets a notice instead of the question, and no
    // notification goes out.
    if (Module65Data::MatchesStateId()) {
        ShowNotice(Text(n::kModule65TextConfirmRefused));
        return;
    }
    ui::DialogCallback confirm;
    // Nothing is posted on the click itself; the notification goes out from OnConfirmed, once the
    // dialog calls back.
    confirm += engine::Callback<void()>(this, &Module65ContentView::OnConfirmed);
    ui::ConfirmDialog::Instance()->Show(Text(n::kModule65TextConfirmAsk), std::move(confirm), "", {}, 0, false, 24, 400,
                                        250);
}

void Module65ContentView::OnConfirmed() { Post(Module65Notes::ContentConfirmed); }

void Module65ContentView::ShowDetail(const Module69Entry* entry) {
    // The host object is created on the first request, and only for a player who matches either
    // state id. Once it exists it is reused without repeating that check.
    if (!DetailView && Module65Data::MatchesEitherStateId()) {
        DetailView = engine::GameObject::Create(n::kModule65DetailViewName);
        DetailView->SetLayer(gameObject()->layer());
        DetailView->transform()->SetParent(transform(), false);
        DetailView->transform()->SetLocalPosition(Vector3(555, -160, -10));
        DetailView->transform()->SetLocalScale(Vector3(1, 1, 1));
    }
    if (!DetailView) return;
    DetailView->SetActive(true);
    if (auto* pages = engine::Service<IModule69PageViews>::Find())
        pages->ShowDetailEntry(DetailView.get(), entry, Module65Data::WindowPanelDepth + 5);
}

void Module65ContentView::HideDetail() {
    // Only hides the object; ShowDetail activates the same one again.
    if (DetailView) DetailView->SetActive(false);
}

void Module65ContentView::ShowPage2Data(const Module65Body* body) {
    if (auto* page = PageAt<Module65RecordListHost>(2)) page->SetData(body);
}

void Module65ContentView::ShowRequestRows(const Module65Body* body) {
    if (auto* page = PageAt<Module65RequestPage>(4)) page->ShowRows(body);
}

void Module65ContentView::RequestRowsChanged(int32_t kind) {
    if (auto* page = PageAt<Module65RequestPage>(4)) page->OnRowsChanged(kind);
}

// Null while there is no tab bar or no info page at index 3, so callers have to test it.
Module65InfoPage* Module65ContentView::GetInfoPage() const { return PageAt<Module65InfoPage>(3); }

void Module65ContentView::SetHudEffectState(int32_t state) {
    if (auto* hud = PageAt<Module65Hud>(0)) hud->SetEffectState(state);
}

void Module65ContentView::RefreshRequestButtons() {
    if (auto* page = PageAt<Module65RequestPage>(4)) page->UpdateButtons();
}

void Module65ContentView::OnClose() {
    // Each page is looked up again and skipped if absent, so closing also works on a view that was
    // only partly built.
    if (PageAt<Module65Hud>(0)) PageAt<Module65Hud>(0)->Close();
    if (PageAt<Module65EntryListHost>(1)) PageAt<Module65EntryListHost>(1)->Close();
    if (PageAt<Module65RecordListHost>(2)) PageAt<Module65RecordListHost>(2)->Close();
    if (PageAt<Module65InfoPage>(3)) PageAt<Module65InfoPage>(3)->Close();
    if (PageAt<Module65RequestPage>(4)) PageAt<Module65RequestPage>(4)->Close();
    // The delayed edit start and the timer listener both refer to this view. The main channel is
    // not owned by the view and keeps running, so a listener left there would still be called
    // after the close.
    CancelInvoke(n::kModule65BeginEditMethod);
    Timer()->Remove(framework::ChannelListener(this, &Module65ContentView::TickCooldown));
    cooldownTicking = false;
}

// ---------------------------------------------------------------- window

void Module65Window::OnBuilt() {
    Init(kWidth, kHeight);
    // Registered before the coroutine starts, so that the mediator is already listening when the
    // built notification leads to replies.
    framework::AppFacade::Instance().RegisterMediator(std::make_shared<Module65Mediator>(this));
    // Stored before BuildParts runs, because the content view's OnInit derives the motto holder's
    // depth from it.
    PanelDepth = GetPanelDepth();
    StartCoroutine(BuildParts());
}

engine::IEnumerator Module65Window::BuildParts() {
    co_yield nullptr;
    // The frame boxes lie under the window's own parts (the base's frame
    // object draws above the window and would cover them). Their places are
    // the frame's, whose origin is the window's top: the content root lies
    // the header's height lower, so each title bar stands behind its title.
    engine::GameObject* frame = contentRoot ? contentRoot.get() : gameObject();
    // Adding the header height cancels the lower origin of the content root. With a header of 40,
    // y -202 becomes -162 inside a root that lies 40 lower, which is again -202 from the window's
    // top.
    const float frameTop = contentRoot ? float(headerHeight) : 0.0f;
    auto plate = [&](const char* sprite, float x, float y, int32_t w, int32_t h) {
        auto s = UIFactory::CreateButton(frame, sprite, x, y + frameTop);
        s->SetDimensions(w, h);
        s->SetDepth(0);
        return s;
    };
    if (!UpperFrame) UpperFrame = plate(n::kModule65FrameSprite, 150, -202, 251, 212);
    if (!UpperTitleBar) UpperTitleBar = plate(n::kModule65TitleBarSprite, 150, -121, 226, 35);
    if (!LowerFrame) LowerFrame = plate(n::kModule65FrameSprite, 150, -472, 251, 167);
    if (!LowerTitleBar) {
        LowerTitleBar = plate(n::kModule65TitleBarSprite, 150, -416, 226, 35);
        // The frame and title bar both get depth 0 from plate; this lifts the bar above the lower
        // frame, and the titles at depth 2 stay above both.
        LowerTitleBar->SetDepth(1);
    }
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    auto title = [&](const char* key, int y, float px, float py, const char* name) {
        auto l = UIFactory::CreateLabel(root, Text(key), 140, y, 100, 30, 20);
        l->SetPivot(kPivotCentre);
        // Set after the pivot, so px and py place the label's centre and replace the position
        // given at creation.
        l->transform()->SetLocalPosition(Vector3(px, py, 0));
        l->SetFontSize(24);
        l->SetDepth(2);
        l->gameObject()->SetName(name);
        return l;
    };
    if (!UpperTitle) UpperTitle = title(n::kModule65TextUpperTitle, -70, 149, -71, n::kModule65UpperTitleName);
    if (!LowerTitle) LowerTitle = title(n::kModule65TextLowerTitle, -323, 145, -366, n::kModule65LowerTitleName);
    if (!Content) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule65ContentViewName);
        go->SetLayer(root->layer());
        go->transform()->SetParent(root->transform(), false);
        Content = go->AddComponent<Module65ContentView>();
        Content->SetPosition(6, -9, 0);
        // Built now, so that the state the built request brings finds its labels.
        Content->OnInit();
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        go->SetActive(true);
    }
    // ShowDetail reads this value, so it has to be set before the notification below can bring any
    // detail in.
    Module65Data::WindowPanelDepth = PanelDepth;
    partsBuilt = true;
    // Posted last, when the content view and its pages can already take data.
    Post(Module65Notes::WindowBuilt);
}

void Module65Window::ShowPage1Data(const Module65Body* body) {
    // This and the forwarding methods below drop the call while Content is empty, that is, before
    // BuildParts has made it and after Close has cleared it.
    if (Content) Content->ShowPage1Data(body);
}
void Module65Window::ShowOwnState() {
    // The state is read from the local player at the time of the call; it does not travel in the
    // notification.
    if (Content) Content->ShowState(OwnState());
}
void Module65Window::ShowDetail(const Module69Entry* entry) {
    if (Content) Content->ShowDetail(entry);
}
void Module65Window::HideDetail() {
    if (Content) Content->HideDetail();
}
void Module65Window::ShowPage2Data(const Module65Body* body) {
    if (Content) Content->ShowPage2Data(body);
}
void Module65Window::ShowRequestRows(const Module65Body* body) {
    if (Content) Content->ShowRequestRows(body);
}
void Module65Window::RequestRowsChanged(int32_t kind) {
    if (Content) Content->RequestRowsChanged(kind);
}
Module65InfoPage* Module65Window::GetInfoPage() const { return Content ? Content->GetInfoPage() : nullptr; }
void Module65Window::SetHudEffectState(int32_t state) {
    if (Content) Content->SetHudEffectState(state);
}

void Module65Window::Close() {
    // The order matters: the content view stops its pages and timers while its handle still holds,
    // then the handle is cleared so that late calls find nothing to forward to.
    if (Content) Content->OnClose();
    Content = {};
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule65WindowName, n::kModule65UiFolder));
    // The mediator was constructed with a raw pointer to this window, so it is removed before the
    // base class closes the window.
    framework::AppFacade::Instance().RemoveMediator(Module65Mediator::NAME);
    ui::WindowBase::Close();
}

// ---------------------------------------------------------------- mediator

std::vector<std::string> Module65Mediator::ListNotificationInterests() {
    // The order must match the Case enum in HandleNotification, which turns a position in this
    // list into a case. RecordPageArrived, at index 4, becomes RecordPage. A name inserted here
    // needs an enumerator at the same position.
    return {Module65Notes::EntryPageArrived, Module65Notes::OwnStateArrived,   Module65Notes::EntryChosen,
            Module65Notes::NamePageArrived,  Module65Notes::RecordPageArrived, Module65Notes::ValueChanged,
            Module65Notes::ModeChanged,      Module65Notes::ResultShown,       Module65Notes::PageShown};
}

void Module65Mediator::HandleNotification(framework::INotification& notification) {
    enum Case { EntryPage, OwnStateShown, EntryChosen, NamePage, RecordPage, Value, Mode, Result, PageShown };
    // Built once, on the first notification, and shared by later calls.
    static const std::unordered_map<std::string, Case> table = [names = ListNotificationInterests()] {
        std::unordered_map<std::string, Case> t;
        t.reserve(names.size());
        for (size_t i = 0; i < names.size(); ++i) t.emplace(names[i], Case(i));
        return t;
    }();
    auto it = table.find(notification.Name());
    if (it == table.end()) return;
    const engine::Value& body = notification.Body();
    // A null body is accepted and leaves the pointer null, so the page is called with no data.
    // Only a body of another type makes this return false.
    const auto tableBody = [&](const Module65Body** out) {
        if (body.IsNull()) return true;
        *out = body.TryAs<Module65Body>();
        return *out != nullptr;
    };
    const int32_t* number = body.TryAs<int32_t>();
    Module65Window* window = Window();
    const Module65Body* kv = nullptr;
    switch (it->second) {
        case EntryPage:
        case NamePage:
        case RecordPage:
            // Throughout the switch, break leads to the throw at the end, while return means the
            // notification was handled.
            if (!tableBody(&kv) || !window) break;
            // The entry page goes to tab 1, the name page to tab 2 and the record page to the
            // request tab 4.
            if (it->second == EntryPage) window->ShowPage1Data(kv);
            if (it->second == NamePage) window->ShowPage2Data(kv);
            if (it->second == RecordPage) window->ShowRequestRows(kv);
            return;
        case OwnStateShown:
            if (!window) break;
            window->ShowOwnState();
            return;
        case EntryChosen: {
            const Module69Entry* entry = body.IsNull() ? nullptr : body.TryAs<Module69Entry>();
            // A null body is passed on as a null entry; a body that holds something other than an
            // entry is an error.
            if ((!body.IsNull() && !entry) || !window) break;
            window->ShowDetail(entry);
            return;
        }
        case Value:
            // The value has no use on the info page yet.
            if (!number || !window) break;
            window->GetInfoPage();
            return;
        case Mode:
            if (!number || !window) break;
            window->SetHudEffectState(*number);
            return;
        case Result:
            if (!number || !window) break;
            window->RequestRowsChanged(*number);
            return;
        case PageShown:
            if (!window) break;
            window->HideDetail();
            return;
    }
    // A body of another type than the case's (or no window) fails to the
    // notification's sender; the window is not called.
    throw std::invalid_argument("Module65: " + notification.Name() + " with a body of " + body.TypeName() +
                                (window ? "" : " and no window"));
}

// ---------------------------------------------------------------- overlay

Module65Overlay* Module65Overlay::Open() {
    // Returns the existing overlay if there is one, and null when no parent object is found. The
    // buttons are not made here: they come from SetTexts, which has to be called as well.
    if (!Instance) {
        engine::GameObject* parent = ui::GameObjectUtil::FindCached1();
        if (!parent) {
            engine::Debug::LogError("Module65: no scene object for the overlay");
            return nullptr;
        }
        Instance = UIFactory::AddChildComponent<Module65Overlay>(parent, 0, 0, 0);
        Instance->gameObject()->SetName(n::kModule65OverlayName);
        // The overlay gets a render panel of its own, so its depth does not depend on the
        // parent's.
        Instance->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(kPanelDepth);
    }
    return Instance.get();
}

void Module65Overlay::SetTexts() {
    // Each button is made once, so calling this again neither duplicates it nor changes its
    // caption.
    if (!FirstButton) {
        FirstButton = UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(102411), -90, -290, 180, 50, 24);
        FirstButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65Overlay::OnFirstClicked);
    }
    if (!SecondButton) {
        SecondButton = UIFactory::CreateWidget(gameObject(), TextTable::GetTextById(102412), 133, -290, 180, 50, 24);
        SecondButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module65Overlay::OnSecondClicked);
    }
}

namespace {
void Toggle(const char* window, int32_t param) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, param, 0, {}});
}
}  // namespace

void Module65Overlay::OnFirstClicked(engine::GameObject*) {
    Toggle(n::kModule65Feature59WindowName, 2);
    Toggle(n::kModule66WindowName, 0);
    // Comes last because Close destroys the object this method runs on.
    Close();
}

void Module65Overlay::OnSecondClicked(engine::GameObject*) {
    Toggle(n::kModule65Feature59WindowName, 2);
    Close();
}

void Module65Overlay::Close() {
    FirstButton = {};
    SecondButton = {};
    // Cleared only when it refers to this object, so closing one overlay cannot drop the handle to
    // another. Once cleared, the next Open builds a new one.
    if (Instance.get() == this) Instance = {};
    engine::Object::Destroy(gameObject());
}

// ---------------------------------------------------------------- registration

void RegisterModule65Window() {
    engine::Class<Module65Window>(n::kModule65WindowName).Base<ui::WindowBase>();
    // Invoke finds BeginMottoEdit through this registration; without it the delayed edit start in
    // OnMottoClicked would have no method to call.
    engine::Class<Module65ContentView>("Module65ContentView")
        .Method(n::kModule65BeginEditMethod, &Module65ContentView::BeginMottoEdit);
}

}  // namespace features
