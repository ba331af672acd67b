/*
 * Builds the event window and fills it from one detail record. OnBuilt registers the mediator,
 * lays out the widgets with placeholder texts and then sends the request; the answer comes back
 * through SetData, which writes the dates, description and count and draws a number out of digit
 * sprites. The action button closes the window and leads on to another one or to a notice. Close
 * drops the widget handles and the mediator before the base class closes.
 */
#include "features/module90/Module90Window.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module90/Module90.h"
#include "features/module90/Module90Names.h"
#include "features/text/IndexedFormat.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/notice/NoticeManager.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kWidth = 974, kHeight = 535;
constexpr float kPictureX = 466, kPictureY = -313;
constexpr int32_t kPictureW = 1026, kPictureH = 576;
constexpr int kCloseX = 955, kCloseY = -70;
constexpr int kActionX = 802, kActionY = -413, kActionW = 150, kActionH = 68;
constexpr float kDateX = 445, kDateY = -250, kDescriptionX = 429, kDescriptionY = -309, kCountX = 700, kCountY = -417,
                kLabelZ = -100;
constexpr int32_t kDescriptionW = 478, kDescriptionH = 58;
constexpr float kUnitX = 867;
// A left-pivoted label grows rightwards from its x and a right-pivoted one leftwards, so the count
// text ends at kCountX however long it is.
constexpr int32_t kLeftPivot = 3, kRightPivot = 5;

std::string Text(int32_t id) { return TextTable::GetTextById(id); }

std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    // An empty search text matches at every position, so without this check the loop below would
    // not end.
    if (what.empty()) return text;
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

void OpenWindow(const std::string& name, int32_t mode) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{name, 0, mode, {}});
}

}  // namespace

// Gives one x per character of the number, from the last digit leftwards to the leading one. The
// anchor lies one step to the right of the last digit, so a longer number extends to the left.
std::vector<int32_t> Module90Window::DigitXs(int32_t n, int32_t anchor) {
    const int32_t len = int32_t(std::to_string(n).size());
    std::vector<int32_t> xs;
    int32_t v = n;
    for (int32_t i = 1; i <= len - 1; ++i) {
        xs.push_back(anchor - kDigitStep * i);
        v /= 10;
    }
    // The divisions have reduced v to the leading digit. A leading 1 has its own step, multiplied
    // by the full length: for 125 the 5 and 2 sit one and two kDigitStep left of the anchor, the 1
    // three kLeadingOneStep. For 25 the 2 sits two kDigitStep left.
    xs.push_back(anchor - (v == 1 ? kLeadingOneStep : kDigitStep) * len);
    return xs;
}

void Module90Window::OnBuilt() {
    WindowBase::OnBuilt();
    mediator = std::make_shared<Module90Mediator>(this);
    framework::AppFacade::Instance().RegisterMediator(mediator);
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kModule90WindowName);
    BuildLayout();
    // Sent last, so that the mediator is listening and the labels exist when the answer arrives.
    framework::Send(framework::AppFacade::Instance(), Module90Note::Request);
}

void Module90Window::BuildLayout() {
    // The base window's own background and close button are hidden, because the picture and close
    // cell made below take their place.
    if (background) background->gameObject()->SetActive(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* content = contentRoot.get();
    // Attached to the window object itself rather than to the content root, and larger than the
    // window (1026 x 576 against 974 x 535). Depth 0 keeps it beneath the action button at 1 and
    // the labels, digits and close cell at 2.
    backgroundPicture = UIFactory::AddChildComponent<ui::TextureView>(gameObject(), kPictureX, kPictureY, 0);
    backgroundPicture->SetSize(kPictureW, kPictureH);
    backgroundPicture->SetTextureName(framework::AssetPaths::SimplePath(n::kModule90Picture));
    backgroundPicture->SetDepth(0);
    backgroundPicture->gameObject()->SetName(n::kModule90Picture);

    closeCell = UIFactory::CreateIconCell(content, n::kModule90CloseName, n::kModule90CloseSprite,
                                          n::kModule90CloseSprite, "", kCloseX, kCloseY,
                                          uikit::UIObjectEventHandler::Callback(this, &Module90Window::OnCloseButton),
                                          ui::widgets::kSharedAtlasKey, true);
    if (closeCell) closeCell->SetDepth(2);

    actionButton = UIFactory::CreateWidget(content, Text(kActionText), kActionX, kActionY, kActionW, kActionH, 24);
    actionButton->SetLabelEffect(0, 1, 1, 1, 1);
    actionButton->gameObject()->SetName(n::kModule90ActionName);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module90Window::OnActionButton);
    actionButton->SetDepth(1);
    actionButton->spriteName = n::kModule90ActionStyle;

    // Each label shows the placeholder until SetData fills it. It is created at the origin and
    // placed only after its pivot is set, so x and y apply to the final pivot.
    auto label = [&](engine::Handle<uikit::UILabel>& field, const char* name, int32_t fontSize, int32_t pivot, float x,
                     float y) {
        field = UIFactory::CreateLabel(content, n::kModule90Placeholder, 0, 0, 100, 30, 20);
        field->SetColor(engine::Color(0.82f, 0.75f, 0.67f, 1));
        field->SetFontSize(fontSize);
        field->SetDepth(2);
        field->gameObject()->SetName(name);
        field->SetPivot(pivot);
        field->transform()->SetLocalPosition(engine::Vector3(x, y, kLabelZ));
    };
    label(dateLabel, n::kModule90DateName, 22, kLeftPivot, kDateX, kDateY);
    label(descriptionLabel, n::kModule90DescriptionName, 24, kLeftPivot, kDescriptionX, kDescriptionY);
    descriptionLabel->SetOverflowMethod(1);
    descriptionLabel->SetDimensions(kDescriptionW, kDescriptionH);
    label(countLabel, n::kModule90CountName, 22, kRightPivot, kCountX, kCountY);
    // Overrides the colour the helper gave, making the count green.
    countLabel->SetColor(engine::Color(0, 1, 0, 1));

    // The handle first refers to the unit sprite to the right of the number; ShowNumber later
    // points it at the digits it creates.
    lastDigit = UIFactory::CreateButton(content, n::kModule90UnitSprite, kUnitX, float(kDigitY), nullptr,
                                        ui::UIAssets::GetSlot8());
    lastDigit->SetDepth(2);
}

void Module90Window::SetData(const std::shared_ptr<net::Msg1108>& value) {
    // A reply without a detail arrives here as null and leaves the placeholders standing.
    if (!value) return;
    record = value;
    const auto& dates = framework::DateTimeText::Instance();
    // Turns the separator phrase of the formatted date into a colon and then removes the dropped
    // phrase. Both phrases come from the text table; an empty one leaves the date unchanged.
    auto clean = [&](std::string text) {
        return ReplaceAll(ReplaceAll(std::move(text), Text(kSeparatorText), n::kModule90DateSeparator),
                          Text(kDroppedText), "");
    };
    const std::string start = clean(dates.FromEpoch(record->startTime));
    const std::string end = clean(dates.FromEpochB(record->endTime));
    if (dateLabel) dateLabel->SetText(FormatIndexedSafe(Text(kDateText), {start, end}));
    // A record without its three values shows its dates and text only.
    const net::Msg1109* task = record->tasks.empty() ? nullptr : record->tasks[0].get();
    if (descriptionLabel) descriptionLabel->SetText(record->description);
    // Only the first task is read, and its three values are used by index below.
    if (!task || task->values.size() < 3) return;
    // With values 1, 25, 40 and a progress of 10, the count text receives "30" and the reached
    // text, and 25 is drawn as sprites. A first value other than 1 leaves the second placeholder
    // of the text empty.
    const std::vector<int64_t> values(task->values.begin(), task->values.end());
    if (countLabel)
        countLabel->SetText(FormatIndexedSafe(Text(kCountText), {std::to_string(values[2] - record->progress),
                                                                 values[0] == 1 ? Text(kReachedText) : ""}));
    ShowNumber(int32_t(values[1]));
    engine::Debug::Log("Module90 values " + std::to_string(values[1]) + " " + std::to_string(values[2]));
}

void Module90Window::ShowNumber(int32_t number) {
    // DigitXs returns as many positions as the text has characters, so the index from the end of
    // the text stays in range.
    const std::vector<int32_t> xs = DigitXs(number, digitAnchorX);
    const std::string text = std::to_string(number);
    for (size_t i = 0; i < xs.size(); ++i) {
        // xs runs from the last digit to the leading one.
        const char digit = text[text.size() - 1 - i];
        // For 25 the first pass places num_yellow_5 nearest the anchor, the second num_yellow_2 to
        // its left.
        auto sprite = UIFactory::CreateButton(contentRoot.get(),
                                              FormatIndexedSafe(n::kModule90DigitPattern, {std::string(1, digit)}),
                                              float(xs[i]), float(kDigitY), nullptr, ui::UIAssets::GetSlot8());
        sprite->SetDepth(2);
        // Overwritten on each pass, so after the loop it refers to the leading digit.
        lastDigit = sprite;
        digits.push_back(sprite);
    }
}

void Module90Window::OnCloseButton(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    Close();
}

void Module90Window::OnActionButton(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    // The window closes whichever branch follows. Close empties the widget handles, so the code
    // after it uses no member of the window.
    Close();
    if (Module21PayEntry::Enabled()) {
        OpenWindow(n::kModule90TargetWindow, 2);
        OpenWindow(n::kModule90TargetWindow, 1);
    } else {
        ui::NoticeManager::Instance().Show(TextTable::GetText(n::kModule90TextClosed));
    }
}

void Module90Window::Close() {
    // The handles are emptied first, and SetData and BuildLayout's users check most of them before
    // use; the close cell is also destroyed explicitly.
    backgroundPicture = {};
    if (closeCell) closeCell->DestroyCell();
    closeCell = {};
    lastDigit = {};
    descriptionLabel = {};
    countLabel = {};
    dateLabel = {};
    digits.clear();
    // Removed by name, so that an InfoReady arriving after the close is no longer passed to this
    // window.
    framework::AppFacade::Instance().RemoveMediator(Module90Mediator::NAME);
    mediator.reset();
    WindowBase::Close();
}

}  // namespace features
