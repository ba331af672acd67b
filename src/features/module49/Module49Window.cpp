/*
 * Builds and runs Module49's main window, the list window with its rows, and the info window.
 * Clicks and finished builds send request notes through the facade, and the Show methods turn a
 * reply message into label texts. ShowState also fills the shared Module49InfoData record, which
 * the info window reads when it refreshes. The rows compare their cost with the list window's
 * static availableAmount at the moment of a click. The main window asks for its state when built,
 * after a successful action and when the list window closes.
 */
#include "features/module49/Module49Window.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module49/Module49.h"
#include "features/module49/Module49Names.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0658.h"
#include "net/messages/Msg0659.h"
#include "net/messages/Msg0660.h"
#include "net/messages/Msg0661.h"
#include "net/messages/Msg0663.h"
#include "net/messages/Msg1043.h"
#include "scene/main/MainSceneNames.h"
#include "ui/UIFactory.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/popup/PositionedPopup.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/WindowShortcutBar.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// ---- texts of the main window
constexpr int32_t kTitleText = 107507, kHeaderCaptionText = 107508, kLeftCaptionText = 107509;
constexpr int32_t kRightCaptionText = 107510, kIconCaptionText = 107511, kNoIconCaptionText = 110237;
constexpr int32_t kHelpLinkText = 107512, kListLinkText = 107514, kActionText = 107501;
constexpr int32_t kHelpBody = 107502, kHelpTitle = 107513;
constexpr int32_t kStatus2Within = 107517, kStatus2Over = 107518;
constexpr int32_t kLeftFormat = 107519, kRightFormat = 107520, kSpecialStatus = 110236;
// ---- the special case of the state: the second status line goes for good
constexpr int32_t kSpecialStage = 11, kSpecialStageValue = 90;
// DelayedCheck compares for equality, so a player above this level does not trigger the request.
constexpr int32_t kCheckedLevel = 1040;
constexpr float kCheckDelay = 0.5f;
// ---- colours
constexpr float kFrameGrey[] = {0.8745098f, 0.8745098f, 0.8392157f, 1};
constexpr float kValueYellow[] = {1, 0.96862745f, 0.6f, 1};
constexpr float kLinkYellow[] = {0.9411765f, 0.8784314f, 0.15294118f, 1};
// ---- texts of the list window
constexpr int32_t kListTitle = 107522, kListSubtitle = 107523, kValueReached = 107524, kValueBelow = 107525;
constexpr int32_t kAmountText = 107526, kSectionText = 107527, kLimitText = 107528, kCountText = 107529;
constexpr int32_t kActionInfoText = 107530, kFooterText = 107531, kListActionText = 107521;
constexpr int32_t kListActionNotice = 107533, kEntryNotice = 107534, kChooseText = 107535;
// Row i sits at y = kRowY - kRowGap * i, so the first three rows are at -342, -424 and -506.
constexpr int32_t kRowX = 72, kRowY = -342, kRowGap = 82;
// ---- texts of the info window
constexpr int32_t kKindOne = 107503, kKindOther = 107504, kInfoCountText = 107505, kInfoValueText = 107506;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }
std::string Format(int32_t id, const std::vector<std::string>& args) { return FormatIndexedSafe(Text(id), args); }
std::string Num(int64_t v) { return std::to_string(v); }

std::string IconPath(const std::string& name) {
    return framework::AssetPaths::BundlePathMapped(n::kModule49IconBundle, name, n::kModule49IconFolder);
}

// The parameter is a reference to an array of exactly four floats, so a colour without its alpha
// value does not compile.
void SetColor(uikit::UIElement* e, const float (&c)[4]) { e->SetColor(c[0], c[1], c[2], c[3]); }

// Stores the new sprite in the caller's field and also returns it, so a call can be wrapped in
// SetColor or followed by SetSpriteType on the same line.
uikit::UIAtlasSprite* Plate(engine::Handle<uikit::UIAtlasSprite>& field, engine::GameObject* root, const char* sprite,
                            float x, float y, int w, int h, int depth) {
    field = UIFactory::CreateButton(root, sprite, x, y);
    field->SetDimensions(w, h);
    field->SetDepth(depth);
    return field.get();
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* root, const std::string& text, const char* objectName,
                                     int pivot, float x, float y) {
    // The label is created at 0, 0 and gets its real place only after the pivot, so x and y are
    // its final local position whatever the pivot change did. A negative pivot keeps the one the
    // factory gave.
    auto label = UIFactory::CreateLabel(root, text, 0, 0, 100, 30, 20);
    label->gameObject()->SetName(objectName);
    if (pivot >= 0) label->SetPivot(pivot);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    label->SetEffectStyle(0);
    return label;
}

// The collider copies the widget's width and height at the time of the call, so size the widget
// first; a later resize does not reach the collider. The handler is a plain function pointer, so
// only static methods fit, and they find their window through Instance().
void MakeClickable(uikit::UIElement* widget, void (*handler)(engine::GameObject*)) {
    auto collider = widget->gameObject()->AddComponent<engine::BoxCollider>();
    collider->SetSize(Vector3(float(widget->GetWidth()), float(widget->GetHeight()), 0));
    uikit::UIEventRelay::Get(widget->gameObject())->onClick = uikit::UIObjectEventHandler::Callback(handler);
}

// A path of the module's table, its pattern formatted with the id.
std::optional<std::string> TableText(const framework::JsonValue* table, const char* pattern, int32_t id) {
    // A missing table gives no value, as a caller may pass the null result of a failed lookup.
    // Otherwise the pattern "{0}.name" with id 1001 reads the path "1001.name".
    if (!table) return std::nullopt;
    return ui::ConfigPath::GetString(table, FormatIndexed(pattern, {Num(id)}));
}

// The slot is a local static, so it exists from its first use on. It holds a plain Object handle,
// which Instance() casts back to the window type.
engine::Handle<engine::Object>& MainSlot() {
    static engine::Handle<engine::Object> slot;
    return slot;
}
engine::Handle<engine::Object>& ListSlot() {
    static engine::Handle<engine::Object> slot;
    return slot;
}
engine::Handle<engine::Object>& InfoSlot() {
    static engine::Handle<engine::Object> slot;
    return slot;
}

}  // namespace

// One record for the whole program: it outlives the windows, so the info window can be built after
// the state has arrived.
Module49InfoData& Module49InfoData::Instance() {
    static Module49InfoData data;
    return data;
}

// ---------------------------------------------------------------- main window

Module49Window* Module49Window::Instance() { return dynamic_cast<Module49Window*>(MainSlot().get()); }

// From stage 1 on the line has its own pair of texts; within each pair the first is for a value
// that has reached the target. Stage 3 with 60 of 90 gives 107537, stage 0 with 90 of 90 gives
// 107515.
int32_t Module49Window::StatusLine1Text(int32_t f1, int32_t f5, int32_t f6) {
    if (f1 >= 1) return f5 >= f6 ? 107536 : 107537;
    return f5 >= f6 ? 107515 : 107516;
}

// The order is that of the indexes in the right-hand format text, so it must not change without
// that text. The second and fourth values take the suffix and the others a prefix: 330 and 310 in
// the first two places become "+330" and "310%".
std::vector<std::string> Module49Window::RightArguments(const net::Msg0658& s) {
    const std::string a = n::kModule49ValuePrefixA, b = n::kModule49ValueSuffixB, c = n::kModule49ValuePrefixC;
    return {a + Num(s.rightArg0), Num(s.rightArg1) + b, a + Num(s.rightArg2), Num(s.rightArg3) + b,
            c + Num(s.rightArg4), c + Num(s.rightArg5), c + Num(s.rightArg6), c + Num(s.rightArg7),
            c + Num(s.rightArg8), c + Num(s.rightArg9)};
}

void Module49Window::OnBuilt() {
    // The slot is filled before anything else, so Instance() already finds the window while the
    // rest is being built.
    MainSlot() = engine::Handle<engine::Object>(this);
    GuideSession::End();
    // The mediator is registered before the state is requested at the end of this method, so it is
    // in place when the reply comes. Close removes it again.
    mediator = std::make_shared<Module49Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    Init(974, 535);
    if (titleLabel) titleLabel->SetText(Text(kTitleText));
    engine::GameObject* root = contentRoot.get();
    auto bar = engine::GameObject::Create(n::kModule49ShortcutBarName);
    bar->SetLayer(root->layer());
    bar->transform()->SetParent(root->transform(), false);
    bar->transform()->SetLocalPosition(Vector3(-140, 30, 0));
    bar->AddComponent<ui::WindowShortcutBar>()->SetTarget(9, n::kModule49WindowName);

    SetColor(Plate(leftFrame, root, n::kModule49FrameSprite, 276, -269, 244, 294, 1), kFrameGrey);
    SetColor(Plate(rightFrame, root, n::kModule49FrameSprite, 718, -269, 244, 294, 1), kFrameGrey);
    headerCaption = Label(root, Text(kHeaderCaptionText), "HeaderCaption", 4, 446, -62.7f);
    headerCaption->SetDepth(2);
    headerCaption->SetFontSize(22);
    // A placeholder stands here until ShowState writes the stage.
    headerValue = Label(root, n::kModule49HeaderPlaceholder, "HeaderValue", -1, 547, -62.7f);
    headerValue->SetDepth(2);
    headerValue->SetFontSize(22);
    SetColor(headerValue.get(), kValueYellow);
    leftCaption = Label(root, Text(kLeftCaptionText), "LeftCaption", 4, 272, -108);
    leftCaption->SetFontSize(22);
    SetColor(leftCaption.get(), kValueYellow);
    rightCaption = Label(root, Text(kRightCaptionText), "RightCaption", 4, 715.7f, -108);
    rightCaption->SetFontSize(22);
    SetColor(rightCaption.get(), kValueYellow);
    statusLine1 = Label(root, "", "StatusLine1", -1, 419.2f, -459);
    statusLine2 = Label(root, "", "StatusLine2", -1, 419.2f, -488.9f);
    actionButton = UIFactory::CreateWidget(root, Text(kActionText), 487, -500, 140, 60, 22);
    // This replaces the x and y given at creation and keeps the z the factory chose.
    actionButton->transform()->SetLocalPosition(Vector3(497, -390, actionButton->transform()->localPosition().z));
    actionButton->SetDepth(1);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module49Window::OnActionClick);
    actionButton->SetLabelEffect(0, 0, 0, 0, 0);
    leftValues = Label(root, "", "LeftValues", 4, 271.48f, -239);
    rightValues = Label(root, "", "RightValues", 4, 716, -239);
    for (auto* values : {leftValues.get(), rightValues.get()}) {
        values->SetDepth(2);
        values->SetSpacingY(6);
        values->SetAlignment(1);
    }
    iconCaption = Label(root, Text(kIconCaptionText), "IconCaption", 3, 623.91f, -373);
    iconCaption->SetDepth(2);
    SetColor(iconCaption.get(), kValueYellow);
    Plate(headerBar, root, n::kModule49HeaderSprite, 468, -62.7f, 407, 36, 1);
    SetColor(Plate(background, root, n::kModule49BackgroundSprite, 499.3f, -276.5f, 938, 476, 0), kFrameGrey);
    iconSprite = UIFactory::CreateSprite(root, IconPath(n::kModule49DefaultIcon), 754, -376, 0, 65, 65);
    iconSprite->gameObject()->SetName("Icon");
    iconSprite->SetDepth(3);
    // The sprite already has its 65 by 65 size here, which MakeClickable needs for the collider.
    MakeClickable(iconSprite.get(), &Module49Window::OnIconClick);
    iconFrame = UIFactory::CreateSprite(root, IconPath(n::kModule49IconFrame), 754, -376, 0, 75, 75);
    iconFrame->gameObject()->SetName("IconFrame");
    iconFrame->SetDepth(2);
    Plate(middlePlate, root, n::kModule49MiddleSprite, 499, -248, 121, 68, 1)
        ->SetSpriteType(uikit::UISpriteType::Sliced);
    Plate(leftPlate, root, n::kModule49PlateSprite, 276, -260, 277, 351, 0)->SetSpriteType(uikit::UISpriteType::Sliced);
    Plate(rightPlate, root, n::kModule49PlateSprite, 718, -260, 277, 351, 0)
        ->SetSpriteType(uikit::UISpriteType::Sliced);
    helpLink = Label(root, Text(kHelpLinkText), "HelpLink", 4, 100, -492);
    listLink = Label(root, Text(kListLinkText), "ListLink", 4, 900, -492);
    for (auto* link : {helpLink.get(), listLink.get()}) {
        link->SetEffectStyle(2);
        SetColor(link, kLinkYellow);
    }
    // The links are made clickable only after their text and style are set, since the collider
    // takes its size from the label as it is now.
    MakeClickable(helpLink.get(), &Module49Window::OnHelpClick);
    MakeClickable(listLink.get(), &Module49Window::OnListClick);
    // Sent last, when all the widgets exist: ShowState tests only statusLine1 and then uses the
    // others without a check.
    framework::Send(framework::AppFacade::Instance(), Module49Note::RequestState);
}

// Works in two halves: first the info record is filled, which needs no widgets, then the labels
// are written if the window is built.
void Module49Window::ShowState(const net::Msg0658& s) {
    lastStateId = s.currentId;
    auto table = framework::ConfigTables::Instance().Get(n::kModule49Table);
    Module49InfoData& info = Module49InfoData::Instance();
    info.id = s.currentId;
    // The two names run against the table's letters: a holds desc_b, and b holds desc_a with the
    // percent sign. They are passed as {b, a}, so desc_a = 5 and desc_b = 3 put "5%" into {0} and
    // "3" into {1}.
    const std::string a = TableText(table.get(), n::kModule49PathDescArgB, s.currentId).value_or("");
    const std::string b =
        TableText(table.get(), n::kModule49PathDescArgA, s.currentId).value_or("") + n::kModule49DescArgSuffix;
    info.name = TableText(table.get(), n::kModule49PathName, s.currentId).value_or("");
    info.kind = TableText(table.get(), n::kModule49PathKind, s.currentId).value_or("");
    info.count = Num(s.infoCount);
    info.value = TableText(table.get(), n::kModule49PathValue, s.currentId).value_or("");
    // Id 0 means no entry: the description is not touched, and the icon that opens the info window
    // is hidden further down.
    if (s.currentId != 0) {
        // Without a format text the description of an earlier id would be
        // wrong here: it is left empty.
        const auto format = TableText(table.get(), n::kModule49PathDescFormat, s.currentId);
        info.description = format ? FormatIndexedSafe(*format, {b, a}) : "";
    }
    // The info record stays updated even when the method stops here. OnBuilt creates the labels
    // together, so this one test stands for all of them.
    if (!statusLine1) return;
    // Progress equal to the limit still counts as within: 4 of 10 and 10 of 10 use the first text,
    // 11 of 10 the second.
    statusLine2->SetText(
        Format(s.progress <= s.progressLimit ? kStatus2Within : kStatus2Over, {Num(s.progress), Num(s.progressLimit)}));
    const int32_t line1 = StatusLine1Text(s.stage, s.stageValue, s.stageTarget);
    // The two pairs of texts number their arguments differently. With target 90, stage 3 passes 3
    // as {0} and 90 as {1}, while stage 0 passes 90 as {0}.
    statusLine1->SetText(s.stage >= 1 ? Format(line1, {Num(s.stage), Num(s.stageTarget)})
                                      : Format(line1, {Num(s.stageTarget)}));
    // This must follow the normal texts, because it overwrites the first line just set. Both
    // values have to match exactly: stage 11 with a value of 89 keeps the normal lines.
    if (s.stageValue == kSpecialStageValue && s.stage == kSpecialStage) {
        statusLine2->gameObject()->SetActive(false);
        statusLine1->SetText(Text(kSpecialStatus));
    }
    rightValues->SetText(FormatIndexedSafe(Text(kRightFormat), RightArguments(s)));
    leftValues->SetText(FormatIndexedSafe(
        Text(kLeftFormat), {Num(s.leftArg0), Num(s.leftArg1), Num(s.leftArg2), Num(s.leftArg3), Num(s.leftArg4),
                            Num(s.leftArg5), Num(s.leftArg6), Num(s.leftArg7), Num(s.leftArg8), Num(s.leftArg9)}));
    headerValue->SetText(FormatIndexedSafe(n::kModule49HeaderFormat, {Num(s.stage)}));
    // Without an id the icon and its frame are hidden and the caption changes to the other text.
    // The sprite name is set only for a real id, so no path is built from 0.
    const bool hasId = info.id != 0;
    iconSprite->gameObject()->SetActive(hasId);
    iconFrame->gameObject()->SetActive(hasId);
    iconCaption->SetText(Text(hasId ? kIconCaptionText : kNoIconCaptionText));
    if (hasId) iconSprite->SetSpriteName(IconPath(Num(info.id)));
}

// Only result 1 counts as success; any other leaves the window as it was.
void Module49Window::ShowActionResult(const net::Msg0659& result) {
    if (result.result != 1) return;
    // The effect hangs on the window's own object when there is no content root.
    UIFactory::CreateScaledChild(contentRoot ? contentRoot.get() : gameObject(),
                                 framework::AssetPaths::BundlePath(n::kModule49SuccessEffect, n::kModule49EffectFolder),
                                 495, -184, -127);
    ++effectsShown;
    framework::Send(framework::AppFacade::Instance(), Module49Note::RequestState);
    // The method to call is given by its name as text, so renaming DelayedCheck means changing
    // that constant too.
    Invoke(n::kModule49DelayedCheckMethod, kCheckDelay);
}

// Reads the level when the delay has passed, not when the reply came, and does nothing without a
// local player.
void Module49Window::DelayedCheck() {
    auto own = framework::DataManager::Instance().LocalPlayer;
    if (own && own->Level == kCheckedLevel)
        framework::AppFacade::Instance().SendNotification(scene::mainnames::kSkillListRequest, engine::Value());
}

void Module49Window::OnActionClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module49Note::RequestAction);
}

void Module49Window::OnIconClick(engine::GameObject*) { Module49InfoWindow::Instance()->Show(); }

void Module49Window::OnHelpClick(engine::GameObject*) {
    ui::PositionedPopup::Instance()->Show(Text(kHelpBody), Text(kHelpTitle), 550, 450, 18, 0, 0, true);
}

void Module49Window::OnListClick(engine::GameObject*) { Module49ListWindow::Instance()->Show(); }

// The sprites are destroyed first, while their handles still lead to live widgets. The mediator is
// then taken out of the facade by name before the window drops its own reference, so no later
// reply is passed to a closed window.
void Module49Window::Close() {
    if (iconSprite) iconSprite->DestroySprite();
    if (iconFrame) iconFrame->DestroySprite();
    ui::WindowBase::Close();
    framework::AppFacade::Instance().RemoveMediator(Module49Mediator::NAME);
    mediator.reset();
}

// ---------------------------------------------------------------- list rows

Module49ListRow::Module49ListRow(int32_t x, int32_t y, engine::GameObject* parent, const std::string& idText,
                                 const std::string& costText)
    : entryIdText(idText) {
    // The row's object bears the entry id as its name and takes its parent's layer. Its position
    // is local to the parent, so the rows move with the content root.
    row = engine::GameObject::Create(idText);
    row->SetLayer(parent->layer());
    row->transform()->SetParent(parent->transform(), false);
    row->transform()->SetLocalScale(Vector3(1, 1, 1));
    row->transform()->SetLocalPosition(Vector3(float(x), float(y), 1));
    engine::GameObject* go = row.get();
    rowBackground = UIFactory::CreateButton(go, n::kModule49RowSprite, 0, 0);
    // The lookup can come back empty. The icon then gets no data, and the name label keeps the id
    // it is created with below.
    auto item = ui::ItemUtil::GetItemData(idText);
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(go, 0, 0, 0);
    if (item) icon->SetData(item);
    icon->SetContextKind(12);
    icon->SetSize(FeatureJumpDispatcher::slotCellWidth, FeatureJumpDispatcher::slotCellHeight);
    icon->SetPosition(0, 0, 0);
    nameLabel = UIFactory::CreateLabel(go, idText, 66, 24, 100, 30, 20);
    nameLabel->SetEffectStyle(0);
    costLabel = UIFactory::CreateLabel(go, costText, 83, -21, 100, 30, 20);
    costLabel->SetEffectStyle(0);
    chooseButton = UIFactory::CreateWidget(go, Text(kChooseText), 196, -11, 107, 52, 18);
    chooseButton->SetLabelEffect(0, 0, 0, 0, 0);
    costIcon = UIFactory::CreateButton(go, n::kModule49CostIconSprite, 0, 0);
    costIcon->transform()->SetLocalPosition(Vector3(62.8f, -19, 0));
    costIcon->SetDimensions(34, 24);
    // "250" gives a cost of 250. Text that does not begin with a number, or a number too big for
    // int32_t, leaves parsed at 0.
    int32_t parsed = 0;
    std::from_chars(costText.data(), costText.data() + costText.size(), parsed);
    cost = parsed;
    // The callback keeps a pointer to this row, so the row must stay at its address while the
    // button lives. The list window holds its rows by unique_ptr, so a growing vector does not
    // move them.
    chooseButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module49ListRow::OnClick);
    // An entry the item table lacks keeps its id as its name.
    if (item) nameLabel->SetText(ui::ItemUtil::ColoredNameById(idText));
}

// A row the player can pay for is chosen at once, any other asks about a top-up. With a cost of
// 250, an available amount of 250 sends the choice and 249 opens the dialog.
void Module49ListRow::OnClick(engine::GameObject*) {
    if (Module49ListWindow::availableAmount >= cost) {
        int32_t id = 0;
        // Turns the id text back into the number the note carries; text that is not a number would
        // send 0.
        std::from_chars(entryIdText.data(), entryIdText.data() + entryIdText.size(), id);
        framework::Send(framework::AppFacade::Instance(), Module49Note::ChooseEntry, id);
        return;
    }
    ui::DialogCallback ok, cancel;
    // Both callbacks are bound without a row pointer, so they stay valid if a new list destroys
    // this row while the dialog is open.
    ok += engine::Callback<void()>(&Module49ListRow::OnConfirmOk);
    cancel += engine::Callback<void()>(&Module49ListRow::OnConfirmCancel);
    ui::ConfirmDialog::Instance()->Show(TextTable::GetText(n::kModule49ConfirmTextKey), std::move(ok), "",
                                        std::move(cancel), 0, false, 24, 400, 250);
}

// Opens the other module's window by name through a notification, so this code needs no link to
// its class.
void Module49ListRow::OnConfirmOk() {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule49TopUpWindow, 0, 0, {}});
}

// Each label is tested by itself, so a row with only one of them still takes that text.
void Module49ListRow::SetTexts(const std::string& name, const std::string& costText) {
    if (nameLabel) nameLabel->SetText(name);
    if (costLabel) costLabel->SetText(costText);
}

// ---------------------------------------------------------------- list window

Module49ListWindow* Module49ListWindow::Existing() { return dynamic_cast<Module49ListWindow*>(ListSlot().get()); }

// Creates the window on first use and whenever the slot no longer yields one, so callers need not
// test the result before Show().
Module49ListWindow* Module49ListWindow::Instance() {
    if (auto* w = Existing()) return w;
    auto go = engine::GameObject::Create(n::kModule49ListWindowName);
    auto window = go->AddComponent<Module49ListWindow>();
    ListSlot() = engine::Handle<engine::Object>(window.get());
    return window.get();
}

// A value equal to the threshold counts as reached: threshold 100 gives the "below" text for 99
// and the "reached" text for 100.
int32_t Module49ListWindow::ValueLineText(int64_t threshold, int64_t value) {
    return threshold > value ? kValueBelow : kValueReached;
}

// Lays out the window with empty labels; their texts come with ShowList, once the request sent at
// the end is answered.
void Module49ListWindow::OnBuilt() {
    Init(350, 550);
    engine::GameObject* root = contentRoot.get();
    Plate(cornerIcon, root, n::kModule49CornerSprite, 158, -166, 32, 26, 2);
    Plate(headerBar, root, n::kModule49HeaderSprite, 175, 21, 308, 36, 1);
    Plate(background, root, n::kModule49BackgroundSprite, 175, -240, 316, 476, 0);
    Plate(upperPlate, root, n::kModule49BackgroundSprite, 175, -178, 302, 174, 0);
    Plate(lowerPlate, root, n::kModule49BackgroundSprite, 175, -369, 302, 198, 0);
    Plate(upperLine, root, n::kModule49LineSprite, 175, -124.1f, 263, 3, 2);
    Plate(lowerLine, root, n::kModule49LineSprite, 175, -300, 263, 3, 2);
    titleLabel = Label(root, "", "ListTitle", 4, 175, 20.59f);
    titleLabel->SetDepth(2);
    subtitleLabel = Label(root, "", "ListSubtitle", 4, 175, -19.8f);
    valueLine = Label(root, "", "ValueLine", -1, 30, -44);
    amountLine = Label(root, "", "AmountLine", -1, 30, -70);
    sectionLabel = Label(root, "", "SectionLabel", -1, 175, -107);
    // The pivot is set after the position here, while Label sets it before. Passing 4 to Label
    // instead would swap the two steps.
    sectionLabel->SetPivot(4);
    limitLine = Label(root, "", "LimitLine", 0, 47, -130);
    countLine = Label(root, "", "CountLine", 0, 47, -156);
    actionButton = UIFactory::CreateWidget(root, Text(kListActionText), 175, -209, 125, 60, 24);
    actionButton->SetDepth(1);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module49ListWindow::OnActionClick);
    actionButton->SetLabelEffect(0, 0, 0, 0, 0);
    actionInfo = Label(root, "", "ActionInfo", 4, 175, -250);
    footerLabel = Label(root, "", "FooterLabel", 4, 175, -286.7f);
    framework::Send(framework::AppFacade::Instance(), Module49Note::RequestList);
}

void Module49ListWindow::ShowList(const net::Msg0661& list) {
    // Kept before the widget test because ShowListActionResult compares later values with it.
    threshold = list.threshold;
    if (!titleLabel) return;
    titleLabel->SetText(Text(kListTitle));
    subtitleLabel->SetText(Text(kListSubtitle));
    valueLine->SetText(Format(ValueLineText(list.threshold, list.value), {Num(list.value)}));
    amountLine->SetText(Format(kAmountText, {Num(list.amount)}));
    sectionLabel->SetText(Text(kSectionText));
    limitLine->SetText(Format(kLimitText, {Num(list.threshold), Num(list.limit)}));
    countLine->SetText(Format(kCountText, {Num(list.count)}));
    actionInfo->SetText(Format(kActionInfoText, {Num(list.actionValue)}));
    footerLabel->SetText(Text(kFooterText));
    // A later list replaces the rows of an earlier one.
    for (auto& r : rows)
        if (r->row) engine::Object::Destroy(r->row.get());
    // The scene objects are destroyed in the loop above, while the rows still hold the handles to
    // them; clearing first would lose those handles.
    rows.clear();
    int32_t i = 0;
    // i counts only the rows really made, so an empty entry leaves no gap: with a first entry, an
    // empty one and a third, the third sits at -424, right below the first at -342.
    for (const auto& entry : list.entries) {
        if (!entry) continue;
        rows.push_back(std::make_unique<Module49ListRow>(kRowX, kRowY - kRowGap * i, contentRoot.get(),
                                                         Num(entry->itemId), Num(entry->price)));
        ++i;
    }
    // The rows read this static amount when clicked, not when built, so it can be set after them.
    availableAmount = list.availableAmount;
}

// Compares the new value with the threshold of the last list shown. The notice appears even when
// the labels do not exist yet.
void Module49ListWindow::ShowListActionResult(const net::Msg0660& result) {
    if (amountLine) {
        amountLine->SetText(Format(kAmountText, {Num(result.amount)}));
        valueLine->SetText(Format(ValueLineText(threshold, result.value), {Num(result.value)}));
        actionInfo->SetText(Format(kActionInfoText, {Num(result.actionValue)}));
    }
    ShowNotice(Text(kListActionNotice));
}

void Module49ListWindow::ShowEntryResult(const net::Msg0663& result) {
    if (result.result != 1) return;
    ShowNotice(Format(kEntryNotice, {Num(result.noticeValue)}));
    // Stored whether or not the label exists, so the next click on a row is measured against what
    // is left after this choice.
    availableAmount = result.availableAmount;
    if (amountLine) amountLine->SetText(Format(kAmountText, {Num(result.amount)}));
}

void Module49ListWindow::OnActionClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module49Note::RequestListAction);
}

// Asks for the state again, as actions in the list may have changed what the main window shows.
void Module49ListWindow::Close() {
    ui::WindowBase::Close();
    framework::Send(framework::AppFacade::Instance(), Module49Note::RequestState);
}

// ---------------------------------------------------------------- info window

Module49InfoWindow* Module49InfoWindow::Instance() {
    // Like the list window, this one is created when the slot holds none, so a click on the main
    // window's icon can call Show() on the result directly.
    if (auto* w = dynamic_cast<Module49InfoWindow*>(InfoSlot().get())) return w;
    auto go = engine::GameObject::Create(n::kModule49InfoWindowName);
    auto window = go->AddComponent<Module49InfoWindow>();
    InfoSlot() = engine::Handle<engine::Object>(window.get());
    return window.get();
}

// The kind comes from the table as text. "1" gives the first text; "2", an empty text or one that
// is no number gives the other, as value then is not 1.
int32_t Module49InfoWindow::KindText(const std::string& kind) {
    int32_t value = 0;
    std::from_chars(kind.data(), kind.data() + kind.size(), value);
    return value == 1 ? kKindOne : kKindOther;
}

void Module49InfoWindow::OnBuilt() {
    Init(350, 350);
    // The click handler sits on the parent's object, not on this window, and needs a parent to
    // exist. The relay is kept so that OnBackgroundClick can take the handler off again.
    if (engine::Transform* parent = transform()->parent()) {
        backgroundRelay = engine::Handle<uikit::UIEventRelay>(uikit::UIEventRelay::Get(parent->gameObject()));
        backgroundRelay->onClick = uikit::UIObjectEventHandler::Callback(this, &Module49InfoWindow::OnBackgroundClick);
    }
    // A click on the background closes this window in place of the button.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    SetBackgroundSprite(n::kModule49InfoBackgroundSprite);
    icon = UIFactory::CreateSprite(gameObject(), IconPath(n::kModule49DefaultIcon), 90, -97, 0, 75, 75);
    icon->transform()->SetLocalPosition(Vector3(93.4f, -111, 0));
    icon->SetDepth(2);
    iconFrame = UIFactory::CreateSprite(gameObject(), IconPath(n::kModule49IconFrame), 90, -97, 0, 86, 86);
    iconFrame->transform()->SetLocalPosition(Vector3(93.4f, -111, 0));
    iconFrame->SetDepth(1);
    engine::GameObject* root = contentRoot.get();
    // The casts drop any fraction: an x of 93.4 would become 93. Whole numbers are passed below,
    // so nothing is lost.
    auto label = [&](const char* name, float x, float y) {
        auto l = UIFactory::CreateLabel(root, "", int(x), int(y), 100, 30, 20);
        l->gameObject()->SetName(name);
        l->SetEffectStyle(0);
        return l;
    };
    infoName = label("InfoName", 172, -17);
    infoName->SetColor(0, 0, 1, 1);
    infoKind = label("InfoKind", 172, -47);
    infoKind->SetColor(0, 1, 0, 1);
    infoCount = label("InfoCount", 172, -77);
    infoValue = label("InfoValue", 172, -107);
    infoDescription = label("InfoDescription", 50, -136);
    infoDescription->SetOverflowMethod(3);
    infoDescription->SetPivot(0);
    infoDescription->SetDimensions(259, 142);
    // Placed again after the pivot and size have changed, so the text block ends at exactly this
    // position.
    infoDescription->transform()->SetLocalPosition(Vector3(50, -136, 0));
    Refresh();
}

// Copies the shared record into the labels. ShowState writes that record but does not call this
// method, so texts already shown stay until the next call. Before the build there are no labels
// and it does nothing.
void Module49InfoWindow::Refresh() {
    const Module49InfoData& d = Module49InfoData::Instance();
    if (!infoName) return;
    infoName->SetText(d.name);
    infoKind->SetText(Text(KindText(d.kind)));
    infoCount->SetText(Format(kInfoCountText, {d.count}));
    infoValue->SetText(Format(kInfoValueText, {d.value}));
    infoDescription->SetText(d.description);
    icon->SetSpriteName(IconPath(Num(d.id)));
}

void Module49InfoWindow::OnBackgroundClick(engine::GameObject*) {
    // The handler is removed even when the window is not open, so the parent's object stops
    // calling this window. The sprite is then destroyed before the base class closes the window.
    if (backgroundRelay) backgroundRelay->onClick = nullptr;
    if (!isOpen) return;
    if (icon) icon->DestroySprite();
    ui::WindowBase::Close();
}

}  // namespace features
