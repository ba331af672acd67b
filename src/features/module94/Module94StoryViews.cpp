/*
 * Plays the chapter quest's story as a chain of views built in code: the quest panel leads to the
 * reward scene or the intro view, and the intro view to the choices or the prize reel. The views
 * take their quest from the tracker and talk to the server through notifications. Between steps
 * they open the guide window and put their next step into its close callback, so the window must
 * be opened before the callback is set. Flags such as completedMode, returnMode and viewOnly are
 * set just after a component is added and read in Start or later. A nested view ends by destroying
 * its parent object, so the parent links between the views matter.
 */
#include "features/module94/Module94StoryViews.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Model.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/items/ItemCatalog.h"
#include "features/module94/GuideTalkWindow.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Flow.h"
#include "features/module94/Module94Names.h"
#include "features/module94/QuestViews.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "scene/entity/SceneEntity.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/EventDelegate.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector2;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;

constexpr int32_t kBlockerMargin = 200;
// Subtracted from the own level to form the reward keys: level 40 reads the keys ending in 10.
constexpr int32_t kLevelOffset = 30;
constexpr int32_t kFullScreenBegins = 2, kFullScreenEnded = 1;
// Seconds between two bursts of reward items.
constexpr float kBurstSeconds = 0.7f;
const engine::Color kRewardBlue(29 / 255.0f, 92 / 255.0f, 136 / 255.0f, 1);

std::string Text(const char* key) { return TextTable::GetText(key); }

// Returns null both when there is no tracker and when the tracker holds no quest, so callers that
// can wait or skip test the result. Steps that cannot go on without a quest use RequireEntry
// instead.
QuestRecordPtr StoryViewsCurrentEntry() {
    QuestTracker* tracker = QuestTracker::Instance();
    return tracker ? tracker->GetQuest() : nullptr;
}

// For steps that make no sense without a quest. It throws std::logic_error with the caller's name
// in the message rather than returning null, so callers use the result unchecked.
QuestRecordPtr RequireEntry(const char* who) {
    QuestRecordPtr entry = StoryViewsCurrentEntry();
    if (!entry) throw std::logic_error(std::string(who) + ": the tracker shows no quest");
    return entry;
}

// Gives 0 while there is no own character. The reward keys then end in -30, since the level offset
// is still subtracted.
int32_t StoryViewsOwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

void SendInt(const char* name, int32_t value) { AppFacade::Instance().SendNotification(name, engine::Value(value)); }

void StoryViewsOpenWindow(const char* name, int32_t argument, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, argument, mode, {}});
}

void CloseGuideWindow() { StoryViewsOpenWindow(n::kGuideWindowName, -1, 2); }

void SetGuideReady() { GuideFlags::Instance().GuideReady = true; }

std::string ScenePath(const char* asset) { return framework::AssetPaths::BundlePath(asset, n::kModule94EffectFolder); }

std::string SceneSprite(const char* name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule94SceneAtlas, name, n::kModule94BundleFolder);
}

// A sprite of the scenes' atlas at its own size (the sliced ones are given
// their atlas size).
engine::Handle<ui::GameSprite> Sprite(engine::GameObject* parent, const char* name, float x, float y, int depth = 0,
                                      int width = 1, int height = 1) {
    auto sprite = ui::UIFactory::CreateSprite(parent, SceneSprite(name), x, y, 0, width, height);
    sprite->SetDepth(depth);
    return sprite;
}

// Makes a plain sprite react to clicks. The collider takes the element's width and height as they
// are at this moment, so give the element its final size first; a later resize does not reach the
// collider through this helper.
void Clickable(uikit::UIElement* element, uikit::UIObjectEventHandler::Callback onClick) {
    auto collider = uikit::UITools::AddBoxCollider(element->gameObject());
    collider->SetSize(Vector3(float(element->width), float(element->height), 0));
    uikit::UIEventRelay::Get(element->gameObject())->onClick = std::move(onClick);
}

// The full-screen blocker under a scene view: half dark, a margin of 200
// around the screen.
engine::Handle<uikit::UIAtlasSprite> Blocker(engine::GameObject* parent,
                                             uikit::UIObjectEventHandler::Callback onClick) {
    auto blocker = ui::UIFactory::CreateButton(parent, n::kModule94SceneBlockerSprite, 0, 0, std::move(onClick));
    blocker->SetDepth(-1);
    blocker->SetAlpha(0.5f);
    blocker->autoResizeBoxCollider = true;
    const Vector2 screen = framework::CurrentScreenInUiUnits();
    blocker->SetSize(screen.x + kBlockerMargin, screen.y + kBlockerMargin);
    return blocker;
}

// Accepts a null element and an element without a collider, and does nothing for either. Switching
// the collider off blocks clicks while the sprite stays visible, which is how the intro's blocker
// and the reel's back button are paused.
void SetColliderEnabled(engine::Component* element, bool on) {
    if (!element) return;
    if (auto collider = element->gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(on);
}

// Reuses the object's panel if it has one, so calling this twice on one object does not stack a
// second panel. A null object gives an empty handle, which callers must not dereference.
engine::Handle<uikit::UIRenderPanel> PanelOf(engine::GameObject* go) {
    if (!go) return {};
    auto panel = go->GetComponent<uikit::UIRenderPanel>();
    return panel ? panel : go->AddComponent<uikit::UIRenderPanel>();
}

// Panels set up here share the starting render queue 3500 and differ in depth: 20 for the choices,
// 100 for the intro background and for the reel. The reel's clipped window adds its own panel at
// depth 101, one above the reel.
void QueueFromStart(uikit::UIRenderPanel* panel, int depth) {
    panel->SetDepth(depth);
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = 3500;
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y) {
    return ui::UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
}

// The model of a loaded bundle under the parent at (0, 0, -400), shaders refreshed.
engine::Handle<engine::GameObject> PlaceCopy(framework::LoadParam& loaded, const char* name, engine::GameObject* parent,
                                             Vector3 position, Vector3 scale) {
    // Position and scale are the caller's. The copy is made straight from the loaded bundle, so
    // the bundle must still be loaded here, and callers that release it do so after this returns.
    // A bundle without the named object throws instead of leaving an empty spot in the scene.
    auto go = scene::InstantiateAsset(loaded.bundle, name);
    if (!go) throw std::runtime_error(std::string("Module94: the bundle holds no object ") + name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    scene::GameObjectUtil::RefreshShaders(go->transform(), false);
    return go;
}

void LoadBundle(const char* asset, framework::LoadCallback callback) {
    framework::ResourceLoader::Instance().LoadBundle(ScenePath(asset), std::move(callback), {}, {}, {}, 2);
}

// The choice notification, and the intro quest's hand-in with the choice
// (the command's completion request), whose answer is the choice result
// (kind 3 after a spin).
void SendChoice(int32_t choice) {
    SendInt(Module94Note::kChoice, choice);
    // The completion note carries two kinds of payload: here a vector of quest id and choice, in
    // the reward scene a plain quest id. Whoever handles the note has to tell them apart.
    AppFacade::Instance().SendNotification(Module94Note::kComplete,
                                           engine::Value(std::vector<int32_t>{Module94Flow::introQuestId, choice}));
}

GuideWindowArgs* GuideArgs() { return GuideWindowArgs::Instance.get(); }

// Hooks a view's method to the closing of the guide window. The callback holds a handle instead of
// the raw pointer, so a view destroyed while the dialogue is open is skipped rather than called.
// The arguments must exist already, so call this after OpenGuideWindow; without them nothing is
// hooked and the method will not run. An earlier close callback is replaced, not chained.
template <class T>
void OnGuideClose(T* view, void (T::*method)()) {
    if (!GuideArgs()) return;
    engine::Handle<T> self(view);
    GuideArgs()->OnClose = [self, method](engine::GameObject*) {
        if (self) (self.get()->*method)();
    };
}

}  // namespace

// Looks up the quest's reward node and reads two numbers whose keys end in the own level minus 30.
// For quest 100300009 at level 40, a node holding a10 = 1200 and b10 = 3500 gives the pair 1200
// and 3500, if a and b are the key prefixes. The amounts are for one unit; the reward scene
// multiplies them by its count.
Module94RewardAmounts Module94RewardAmounts::ForQuest(int32_t questId) {
    auto table = framework::ConfigTables::Instance().Get(n::kModule94TaskTable);
    const framework::JsonValue* node =
        ui::ConfigPath::GetNode(table.get(), std::to_string(questId) + n::kModule94RewardNodeSuffix);
    const std::string level = std::to_string(StoryViewsOwnLevel() - kLevelOffset);
    return {ui::ConfigPath::GetInt(node, n::kModule94RewardKeyA + level),
            ui::ConfigPath::GetInt(node, n::kModule94RewardKeyB + level)};
}

// ---------------------------------------------------------------- quest panel

std::string Module94QuestPanel::QuickFinishMessage(int32_t itemValue, int32_t statusValue) {
    // The cases are tried in order: one item in hand decides the message even when the status
    // value would suffice as well.
    if (itemValue >= 1) return Text(n::kModule94QuickItemText);
    if (statusValue >= n::kModule94QuickStatusNeeded) return Text(n::kModule94QuickEnoughText);
    // The short text gets the present value and the missing part. If 100 were needed and 30
    // present, the arguments would be 30 and 70. The subtraction stays positive because the case
    // of enough has returned above.
    std::string message = framework::FormatIndexedSafe(
        Text(n::kModule94QuickShortText),
        {std::to_string(statusValue), std::to_string(n::kModule94QuickStatusNeeded - statusValue)});
    const std::string removal = Text(n::kModule94QuickRemovalText);
    // An empty search string matches at any position and erasing it removes nothing, so the loop
    // below would never end. After a real erase the rest of the text has moved up to the same
    // position, which is why the search goes on from there and not one further.
    if (removal.empty()) return message;
    for (size_t at = message.find(removal); at != std::string::npos; at = message.find(removal, at))
        message.erase(at, removal.size());
    return message;
}

// Takes the text from the task table and fills in the target's name only if the first condition is
// of one of two kinds. For other kinds, or with no condition, the text is returned as it stands,
// placeholder included. A missing text or name counts as empty.
std::string Module94QuestPanel::Description(const QuestRecord& entry) {
    auto table = framework::ConfigTables::Instance().Get(n::kModule94TaskTable);
    std::string text =
        ui::ConfigPath::GetString(table.get(), std::to_string(entry.Id) + n::kModule94DescriptionSuffix).value_or("");
    const std::string kind = ui::ConfigPath::GetString(&entry.Conditions(), "0.kind").value_or("");
    if (kind != n::kModule94TargetKindA && kind != n::kModule94TargetKindB) return text;
    auto names = framework::ConfigTables::Instance().Get(n::kQuestNpcTable);
    const std::string target =
        ui::ConfigPath::GetString(names.get(), std::to_string(entry.TargetId1) + n::kQuestNpcNameKey).value_or("");
    const std::string placeholder = n::kModule94TargetPlaceholder;
    // The search goes on behind the inserted name. Starting again at the same place would loop
    // forever if a name contained the placeholder itself.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + target.size()))
        text.replace(at, placeholder.size(), target);
    return text;
}

// Opens the dialogue first and builds nothing yet: Build runs when the guide window closes. The
// object gets its name here because the intro view later finds the panel by that name to bring it
// back.
void Module94QuestPanel::Start() {
    GuideActions::OpenGuideWindow(Module94Flow::PickDialogueKey());
    gameObject()->SetName(n::kModule94QuestPanelName);
    OnGuideClose(this, &Module94QuestPanel::Build);
    TalkNpc::id = 0;
}

void Module94QuestPanel::SetDepth(int32_t depth) {
    if (auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>()) panel->SetDepth(depth);
}

// Creates the whole panel in one go, in one of two forms. completedMode must be set before this
// runs, since it decides on the mark, the intro line and its collider, and which buttons are
// active. FillTexts comes last because it writes into labels made here.
void Module94QuestPanel::Build() {
    engine::GameObject* self = gameObject();
    PanelOf(self)->SetDepth(kDepth);
    blocker = Blocker(self, uikit::UIObjectEventHandler::Callback(this, &Module94QuestPanel::OnBlockerClick));
    content = ui::UIFactory::AddChildAt(self, 0, 0, 0);
    engine::GameObject* c = content.get();
    auto frame = Sprite(c, n::kModule94SceneFrameSprite, 0, 40, 0, 477, 400);
    frame->spriteType = uikit::UISpriteType::Sliced;
    Sprite(c, n::kModule94SceneTitleSprite, 0, 212, 0, 200, 36);
    Sprite(c, n::kModule94SceneRibbonSprite, 0, 13, 0, 300, 8);
    if (completedMode) {
        completedMark = Sprite(c, n::kModule94SceneMarkSprite, 0, 160, 5);
        framework::ResourceLoader::Instance().LoadBundle(
            ScenePath(n::kModule94MarkEffect), framework::LoadCallback(this, &Module94QuestPanel::OnMarkLoaded), {}, {},
            {}, 2);
    }
    descriptionLabel = Label(c, "", 0, 152);
    descriptionLabel->SetFontSize(24);
    descriptionLabel->SetPivot(4);
    descriptionLabel->SetEffectStyle(1);
    descriptionLabel->SetColor(engine::Color(1, 1, 1, 1));
    auto reward = [&](int y) {
        auto label = Label(c, "", -53, y);
        label->SetEffectStyle(0);
        label->SetFontSize(24);
        label->SetColor(kRewardBlue);
        return label;
    };
    rewardLabelA = reward(26);
    rewardLabelB = reward(-29);
    introLabel = Label(c, Text(completedMode ? n::kModule94IntroLineDoneText : n::kModule94IntroLineText), 0, 0);
    introLabel->SetPivot(4);
    introLabel->transform()->SetLocalPosition(Vector3(0, -92, 0));
    introLabel->SetFontSize(22);
    introLabel->SetEffectStyle(1);
    auto collider = uikit::UITools::AddBoxCollider(introLabel->gameObject());
    collider->SetCenter(Vector3(0, 0, 0));
    collider->SetSize(Vector3(324, 18, 0));
    // The intro line is a link only before completion. Afterwards the label shows another text and
    // its collider is off, so the click handler set below stays silent.
    collider->SetEnabled(!completedMode);
    uikit::UIEventRelay::Get(introLabel->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module94QuestPanel::OnIntroLabelClick);
    auto button = [&](const char* text, int x, int width, void (Module94QuestPanel::*handler)(engine::GameObject*)) {
        auto b = ui::UIFactory::CreateWidget(c, Text(text), x, -223, width, 60, 24);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, handler);
        b->SetDepth(201);
        return b;
    };
    quickButton = button(n::kModule94QuickText, -108, 104, &Module94QuestPanel::OnQuickFinish);
    acceptButton = button(n::kModule94SceneAcceptText, 60, 104, &Module94QuestPanel::OnAccept);
    startButton = button(n::kModule94StartText, -3, 90, &Module94QuestPanel::OnStart);
    startButton->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(501);
    // All three buttons are created in both modes and merely switched: quick finish and accept
    // belong to the open quest, start to the completed one.
    quickButton->gameObject()->SetActive(!completedMode);
    acceptButton->gameObject()->SetActive(!completedMode);
    startButton->gameObject()->SetActive(completedMode);
    FillTexts();
}

// Needs the labels from Build and a quest in the tracker; without a quest it throws. The reward
// lines show the amounts for one unit at the own level.
void Module94QuestPanel::FillTexts() {
    QuestRecordPtr entry = RequireEntry("Module94QuestPanel.FillTexts");
    descriptionLabel->SetText(Description(*entry));
    const Module94RewardAmounts amounts = Module94RewardAmounts::ForQuest(entry->Id);
    rewardLabelA->SetText(Text(n::kModule94RewardNameAText) + std::to_string(amounts.a));
    rewardLabelB->SetText(Text(n::kModule94RewardNameBText) + std::to_string(amounts.b));
}

// Lowers the panel's depth before asking. Both answers put the depth back: OnQuickConfirmed as
// part of its work, RestoreDepth as the whole reaction to a refusal. Any further way out of the
// dialog would have to do the same.
void Module94QuestPanel::OnQuickFinish(engine::GameObject* clicked) {
    if (!quickButton || clicked != quickButton->gameObject()) return;
    SetDepth(kLoweredDepth);
    // The dialog's options are static and shared by all its users, so they are set before Show is
    // called.
    ui::ConfirmDialog::showSecondButton = true;
    const auto row = ItemCatalog::Instance().GetRow(n::kModule94QuickItem);
    const int32_t itemValue = row ? row->amount : 0;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t status = own ? own->PairSecond : 0;
    ui::DialogCallback confirmed, declined;
    confirmed += engine::Callback<void()>(this, &Module94QuestPanel::OnQuickConfirmed);
    declined += engine::Callback<void()>(this, &Module94QuestPanel::RestoreDepth);
    ui::ConfirmDialog::Instance()->Show(QuickFinishMessage(itemValue, status), confirmed,
                                        Text(n::kModule94QuickTitleText), declined, 0, true, 24, 400, 250);
}

// A call while no dialog is showing is ignored. Otherwise the request goes out with the tracker's
// quest id, and the panel stays open and polls from 0.1 seconds on, every 0.01 seconds, until the
// quest's state has changed.
void Module94QuestPanel::OnQuickConfirmed() {
    if (!ui::ConfirmDialog::isShowing) return;
    GuideWindowArgs::Clear();
    SetGuideReady();
    SetDepth(kDepth);
    SendInt(Module94Note::kRequest46, RequireEntry("Module94QuestPanel.OnQuickConfirmed")->Id);
    InvokeRepeating(n::kModule94PollMethod, 0.1f, 0.01f);
}

void Module94QuestPanel::RestoreDepth() { SetDepth(kDepth); }

// Waits for the tracker's quest to reach state 4; a missing quest or another state just means
// trying again at the next tick. It then replaces this panel with a new one in completed mode,
// whose Start opens the next dialogue.
void Module94QuestPanel::PollCompleted() {
    QuestRecordPtr entry = StoryViewsCurrentEntry();
    if (!entry || entry->State != 4) return;
    // The polling has to stop before the swap, as another tick would see state 4 again and add a
    // second completed panel.
    CancelInvoke();
    engine::Object::Destroy(gameObject());
    CloseGuideWindow();
    auto panel = ui::UIFactory::AddChildComponent<Module94QuestPanel>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
    panel->completedMode = true;
}

// Sends the acceptance, closes the guide window and removes the panel. The HUD's full-screen state
// is ended here only if no talk window exists. Just for the follow-up quest the chain goes on: its
// record is set to state 3 locally, and another dialogue leads to the completed panel.
void Module94QuestPanel::OnAccept(engine::GameObject*) {
    if (ui::ConfirmDialog::isShowing) ui::ConfirmDialog::Instance()->Dismiss();
    SetGuideReady();
    QuestRecordPtr entry = RequireEntry("Module94QuestPanel.OnAccept");
    SendInt(Module94Note::kAccept, entry->Id);
    CloseGuideWindow();
    engine::Object::Destroy(gameObject());
    if (!GuideTalkWindow::instance) framework::Send(AppFacade::Instance(), ui::kHudExpandedNote, kFullScreenEnded);
    if (entry->Id != Module94Flow::followUpQuestId) return;
    AppFacade::Instance().SendNotification(n::kModule94FollowUpNote);
    entry->State = 3;
    ChainFollowUp();
}

// Unlike the other dialogues this one hooks a static function. A callback tied to this panel would
// be dropped, because OnAccept has already destroyed the panel's object when the dialogue closes.
void Module94QuestPanel::ChainFollowUp() {
    GuideActions::OpenGuideWindow(std::to_string(Module94Flow::followUpQuestId));
    // The panel's own object goes at once; the completed panel comes from the class.
    if (GuideArgs()) GuideArgs()->OnClose = [](engine::GameObject*) { Module94QuestPanel::ShowCompletedPanel(); };
}

void Module94QuestPanel::ShowCompletedPanel() {
    auto panel = ui::UIFactory::AddChildComponent<Module94QuestPanel>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
    panel->completedMode = true;
}

// Hides the content but keeps the panel's object active, because the reward scene becomes its
// child. The talk window's two sides slide out over 0.5 seconds, and StartRewardScene is timed for
// the same 0.5 seconds so that it begins when they are gone. Missing parts of the guide window are
// skipped.
void Module94QuestPanel::OnStart(engine::GameObject*) {
    SetGuideReady();
    if (content) content->SetActive(false);
    if (engine::GameObject* guide = ui::GameObjectUtil::FindCached0()) {
        if (engine::Transform* left = guide->transform()->Find(n::kModule94TalkLeftName))
            uikit::UIPositionTween::Begin(left->gameObject(), 0.5f, Vector3(-700, 0, 0));
        if (engine::Transform* right = guide->transform()->Find(n::kModule94TalkRightName))
            uikit::UIPositionTween::Begin(right->gameObject(), 0.5f, Vector3(300, 0, 0));
        if (engine::Transform* bar = guide->transform()->Find(n::kModule94TalkBarName))
            bar->gameObject()->SetActive(false);
    }
    Invoke(n::kModule94RewardStartMethod, 0.5f);
}

void Module94QuestPanel::StartRewardScene() {
    // The scene must hang under this panel: its Finish and ToQuestPanel destroy their parent
    // object, which removes the panel and the scene together.
    ui::UIFactory::AddChildComponent<Module94RewardScene>(gameObject(), 0, 0, 0);
    StoryViewsOpenWindow(n::kModule94MainWindowName, 0, 2);
    StoryViewsOpenWindow(n::kGuideWindowName, 0, 2);
    framework::Send(AppFacade::Instance(), ui::kHudExpandedNote, kFullScreenBegins);
}

// Hides the panel through its alpha instead of destroying it, because the intro view's close
// button looks it up by name and sets the alpha back to 1. The talk window is switched off here
// and on again at the same point.
void Module94QuestPanel::OnIntroLabelClick(engine::GameObject*) {
    if (auto panel = gameObject()->GetComponent<uikit::UIRenderPanel>()) panel->SetAlpha(0);
    if (GuideTalkWindow::instance) GuideTalkWindow::instance->gameObject()->SetActive(false);
    framework::Send(AppFacade::Instance(), ui::kHudExpandedNote, kFullScreenBegins);
    auto view = ui::UIFactory::AddChildComponent<Module94IntroView>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
    view->returnMode = true;
}

void Module94QuestPanel::OnMarkLoaded(framework::LoadParam& loaded) {
    if (!content || !content->transform()) return;
    auto effect = PlaceCopy(loaded, n::kModule94MarkEffect, content.get(), Vector3(-3, -223, -200), Vector3(1, 1, 1));
    if (GuideTalkWindow::instance) {
        if (engine::Transform* parent = GuideTalkWindow::instance->transform()->parent())
            if (auto panel = parent->gameObject()->GetComponent<uikit::UIRenderPanel>())
                panel->renderQueueAssignment = uikit::RenderQueueAssignment::Sequential;
    }
    // The bundle is let go only now that the copy has been made from it.
    framework::ResourceLoader::Instance().Release(loaded.path);
}

void Module94QuestPanel::RegisterType() {
    // The two methods are started by name through InvokeRepeating and Invoke, so these constants
    // must stay the same as the ones used at those calls.
    engine::Class<Module94QuestPanel>(n::kModule94QuestPanelName)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule94PollMethod, &Module94QuestPanel::PollCompleted)
        .Method(n::kModule94RewardStartMethod, &Module94QuestPanel::StartRewardScene);
}

// ---------------------------------------------------------------- reward scene

std::pair<float, int32_t> Module94RewardScene::Totals(int32_t value) {
    const float total = float(value * 10 + 20);
    return {total, int32_t(std::ceil(total / float(value)))};
}

// The touch area is 100 by 100, centred on the item across but lying above its position. An item
// of the first kind at (0, 0) is hit for x from -50 up to but not including 50 and y from 50 up to
// but not including 150. For the second kind the area sits 10 lower, from 40 to 140.
bool Module94RewardScene::Hits(const Vector2& p, bool secondKind, const Vector2& touch) {
    const float left = p.x - 50, bottom = p.y - 50 + (secondKind ? 90 : 100);
    return touch.x >= left && touch.x < left + 100 && touch.y >= bottom && touch.y < bottom + 100;
}

// Tells which of five bundles a path belongs to by searching for the asset names; no match means
// the scene's main model. The index is a contract: OnBundleLoaded and OnDestroy list their slots
// in this same order, so a change here must be made in both. Should a path contain two of the
// names, the lower index wins.
std::optional<int32_t> Module94RewardScene::AssetOfPath(const std::string& path) {
    const char* names[] = {n::kModule94RewardItemA, n::kModule94RewardItemB, n::kModule94RewardBurstA,
                           n::kModule94RewardBurstB, n::kModule94RewardExtra};
    for (int32_t i = 0; i < 5; ++i) {
        const size_t at = path.find(names[i], 1);
        if (at != std::string::npos && at > 0) return i;
    }
    return std::nullopt;
}

// Takes the count from the tracker's quest and asks for six bundles with one shared callback,
// which sorts the answers by path. It therefore does not matter in which order they arrive. A
// count of zero also sends a note of its own.
void Module94RewardScene::Start() {
    instance = engine::Handle<Module94RewardScene>(this);
    count = RequireEntry("Module94RewardScene.Start")->CatchCount;
    if (count == 0) AppFacade::Instance().SendNotification(n::kModule94NoRewardNote);
    const framework::LoadCallback loaded(this, &Module94RewardScene::OnBundleLoaded);
    for (const char* asset : {n::kModule94RewardModel, n::kModule94RewardItemA, n::kModule94RewardBurstA,
                              n::kModule94RewardItemB, n::kModule94RewardBurstB, n::kModule94RewardExtra})
        LoadBundle(asset, loaded);
}

void Module94RewardScene::OnDestroy() {
    // Only the scene that is still registered clears the pointer, so a newer scene that has taken
    // its place is left alone.
    if (instance.raw() == this) instance = nullptr;
    // The item and effect bundles stay loaded while the scene throws and
    // collects their copies; they go with the scene.
    engine::Handle<engine::AssetBundle>* kept[] = {&itemA, &itemB, &burstA, &burstB, &extraEffect};
    const char* names[] = {n::kModule94RewardItemA, n::kModule94RewardItemB, n::kModule94RewardBurstA,
                           n::kModule94RewardBurstB, n::kModule94RewardExtra};
    for (int i = 0; i < 5; ++i)
        if (*kept[i]) framework::ResourceLoader::Instance().Release(ScenePath(names[i]));
}

// Five of the six bundles are merely stored for later copies. The sixth is the model, and its
// arrival builds the holder and starts the show, provided the count is not zero.
void Module94RewardScene::OnBundleLoaded(framework::LoadParam& loaded) {
    if (auto which = AssetOfPath(loaded.path)) {
        engine::Handle<engine::AssetBundle>* slots[] = {&itemA, &itemB, &burstA, &burstB, &extraEffect};
        *slots[*which] = loaded.bundle;
        return;
    }
    holder = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    holder->transform()->SetLocalScale(Vector3(kHolderScale, kHolderScale, kHolderScale));
    model = PlaceCopy(loaded, n::kModule94RewardModel, holder.get(), Vector3(0, 0, 0), Vector3(1, 1, 1));
    model->SetName(n::kModule94RewardModelName);
    if (auto animation = model->GetComponentInChildren<engine::Animation>())
        animation->SetWrapMode(engine::WrapMode::PingPong);
    if (count != 0) Play(count);
}

// Zero means nothing to throw: the quest is completed at once and the scene ends. Otherwise the
// item numbers are fixed and the opening starts, with the first burst 0.7 seconds later.
void Module94RewardScene::Play(int32_t value) {
    if (value == 0) {
        if (QuestRecordPtr entry = StoryViewsCurrentEntry()) SendInt(Module94Note::kComplete, entry->Id);
        Finish();
        return;
    }
    std::tie(totalItems, burstSize) = Totals(value);
    count = value;
    // A call that comes before the model is loaded still leaves its value in count, and
    // OnBundleLoaded calls Play again with it.
    if (!model) return;
    framework::SoundFacade::Play(n::kModule94OpeningSound, false);
    if (auto animation = model->GetComponentInChildren<engine::Animation>()) animation->Play(n::kModule94OpeningClip);
    holder->transform()->SetLocalPosition(Vector3(10, -45, 0));
    holder->transform()->SetLocalEulerAngles(Vector3(1, 1, 1));
    Invoke(n::kModule94FirstTimedMethod, 0.7f);
}

// Throws one burst, taking the two item kinds in turn and beginning with the first. Each item
// starts at the centre and moves to a random spot within one second. An item bundle that is not
// loaded by now leads to the exception below.
void Module94RewardScene::SpawnBurst() {
    for (int32_t i = 0; i < burstSize; ++i) {
        const bool second = i % 2 == 1;
        const auto& bundle = second ? itemB : itemA;
        auto item = scene::InstantiateAsset(bundle, second ? n::kModule94RewardItemB : n::kModule94RewardItemA);
        if (!item) throw std::runtime_error("Module94RewardScene: no reward item to throw");
        // The name is more than a label: Collect compares it to learn the item's kind, which
        // decides the touch area and the burst effect.
        item->SetName(second ? n::kModule94ItemBName : n::kModule94ItemAName);
        item->transform()->SetParent(transform(), false);
        item->transform()->SetLocalScale(Vector3(1, 1, 1));
        item->transform()->SetLocalPosition(Vector3(0, 0, 0));
        const float x = float(engine::Random::Range(-200, 200)), y = float(engine::Random::Range(-300, 100));
        tween::TweenEngine::StartMove(
            item, tween::TweenEngine::BuildArgs({"position", Vector3(x, y, -200), "duration", 1.0f, "local", true}));
        items.push_back(item);
        thrownItems += 1;
        scene::GameObjectUtil::RefreshShaders(item->transform(), false);
    }
    if (thrownItems >= totalItems) {
        CancelInvoke(n::kModule94SecondTimedMethod);
        if (holder) engine::Object::Destroy(holder.get());
    } else {
        // Bursts follow each other until all items are out.
        Invoke(n::kModule94SecondTimedMethod, kBurstSeconds);
    }
    // The countdown runs while items are on screen.
    if (!IsInvoking(n::kModule94CountdownMethod)) InvokeRepeating(n::kModule94CountdownMethod, 1.0f, 1.0f);
    // The extra effect shows only if another full burst would still fit. With 50 items in bursts
    // of 17 it shows after the first burst, as 34 is within 50, but not once 34 are out, as 51 is
    // not.
    if (totalItems >= thrownItems + float(burstSize)) ShowExtra();
}

// Shows the effect at most count times. A model that is still there is switched off and on instead
// of a second one being made. If it is gone, for example with the destroyed holder, the extra
// effect is created and takes over the model slot, so the next call finds it there.
void Module94RewardScene::ShowExtra() {
    const int32_t shown = extraShown++;
    if (shown >= count) return;
    if (!model) {
        auto effect = scene::InstantiateAsset(extraEffect, n::kModule94RewardExtra);
        if (!effect) throw std::runtime_error("Module94RewardScene: no extra effect");
        effect->transform()->SetParent(transform(), false);
        effect->transform()->SetLocalPosition(Vector3(0, 0, 0));
        effect->transform()->SetLocalScale(Vector3(1, 1, 1));
        scene::GameObjectUtil::RefreshShaders(effect->transform(), false);
        model = effect;
        return;
    }
    model->SetActive(false);
    model->SetActive(true);
}

// Runs while the button is held, so dragging across items collects them too. The test for an empty
// list matters before the first burst and after the last item: without it Collect would find the
// list empty and end the scene again on each frame.
void Module94RewardScene::Update() {
    if (!engine::Input::GetMouseButton(0) || items.empty()) return;
    const float scale = framework::CurrentUiScale();
    const Vector3 mouse = engine::Input::mousePosition();
    const int32_t w = engine::Screen::width(), h = engine::Screen::height();
    // Turns screen pixels into interface units measured from the screen's centre. On a 1280 by 720
    // screen at scale 2 the pixel (740, 460) becomes ((740 - 640) / 2, (460 - 360) / 2) = (50,
    // 50).
    Collect(Vector2((mouse.x - float(w / 2)) / scale, (mouse.y + float(h / 2) - float(h)) / scale));
}

// Collects each item whose area holds the touch, so one touch can take several overlapping ones.
// Items destroyed elsewhere are dropped from the list on the way. When the list runs empty the
// collecting is over.
void Module94RewardScene::Collect(const Vector2& touch) {
    // Goes from the back so that erasing an entry does not shift the ones still to be visited.
    for (int32_t i = int32_t(items.size()) - 1; i >= 0; --i) {
        engine::GameObject* item = items[size_t(i)].get();
        if (!item) {
            items.erase(items.begin() + i);
            continue;
        }
        const Vector3 p = item->transform()->localPosition();
        const bool second = item->name() == n::kModule94ItemBName;
        if (!Hits(Vector2(p.x, p.y), second, touch)) continue;
        if (auto burst = scene::InstantiateAsset(second ? burstB : burstA,
                                                 second ? n::kModule94RewardBurstB : n::kModule94RewardBurstA)) {
            burst->transform()->SetParent(transform(), false);
            burst->transform()->SetLocalScale(Vector3(1, 1, 1));
            burst->transform()->SetLocalPosition(p);
            scene::GameObjectUtil::RefreshShaders(burst->transform(), false);
        }
        engine::Object::Destroy(item);
        items.erase(items.begin() + i);
    }
    if (!items.empty()) return;
    // All timers are cancelled first, since EndCollecting starts the timer for the result; in the
    // other order the result would never appear. CountdownTick keeps the same order.
    CancelInvoke();
    EndCollecting();
}

// Ends the collecting when the player does not. Ticks lower the counter down to zero, and the tick
// that finds it at zero acts: from 3, three ticks count down and the fourth clears the screen.
// Items left over are destroyed, but the reward does not shrink, as ShowResult works from count.
void Module94RewardScene::CountdownTick() {
    if (countdown > 0) {
        --countdown;
        return;
    }
    CancelInvoke();
    while (!items.empty()) {
        if (items.back()) engine::Object::Destroy(items.back().get());
        items.pop_back();
    }
    EndCollecting();
}

void Module94RewardScene::PlayFinale() {
    // The clip is chosen by number, so a count of 3 plays the clip whose name is the prefix
    // followed by 3.
    if (model)
        if (auto animation = model->GetComponentInChildren<engine::Animation>())
            animation->Play(n::kModule94FinaleClipPrefix + std::to_string(count));
    if (holder) {
        holder->transform()->SetLocalPosition(Vector3(0, 0, 0));
        holder->transform()->SetLocalEulerAngles(Vector3(333, 309, 24));
    }
    EndCollecting();
}

// Completes the quest and plans the result for one second later. The quest id is stored because
// ShowResult needs it for the amounts and should not depend on what the tracker shows by then.
void Module94RewardScene::EndCollecting() {
    Module94Flow::dialogueVariant = 0;
    questId = RequireEntry("Module94RewardScene.EndCollecting")->Id;
    SendInt(Module94Note::kComplete, questId);
    if (engine::Transform* parent = transform()->parent())
        if (auto panel = parent->gameObject()->GetComponent<uikit::UIRenderPanel>()) panel->SetDepth(5);
    Invoke(n::kModule94ThirdTimedMethod, 1.0f);
}

// Multiplies the amounts for one unit by the count: 3 times 1200 shows 3600. The first button
// returns to a new quest panel and the second ends the scene. The captions and layout options are
// static fields of the dialog and must be set before Show.
void Module94RewardScene::ShowResult() {
    const Module94RewardAmounts amounts = Module94RewardAmounts::ForQuest(questId);
    const int32_t totalA = count * amounts.a, totalB = count * amounts.b;
    ui::ConfirmDialog::messageSpacingY = 3;
    ui::ConfirmDialog::showCornerButton = false;
    ui::ConfirmDialog::messageAlignment = 1;
    ui::ConfirmDialog::showSecondButton = true;
    ui::ConfirmDialog::firstCaption = Text(n::kModule94BackText);
    ui::ConfirmDialog::secondCaption = Text(n::kModule94CloseText);
    ui::DialogCallback back, close;
    back += engine::Callback<void()>(this, &Module94RewardScene::ToQuestPanel);
    close += engine::Callback<void()>(this, &Module94RewardScene::Finish);
    ui::ConfirmDialog::Instance()->Show(Text(n::kModule94ResultPrefixText) + Text(n::kModule94RewardNameAText) +
                                            std::to_string(totalA) + n::kModule94ResultSeparator +
                                            Text(n::kModule94RewardNameBText) + std::to_string(totalB),
                                        back, Text(n::kModule94ResultTitleText), close, 0, false, 24, 400, 250);
    if (holder) engine::Object::Destroy(holder.get());
}

// The parent is the quest panel this scene was started from, so destroying it removes both. A
// fresh panel then starts with its own dialogue; ending the HUD's full-screen state is left to
// Finish.
void Module94RewardScene::ToQuestPanel() {
    instance = nullptr;
    GuideWindowArgs::Clear();
    SetGuideReady();
    if (engine::Transform* parent = transform()->parent()) engine::Object::Destroy(parent->gameObject());
    ui::UIFactory::AddChildComponent<Module94QuestPanel>(ui::GameObjectUtil::FindCached1(), 0, 0, 0);
}

void Module94RewardScene::Finish() {
    instance = nullptr;
    GuideWindowArgs::Clear();
    SetGuideReady();
    framework::Send(AppFacade::Instance(), ui::kHudExpandedNote, kFullScreenEnded);
    if (engine::Transform* parent = transform()->parent()) engine::Object::Destroy(parent->gameObject());
}

void Module94RewardScene::RegisterType() {
    engine::Class<Module94RewardScene>("Module94RewardScene")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule94FirstTimedMethod, &Module94RewardScene::SpawnBurst)
        .Method(n::kModule94CountdownMethod, &Module94RewardScene::CountdownTick)
        .Method(n::kModule94ThirdTimedMethod, &Module94RewardScene::ShowResult);
}

// ---------------------------------------------------------------- intro view

void Module94IntroView::Start() {
    engine::GameObject* self = gameObject();
    self->SetName(n::kModule94IntroViewName);
    PanelOf(self)->SetDepth(5);
    transform()->SetLocalPosition(Vector3(0, 0, 100));
    blocker = Blocker(self, uikit::UIObjectEventHandler::Callback(this, &Module94IntroView::OnBlockerClick));
    background = Sprite(self, n::kModule94SceneBackdropSprite, 0, 246, 0, 640, 120);
    background->gameObject()->SetActive(false);
    QueueFromStart(background->gameObject()->AddComponent<uikit::UIRenderPanel>().get(), 100);
    if (!returnMode) {
        LoadBundle(n::kModule94IntroModel, framework::LoadCallback(this, &Module94IntroView::OnIntroLoaded));
        return;
    }
    blocker->SetAlpha(1);
    LoadReturnModel();
    auto close = Sprite(self, n::kModule94SceneCloseSprite, 420, 260, 1);
    Clickable(close.get(), uikit::UIObjectEventHandler::Callback(this, &Module94IntroView::OnCloseClick));
}

engine::Handle<engine::GameObject> Module94IntroView::PlaceModel(framework::LoadParam& loaded, const char* name,
                                                                 float scale) {
    auto go = PlaceCopy(loaded, name, gameObject(), Vector3(0, 0, -400), Vector3(scale, scale, 1));
    // PlaceCopy has finished with the bundle at this point, so it is released here and the load
    // callbacks need not do it themselves.
    framework::ResourceLoader::Instance().Release(loaded.path);
    return go;
}

// Lets the model grow from 0.1 to 1.2 while the dialogue opens. The blocker's collider is off from
// here until ShowChoices turns it on again. If the guide window left no arguments there is nothing
// to hook, and the view stays at this step.
void Module94IntroView::OnIntroLoaded(framework::LoadParam& loaded) {
    model = PlaceModel(loaded, n::kModule94IntroModel, 0.1f);
    uikit::UIScaleTween::Begin(model.get(), 1.0f, Vector3(1.2f, 1.2f, 1));
    SetColliderEnabled(blocker.get(), false);
    GuideActions::OpenGuideWindow(n::kModule94IntroDialogue);
    if (!GuideArgs()) return;
    GuideArgs()->ShowSpeaker = false;
    OnGuideClose(this, &Module94IntroView::OnGuideDone);
    GuideArgs()->NotifyOnClose = false;
}

// Shrinks the model back to 0.1 within a second and goes on in OnShrunk when the tween ends.
// OnShrunk is found by its registered name, so the string here and the one in RegisterType belong
// together.
void Module94IntroView::OnGuideDone() {
    if (!model) return;
    if (auto tween = uikit::UIScaleTween::Begin(model.get(), 1.0f, Vector3(0.1f, 0.1f, 1)))
        tween->AddOnFinished(uikit::EventCallback(this, "OnShrunk"));
}

void Module94IntroView::OnShrunk() {
    if (model) engine::Object::Destroy(model.get());
    blocker->SetAlpha(1);
    LoadBundle(n::kModule94SecondModel, framework::LoadCallback(this, &Module94IntroView::OnSecondLoaded));
}

void Module94IntroView::OnSecondLoaded(framework::LoadParam& loaded) {
    model = PlaceModel(loaded, n::kModule94SecondModel, 1);
    // The second model stands for one second before the choices appear. In return mode the end of
    // the growing tween calls the same method under the same name, without this wait.
    Invoke(n::kModule94FollowUpMethod, 1.0f);
}

void Module94IntroView::LoadReturnModel() {
    LoadBundle(n::kModule94ReturnModel, framework::LoadCallback(this, &Module94IntroView::OnReturnLoaded));
}

void Module94IntroView::OnReturnLoaded(framework::LoadParam& loaded) {
    model = PlaceModel(loaded, n::kModule94ReturnModel, 0.1f);
    if (auto tween = uikit::UIScaleTween::Begin(model.get(), 1.0f, Vector3(1.2f, 1.2f, 1)))
        tween->AddOnFinished(uikit::EventCallback(this, n::kModule94FollowUpMethod));
}

// Both routes meet here. The panel becomes this view's child, which later lets it remove the whole
// view by destroying its parent, and a return visit makes it view-only.
void Module94IntroView::ShowChoices() {
    background->gameObject()->SetActive(true);
    SetColliderEnabled(blocker.get(), true);
    auto panel = ui::UIFactory::AddChildComponent<Module94ChoicePanel>(gameObject(), 0, 0, 0);
    panel->viewOnly = returnMode;
}

// Undoes what the quest panel's intro line did: alpha back to 1 and the talk window active again.
// The panel is found by the name its Start gave it, and without it there is nothing to return to,
// hence the exception.
void Module94IntroView::OnCloseClick(engine::GameObject*) {
    engine::Handle<engine::GameObject> questPanel = engine::GameObject::Find(n::kModule94QuestPanelName);
    if (!questPanel) throw std::logic_error("Module94IntroView: the quest panel it returns to is gone");
    if (auto panel = questPanel->GetComponent<uikit::UIRenderPanel>()) panel->SetAlpha(1);
    if (GuideTalkWindow::instance) GuideTalkWindow::instance->gameObject()->SetActive(true);
    engine::Object::Destroy(gameObject());
}

void Module94IntroView::RegisterType() {
    engine::Class<Module94IntroView>(n::kModule94IntroViewName)
        .Base<engine::MonoBehaviour>()
        .Method("OnShrunk", &Module94IntroView::OnShrunk)
        .Method(n::kModule94FollowUpMethod, &Module94IntroView::ShowChoices);
}

// ---------------------------------------------------------------- choice panel

int32_t Module94ChoicePanel::AmountX(int32_t value, float baseX) {
    const size_t digits = std::to_string(value).size();
    return int32_t(float(digits - 1) * -11.5f + baseX);
}

void Module94ChoicePanel::Start() {
    instance = engine::Handle<Module94ChoicePanel>(this);
    engine::GameObject* self = gameObject();
    QueueFromStart(PanelOf(self).get(), 20);
    choiceButtonA = Sprite(self, n::kModule94ChoiceASprite, -282, -84, 1);
    reelButton = Sprite(self, n::kModule94ReelButtonSprite, 4, -203, 1, 140, 56);
    choiceButtonB = Sprite(self, n::kModule94ChoiceBSprite, 280, -83, 1);
    // A view-only visit shows the amounts from the task table for the own level. In a real choice
    // they are replaced by the pending amounts kept in Module94Flow.
    Module94RewardAmounts amounts = Module94RewardAmounts::ForQuest(Module94Flow::introQuestId);
    if (!viewOnly) amounts = {Module94Flow::pendingAmountA, Module94Flow::pendingAmountB};
    auto number = [&](int32_t value, float baseX, const char* prefix) {
        auto sprite = ui::UIFactory::AddChildComponent<ui::SpriteNumber>(self, float(AmountX(value, baseX)), -116, 0);
        sprite->spacing = 23;
        sprite->prefix = prefix;
        sprite->SetNumber(value, "");
        return sprite;
    };
    amountA = number(amounts.a, -287, n::kModule94AmountPrefixA);
    amountB = number(amounts.b, 285, n::kModule94AmountPrefixB);
    for (auto* button : {choiceButtonA.get(), reelButton.get(), choiceButtonB.get()})
        Clickable(button, uikit::UIObjectEventHandler::Callback(this, &Module94ChoicePanel::OnClick));
}

void Module94ChoicePanel::OnDestroy() {
    if (instance.raw() == this) instance = nullptr;
}

// The three buttons share this handler and are told apart by their objects. The left and right
// ones send choice 1 or 2, or just show a notice in view-only mode. The reel button swaps this
// panel for the prize reel and works in both modes.
void Module94ChoicePanel::OnClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const bool first = choiceButtonA && clicked == choiceButtonA->gameObject();
    const bool second = choiceButtonB && clicked == choiceButtonB->gameObject();
    if (first || second) {
        if (viewOnly) {
            ui::NoticeManager::Instance().Show(Text(n::kModule94ViewOnlyText));
            return;
        }
        GuideWindowArgs::Clear();
        Module94Flow::SubmitStep(2);
        SendChoice(first ? 1 : 2);
        return;
    }
    if (!reelButton || clicked != reelButton->gameObject()) return;
    // The parent is fetched before this object is destroyed, because the reel is attached to it.
    // viewOnly travels along, so a return visit cannot spin either.
    engine::Transform* parent = transform()->parent();
    engine::Object::Destroy(gameObject());
    if (!parent) return;
    auto reel = ui::UIFactory::AddChildComponent<Module94PrizeReel>(parent->gameObject(), 0, 0, 0);
    reel->viewOnly = viewOnly;
}

// Hides the panel instead of destroying it. The close callback holds a handle to this panel, and
// OnGuideDone still needs its transform to reach the intro view above. The pending amounts are
// cleared as the choice has been settled.
void Module94ChoicePanel::OnResult(bool first) {
    gameObject()->SetActive(false);
    GuideActions::OpenGuideWindow(first ? n::kModule94OutcomeDialogueA : n::kModule94OutcomeDialogueB);
    if (GuideArgs()) {
        GuideArgs()->ShowSpeaker = false;
        OnGuideClose(this, &Module94ChoicePanel::OnGuideDone);
    }
    Module94Flow::pendingAmountA = 0;
    Module94Flow::pendingAmountB = 0;
}

void Module94ChoicePanel::OnGuideDone() {
    instance = nullptr;
    // The scene atlas was let go by the choice's step (Module94Flow::SubmitStep);
    // its texture stays, as a destroyed texture would not come back with the
    // cached atlas for the next scene.
    if (engine::Transform* parent = transform()->parent()) engine::Object::Destroy(parent->gameObject());
    SetGuideReady();
}

void Module94ChoicePanel::RegisterType() {
    engine::Class<Module94ChoicePanel>("Module94ChoicePanel").Base<engine::MonoBehaviour>();
}

// ---------------------------------------------------------------- prize reel

const std::vector<std::string>& Module94PrizeReel::FixedEntries() {
    static const std::vector<std::string> entries{
        "200001,1",  "200001,2",  "200001,5",  "200002,1",  "200002,2",  "200002,3",  "200003,1",  "200003,2",
        "200003,5",  "200004,1",  "200004,2",  "200004,3",  "200005,1",  "200005,2",  "200005,5",  "210001,1",
        "210001,2",  "210001,3",  "200001,10", "200002,5",  "200003,10", "200004,5",  "200005,10", "210001,5",
        "200001,20", "200002,10", "200003,20", "200004,10", "200005,20", "210001,10", "200001,3",  "200002,4",
        "200003,3",  "200004,4",  "200005,3",  "210001,4",  "200001,50"};
    return entries;
}

// The cell under the middle of the window for a given strip position. It undoes TargetX: if cells
// were 80 wide, a strip at -83 would give (368 + 83) / 80 = 451 / 80, so cell 5.
int32_t Module94PrizeReel::IndexAt(float stripX) { return (368 - int32_t(stripX)) / kCellWidth; }

// Where the driver must end so that the reel makes one full round and stops at the cell. With 37
// entries, index 5 and cells 80 wide it would be -80 * 42 + 157 = -3203. Step takes the remainder
// by 2960, which is -243, and adds 160; the strip stands at -83 and IndexAt gives 5 again.
float Module94PrizeReel::TargetX(size_t entryCount, int32_t index) {
    return float(-kCellWidth * (int32_t(entryCount) + index) + 157);
}

void Module94PrizeReel::Start() {
    instance = engine::Handle<Module94PrizeReel>(this);
    engine::GameObject* self = gameObject();
    QueueFromStart(PanelOf(self).get(), 100);
    auto frame = Sprite(self, n::kModule94ReelFrameSprite, 0, -209, 0, 448, 150);
    frame->spriteType = uikit::UISpriteType::Sliced;
    nameLabel = ui::UIFactory::CreateLabel(self, Text(n::kModule94ReelTitleText), -114, -158, 100, 30, 20);
    nameLabel->SetFontSize(23);
    nameLabel->SetPivot(4);
    nameLabel->SetEffectStyle(0);
    nameLabel->SetColor(kRewardBlue);
    backButton = Sprite(self, n::kModule94ReelBackSprite, -316, -208, 1);
    Clickable(backButton.get(), uikit::UIObjectEventHandler::Callback(this, &Module94PrizeReel::OnBack));
    spinButton = Sprite(self, n::kModule94ReelSpinSprite, 316, -208, 1, 96, 56);
    Clickable(spinButton.get(), uikit::UIObjectEventHandler::Callback(this, &Module94PrizeReel::OnSpin));
    auto window = ui::UIFactory::AddChildAt(self, -320, -226, 0);
    auto clip = window->AddComponent<uikit::UIRenderPanel>();
    clip->SetDepth(101);
    // The strip is far longer than the frame, so it lives under its own clipped panel, 400 wide
    // and 100 high.
    clip->SetClipping(3);
    clip->SetBaseClipRegion(engine::Vector4(320, 0, 400, 100));
    Sprite(window.get(), n::kModule94ReelWindowSprite, 320, 6, 10, 400, 100);
    strip = ui::UIFactory::AddChildAt(window.get(), 160, 0, 0);
    auto grid = strip->AddComponent<uikit::UIGridLayout>();
    grid->arrangement = uikit::UIGridLayout::Arrangement::Horizontal;
    grid->cellWidth = float(kCellWidth);
    cells.clear();
    entries = FixedEntries();
    const int32_t size = int32_t(entries.size());
    // Swaps each entry with a random one, so the order differs between reels while the set stays
    // the same. The range's upper end must be exclusive, as the result is used as an index.
    for (int32_t i = 0; i < size; ++i) std::swap(entries[size_t(i)], entries[size_t(engine::Random::Range(0, size))]);
    // After the last entry the first ones are added once more, so that the window is still filled
    // when the strip passes its end and jumps back. The index k - size is valid only while the
    // number of repeated cells does not exceed the number of entries.
    for (int32_t k = 0; k < size + kRepeatedCells; ++k) {
        auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(strip.get(), 0, 0, 0);
        cell->SetSize(68, 68);
        const std::string& entry = entries[size_t(k < size ? k : k - size)];
        const size_t comma = entry.find(',');
        auto item = ui::ItemUtil::GetItemData(entry.substr(0, comma));
        if (item) {
            item->count = std::stoi(entry.substr(comma + 1));
            item->State = 2;
        }
        // An id without item data still gets a cell, just an empty one. Cell indices therefore
        // keep matching the entries, and code reading the cells must check their data for null.
        cell->SetData(item);
        cells.push_back(cell);
    }
    grid->RequestReposition(true);
    InvokeRepeating(n::kModule94ReelStepMethod, 0.1f, 0.003f);
}

void Module94PrizeReel::OnDestroy() {
    // The spin's step let the scene atlas go already (Module94Flow::SubmitStep).
    if (instance.raw() == this) instance = nullptr;
}

void Module94PrizeReel::OnBack(engine::GameObject*) {
    goingBack = true;
    engine::Transform* parent = transform()->parent();
    engine::Object::Destroy(gameObject());
    if (!parent) return;
    auto panel = ui::UIFactory::AddChildComponent<Module94ChoicePanel>(parent->gameObject(), 0, 0, 0);
    panel->viewOnly = viewOnly;
}

// Spins once: further clicks are ignored. The back button is switched off because going back would
// destroy the reel before the answer arrives. The strip keeps running at its idle speed until
// OnResult is called.
void Module94PrizeReel::OnSpin(engine::GameObject*) {
    if (spinning) return;
    if (viewOnly) {
        ui::NoticeManager::Instance().Show(Text(n::kModule94ViewOnlyText));
        return;
    }
    spinning = true;
    SetColliderEnabled(backButton.get(), false);
    SendChoice(3);
    Module94Flow::pendingAmountA = 0;
    Module94Flow::pendingAmountB = 0;
    Module94Flow::SubmitStep(2);
    InvokeRepeating(n::kModule94ReelHideMethod, 0.001f, 0.005f);
}

// Moves the strip in two ways. Without a driver it runs left by a fixed speed and starts over
// after one full length. With a driver it follows that object's x position, reduced to one length,
// because the driver travels further than the strip is long. The name label changes only when
// another cell reaches the middle.
void Module94PrizeReel::Step() {
    const float span = float(entries.size() * kCellWidth);
    if (driver)
        position = std::fmod(driver->transform()->localPosition().x, span);
    else
        position -= float(speed);
    strip->transform()->SetLocalPosition(Vector3(position + 160, 0, 0));
    if (position < -span) position = 0;
    const int32_t index = IndexAt(strip->transform()->localPosition().x);
    if (index == lastIndex) return;
    lastIndex = index;
    const size_t at = size_t(std::abs(index));
    if (at < cells.size() && cells[at] && cells[at]->GetData()) nameLabel->SetText(cells[at]->GetData()->itemName);
}

// Called again and again after a spin. It climbs up to three parents and looks there for a child
// under one of two names, then keeps the panel of that child's parent so that the search is not
// repeated. The alpha is forced back to 0 if something else has raised it in the meantime.
void Module94PrizeReel::HideOuterPanel() {
    if (!hiddenPanel) {
        engine::Transform* top = transform();
        for (int i = 0; i < 3 && top; ++i) top = top->parent();
        if (top) {
            engine::Transform* found = top->Find(n::kModule94OuterNameA);
            if (!found) found = top->Find(n::kModule94OuterNameB);
            if (found && found->parent())
                hiddenPanel = found->parent()->gameObject()->GetComponent<uikit::UIRenderPanel>();
        }
    }
    if (hiddenPanel && hiddenPanel->alpha != 0) hiddenPanel->SetAlpha(0);
}

// Finds the cell with the server's item and amount and hands the strip over to a driver that takes
// ten seconds to get there. If no cell matches, the index stays 0 and the reel stops at the first
// one. With several matches the last wins; since repeated cells show the same prizes, the item
// under the middle is still right.
void Module94PrizeReel::OnResult(const net::Msg1014& record) {
    resultItemId = record.itemId;
    resultAmount = record.amount;
    int32_t index = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        auto data = cells[i] ? cells[i]->GetData() : nullptr;
        if (data && data->IdText == std::to_string(record.itemId) && data->count == record.amount) index = int32_t(i);
    }
    // The timed steps stop here, and from now on the tween's steps move the strip. Left running,
    // they would add steps of their own beside the tween's.
    CancelInvoke(n::kModule94ReelStepMethod);
    auto go = ui::UIFactory::AddChildAt(gameObject(), 0, 0, 0);
    auto reelDriver = go->AddComponent<Module94ReelDriver>();
    reelDriver->reel = engine::Handle<Module94PrizeReel>(this);
    reelDriver->itemId = record.itemId;
    reelDriver->amount = record.amount;
    // The tween callbacks keep a handle, so they do nothing if the driver is destroyed before the
    // ten seconds are over.
    engine::Handle<Module94ReelDriver> handle = reelDriver;
    tween::TweenEngine::StartMove(
        go, tween::TweenEngine::BuildArgs(
                {"position", Vector3(TargetX(entries.size(), index), 0, 0), "duration", 10.0f, "local", true, "onstep",
                 tween::TweenCallback([handle](tween::TweenEngine&, const engine::Value&) {
                     if (handle) handle->Forward(handle->gameObject());
                 }),
                 "onend", tween::TweenCallback([handle](tween::TweenEngine&, const engine::Value&) {
                     if (handle) handle->ShowPrize();
                 })}));
}

// The first call remembers the moving object as driver, which switches Step from its own speed to
// following it. Later calls just pass the movement on.
void Module94PrizeReel::OnDriverUpdate(engine::GameObject* object) {
    if (!driver && object) driver = engine::Handle<engine::GameObject>(object);
    Step();
}

void Module94PrizeReel::RegisterType() {
    engine::Class<Module94PrizeReel>("Module94PrizeReel")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule94ReelStepMethod, &Module94PrizeReel::Step)
        .Method(n::kModule94ReelHideMethod, &Module94PrizeReel::HideOuterPanel);
    engine::Class<Module94ReelDriver>("Module94ReelDriver")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule94ClosingMethod, &Module94ReelDriver::OpenClosingDialogue);
}

void Module94ReelDriver::Forward(engine::GameObject* object) {
    if (reel) reel->OnDriverUpdate(object);
}

// Runs when the tween has ended. The notice is put together from the id and amount of the server's
// record, not from the cell under the middle, and the name stays empty if the item is unknown. The
// closing dialogue follows a second later.
void Module94ReelDriver::ShowPrize() {
    auto item = ui::ItemUtil::GetItemData(std::to_string(itemId));
    ui::NoticeManager::Instance().Show(Text(n::kModule94PrizeText) + (item ? item->itemName : std::string()) +
                                       n::kModule94CountSeparator + std::to_string(amount));
    Invoke(n::kModule94ClosingMethod, 1.0f);
}

void Module94ReelDriver::OpenClosingDialogue() {
    // The parent is the reel. It is hidden, not destroyed, because this driver is its child and
    // OnGuideDone must still run on it when the dialogue closes.
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    GuideActions::OpenGuideWindow(n::kModule94ReelDialogue);
    if (!GuideArgs()) return;
    GuideArgs()->ShowSpeaker = false;
    OnGuideClose(this, &Module94ReelDriver::OnGuideDone);
}

void Module94ReelDriver::OnGuideDone() {
    // The steps up are the driver itself, the reel, the view that holds the reel, and the object
    // above that view. The third is destroyed, which takes the reel and this driver along. The
    // fourth is searched for the outer object whose panel becomes visible again.
    engine::Transform* up[4] = {transform(), nullptr, nullptr, nullptr};
    for (int i = 1; i < 4; ++i) up[i] = up[i - 1] ? up[i - 1]->parent() : nullptr;
    if (up[2]) engine::Object::Destroy(up[2]->gameObject());
    SetGuideReady();
    if (!up[3]) return;
    engine::Transform* restore = up[3]->Find(n::kModule94OuterNameA);
    if (!restore) restore = up[3]->Find(n::kModule94OuterNameB);
    if (!restore) return;
    if (auto panel = restore->gameObject()->GetComponent<uikit::UIRenderPanel>()) panel->SetAlpha(1);
}

// ---------------------------------------------------------------- popup

Module94Popup* Module94Popup::Instance() {
    if (!instance) {
        auto go = engine::GameObject::Create(n::kModule94PopupName);
        instance = go->AddComponent<Module94Popup>();
    }
    return instance.get();
}

void Module94Popup::Start() {
    RegisteredView::Start();
    Build();
}

void Module94Popup::Build() {
    engine::GameObject* self = gameObject();
    transform()->SetLocalPosition(Vector3(0, 0, -300));
    transform()->SetLocalScale(Vector3(1, 1, 1));
    auto background = ui::UIFactory::CreateButton(self, n::kModule94PopupBackgroundSprite, 0, 15);
    background->SetDimensions(528, 251);
    background->SetDepth(-1);
    auto picture = ui::UIFactory::CreateSprite(
        self,
        framework::AssetPaths::BundlePathMapped(n::kModule94PopupPictureBundle, n::kModule94PopupPictureName,
                                                n::kModule94PopupPictureFolder),
        -138, 47, 0, 1, 1);
    picture->SetDepth(1);
    auto frame = ui::UIFactory::CreateButton(self, n::kModule94PopupFrameSprite, 0, 15);
    frame->SetDimensions(499, 210);
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // The greeting is still built without an own character or without a name; its argument is then
    // empty.
    const std::string name = own && own->ExtraText ? *own->ExtraText : std::string();
    ui::UIFactory::CreateLabelB(self, framework::FormatIndexedSafe(TextTable::GetTextById(110410), {name}), -91, 101,
                                200, 30, 20);
    ui::UIFactory::CreateLabelB(self, TextTable::GetTextById(110411), -67, 70, 310, 200, 20);
    auto confirm = ui::UIFactory::CreateWidget(self, TextTable::GetTextById(110412), 81, -51, 123, 59, 24);
    confirm->onClick = uikit::UIObjectEventHandler::Callback(this, &Module94Popup::OnConfirm);
    auto close = ui::UIFactory::CreateWidget(self, "", 258, 135, 73, 73, 24);
    close->spriteName = n::kModule94PopupCloseSprite;
    close->SetSingleSprite(true);
    close->onClick = uikit::UIObjectEventHandler::Callback(this, &Module94Popup::OnClose);
}

// Passes the popup's object to the second child of the target in the open Module94 view, which is
// why at least two children are required. The popup closes after the message, as the message
// carries its object.
void Module94Popup::OnConfirm(engine::GameObject*) {
    ui::RegisteredView* view = Module94View::instance.get();
    engine::Transform* target = view ? view->transform()->Find(n::kModule94PopupTargetName) : nullptr;
    if (!target || target->childCount() < 2) {
        // The confirm has nowhere to go: the popup stays for another try.
        engine::Debug::LogError("Module94Popup: no Module94 view with its confirm target is open");
        return;
    }
    target->GetChild(1)->gameObject()->SendMessage(n::kModule94PopupMessage, engine::Value(gameObject()),
                                                   engine::SendMessageOptions::DontRequireReceiver);
    Close();
}

void Module94Popup::OnClose(engine::GameObject*) { Close(); }

// Lets go of the picture's bundle, closes through the base class and then clears the pointer for
// Instance. Confirming and closing both end here, so the bundle is released on either way out.
void Module94Popup::Close() {
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule94PopupPictureBundle, n::kModule94PopupPictureFolder));
    RegisteredView::Close();
    instance = nullptr;
}

void Module94Popup::RegisterType() { engine::Class<Module94Popup>(n::kModule94PopupName).Base<ui::RegisteredView>(); }

// Registers the story views' types with the names of their timed methods. It should run before the
// first of these views is created, since timers and tween callbacks find those methods by name.
// The reel's registration covers its driver as well, so the driver has no line here.
void RegisterModule94StoryViews() {
    Module94Popup::RegisterType();
    Module94QuestPanel::RegisterType();
    Module94RewardScene::RegisterType();
    Module94IntroView::RegisterType();
    Module94ChoicePanel::RegisterType();
    Module94PrizeReel::RegisterType();
}

}  // namespace features
