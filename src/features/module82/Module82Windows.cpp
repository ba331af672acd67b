/*
 * Builds and fills two windows, each kept as a single instance in a handle of this source. The
 * notice window holds a kind, a table and a record: SetTable and SetFillRecord store them and
 * refill at once if the labels exist, and OnBuilt ends with the first fill for whatever was stored
 * before. The name entry window takes a request, cleans and checks the typed text in Submit and
 * sends it as a notification. OnResult then applies the text Submit kept and closes the window.
 * The window a request came from is toggled once when the entry window is built and once when it
 * closes.
 */
#include "features/module82/Module82Windows.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Text.h"
#include "engine/scene/Transform.h"
#include "features/module20/Module20Windows.h"
#include "features/module82/Module82NameInput.h"
#include "features/module82/Module82Names.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/text/TextCleaner.h"
#include "features/text/TextFilter.h"
#include "features/windows/FeatureNotice.h"
#include "features/windows/WindowWidgets.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/InputField.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {
namespace p = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

// Pivot for captions and values whose position marks their middle. PlaceName and PlaceBeside add
// half widths and hold only for labels with this pivot.
constexpr int32_t kCentre = 4;
// ---- the notice window
constexpr int32_t kCloseX = 553, kCloseY = 45;
constexpr float kFrameX = 278, kFrameY = 13, kStateX = 293, kStateY = 14;
constexpr float kIconX = 130, kIconY = -155, kState2X = 130, kState2Y = -154;
constexpr int32_t kIconSize = 223, kPanelW = 532, kPanelH = 265;
constexpr float kPanelX = 280, kPanelY = -140;
constexpr float kNameCaptionX = 72, kNameCaptionY = -28, kGradeCaptionX = 304, kGradeCaptionY = -60;
constexpr float kTimeX = 247, kTimeY = -96, kCountX = 247, kCountY = -114, kFootX = 18, kFootY = -277;
constexpr int32_t kCountW = 296, kCountH = 92, kLabelFont = 23, kFootFont = 15, kGap = 4;
constexpr int32_t kActionX = 385, kActionY = -238, kActionW = 125, kActionH = 60;
// ---- the name entry window
constexpr float kEntryScale = 1.25f;
constexpr int32_t kInputX = 140, kInputY = -133, kInputW = 156, kInputH = 25, kInputOverflow = 1;
constexpr float kBarX = 236, kBarY = -29;
constexpr int32_t kBarW = 438, kBarH = 38;
constexpr int32_t kPromptX = 112, kPromptY = -183, kTitleX = 235, kTitleY = -28, kHintX = 154, kHintY = -115;
constexpr int32_t kButtonW = 125, kButtonH = 60, kButtonFont = 24;
constexpr int32_t kExtraX = 358, kExtraY = -146, kOkX = 147, kCancelX = 316, kButtonsY = -278;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

void Tell(const char* name, engine::Value body = {}) {
    framework::AppFacade::Instance().SendNotification(name, std::move(body));
}

// Mode 0 toggles the named window and mode 1 only opens it. ToggleSource needs the first to hide a
// window and bring it back, OnActionTap uses the second for Module20's window.
void OpenWindow(const std::string& name, int32_t mode) {
    framework::WindowOpenRequest request;
    request.windowName = name;
    request.mode = mode;
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, request);
}

// The label is made at 0, 0 and then moved through its transform, so x and y are plain local
// coordinates however CreateLabel places its own.
engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, float x, float y,
                                     int32_t font) {
    auto label = UIFactory::CreateLabel(parent, text, 0, 0, 100, 30, 20);
    label->SetFontSize(font);
    label->transform()->SetLocalPosition(Vector3(x, y, 0));
    return label;
}

// The name is the ExtraText of the local player's data. Without that data, or with the field
// unset, the result is empty and the name label simply shows nothing.
std::string OwnName() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->ExtraText.value_or("") : "";
}

// Returns the component in the slot, or makes the object and fills the slot when the handle is
// empty. Without a UI root the object is still made, but stays without a parent and on its default
// layer.
template <class W>
W* MadeInstance(engine::Handle<W>& slot, const char* objectName) {
    if (slot) return slot.get();
    auto object = engine::GameObject::Create(objectName);
    if (engine::GameObject* root = ui::UIRoots::UIRoot()) {
        object->SetLayer(root->layer());
        // False keeps the local transform, so the window takes on the root's scale and position
        // instead of holding its place in the world.
        object->transform()->SetParent(root->transform(), false);
    }
    // The component comes last, so anything it runs on being added finds the object already on the
    // UI layer and under the root.
    slot = object->AddComponent<W>();
    return slot.get();
}

// TextEntryWindow::Close empties entrySlot itself, so the next Instance makes a new window.
// noticeSlot is not emptied on closing; Instance goes by whether the handle still holds.
engine::Handle<Module82NoticeWindow> noticeSlot;
engine::Handle<TextEntryWindow> entrySlot;

}  // namespace

// ---------------------------------------------------------------- notice window

Module82NoticeWindow* Module82NoticeWindow::Instance() {
    return MadeInstance(noticeSlot, p::kModule82NoticeWindowName);
}

// Grades 100 to 102 have a text each and any other value shares the last one. That includes the 0
// which FillFromTable passes when the table has no grade.
std::string Module82NoticeWindow::GradeText(int32_t grade) {
    switch (grade) {
        case 100:
            return Text(105716);
        case 101:
            return Text(105717);
        case 102:
            return Text(105718);
        default:
            return Text(105719);
    }
}

// Wraps the text in one of four colour openings and the common ending. Grade 0 takes entry 0, 100
// and 101 take 1, 102 takes 2 and the rest 3, so grade 101 gives index 1 and grade 50 gives index
// 3. Unlike GradeText, this keeps 0 apart from unknown grades, and the colour table needs at least
// four entries.
std::string Module82NoticeWindow::ColourText(int32_t grade, const std::string& text) {
    const int index = grade == 0 ? 0 : (grade == 100 || grade == 101) ? 1 : grade == 102 ? 2 : 3;
    return std::string(p::kModule82NoticeColours[index]) + text + p::kModule82NoticeColourEnd;
}

void Module82NoticeWindow::OpenOrNotice() {
    if (ui::GameGlobals::Switch06)
        OpenWindow(p::kModule82NoticeModule21Window, 0);
    else
        ShowNotice(Text(kClosedNoticeId));
}

// A name label stands for a finished build. Before that the values are only stored, and the Fill
// at the end of OnBuilt shows them.
void Module82NoticeWindow::SetTable(const std::map<std::string, int32_t>& values) {
    kind = 0;
    table = values;
    if (nameLabel) Fill();
}

// The labels are not refilled here. The new kind counts for the Fill in OnBuilt and for the window
// OnActionTap picks, and a later SetTable or SetFillRecord overwrites it.
void Module82NoticeWindow::SetKind(int32_t value) {
    kind = value;
    Layout();
}

// Kind 0 would make Fill read the table, so it is turned into 1 here, while a kind of 2 stays 2. A
// record set through this method is therefore what the next Fill shows.
void Module82NoticeWindow::SetFillRecord(const Module82NoticeRecord& r, int32_t recordKind) {
    kind = recordKind == 0 ? 1 : recordKind;
    record = r;
    if (nameLabel) Fill();
}

// The record is stored on the shared receiver first, so the view finds it there when its delayed
// call runs. Without a view the record stays on the receiver and nothing is shown.
void Module82NoticeWindow::SetRecord(const Module20RecordPtr& shopRecord) {
    if (!receiver) return;
    receiver->shopRecord = shopRecord;
    if (Module20View* view = Module20Runner::Instance()) view->InvokeLater(receiver);
}

// The panel is looked up on the parent object, not on the window itself. A window without a
// parent, or a parent without a panel, keeps its depth.
void Module82NoticeWindow::Layout() {
    WindowBase::Layout();
    engine::Transform* holder = transform()->parent();
    if (!holder) return;
    if (auto panel = holder->gameObject()->GetComponent<uikit::UIRenderPanel>())
        panel->SetDepth(ui::WindowManager::NextDepth());
}

namespace {
// A sprite of the notice window's own atlas.
std::string NoticeArt(const char* sprite) {
    return framework::AssetPaths::BundlePathMapped(p::kModule82NoticeBundle, sprite, p::kModule82UiAssetKind);
}
}  // namespace

// Data may have been set before the build, so this creates every widget first and fills them at
// the very end. The caption texts given to the time and count labels here are replaced by that
// fill.
void Module82NoticeWindow::OnBuilt() {
    WindowBase::OnBuilt();
    Init(kWidth, kHeight);
    gameObject()->SetName(p::kModule82NoticeWindowName);
    SetBackgroundSprite(p::kModule82NoticeBackground);
    // The window has its own close cell, made next, so the base window's button is hidden to avoid
    // showing two.
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* content = contentRoot.get();
    closeTap = UIFactory::CreateIconCell(
        content, p::kModule82NoticeCloseName, p::kModule82NoticeCloseSprite, p::kModule82NoticeCloseSpriteB, "",
        kCloseX, kCloseY, uikit::UIObjectEventHandler::Callback(this, &Module82NoticeWindow::OnCloseTap), "", true);
    // Depth decides what lies in front within a panel, so the close cell does not depend on being
    // made before or after the sprites below.
    closeTap->SetDepth(10);
    auto art = [&](const char* sprite, const char* name, float x, float y, int32_t w, int32_t h) {
        auto made = UIFactory::CreateSprite(content, NoticeArt(sprite), x, y, 0, w, h);
        if (made) made->gameObject()->SetName(name);
        return made;
    };
    frameSprite = art(p::kModule82NoticeFrameSprite, p::kModule82NoticeFrameName, kFrameX, kFrameY, 1, 1);
    stateSprite = art(p::kModule82NoticeStateSpriteA, p::kModule82NoticeStateName, kStateX, kStateY, 1, 1);
    panelSprite = art(p::kModule82NoticePanelSprite, p::kModule82NoticePanelName, kPanelX, kPanelY, kPanelW, kPanelH);
    iconSprite = art(p::kModule82NoticeIconSprite, p::kModule82NoticeIconName, kIconX, kIconY, kIconSize, kIconSize);
    stateSprite2 = art(p::kModule82NoticeStateSpriteB, p::kModule82NoticeState2Name, kState2X, kState2Y, 1, 1);
    nameCaption = Label(content, Text(kNameCaptionId), kNameCaptionX, kNameCaptionY, kLabelFont);
    nameCaption->SetPivot(kCentre);
    // Label set the position before the pivot changed, so it is written again to make the
    // constants mark the centre of the caption.
    nameCaption->transform()->SetLocalPosition(Vector3(kNameCaptionX, kNameCaptionY, 0));
    // The x of 0 is provisional: PlaceName sets the real one on each fill, because it depends on
    // the caption's width in the current language.
    nameLabel = Label(content, "", 0, kNameCaptionY, kLabelFont);
    nameLabel->SetPivot(kCentre);
    UIFactory::AddEffectStyle(nameLabel.get());
    gradeCaption = Label(content, Text(kGradeCaptionId), kGradeCaptionX, kGradeCaptionY, kLabelFont);
    gradeCaption->SetPivot(kCentre);
    gradeCaption->transform()->SetLocalPosition(Vector3(kGradeCaptionX, kGradeCaptionY, 0));
    UIFactory::AddEffectStyle(gradeCaption.get());
    gradeLabel = Label(content, "", 0, kGradeCaptionY, kLabelFont);
    gradeLabel->SetPivot(kCentre);
    UIFactory::AddEffectStyle(gradeLabel.get());
    timeLabel = Label(content, Text(kTimeCaptionId), kTimeX, kTimeY, kLabelFont);
    UIFactory::AddEffectStyle(timeLabel.get());
    countLabel = Label(content, Text(kCountTextId), kCountX, kCountY, kLabelFont);
    // With the top left as pivot, the 296 by 92 box hangs down and right from its position, so
    // several lines of text run away from the time line above.
    countLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    countLabel->SetDimensions(kCountW, kCountH);
    countLabel->SetOverflowMethod(3);
    footLabel = Label(content, Text(kFootTextId), kFootX, kFootY, kFootFont);
    footLabel->SetOverflowMethod(2);
    // One button serves both fills: OnActionTap reads the kind when tapped, and the fills change
    // only the text.
    actionButton = UIFactory::CreateIconCell(
        content, p::kModule82NoticeActionName, p::kModule82NoticeActionSprite, p::kModule82NoticeActionSprite, "",
        kActionX, kActionY, uikit::UIObjectEventHandler::Callback(this, &Module82NoticeWindow::OnActionTap), "", false);
    // The button's text, readable on the stretched look.
    actionButton->SetSize(kActionW, kActionH);
    Fill();
}

// Only kind 0 reads the table. Every other value reads the record, so a new kind is a record kind
// unless this test changes too.
void Module82NoticeWindow::Fill() {
    if (kind == 0)
        FillFromTable();
    else
        FillFromRecord();
}

// The caption is centred, so its x plus half its width is its right edge, and the name's centre is
// put there. A caption at 72 that is 80 wide gives 72 + 40 = 112. The division drops a half unit
// for odd widths.
void Module82NoticeWindow::PlaceName() {
    if (!nameCaption || !nameLabel) return;
    const Vector3 at = nameCaption->transform()->localPosition();
    nameLabel->transform()->SetLocalPosition(Vector3(float(int32_t(at.x) + nameCaption->GetWidth() / 2), at.y, 0));
}

// Both labels are centred, so their middles must be half of each width plus the gap apart. A
// caption at 304 that is 60 wide and a label 100 wide give 304 + 30 + 50 + 4 = 388: the caption
// ends at 334 and the label starts at 338.
void Module82NoticeWindow::PlaceBeside(uikit::UILabel* caption, uikit::UILabel* label) {
    if (!caption || !label) return;
    const Vector3 at = caption->transform()->localPosition();
    const int32_t x = int32_t(at.x) + caption->GetWidth() / 2 + label->GetWidth() / 2 + kGap;
    label->transform()->SetLocalPosition(Vector3(float(x), at.y, 0));
}

// Sets every part that FillFromRecord changes, including the two state sprites, which the two
// fills use the other way round. A window already open can switch kind without being rebuilt, so a
// part set in one fill only would keep the other's content.
void Module82NoticeWindow::FillFromTable() {
    if (stateSprite) stateSprite->SetSpriteName(NoticeArt(p::kModule82NoticeStateSpriteA));
    if (stateSprite2) stateSprite2->SetSpriteName(NoticeArt(p::kModule82NoticeStateSpriteB));
    if (nameLabel) nameLabel->SetText(OwnName());
    PlaceName();
    // A missing key reads as 0, which leads to the default grade text and the text for no time
    // left. The lookup uses find so that reading does not add keys to the table.
    auto at = [&](const char* key) {
        auto it = table.find(key);
        return it == table.end() ? 0 : it->second;
    };
    if (gradeLabel) gradeLabel->SetText(GradeText(at(p::kModule82NoticeGradeKey)));
    // This has to follow SetText, because the position depends on the width of the new text.
    PlaceBeside(gradeCaption.get(), gradeLabel.get());
    const int32_t t = at(p::kModule82NoticeTimeKey);
    if (timeLabel)
        timeLabel->SetText(t >= 1 ? FormatIndexedSafe(Text(kTableTimeId),
                                                      {framework::DateTimeText::Instance().FormatDuration(t, true)})
                                  : Text(kTableNoTimeId));
    if (countLabel) countLabel->SetText(Text(kCountTextId));
    actionData = Text(kTableActionId);
    if (actionButton) actionButton->SetText(actionData, false);
    if (footLabel) footLabel->SetText(Text(kFootTextId));
}

// Reuses the grade label for the item's name and writes the count into its text, where the table
// fill shows a fixed one.
void Module82NoticeWindow::FillFromRecord() {
    if (stateSprite) stateSprite->SetSpriteName(NoticeArt(p::kModule82NoticeStateSpriteB));
    if (stateSprite2) stateSprite2->SetSpriteName(NoticeArt(p::kModule82NoticeStateSpriteA));
    if (nameLabel) nameLabel->SetText(OwnName());
    PlaceName();
    std::string itemName;
    // An item id without data leaves the name empty, which also clears the name of an item shown
    // before.
    if (auto item = ui::ItemUtil::GetItemData(std::to_string(record.itemId))) itemName = item->itemName;
    if (gradeLabel) gradeLabel->SetText(itemName);
    PlaceBeside(gradeCaption.get(), gradeLabel.get());
    if (countLabel) countLabel->SetText(FormatIndexedSafe(Text(kRecordCountId), {std::to_string(record.count)}));
    if (timeLabel)
        timeLabel->SetText(record.seconds >= 1 ? FormatIndexedSafe(Text(kRecordTimeId),
                                                                   {framework::DateTimeText::Instance().FormatDuration(
                                                                       record.seconds, true)})
                                               : Text(kRecordNoTimeId));
    actionData = Text(kRecordActionId);
    if (actionButton) actionButton->SetText(actionData, false);
    if (footLabel) footLabel->SetText(Text(kFootTextId));
}

void Module82NoticeWindow::OnCloseTap(engine::GameObject*) { Close(); }

// Tests for exactly 1, while Fill treats every kind but 0 as a record. Kind 2 therefore shows a
// record but leads to the same window as the table.
void Module82NoticeWindow::OnActionTap(engine::GameObject*) {
    // Module20's window opens only (a second tap never toggles it shut).
    if (kind == 1)
        OpenWindow(p::kModule82NoticeModule20Window, 1);
    else
        OpenWindow(p::kModule82NoticeFeatureWindow, 0);
    Close();
}

// ---------------------------------------------------------------- name entry window

TextEntryWindow* TextEntryWindow::Instance() {
    // Instance creates the window if there is none, while current is null until then and again
    // after Close. Code that must not open the window by asking should read current.
    TextEntryWindow* window = MadeInstance(entrySlot, p::kModule82TextEntryName);
    current = window;
    return window;
}

// Uses the character rule of the other name input, so both accept the same characters and a change
// there applies here as well.
char16_t TextEntryWindow::ValidateChar(const std::u16string& text, int position, char16_t c) {
    return NameInputWindow::FilterChar(text, position, c);
}

std::string TextEntryWindow::Cleaned(const std::string& typed) {
    std::string text = TextCleaner::Clean(typed);
    // The search starts from the front after each removal, so a match formed by joining the two
    // sides is removed too. If the text were "ab", "aabb" would become "ab" and then empty. The
    // constant must not be empty, as an empty text is always found and the loop would not end.
    for (std::size_t at; (at = text.find(p::kModule82TextEntryRemovedText)) != std::string::npos;)
        text.erase(at, std::char_traits<char>::length(p::kModule82TextEntryRemovedText));
    return text;
}

// Ignore is silent and Refuse brings up a notice. Ignore is tested first, so confirming an
// untouched field does nothing, even if the filter would object to the placeholder.
TextEntryWindow::Check TextEntryWindow::CheckText(const std::string& cleaned) {
    // An empty name is never sent either: nothing can be renamed to it.
    if (cleaned.empty() || cleaned == Text(kPlaceholderId)) return Check::Ignore;
    if (TextRefused(cleaned, true, 0) || cleaned.find(p::kModule82TextEntryForbiddenText) != std::string::npos)
        return Check::Refuse;
    return Check::Send;
}

// Before the build there is no title label, so the request is only stored and OnBuilt calls this
// again. Only OnBuilt and Close toggle the source window, so the request must be in before the
// build for that window to be hidden.
void TextEntryWindow::SetEntry(const TextEntryRequest& request) {
    entry = request;
    if (titleLabel)
        titleLabel->SetText(Text(entry.kind == p::kModule82TextEntryRenameKind ? kRenameTitleId : kOtherTitleId));
}

// Calls must come in pairs, one at the build and one in Close. An extra call would leave the
// source window in the opposite state.
void TextEntryWindow::ToggleSource() {
    if (!entry.sourceWindow.empty()) OpenWindow(entry.sourceWindow, 0);
}

void TextEntryWindow::OnBuilt() {
    WindowBase::OnBuilt();
    zOffset = kZOffset;
    Init(kWidth, kHeight);
    gameObject()->SetName(p::kModule82TextEntryName);
    // The scale applies to all children, so the position and size constants are in unscaled units:
    // the 465 wide window appears 581.25 wide.
    transform()->SetLocalScale(Vector3(kEntryScale, kEntryScale, 1));
    engine::GameObject* content = contentRoot.get();
    if (auto bar = UIFactory::CreateButton(content, p::kModule82TextEntryBarSprite, kBarX, kBarY))
        bar->SetDimensions(kBarW, kBarH);
    input = UIFactory::CreateInputField(content, kInputX, kInputY, kInputW, kInputH);
    input->SetSize(kInputW, kInputH);
    input->SetPosition(kInputX, kInputY, 0);
    input->SetOverflow(kInputOverflow);
    // The field builds its input on its own start: the limit and the first
    // text go in now, the validator once the input exists (Update).
    input->maxLength = kCharacterLimit;
    // The placeholder is real text in the field, which is why CheckText has to tell it from a
    // typed name.
    SetInputText(input.get(), Text(kPlaceholderId));
    auto prompt = UIFactory::CreateLabel(content, Text(kPromptId), kPromptX, kPromptY, 100, 30, 20);
    prompt->SetColor(14.0f / 255, 94.0f / 255, 154.0f / 255, 1);
    titleLabel = UIFactory::CreateLabel(content, "", kTitleX, kTitleY, 100, 30, 20);
    titleLabel->SetPivot(kCentre);
    titleLabel->transform()->SetLocalPosition(Vector3(kTitleX, kTitleY, 0));
    titleLabel->SetDepth(2);
    titleLabel->SetGradient(true);
    titleLabel->SetGradientBottom(engine::Color(1.0f, 183.0f / 255, 43.0f / 255, 1));
    titleLabel->SetEffectStyle(1);
    hintLabel = UIFactory::CreateLabel(content, Text(kHintId), kHintX, kHintY, 100, 30, 20);
    hintLabel->gameObject()->SetActive(false);
    auto button = [&](int32_t textId, int32_t x, int32_t y) {
        auto b = UIFactory::CreateWidget(content, Text(textId), x, y, kButtonW, kButtonH, kButtonFont);
        b->SetLabelEffect(2, 96.0f / 255, 36.0f / 255, 0, 1);
        return b;
    };
    extraButton = button(kExtraId, kExtraX, kExtraY);
    extraButton->gameObject()->SetActive(false);
    okButton = button(kOkId, kOkX, kButtonsY);
    uikit::UIEventRelay::Get(okButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback(this, &TextEntryWindow::Submit);
    cancelButton = button(kCancelId, kCancelX, kButtonsY);
    uikit::UIEventRelay::Get(cancelButton->gameObject())->onClick +=
        uikit::UIObjectEventHandler::Callback([this](engine::GameObject*) { Close(); });
    // The title label exists now, so a request stored earlier gets its title.
    SetEntry(entry);
    ToggleSource();
}

void TextEntryWindow::Update() {
    WindowBase::Update();
    // Tested each frame because the inner input appears later. Once the validator is set nothing
    // more happens, and an inner input made anew would get it too.
    if (input && input->input && !input->input->onValidate) input->input->onValidate = &TextEntryWindow::ValidateChar;
}

// The check, the request and the kept copy all use the same cleaned text. The window stays open
// after sending, since OnResult does the closing.
void TextEntryWindow::Submit(engine::GameObject*) {
    const std::string text = Cleaned(InputText(input.get()));
    switch (CheckText(text)) {
        case Check::Ignore:
            return;
        case Check::Refuse:
            ShowNotice(Text(kRefusedId));
            return;
        case Check::Send:
            break;
    }
    // OnResult receives no name, so this copy is what it applies. A second Submit before the
    // result replaces it.
    submitted = text;
    // The receiver gets a list in fixed order, the id written as text and then the name.
    const std::vector<engine::Value> body{engine::Value(std::to_string(entry.id)), engine::Value(text)};
    Tell(entry.kind == p::kModule82TextEntryRenameKind ? p::kModule82TextEntryRenameRequest
                                                       : p::kModule82TextEntryOtherRequest,
         engine::Value(body));
}

void TextEntryWindow::OnResult() {
    if (entry.kind == p::kModule82TextEntryRenameKind) {
        ShowNotice(Text(kRenamedId));
        // The data is changed before the notification goes out, so listeners that read the name
        // again get the new one. The other kind changes no local data.
        if (const auto& own = framework::DataManager::Instance().LocalPlayer) own->ExtraText = submitted;
        Tell(p::kModule82TextEntryNameChanged);
        // The own character's label takes the new name at once.
        if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->SetNameText(submitted);
    } else {
        ShowNotice(Text(kOtherDoneId));
    }
    Close();
}

// The slot is emptied so that the next Instance builds a new window instead of returning this
// closed one. current is cleared only if it still points here, so a newer window would keep its
// entry.
void TextEntryWindow::Close() {
    WindowBase::Close();
    if (current == this) current = nullptr;
    entrySlot = {};
    ToggleSource();
}

// The registered names are the same constants the window objects carry, so a renamed window stays
// consistent only if both uses keep sharing them.
void RegisterModule82Windows() {
    engine::Class<Module82NoticeWindow>(p::kModule82NoticeWindowName).Base<ui::WindowBase>();
    engine::Class<TextEntryWindow>(p::kModule82TextEntryName).Base<ui::WindowBase>();
}

}  // namespace features
