/*
 * Shows a column of options for one player and carries out the one that is clicked. Show copies an
 * option list and keeps the player; Build makes a fixed set of hidden buttons, and Fill labels and
 * enables as many as the list needs, waiting for Build if that has not run yet. The option text
 * doubles as the button's object name, and OnOptionClick compares that name with the text table to
 * choose the action. Texts, lists and the built flag are shared by the class, while Close gives up
 * the instance so the next use starts a new one.
 */
#include "ui/popup/ObjectPairPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PopupNames.h"
#include "ui/popup/PopupServices.h"
#include "ui/popup/PopupSupport.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"

namespace ui {

using engine::Vector3;

namespace {

struct ClassState {
    std::array<std::string, 12> texts;  // 1 to 11
    bool built = false;
    std::array<ObjectPairPopup::Options, 9> lists;
    ClassState() {
        // The texts have consecutive ids: k = 1 reads kFirstOptionTextId and k = 11 the id ten
        // higher. Entry 0 stays empty. They are read once, so a later change in the text table is
        // not seen until the state is made again.
        for (int k = 1; k <= 11; ++k)
            texts[k] = framework::TextTable::GetTextById(ObjectPairPopup::kFirstOptionTextId - 1 + k);
        // The lists hold copies of the texts, and their order is the order of the buttons from the
        // top down.
        auto list = [&](std::initializer_list<int> ks) {
            ObjectPairPopup::Options o;
            for (int k : ks) o.push_back(texts[k]);
            return o;
        };
        lists = {list({1, 2, 3, 4}), list({1, 2, 3, 4, 6}), list({7, 8, 9, 4, 10}),
                 list({9, 4, 10}),   list({1, 2, 4}),       list({1, 2, 3, 4, 6, 5}),
                 list({1, 4, 8, 7}), list({1, 4}),          list({1})};
    }
};

std::unique_ptr<ClassState>& StateSlot() {
    static std::unique_ptr<ClassState> state;
    return state;
}

// Made on first use, not during static initialisation, because the constructor reads the text
// table, which has to be loaded by then.
ClassState& State() {
    if (!StateSlot()) StateSlot() = std::make_unique<ClassState>();
    return *StateSlot();
}

// The lists outlive the popup while its constructor runs for each new one, so a plain push_back
// would add the same entry again every time.
void AddOnce(ObjectPairPopup::Options& list, const std::string& text) {
    if (std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
}

void Notify(const char* name, engine::Value body = {}) {
    framework::Facade::InstanceBase().SendNotification(name, std::move(body));
}

void WindowRequest(const char* window, int32_t mode) {
    framework::Send(framework::kWindowOpen, framework::WindowOpenRequest{window, 0, mode, {}});
}

// The search restarts at the beginning after each removal, so a marker formed by the join goes
// too: with marker "ab", "aabb" becomes "ab" and then an empty name. A marker must not be empty,
// as find would then return 0 forever.
std::string WithoutMarkers(std::string name) {
    for (const char* marker : {popup::kNameMarkerA, popup::kNameMarkerB}) {
        const std::string m = marker;
        for (auto at = name.find(m); at != std::string::npos; at = name.find(m)) name.erase(at, m.size());
    }
    return name;
}

}  // namespace

// Valid for 1 to 11; 0 gives the empty entry, and anything above 11 throws std::out_of_range.
const std::string& ObjectPairPopup::OptionText(int k) { return State().texts.at(static_cast<size_t>(k)); }
// These getters return the shared lists themselves, so a change made through one shows up in every
// menu opened with that list later. Show copies the list, so a menu already open keeps its
// entries.
ObjectPairPopup::Options& ObjectPairPopup::OptionsA() { return State().lists[0]; }
ObjectPairPopup::Options& ObjectPairPopup::OptionsB() { return State().lists[1]; }
ObjectPairPopup::Options& ObjectPairPopup::OptionsC() { return State().lists[2]; }
ObjectPairPopup::Options& ObjectPairPopup::OptionsD() { return State().lists[3]; }
ObjectPairPopup::Options& ObjectPairPopup::OptionsE() { return State().lists[4]; }
ObjectPairPopup::Options& ObjectPairPopup::OptionsF() { return State().lists[5]; }
ObjectPairPopup::Options& ObjectPairPopup::OptionsG() { return State().lists[6]; }
ObjectPairPopup::Options& ObjectPairPopup::OptionsH() { return State().lists[7]; }
ObjectPairPopup::Options& ObjectPairPopup::OptionsI() { return State().lists[8]; }
bool ObjectPairPopup::Built() { return State().built; }
// References taken from OptionText or the list getters are invalid after this. The next use reads
// the texts again and starts from lists without the switch entries.
void ObjectPairPopup::ResetForTests() {
    StateSlot().reset();
    instance = {};
}

ObjectPairPopup* ObjectPairPopup::Instance() {
    if (!instance) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(popup::kOptionObjectName);
        instance = go->AddComponent<ObjectPairPopup>();
    }
    return instance.get();
}

// The switches are read when a popup is made, before Show can copy a list. With switch A on,
// OptionsE goes from options 1, 2, 4 to 1, 2, 4, 5. An entry once added stays until the state is
// reset, even if its switch goes off.
ObjectPairPopup::ObjectPairPopup() {
    ClassState& s = State();
    if (GameGlobals::ShowSwitchEntryB) AddOnce(s.lists[0], s.texts[11]);
    if (GameGlobals::ShowSwitchEntryA)
        for (int l : {0, 1, 4}) AddOnce(s.lists[static_cast<size_t>(l)], s.texts[5]);
}

void ObjectPairPopup::Show(const Options* list, const std::shared_ptr<PlayerRef>& who) {
    // A missing list or player leaves the menu as it was.
    if (list == nullptr || !who) return;
    RegisteredView::Show();
    options = *list;
    target = who;
    // On a new object the buttons do not exist until Build has run, so the fill is left for Build
    // to do.
    if (State().built)
        Fill();
    else
        fillPending = true;
}

void ObjectPairPopup::Start() {
    fitToScreen = false;
    Build();
    transform()->SetLocalScale(Vector3(1, 1, 1));
}

void ObjectPairPopup::Build() {
    buttons.clear();
    buttonRoot = UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    buttonRoot->transform()->SetLocalScale(Vector3(1, 1, 1));
    buttonRoot->SetName(popup::kOptionRootName);
    engine::Handle<uikit::UIRenderPanel> rootPanel = buttonRoot->AddComponent<uikit::UIRenderPanel>();
    rootPanel->elementsAreStatic = true;
    // One above the background panel below, so the buttons are drawn over the background.
    rootPanel->SetDepth(GetPanelDepth() + 2);

    backgroundPanel = UIFactory::AddChildComponent<uikit::UIRenderPanel>(gameObject(), 0, 0, 0.1f);
    backgroundPanel->gameObject()->SetName(popup::kOptionBackgroundName);
    backgroundPanel->elementsAreStatic = true;
    backgroundPanel->SetDepth(GetPanelDepth() + 1);

    for (int i = 0; i < kButtonCount; ++i) {
        engine::Handle<SpriteButton> b =
            UIFactory::CreateWidget(buttonRoot.get(), popup::kInitialCaption, 0, 0, buttonWidth, buttonHeight, 24);
        // The first button is at 105 and each next one is lower by the button height plus a gap of
        // 5.
        b->transform()->SetLocalPosition(Vector3(0, float(105 - (buttonHeight + 5) * i), 0));
        b->transform()->SetLocalScale(Vector3(1, 1, 1));
        b->gameObject()->SetName(popup::kInitialCaption);
        uikit::UIEventRelay::Get(b->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &ObjectPairPopup::OnOptionClick);
        b->gameObject()->SetActive(false);
        buttons.push_back(b);
    }
    State().built = true;
    background = UIFactory::CreateButton(backgroundPanel->gameObject(), popup::kMenuBackgroundSprite, 0, -4);
    // Comes last because Fill also sizes and places the background made just above.
    if (fillPending) {
        fillPending = false;
        Fill();
    }
}

void ObjectPairPopup::Fill() {
    if (!target) return;
    const int32_t n = static_cast<int32_t>(options.size());
    // Both players have to be at least level 2 for options 1, 3, 4 and 5. With own level 1 and a
    // target of level 5 those four are disabled, while 2 and 6, for example, stay enabled.
    const bool bothAbove = GameState::OwnLevel() >= 2 && target->level >= 2;
    const std::string& t1 = OptionText(1);
    const std::string& t3 = OptionText(3);
    const std::string& t4 = OptionText(4);
    const std::string& t5 = OptionText(5);
    // Options beyond kButtonCount get no button.
    for (int32_t i = 0; i < kButtonCount && i < static_cast<int32_t>(buttons.size()); ++i) {
        SpriteButton* b = buttons[static_cast<size_t>(i)].get();
        if (b == nullptr) continue;
        if (i < n) {
            const std::string& option = options[static_cast<size_t>(i)];
            b->SetText(option);
            // OnOptionClick recognises the option by this name, so it must be exactly the option
            // text.
            b->gameObject()->SetName(option);
            b->gameObject()->SetActive(true);
            // A refill sets every button's state again: an option disabled
            // for an earlier player is enabled for one with both levels.
            const bool needsLevels = option == t4 || option == t3 || option == t1 || option == t5;
            b->SetEnabled(bothAbove || !needsLevels);
        } else {
            b->gameObject()->SetActive(false);
        }
    }
    if (background) {
        background->transform()->SetLocalScale(Vector3(1, 1, 1));
        // Grows by 52 for each option: four options give 52 * 4 + 1 = 209.
        background->SetDimensions(125, 52 * n + 1);
    }
    // The parent receives the clicks that miss the buttons. Without a parent the menu has no
    // outside click and closes by its options or by a call to Close.
    if (engine::Transform* parent = transform()->parent()) {
        outsideRelay = engine::Handle<uikit::UIEventRelay>(uikit::UIEventRelay::Get(parent->gameObject()));
        outsideRelay->onClick = uikit::UIObjectEventHandler::Callback(this, &ObjectPairPopup::OnOutsideClick);
    }
    // Indexed by the number of options: three put the background at 55. Entry 0 is a filler, and
    // for more than five options, as in OptionsF, the background stays where it was.
    static constexpr float kBackgroundY[] = {0, 105, 80, 55, 35, 10};
    if (background && n >= 1 && n <= 5) background->transform()->SetLocalPosition(Vector3(0, kBackgroundY[n], 0));
}

void ObjectPairPopup::Layout() {
    RegisteredView::Layout();
    if (engine::Transform* parent = transform()->parent())
        if (engine::Handle<uikit::UIRenderPanel> panel = parent->gameObject()->GetComponent<uikit::UIRenderPanel>()) {
            panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
            panel->startingRenderQueue = 3500;
        }
}

void ObjectPairPopup::Close() {
    // Emptied first, so a call to Instance from here on makes a new popup instead of returning
    // this one.
    if (instance.get() == this) instance = {};
    options.clear();
    target.reset();
    // The relay sits on the parent and calls into this menu, so it would outlive the menu if it
    // were not removed here.
    if (outsideRelay) engine::Object::Destroy(outsideRelay.get());
    outsideRelay = {};
    if (isOpen) RegisteredView::Close();
    isOpen = false;
    // The next popup starts without buttons, so its Show must wait for its own Build.
    State().built = false;
}

void ObjectPairPopup::OnOutsideClick(engine::GameObject*) { Close(); }

void ObjectPairPopup::OnOptionClick(engine::GameObject* clicked) {
    // The checks below are not exclusive, so the option texts must differ from each other: two
    // options with the same text would both run.
    const std::string name = clicked != nullptr ? clicked->name() : std::string();
    const bool chat = name == OptionText(2) || name == OptionText(9);
    if (target) {
        // A copy, because something called below may close the menu and reset target.
        const PlayerRef who = *target;
        const bool bothAbove = who.level >= 2 && GameState::OwnLevel() >= 2;
        if (chat) {
            if (IPrivateChatOpener* opener = popup::PrivateChat()) opener->ChatWith(who.name, std::to_string(who.id));
            WindowRequest(popup::kChatClosedWindows[0], 2);
            WindowRequest(popup::kChatClosedWindows[1], 2);
        }
        // The levels are tested again at the click, so nothing is sent when either is below 2. A
        // service that is not there is skipped, and the menu still closes.
        if (name == OptionText(3) && bothAbove)
            if (IPartyRequests* party = popup::PartyRequests()) party->SendForId(who.id);
        if (name == OptionText(4) && bothAbove)
            if (IPlayerLists* lists = popup::PlayerLists()) lists->PostList(who.id, 0);
        if (name == OptionText(5)) {
            if (IPlayerNamePreset* preset = popup::NamePreset()) preset->SetPresetName(WithoutMarkers(who.name));
            if (who.level >= 2) WindowRequest(popup::kNamingWindow, 0);
        }
        if (name == OptionText(1)) {
            // The shared target is set whatever the levels are; only the window request depends on
            // them.
            SharedPlayerTarget::Set(who.id, who.modeFlag == 1 ? 3 : 2);
            if (bothAbove) WindowRequest(popup::kPlayerViewWindow, 0);
        }
        if (name == OptionText(6))
            if (IPlayerLists* lists = popup::PlayerLists()) lists->PostList(who.id, 1);
        for (int k : {7, 8}) {
            if (name != OptionText(k)) continue;
            // With modeFlag 1 the player is asked first, and Confirmed sends a notification of its
            // own after a yes. Otherwise the option's notification goes out at once and the menu
            // closes below.
            if (who.modeFlag == 1) {
                ConfirmDialog::messageSpacingY = 5;
                ConfirmDialog::messageOffsetY = 20;
                DialogCallback confirm;
                confirm += engine::Callback<void()>(
                    this, k == 7 ? &ObjectPairPopup::OnConfirmOption7 : &ObjectPairPopup::OnConfirmOption8);
                const char* key = k == 7 ? popup::kOption7ConfirmKey : popup::kOption8ConfirmKey;
                ConfirmDialog::Instance()->Show(
                    framework::FormatIndexedSafe(framework::TextTable::GetText(key), {who.name}), std::move(confirm),
                    "", {}, 0, true, 24, 400, 250);
                return;  // open under the dialog until it answers
            }
            Notify(k == 7 ? popup::kOption7Notification : popup::kOption8Notification, engine::Value(who.id));
        }
        if (name == OptionText(10)) Notify(popup::kOption10Notification);
        if (name == OptionText(11)) Notify(popup::kOption11Notification, engine::Value(who.id));
    }
    Close();
    // The last chat request is held back until the menu has closed; chat is a local, so it is
    // still valid here.
    if (chat) WindowRequest(popup::kChatClosedWindows[2], 2);
}

void ObjectPairPopup::Confirmed(const char* notification) {
    // The menu may have been closed by other means while the dialog was up.
    if (target) Notify(notification, engine::Value(target->id));
    Close();
}

// The dialog callback takes no arguments, so each option needs its own method to pass on the right
// notification.
void ObjectPairPopup::OnConfirmOption7() { Confirmed(popup::kConfirm7Notification); }
void ObjectPairPopup::OnConfirmOption8() { Confirmed(popup::kConfirm8Notification); }

}  // namespace ui
