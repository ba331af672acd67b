/*
 * Builds the module's two windows in code, one with a row of task cells and one for the current
 * quest with its stars and rewards, and keeps them in step with the server messages. Each window
 * registers a mediator in Start, builds its widgets in OnBuilt and ends that by sending a request;
 * the mediator hands the message that comes back to Refresh, which rewrites the widgets. Clicks
 * send notifications and leave the stored quest and task data alone, so a new state shows only
 * once another message arrives. Close takes the mediator out again.
 */
#include "features/module94/Module94Windows.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/messages/MessageCopy.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Data.h"
#include "features/module94/Module94Names.h"
#include "features/module94/Module94StoryViews.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0657.h"
#include "net/messages/Msg0700.h"
#include "net/messages/Msg1013.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1019.h"
#include "net/messages/Msg1117.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::TextTable;
using ui::UIFactory;

// WindowsText ids of the two windows.
constexpr int32_t kCountStartText = 110373, kHintText = 110374, kCountText = 110375;
constexpr int32_t kWindowsFontSize = 20, kButtonFont = 24;
// The first count line shows these two until the first list arrives.
constexpr int32_t kCountStartA = 1, kCountStartB = 5;
// The dialog's options of both windows' questions.
constexpr int32_t kDialogFont = 24, kDialogWidth = 400, kDialogHeight = 250;

// These tints carry state as well as looks: OnUpgrade and OnPlateLink read the colour back through
// IsWhite to decide whether a click counts. Recolouring the upgrade mark or the quality plate
// therefore changes what can be clicked.
const engine::Color kCyan(0, 1, 1, 1);
const engine::Color kMagenta(1, 0, 1, 1);
const engine::Color kOrange(1, 0.5f, 0, 1);
const engine::Color kBlack(0, 0, 0, 1);

std::string WindowsText(const char* key) { return TextTable::GetText(key); }

std::string Format(const std::string& format, std::initializer_list<std::string> values) {
    return framework::FormatIndexedSafe(format, values);
}

engine::Handle<ui::GameSprite> WindowsSprite(engine::GameObject* parent, const char* name, int x, int y, int width = 1,
                                             int height = 1, int depth = 0) {
    auto sprite = UIFactory::CreateSprite(parent, Module94Sprite(name), float(x), float(y), 0, width, height);
    sprite->SetDepth(depth);
    return sprite;
}

// Centre and size are in the object's own space. The task label's centre (100, -25) with size
// (200, 50) covers x 0 to 200 and y -50 to 0, the area right of and below the label's origin. The
// handler is assigned, not added, so an earlier onClick is replaced.
void WindowsClickable(engine::GameObject* go, Vector3 centre, Vector3 size,
                      uikit::UIObjectEventHandler::Callback onClick) {
    auto collider = uikit::UITools::AddBoxCollider(go);
    collider->SetCenter(centre);
    collider->SetSize(size);
    uikit::UIEventRelay::Get(go)->onClick = std::move(onClick);
}

// The effect starts switched off and is shown later through SetActive or Replay. The handle can be
// empty, which Replay accepts.
engine::Handle<ui::ScalableView> Effect(engine::GameObject* parent, const char* name) {
    auto effect = UIFactory::CreateScaledChild(
        parent, framework::AssetPaths::BundlePath(name, n::kModule94EffectFolder), 0, 0, 0);
    if (effect) effect->gameObject()->SetActive(false);
    return effect;
}

// Switching off first makes the activation a real change even when the effect is already on, so it
// starts over.
void Replay(engine::Component* effect) {
    if (!effect) return;
    effect->gameObject()->SetActive(false);
    effect->gameObject()->SetActive(true);
}

// An exact comparison, which works because the tints tested here are set from constants and not
// computed or blended. Alpha is ignored.
bool IsWhite(const engine::Color& c) { return c.r == 1 && c.g == 1 && c.b == 1; }

// Null when the table is not there or has no row for the id. The callers then fall back to grade 0
// and an empty text.
const framework::JsonValue* TaskRow(int32_t id) {
    auto table = framework::ConfigTables::Instance().Get(n::kModule94TaskTable);
    return table ? table->Find(std::to_string(id)) : nullptr;
}

void WindowsSendInt(const char* name, int32_t value) {
    AppFacade::Instance().SendNotification(name, engine::Value(value));
}

}  // namespace

std::string Module94Sprite(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule94Bundle, name, n::kModule94BundleFolder);
}

// ---------------------------------------------------------------- task cell

void Module94TaskCell::Build() {
    // Refresh calls Build for every entry, so the flag keeps the widgets from being made a second
    // time.
    if (built) return;
    built = true;
    engine::GameObject* c = gameObject();
    WindowsSprite(c, n::kModule94CellFrameSprite, 0, 0, 285, 350);
    WindowsSprite(c, n::kModule94TitleBarSprite, 0, 140, 211, 32);
    WindowsSprite(c, n::kModule94StatePlateSprite, 41, -96);
    WindowsSprite(c, n::kModule94TitlePictureSprite, 23, 140, 1, 1, 1);
    WindowsSprite(c, n::kModule94IconSprite, -100, -96, 1, 1, 1);
    WindowsSprite(c, n::kModule94LineSprite, 0, -75, 249, 3, 1);
    // The grade picture of the cell's place (TaskCell2: grade 2) until the
    // first entry names its own.
    std::string pictureName = c->name();
    // The name is read at this moment, so the window has to name the cell before its first entry
    // arrives. A name without the prefix is taken unchanged as the sprite name.
    const std::string cellPrefix = n::kModule94TaskCellPrefix;
    if (pictureName.compare(0, cellPrefix.size(), cellPrefix) == 0)
        pictureName = n::kModule94GradeSpritePrefix + pictureName.substr(cellPrefix.size());
    picture = WindowsSprite(c, pictureName.c_str(), -41, 140, 1, 1, 1);
    taskLabel = UIFactory::CreateLabelB(c, "", -100, -10, 210, 60, kWindowsFontSize);
    taskLabel->SetColor(kBlack);
    WindowsClickable(taskLabel->gameObject(), Vector3(100, -25, 0), Vector3(200, 50, 1),
                     uikit::UIObjectEventHandler::Callback(this, &Module94TaskCell::OnTravel));
    UIFactory::CreateLabelB(c, WindowsText(n::kModule94TaskCaption), -121, -51, 100, 30, kWindowsFontSize);
    valueLabel = UIFactory::CreateLabelB(c, "", -77, -88, 100, 30, kWindowsFontSize);
    sumLabel = UIFactory::CreateLabelB(c, "", 57, -88, 100, 30, kWindowsFontSize);
    auto tip = [&](int x, const char* name, const char* text) {
        auto panel = WindowsSprite(c, n::kModule94TipSprite, x, -136, 86, 36);
        auto label = UIFactory::CreateLabelB(panel->gameObject(), WindowsText(text), -40, 8, 100, 30, kWindowsFontSize);
        // OnClick tells its senders apart by object name, and the collider sits on the label, so
        // the label gets the name and not the panel around it.
        label->gameObject()->SetName(name);
        WindowsClickable(label->gameObject(), Vector3(40, -4, 0), Vector3(85, 50, 0),
                         uikit::UIObjectEventHandler::Callback(this, &Module94TaskCell::OnClick));
        panel->gameObject()->SetActive(false);
        return engine::Handle<engine::GameObject>(panel->gameObject());
    };
    // Both panels stay hidden until Refresh meets an entry in state 3.
    tipPanelA = tip(-81, n::kModule94TipAName, n::kModule94TipAText);
    tipPanelB = tip(79, n::kModule94TipBName, n::kModule94TipBText);
    auto button = [&](int width, const char* name, const char* text) {
        auto b = UIFactory::CreateWidget(c, WindowsText(text), 0, -135, width, 55, kButtonFont);
        b->gameObject()->SetName(name);
        b->onClick = uikit::UIObjectEventHandler::Callback(this, &Module94TaskCell::OnClick);
        b->gameObject()->SetActive(false);
        return b;
    };
    // Accept and submit share one spot at (0, -135). They don't collide because Refresh shows them
    // for different states, 2 and 4.
    acceptButton = button(104, n::kModule94AcceptName, n::kModule94AcceptText);
    submitButton = button(125, n::kModule94SubmitName, n::kModule94SubmitText);
}

// The entry comes boxed as a shared pointer to the message. A value of another type or a null
// pointer leaves the cell showing what it had.
void Module94TaskCell::HookB(const engine::Value& element) {
    if (const auto* entry = element.TryAs<std::shared_ptr<net::Msg1117>>())
        if (*entry) Refresh(**entry);
}

void Module94TaskCell::Refresh(const net::Msg1117& entry) {
    // Must come first: the labels, buttons and panels written below don't exist until Build has
    // run.
    Build();
    taskId = entry.taskId;
    // Kept as the reference for Poll, which compares it with the registry to notice that a click
    // has taken effect.
    taskState = entry.state;
    const framework::JsonValue* row = TaskRow(entry.taskId);
    grade = row ? ui::ConfigPath::GetInt(row, n::kModule94TaskGradeKey) : 0;
    const std::string gradeName = std::to_string(grade);
    const std::string texture =
        framework::AssetPaths::SimplePath(n::kModule94GradeTexturePrefix + gradeName + n::kModule94GradeTextureSuffix);
    if (!textureView) {
        textureView = UIFactory::AddChildComponent<ui::TextureView>(gameObject(), 0, 56, 0);
        textureView->SetSize(56, 56);
        textureView->SetDepth(1);
        textureView->SetTextureName(texture);
    }
    const std::string sprite = Module94Sprite(n::kModule94GradeSpritePrefix + gradeName);
    // The picture's path records which grade is on display, so picture and texture change together
    // and only for a new grade. The second cell starts with the picture of grade 2: an entry of
    // grade 2 changes nothing here, as the texture was set on creation, while one of grade 3 swaps
    // both.
    if (picture && picture->GetSpritePath() != sprite) {
        picture->SetSpriteName(sprite);
        textureView->SetTextureName(texture);
    }
    std::string text = row ? ui::ConfigPath::GetString(row, n::kModule94TaskTextKey).value_or("") : "";
    text = QuestLinkText(text).Text;
    const std::string placeholder = n::kModule94CountPlaceholder;
    // The search goes on from the start of the inserted number, not from behind it. The loop ends
    // only because a plain number doesn't contain the placeholder; keep that in mind when changing
    // the placeholder.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), std::to_string(entry.count));
    taskLabel->SetText(text);
    valueLabel->SetText(std::to_string(entry.value));
    // An entry without a sum part shows 0.
    sumLabel->SetText(std::to_string(entry.sum ? entry.sum->amount + entry.sum->amountD : 0));
    // The state picks the controls at the foot of the cell: 2 shows accept, 3 the two tip panels,
    // 4 submit. In other states all of them are hidden.
    acceptButton->gameObject()->SetActive(entry.state == 2);
    submitButton->gameObject()->SetActive(entry.state == 4);
    tipPanelA->SetActive(entry.state == 3);
    tipPanelB->SetActive(entry.state == 3);
}

// Has no effect before Build has made the button, so the window calls it after SetData.
void Module94TaskCell::SetAcceptEnabled(bool enabled) {
    if (acceptButton) acceptButton->SetEnabled(enabled);
}

void Module94TaskCell::OnClick(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string name = clicked->name();
    if (name == n::kModule94TipAName) {
        // Once the prompt under this key counts as answered, the request goes out at once;
        // otherwise it waits for the prompt's confirm callback.
        if (ui::KeyedTipPopup::Answered(n::kModule94TipKey)) {
            OnTipConfirmed();
        } else if (grade >= 0 && grade < 4) {
            ui::TipCallback confirm;
            confirm += engine::Callback<void()>(this, &Module94TaskCell::OnTipConfirmed);
            ui::KeyedTipPopup::SetVisible(true);
            ui::KeyedTipPopup::Show(
                n::kModule94TipKey, Format(WindowsText(n::kModule94TipText), {std::to_string(kTipValues[grade])}),
                confirm, {}, WindowsText(n::kModule94TipConfirmText), WindowsText(n::kModule94TipTitleText));
        }
    } else if (name == n::kModule94AcceptName) {
        WindowsSendInt(Module94Note::kAccept, taskId);
    } else if (name == n::kModule94SubmitName) {
        WindowsSendInt(Module94Note::kComplete, taskId);
    } else if (name == n::kModule94TipBName) {
        WindowsSendInt(Module94Note::kRequest43, taskId);
    }
    // Runs after a click on any of the controls, even if it only opened the prompt; Poll then
    // keeps finding the same state until something changes. Poll is looked up by its name, which
    // is why it is registered with the class at the end of the file.
    InvokeRepeating("Poll", kPollDelay, kPollInterval);
}

void Module94TaskCell::OnTipConfirmed() { WindowsSendInt(Module94Note::kRequest46, taskId); }

// Waits for the registry to move away from the state the cell shows. After an accept the cell
// still holds 2; once the registry's entry says 3, or the entry is gone, the list is requested
// again and the polling stops. The cell itself changes only when that list reaches Refresh.
void Module94TaskCell::Poll() {
    QuestRecordPtr entry = Module94Registry::Instance().FindEntry(taskId);
    if (entry && entry->State == taskState) return;
    AppFacade::Instance().SendNotification(Module94Note::kRequest347);
    // Cancels without a name, so other timed calls added to this cell would be stopped too.
    CancelInvoke();
}

// The destination comes from constants and is the same for every task; the table row plays no part
// in it.
void Module94TaskCell::OnTravel(engine::GameObject*) {
    framework::IndexPair target;
    target.First = kTravelMap;
    target.Second = kTravelTarget;
    target.X = float(kTravelX);
    target.Y = float(kTravelY);
    target.Last = ui::AutoTravel::kTravelMoveKind;
    // Stored before GoTo, so code that runs inside the call already finds this target there.
    ui::AutoTravel::pendingRequest = target;
    ui::AutoTravel::GoTo(target);
}

// ---------------------------------------------------------------- task window

Module94TaskMediator::Module94TaskMediator(Module94TaskWindow* window)
    : framework::Mediator(n::kModule94TaskMediatorName), window_(window) {}

// Only notifications named here are delivered, so a new branch in HandleNotification needs its
// name added to this list.
std::vector<std::string> Module94TaskMediator::ListNotificationInterests() { return {Module94Note::TaskList.Name()}; }

void Module94TaskMediator::HandleNotification(framework::INotification& notification) {
    if (!window_) return;
    if (const auto* list = framework::BodyOf(Module94Note::TaskList, notification)) window_->Refresh(*list);
}

// The mediator is registered before WindowBase::Start, so a list published while the base class is
// starting already has a receiver.
void Module94TaskWindow::Start() {
    ApplyPanelDepth(kPanelDepth);
    mediator = std::make_shared<Module94TaskMediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    WindowBase::Start();
}

void Module94TaskWindow::OnBuilt() {
    Init(kStandardWidth, kStandardHeight);
    gameObject()->SetName(n::kModule94TaskWindowName);
    engine::GameObject* root = contentRoot.get();
    WindowsSprite(root, n::kModule94PanelSprite, 499, -277, 935, 467);
    countLabel = UIFactory::CreateLabelB(
        root,
        Format(TextTable::GetTextById(kCountStartText), {std::to_string(kCountStartA), std::to_string(kCountStartB)}),
        320, -48, 500, 50, kWindowsFontSize);
    hintLabel = UIFactory::CreateLabelB(root, TextTable::GetTextById(kHintText), 44, -426, 800, 100, kWindowsFontSize);
    actionButton =
        UIFactory::CreateWidget(root, WindowsText(n::kModule94ActionCaption), 843, -465, 220, 60, kButtonFont);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module94TaskWindow::OnAction);
    // The cells stand 312 apart, and the cell frame is 285 wide, which leaves a gap of 27 between
    // neighbours.
    const int cellX[kCells] = {186, 498, 810};
    for (int i = 0; i < kCells; ++i) {
        auto cell = UIFactory::AddChildComponent<Module94TaskCell>(root, float(cellX[i]), -247, 0);
        // Numbered from 1. Refresh finds the cells by these names, and Build takes the first grade
        // picture from the number, so the naming must stay the same in all three places.
        cell->gameObject()->SetName(n::kModule94TaskCellPrefix + std::to_string(i + 1));
    }
    // Sent last, because the reply's Refresh writes to the labels, the button and the cells made
    // above.
    AppFacade::Instance().SendNotification(Module94Note::kRequest347);
}

void Module94TaskWindow::Refresh(const std::shared_ptr<net::Msg0700>& list) {
    // A list can also arrive while there is no content to write to; it is then dropped without
    // being stored.
    if (!list || !contentRoot) return;
    data = list;
    const net::Msg0700& m = *list;
    countLabel->SetText(Format(TextTable::GetTextById(kCountText), {std::to_string(m.remaining)}));
    actionButton->SetEnabled(m.remaining > 0);
    remaining = m.remaining;
    for (size_t i = 0; i < m.tasks.size(); ++i) {
        const auto& entry = m.tasks[i];
        // Entry i belongs to the cell numbered i + 1. An entry beyond the last cell finds no child
        // and isn't shown, but it still takes part in the tally below.
        engine::Transform* child = contentRoot->transform()->Find(n::kModule94TaskCellPrefix + std::to_string(i + 1));
        if (child && entry) {
            child->gameObject()->SetActive(true);
            if (auto cell = child->gameObject()->GetComponent<Module94TaskCell>()) {
                // The cell gets a copy of the entry, apart from the list the window keeps in data.
                cell->SetData(engine::Value(CopyMessage(*entry)));
                // Follows SetData because the accept button is made when the cell takes its first
                // entry.
                cell->SetAcceptEnabled(m.remaining > 0);
            }
        }
        const int32_t state = entry ? entry->state : 0;
        // Lowers the number that OnAction multiplies by 10. The first two places count against it
        // unless they are in state 2, later ones only in state 4. With 5 remaining and the states
        // 3, 2, 4, the first and third each take one off, which leaves 3, and the question names
        // 30. A missing entry has state 0, so it lowers the number in the first two places but not
        // after them.
        if ((i < 2 && state != 2) || (i >= 2 && state == 4)) --remaining;
    }
}

void Module94TaskWindow::OnAction(engine::GameObject*) {
    // A static flag of the dialog and not an argument of Show, so it is set before each question
    // that needs two buttons.
    ui::ConfirmDialog::showSecondButton = true;
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(this, &Module94TaskWindow::OnActionConfirmed);
    ui::ConfirmDialog::Instance()->Show(
        Format(WindowsText(n::kModule94ActionQuestion), {std::to_string(remaining * 10)}), confirm, "", {}, 0, false,
        kDialogFont, kDialogWidth, kDialogHeight);
}

void Module94TaskWindow::OnActionConfirmed() { AppFacade::Instance().SendNotification(Module94Note::kRequest349); }

// The mediator holds a pointer back to this window, so both references to it have to go: the
// facade's, removed by name, and the window's own.
void Module94TaskWindow::Close() {
    WindowBase::Close();
    AppFacade::Instance().RemoveMediator(n::kModule94TaskMediatorName);
    mediator.reset();
}

// ---------------------------------------------------------------- main window

Module94MainMediator::Module94MainMediator(Module94MainWindow* window)
    : framework::Mediator(n::kModule94MainMediatorName), window_(window) {}

std::vector<std::string> Module94MainMediator::ListNotificationInterests() {
    return {Module94Note::MainPanel.Name(), Module94Note::MainRefresh.Name()};
}

// The two notifications differ in what they bring: MainPanel carries the data to display, while
// MainRefresh only says that the data is out of date and leads to a new request.
void Module94MainMediator::HandleNotification(framework::INotification& notification) {
    if (!window_) return;
    if (const auto* panel = framework::BodyOf(Module94Note::MainPanel, notification))
        window_->Refresh(*panel);
    else if (Module94Note::MainRefresh.Matches(notification))
        window_->RequestData();
}

void Module94MainWindow::Start() {
    // Makes this window the one the popup's confirm finds. Close clears the entry again.
    Module94View::instance = engine::Handle<ui::RegisteredView>(this);
    mediator = std::make_shared<Module94MainMediator>(this);
    AppFacade::Instance().RegisterMediator(mediator);
    WindowBase::Start();
}

void Module94MainWindow::OnBuilt() {
    Init(kStandardWidth, kStandardHeight);
    gameObject()->SetName(n::kModule94MainWindowName);
    engine::GameObject* root = contentRoot.get();
    // The groups sit at the root's origin, so their children use the same coordinates as widgets
    // placed directly on the root. They exist to switch sets of widgets at once: Refresh shows
    // group A while the quest is not in state 4 and group B when it is.
    auto group = [&](const char* name) {
        auto go = UIFactory::AddChildAt(root, 0, 0, 0);
        go->SetName(name);
        return go;
    };
    groupA = group(n::kModule94MainGroupA);
    groupB = group(n::kModule94MainGroupB);
    itemGroup = group(n::kModule94MainItemGroup);
    engine::GameObject* a = groupA.get();
    engine::GameObject* b = groupB.get();

    WindowsSprite(root, n::kModule94PanelSprite, 243, -282, 426, 468);
    WindowsSprite(root, n::kModule94InnerSprite, 242, -372, 395, 240);
    WindowsSprite(root, n::kModule94PanelSprite, 717, -282, 494, 464);
    WindowsSprite(root, n::kModule94InnerSprite, 723, -269, 457, 343);
    WindowsSprite(root, n::kModule94DividerSprite, 503, -268, 36, 350);
    WindowsSprite(root, n::kModule94TitleBarSprite, 237, -84, 366, 33);
    WindowsSprite(root, n::kModule94TitleBarSprite, 720, -76, 366, 33);
    WindowsSprite(root, n::kModule94RightPlateSprite, 720, -250);
    WindowsSprite(a, n::kModule94PlateSprite, 647, -412, 1, 1, 2);
    WindowsSprite(root, n::kModule94PlateSprite, 198, -426, 1, 1, 2);
    struct Picture {
        const char* sprite;
        int x, y;
    };
    const Picture pictures[] = {
        {n::kModule94ValueIconSprite, 570, -250},   {n::kModule94IconSprite, 154, -84},
        {n::kModule94GoalHeadingSprite, 633, -123}, {n::kModule94BulletSprite, 571, -123},
        {n::kModule94BulletSprite, 571, -210},      {n::kModule94TitleTextSprite, 233, -84},
        {n::kModule94IconSprite, 314, -84},         {n::kModule94RewardHeadingSprite, 633, -210}};
    for (const Picture& p : pictures) WindowsSprite(root, p.sprite, p.x, p.y, 1, 1, 1);
    WindowsSprite(root, n::kModule94BarSprite, 252, -426, 151, 27, 1);
    WindowsSprite(a, n::kModule94BarSprite, 704, -411, 151, 27, 1);
    WindowsSprite(root, n::kModule94LineSprite, 241, -402, 366, 3, 1);
    for (int y : {-143, -230, -355}) WindowsSprite(root, n::kModule94LineSprite, 734, y, 378, 3, 1);
    finishedMark = WindowsSprite(root, n::kModule94FinishedSprite, 850, -300, 1, 1, 1);

    qualityPlate = WindowsSprite(root, n::kModule94QualitySprite, 254, -311, 150, 59, 1);
    qualityPlate->gameObject()->SetName(n::kModule94MainPlateName);
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // The tier value is the own character record's VIP value.
    if (own && own->Field21 <= kPlateTierLimit) qualityPlate->SetColor(kCyan);

    upgradeMark = WindowsSprite(a, n::kModule94UpgradeSprite, 882, -382, 86, 36, 1);
    upgradeMark->gameObject()->SetName(n::kModule94MainUpgradeName);
    // This first effect has to be the mark's child 0: SetStars reaches it by that index and hides
    // it at five stars. The second one, kept in upgradeEffect, is replayed when the mark is
    // clicked.
    Effect(upgradeMark->gameObject(), n::kModule94UpgradeEffect);
    upgradeEffect = Effect(upgradeMark->gameObject(), n::kModule94UpgradeEffect);

    for (int i = 0; i < kStars; ++i) {
        // Stars stand 27 apart from x 643, so the third is at 643 + 27 * 2 = 697. Cyan means not
        // lit.
        auto star = WindowsSprite(root, n::kModule94StarSprite, 643 + 27 * i, -376, 1, 1, 1);
        star->SetColor(kCyan);
        stars.push_back(star);
        // An empty handle is stored too, so that an effect keeps the same index as its star.
        starEffects.push_back(Effect(star->gameObject(), n::kModule94StarEffect));
    }

    valueLabel = UIFactory::CreateLabelB(root, "", 597, -244, 100, 30, kWindowsFontSize);
    rowLabel = UIFactory::CreateLabelB(root, "", 737, -244, 100, 30, kWindowsFontSize);
    groupLabel =
        UIFactory::CreateLabelB(a, WindowsText(n::kModule94MainGroupText), 544, -404, 300, 50, kWindowsFontSize);
    groupLabel->SetDepth(2);
    amountLabel = UIFactory::CreateLabelB(root, "", 131, -419, 300, 50, kWindowsFontSize);
    amountLabel->SetDepth(2);
    infoLabel =
        UIFactory::CreateLabelB(root, WindowsText(n::kModule94MainInfoText), 167, -350, 200, 60, kWindowsFontSize);
    countLabel = UIFactory::CreateLabelB(root, Format(WindowsText(n::kModule94MainCountText), {"0", "0"}), 166, -452,
                                         200, 50, kWindowsFontSize);
    totalLabel = UIFactory::CreateLabelB(root, "", 685, -67, 100, 30, kWindowsFontSize);
    questLabel = UIFactory::CreateLabelB(root, "", 547, -154, 500, 50, kWindowsFontSize);
    UIFactory::CreateLabelB(root, WindowsText(n::kModule94MainFixedTextA), 68, -305, 200, 50, kWindowsFontSize);
    UIFactory::CreateLabelB(root, WindowsText(n::kModule94MainFixedTextB), 544, -368, 100, 30, kWindowsFontSize);
    UIFactory::CreateLabelB(b, WindowsText(n::kModule94MainFixedTextC), 690, -470, 200, 50, kWindowsFontSize);

    handInButton =
        UIFactory::CreateWidget(b, WindowsText(n::kModule94MainHandInCaption), 870, -397, 125, 60, kButtonFont);
    handInButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module94MainWindow::OnHandIn);
    handInPlusButton =
        UIFactory::CreateWidget(b, WindowsText(n::kModule94MainHandInPlusCaption), 870, -475, 125, 60, kButtonFont);
    handInPlusButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module94MainWindow::OnHandInPlus);
    if (auto glow = UIFactory::CreateScaledChild(
            handInPlusButton->gameObject(),
            framework::AssetPaths::BundlePath(n::kModule94HandInEffect, n::kModule94EffectFolder), 0, 0, 0))
        glow->gameObject()->SetName(n::kModule94HandInEffect);
    acceptCaption = WindowsText(n::kModule94MainAcceptCaption);
    acceptButton = UIFactory::CreateWidget(a, acceptCaption, 870, -475, 125, 60, kButtonFont);
    acceptButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module94MainWindow::OnAccept);

    auto plateLink = UIFactory::CreateLabelB(qualityPlate->gameObject(), WindowsText(n::kModule94MainPlateLink), -60, 8,
                                             200, 50, kWindowsFontSize);
    plateLink->SetDepth(2);
    // The link is a child of the plate, and OnPlateLink goes from the clicked label to its parent
    // to read the tint. Moving the label to another parent would cut that connection.
    WindowsClickable(plateLink->gameObject(), Vector3(60, -6, 0), Vector3(150, 50, 0),
                     uikit::UIObjectEventHandler::Callback(this, &Module94MainWindow::OnPlateLink));
    // Made after the two effects on purpose of order: a label added earlier would become child 0
    // of the mark and be switched off in place of the effect.
    auto upgradeLink = UIFactory::CreateLabelB(upgradeMark->gameObject(), WindowsText(n::kModule94MainUpgradeLink), -40,
                                               8, 100, 30, kWindowsFontSize);
    upgradeLink->SetDepth(2);
    WindowsClickable(upgradeLink->gameObject(), Vector3(40, -4, 0), Vector3(85, 50, 0),
                     uikit::UIObjectEventHandler::Callback(this, &Module94MainWindow::OnUpgrade));

    // Comes after all widgets are made, since Refresh writes to them without checking each one.
    RequestData();
}

void Module94MainWindow::RequestData() { AppFacade::Instance().SendNotification(Module94Note::kRequest344); }

void Module94MainWindow::Refresh(const std::shared_ptr<net::Msg0657>& message) {
    if (!message || !contentRoot) return;
    data = message;
    const net::Msg0657& m = *message;
    // A count of 0 means there is nothing to show, so the window closes. The return matters, as
    // the lines below would go on working on a closed window.
    if (m.count == 0) {
        Close();
        return;
    }
    const int32_t amount = m.amounts ? m.amounts->amountB : 0;
    amountLabel->SetText(Format(WindowsText(n::kModule94MainAmountText), {std::to_string(amount)}));
    // The count line shows one less than the total line: a count of 3 gives 2 here and 3 in the
    // total.
    countLabel->SetText(
        Format(WindowsText(n::kModule94MainCountText), {std::to_string(m.count - 1), std::to_string(m.countB)}));
    totalLabel->SetText(Format(WindowsText(n::kModule94MainTotalText), {std::to_string(m.count)}));
    // A message without a quest is treated as state 0 with no stars, which leaves the accept
    // button disabled and group A visible.
    const int32_t state = m.quest ? m.quest->state : 0;
    const int32_t starCount = m.quest ? m.quest->stars : 0;
    // The caption is kept in a member because OnAccept compares it to decide whether to send the
    // accept request.
    acceptCaption = WindowsText(state == 2 ? n::kModule94MainAcceptCaption : n::kModule94MainOtherCaption);
    acceptButton->SetText(acceptCaption);
    acceptButton->SetEnabled(state == 2);
    const framework::JsonValue* row = TaskRow(QuestId());
    questLabel->SetText(
        QuestLinkText(row ? ui::ConfigPath::GetString(row, n::kModule94TaskTextKey).value_or("") : "").Text);
    valueLabel->SetText(std::to_string(m.value));
    rowLabel->SetText(std::to_string(m.row ? m.row->amount : 0));
    finishedMark->gameObject()->SetActive(state == 4);
    groupA->SetActive(state != 4);
    groupB->SetActive(state == 4);
    // The reward cells are made only while the group is empty. Later messages leave the existing
    // cells as they are.
    if (itemGroup->transform()->childCount() == 0) {
        BuildRow(true);
        BuildRow(false);
    }
    // Cyan blocks the upgrade: OnUpgrade sends its request only while the mark is white, so not at
    // five stars and not in state 3.
    upgradeMark->SetColor(starCount == 5 || state == 3 ? kCyan : engine::Color::white);
    SetStars(starCount);
}

// Needs data to be set, which Refresh does before calling it. The first row comes from rewardsA
// and has state marks, the second from rewardsB without them.
void Module94MainWindow::BuildRow(bool rowA) {
    const auto& entries = rowA ? data->rewardsA : data->rewardsB;
    const int32_t count = int32_t(entries.size());
    for (int32_t i = 0; i < count; ++i) {
        const auto& entry = entries[size_t(i)];
        auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(itemGroup.get(), float(RewardX(i, count)),
                                                                   float(rowA ? kRewardRowAY : kRewardRowBY), 0);
        cell->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
        if (rowA) cell->ShowStateMark(true);
        cell->SetContextKind(12);
        cell->SetShowMode(2);
        // The cell was already placed, so a missing entry leaves an empty cell and the others keep
        // the positions worked out for the full count.
        if (!entry) continue;
        if (auto item = ui::ItemUtil::GetItemData(std::to_string(entry->itemId))) {
            // State and amount are written before SetData, so the cell gets a finished item. An id
            // without item data leaves the cell empty.
            item->State = entry->state;
            item->count = entry->amount;
            cell->SetData(item);
        }
    }
}

void Module94MainWindow::SetStars(int32_t count) {
    for (int32_t i = 0; i < int32_t(stars.size()); ++i) {
        if (!stars[size_t(i)]) continue;
        if (i < count) {
            stars[size_t(i)]->SetColor(engine::Color::white);
            // Plays only on a rise from a count above 0, and then on every lit star: going from 3
            // to 4 replays four effects. The first message, with lastStars still 0, and a drop in
            // stars stay quiet.
            if (lastStars != 0 && lastStars < count) Replay(starEffects[size_t(i)].get());
        } else {
            stars[size_t(i)]->SetColor(kCyan);
        }
    }
    // Must follow the loop, which still needs the previous count.
    lastStars = count;
    // White up to three stars, magenta at four, orange above that.
    valueLabel->SetColor(count <= 3 ? engine::Color::white : count == 4 ? kMagenta : kOrange);
    if (upgradeMark && upgradeMark->transform()->childCount() > 0)
        upgradeMark->transform()->GetChild(0)->gameObject()->SetActive(count != 5);
}

// Gives 0 when no quest has arrived. The callers use that value as it is, both for the table
// lookup and in their requests.
int32_t Module94MainWindow::QuestId() const { return data && data->quest ? data->quest->questId : 0; }

void Module94MainWindow::OnHandIn(engine::GameObject*) { WindowsSendInt(Module94Note::kComplete, QuestId()); }

void Module94MainWindow::OnHandInPlus(engine::GameObject*) {
    if (!data) return;
    // Uses the same notification as OnHandIn but sends a list of the quest id and 1 instead of a
    // bare number, so the receiver has to accept both body types.
    AppFacade::Instance().SendNotification(Module94Note::kComplete, engine::Value(std::vector<int32_t>{QuestId(), 1}));
}

void Module94MainWindow::OnAccept(engine::GameObject*) {
    // The caption stands in for the quest's state, since Refresh sets the accept text only for
    // state 2. The window closes with or without a request.
    if (acceptCaption == WindowsText(n::kModule94MainAcceptCaption)) WindowsSendInt(Module94Note::kAccept, QuestId());
    Close();
}

void Module94MainWindow::OnUpgrade(engine::GameObject*) {
    // The tint set by Refresh is the gate, so a click on a cyan mark neither replays the effect
    // nor sends the request.
    if (!upgradeMark || !IsWhite(upgradeMark->GetColor())) return;
    Replay(upgradeEffect.get());
    WindowsSendInt(Module94Note::kRequest698, QuestId());
}

void Module94MainWindow::OnPlateLink(engine::GameObject* clicked) {
    engine::Transform* parent = clicked ? clicked->transform()->parent() : nullptr;
    auto plate = parent ? parent->gameObject()->GetComponent<ui::GameSprite>() : engine::Handle<ui::GameSprite>();
    // The reverse of the upgrade mark: here a white plate ignores the click and a tinted one opens
    // the question.
    if (!plate || IsWhite(plate->GetColor())) return;
    const int32_t amount = data && data->amounts ? data->amounts->amountB : 0;
    ui::ConfirmDialog::showSecondButton = true;
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(this, &Module94MainWindow::OnPlateConfirmed);
    ui::ConfirmDialog::Instance()->Show(Format(WindowsText(n::kModule94MainPlateQuestion), {std::to_string(amount)}),
                                        confirm, "", {}, 0, false, kDialogFont, kDialogWidth, kDialogHeight);
}

void Module94MainWindow::OnPlateConfirmed() { AppFacade::Instance().SendNotification(Module94Note::kRequest346); }

void Module94MainWindow::Close() {
    // Clears the entry only if it still points here, so closing this window can't remove another
    // one that has registered itself since.
    if (Module94View::instance.raw() == this) Module94View::instance = nullptr;
    WindowBase::Close();
    AppFacade::Instance().RemoveMediator(n::kModule94MainMediatorName);
    // Refresh can get here from inside the mediator's own HandleNotification when the count is 0.
    // Dropping the last references may end the mediator during that call, so HandleNotification
    // must not touch its members after Refresh returns.
    mediator.reset();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule94Bundle, n::kModule94BundleFolder));
}

std::vector<std::string> Module94MainWindow::DumpState() const {
    std::vector<std::string> out{n::kViewDumpHeader};
    out.push_back(std::string(n::kViewDumpQuest) + n::kQuestDumpSeparator + std::to_string(QuestId()));
    out.push_back(std::string(n::kViewDumpStars) + n::kQuestDumpSeparator + std::to_string(lastStars));
    out.push_back(std::string(n::kViewDumpAccept) + n::kQuestDumpSeparator + acceptCaption);
    for (const auto* label :
         {&valueLabel, &rowLabel, &groupLabel, &amountLabel, &infoLabel, &countLabel, &totalLabel, &questLabel})
        if (*label) out.push_back((*label)->gameObject()->name() + n::kQuestDumpSeparator + (*label)->GetText());
    for (const auto& line : out) engine::Debug::Log(line);
    return out;
}

// ---------------------------------------------------------------- registration

void RegisterModule94Windows() {
    engine::Class<Module94TaskCell>("Module94TaskCell")
        .Base<ui::ListItemView>()
        .Method("Poll", &Module94TaskCell::Poll);
    engine::Class<Module94TaskWindow>(n::kModule94TaskWindowName).Base<ui::WindowBase>();
    // Uses the same name constant as the class registration above it, so the two have to be
    // changed together.
    framework::WindowNames::Provide(n::kModule94TaskWindowName, "Module94");
    engine::Class<Module94MainWindow>(n::kModule94MainWindowName).Base<ui::WindowBase>();
    framework::WindowNames::Provide(n::kModule94MainWindowName, "Module94");
}

}  // namespace features
