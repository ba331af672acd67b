/*
 * Builds two popups that go with Module84Window: a preview showing a model with its description,
 * and a reward window with the claim button, progress and bonuses. The preview is one shared
 * object that takes its argument first and reads it while it is built; as long as it is open, a
 * closure holds its parent's click handler so that a click there closes it. The reward window
 * draws its texts from Module84Data and the module's table in Refresh, and its claim and close
 * buttons only send notifications. On closing, either popup has a still open Module84Window show
 * its stage model.
 */
#include "features/module84/Module84Popups.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/config/LenientConfig.h"
#include "features/items/ItemRecords.h"
#include "features/items/WindowOpenHelper.h"
#include "features/models/ModelPreview.h"
#include "features/module84/Module84.h"
#include "features/module84/Module84Data.h"
#include "features/module84/Module84Names.h"
#include "features/module84/Module84Window.h"
#include "features/text/TextFormat.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0904.h"
#include "net/messages/Msg1029.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kPreviewQueueValue = -300;
// ---- the preview
constexpr float kOuterX = 414, kOuterY = -274;
// The inner box is 10 units smaller in both directions, which leaves a rim of the outer one
// visible when they are centred on each other.
constexpr int kOuterW = 310, kOuterH = 450, kInnerW = 300, kInnerH = 440;
constexpr float kBaseY = -173;
constexpr int kDescriptionX = 367, kDescriptionY = -139, kDescriptionFont = 24;
constexpr float kTopBarX = 2, kTopBarY = 187;
constexpr int kTopBarW = 220, kTopBarH = 33;
// ---- the reward window
constexpr float kRewardWindowX = -54, kRewardWindowY = 61, kRewardWindowZ = -10;
constexpr int kRewardW = 397, kRewardH = 349;
constexpr float kBackgroundY = 100;
constexpr int kTitleX = -23, kTitleY = 71, kBonusX = -167, kBonusY = 31, kRewardX = -90, kRewardY = -101;
constexpr int kProgressX = -108, kProgressY = -141;
constexpr float kBarY = 71, kContentY = -63;
constexpr int kBarW = 300, kBarH = 33, kContentW = 370, kContentH = 222;
constexpr int kClaimX = -3, kClaimY = -207, kCloseX = 204, kCloseY = 95;

std::string Dec(int64_t v) { return std::to_string(v); }

// Asked for at each use and not stored here, so a table that arrives late is still picked up.
const framework::JsonValue* Table() { return NumberTextHelper::GetTable(); }

// Fills the caller's handle and also returns the label, so that further settings can be chained. A
// null name leaves the object's name as the factory made it.
uikit::UILabel* Label(engine::Handle<uikit::UILabel>& field, engine::GameObject* parent, const std::string& text, int x,
                      int y, const char* name, int32_t depth) {
    field = UIFactory::CreateLabel(parent, text, x, y, 100, 30, 20);
    if (name) field->gameObject()->SetName(name);
    field->SetEffectStyle(0);
    field->SetDepth(depth);
    return field.get();
}

}  // namespace

// ---------------------------------------------------------------- preview closure

Module84PreviewClosure::Module84PreviewClosure(engine::Handle<uikit::UIEventRelay> r, Module84PreviewWindow* w)
    : relay(std::move(r)), window(engine::Handle<engine::Object>(w)) {
    if (!relay) return;
    // Moved, not copied: a copy shares the entries that the assignment
    // below clears.
    saved = std::move(relay->onClick);
    // From here until Restore, a click on the parent reaches this closure in place of the handlers
    // held in saved.
    relay->onClick = uikit::UIObjectEventHandler::Callback(this, &Module84PreviewClosure::OnParentClick);
    installed = true;
}

// Runs twice when a click on the parent closes the preview: once from OnParentClick and once from
// Close. The flag makes the second run do nothing; without it, the already emptied saved would
// overwrite the handlers just put back.
void Module84PreviewClosure::Restore() {
    if (!installed) return;
    installed = false;
    if (relay) relay->onClick = std::move(saved);
}

// Close resets the window's closure, which destroys this object while the method is still running.
// Nothing after that call may touch a member, so the handlers are restored first.
void Module84PreviewClosure::OnParentClick(engine::GameObject*) {
    Restore();
    if (auto* w = dynamic_cast<Module84PreviewWindow*>(window.get())) w->Close();
}

// ---------------------------------------------------------------- preview window

Module84PreviewWindow* Module84PreviewWindow::Instance() {
    // The object is created at the first call, and again whenever the handle has become empty.
    if (!instance_) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule84PreviewObjectName);
        instance_ = go->AddComponent<Module84PreviewWindow>();
    }
    return instance_.get();
}

// Defaulted here, where ModelPreview is a complete type, because the owning pointer needs that to
// delete it.
Module84PreviewWindow::~Module84PreviewWindow() = default;

// Only stores the argument. The model and the description are read from it in OnBuilt, so it has
// to be set before the window is built.
void Module84PreviewWindow::SetArgument(const std::shared_ptr<net::Msg1029>& argument) {
    appearance = argument;
    RefreshDepth();
}

// The path is the argument's second value plus the suffix, for example 3.description. Without an
// argument, without a value at the path or on an exception the text is empty, so the preview still
// opens.
std::string Module84PreviewWindow::DescriptionText() const {
    if (!appearance) return "";
    try {
        return ui::ConfigPath::GetString(Table(), Dec(appearance->second) + n::kModule84DescriptionSuffix).value_or("");
    } catch (const std::exception&) {
        return "";
    }
}

void Module84PreviewWindow::OnBuilt() {
    WindowBase::OnBuilt();
    zOffset = kPreviewQueueValue;
    Init(kStandardWidth, kStandardHeight);
    if (titleBar) titleBar->gameObject()->SetActive(false);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    engine::GameObject* c = contentRoot.get();
    outerBox = UIFactory::CreateButton(c, n::kModule84PreviewBackground, kOuterX, kOuterY);
    outerBox->SetDimensions(kOuterW, kOuterH);
    auto inner = UIFactory::CreateButton(outerBox->gameObject(), n::kModule84PreviewInner, 0, 0);
    inner->SetDimensions(kInnerW, kInnerH);
    inner->SetDepth(1);
    UIFactory::CreateButton(outerBox->gameObject(), n::kModule84PreviewBase, 0, kBaseY)->SetDepth(3);
    // Without a parent there is no click to take over, and the preview then closes only through a
    // call to Close.
    if (engine::Transform* parent = transform()->parent())
        closure = std::make_unique<Module84PreviewClosure>(uikit::UIEventRelay::Get(parent->gameObject()), this);
    if (!preview) preview = std::make_unique<ModelPreview>(c, "", nullptr, nullptr, nullptr);
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    // The height depends on the local player's Field6; with no local player the usual height is
    // used.
    preview->Place(kModelX, own && own->Field6 == 3 ? kModelYClass3 : kModelY, kModelZ);
    if (appearance) preview->ShowOwnWithPairValue(*appearance);
    // A show replaces the label of an earlier one.
    if (descriptionLabel) engine::Object::Destroy(descriptionLabel->gameObject());
    Label(descriptionLabel, gameObject(), DescriptionText(), kDescriptionX, kDescriptionY, nullptr, 4)
        ->SetFontSize(kDescriptionFont);
    auto top = UIFactory::CreateButton(outerBox->gameObject(), n::kModule84BarSprite, kTopBarX, kTopBarY);
    top->SetDimensions(kTopBarW, kTopBarH);
    top->SetDepth(3);
}

// The parent gets its handlers back before the closure is dropped, since afterwards nothing would
// hold them. The model preview needs its own Destroy call before its pointer is reset, and the
// next build then creates a new one.
void Module84PreviewWindow::Close() {
    if (closure) closure->Restore();
    closure.reset();
    WindowBase::Close();
    if (preview) {
        preview->Destroy();
        preview.reset();
    }
    // The popup can outlast the main window, so Instance is used only after the open check.
    if (Module84Window::IsOpenInstance()) Module84Window::Instance->ShowStageModel();
}

// ---------------------------------------------------------------- reward window

void Module84RewardWindow::SetPosition(float, float, float) {
    // Ignores the arguments: the popup stands at its fixed place whatever position a caller
    // passes.
    WindowBase::SetPosition(kRewardWindowX, kRewardWindowY, kRewardWindowZ);
}

// Null before the first build, and also when the last built window is destroyed or merely closed,
// so callers need just one null check.
Module84RewardWindow* Module84RewardWindow::OpenInstance() {
    Module84RewardWindow* w = instance_.get();
    return w && !w->IsDestroyed() && w->IsOpen() ? w : nullptr;
}

void Module84RewardWindow::OnBuilt() {
    WindowBase::OnBuilt();
    instance_ = engine::Handle<Module84RewardWindow>(this);
    Build();
}

// Creates the parts with empty texts where these depend on state, and leaves the filling to
// Refresh. That call has to stay last, as Refresh passes over labels that do not exist yet.
void Module84RewardWindow::Build() {
    Init(kRewardW, kRewardH);
    SetPosition(kRewardWindowX, kRewardWindowY, kRewardWindowZ);
    // The popup draws its own background: the frame's is hidden, and the
    // parts are laid out about the window's own origin, its centre.
    if (background) background->gameObject()->SetActive(false);
    engine::GameObject* go = gameObject();
    backgroundBox = UIFactory::CreateButton(go, n::kModule84PanelSprite, 0, 0);
    backgroundBox->SetDimensions(kRewardW, kRewardH);
    // The pivot first: the background's top edge stands at its position and
    // it hangs down behind every part of the popup.
    backgroundBox->SetPivot(uikit::UIElementPivot::Top);
    // With its top at 100 and a height of 349 the background reaches down to -249, below the claim
    // button's position at -207.
    backgroundBox->transform()->SetLocalPosition(Vector3(0, kBackgroundY, 0));
    backgroundBox->SetDepth(-1);
    backgroundBox->gameObject()->SetName(n::kModule84RewardBackgroundName);
    Label(titleLabel, go, TextTable::GetText(n::kModule84TextRewardTitle), kTitleX, kTitleY, n::kModule84TitleLabelName,
          2);
    Label(bonusLabel, go, "", kBonusX, kBonusY, n::kModule84BonusLabelName, 2)->SetAlignment(2);
    bonusLabel->SetPivot(uikit::UIElementPivot::TopLeft);
    // Set again after the pivot change, so that the point is the text's top left corner and added
    // lines grow downwards.
    bonusLabel->transform()->SetLocalPosition(Vector3(kBonusX, kBonusY, 0));
    bonusLabel->SetSpacingY(10);
    Label(rewardLabel, go, "", kRewardX, kRewardY, nullptr, 2);
    // Makes the reward text clickable. Its centre and size are set in Refresh.
    touchArea = rewardLabel->gameObject()->AddComponent<engine::BoxCollider>();
    uikit::UIEventRelay::Get(rewardLabel->gameObject())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &Module84RewardWindow::OnItemClick);
    Label(progressLabel, go, "", kProgressX, kProgressY, n::kModule84ProgressLabelName, 2)->SetSpacingY(5);
    bar = UIFactory::CreateButton(go, n::kModule84BarSprite, 0, kBarY);
    bar->SetDimensions(kBarW, kBarH);
    bar->SetDepth(1);
    contentBox = UIFactory::CreateButton(go, n::kModule84PanelSprite, 0, kContentY);
    contentBox->SetDimensions(kContentW, kContentH);
    claimButton = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule84TextClaim), kClaimX, kClaimY, 125, 60, 24);
    claimButton->SetSize(110, 55);
    claimButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module84RewardWindow::OnClaimClick);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    closeButtonB = UIFactory::CreateWidget(go, "", kCloseX, kCloseY, 125, 60, 24);
    closeButtonB->spriteName = n::kModule84CloseSprite;
    closeButtonB->SetSize(73, 72);
    closeButtonB->SetDepth(2);
    closeButtonB->gameObject()->SetName(n::kModule84CloseSprite);
    closeButtonB->onClick = uikit::UIObjectEventHandler::Callback(this, &Module84RewardWindow::OnCloseClick);
    Refresh();
}

void Module84RewardWindow::Refresh() {
    const int32_t level = Module84Data::CurrentLevel(), max = Module84Data::MaxLevel;
    const int32_t offset = config::IntAt(Table(), n::kModule84RewardOffsetKey);
    // With cap 100 and offset 2, level 37 reads row 2 (3 + 1 - 2) and level 100 reads row 8 (10 -
    // 2).
    const int32_t row = module84::RewardRow(level, max, offset);
    // Row 2 with the count suffix reads the path reward.2.count.
    auto rowInt = [&](int32_t r, const char* suffix) {
        return config::IntAt(Table(), n::kModule84RewardRowPrefix + Dec(r) + suffix);
    };
    if (rewardLabel) {
        std::string text = TextTable::GetTextById(kRewardText);
        // If the item's description cannot be built, the label keeps the leading text alone and
        // the rest of the refresh goes on.
        try {
            text += ui::ItemUtil::BuildDescription(n::kModule84RewardItem, rowInt(row, n::kModule84RewardCountSuffix),
                                                   rewardLabel.get(), 2, true);
        } catch (const std::exception&) {}
        rewardLabel->SetText(text);
        if (touchArea) {
            // A fixed area from x 35 to 165 beside the label's origin; it does not follow the
            // length of the text.
            touchArea->SetCenter(Vector3(100, 0, 0));
            touchArea->SetSize(Vector3(130, 30, 0));
        }
    }
    if (progressLabel) {
        std::string text =
            TextFormat(TextTable::GetText(n::kModule84TextRewardProgress),
                       {Dec(Module84Data::RewardCount()), Dec(rowInt(row, n::kModule84RewardNeedSuffix))});
        // The next row's need is added only while another full stage lies below the cap. With cap
        // 100, level 89 still shows it (row 10 less the offset), but level 90 does not, because
        // its own row is already the last.
        if (level + 10 < max)
            text += TextTable::GetText(n::kModule84TextRewardNext) +
                    Dec(rowInt(level / 10 + 2 - offset, n::kModule84RewardNeedSuffix));
        progressLabel->SetText(text);
    }
    if (bonusLabel) bonusLabel->SetText(BonusText());
}

// Pairs the stat names 2, 3 and 4 with the keys s1, s2 and s3, one line for each. A key without a
// node leaves its value empty but keeps the line.
std::string Module84RewardWindow::BonusText() {
    const framework::JsonValue* bonus = config::NodeAt(Table(), n::kModule84BonusNode);
    // Each bonus as the table writes it ("1.5" and "5%" stay as they are).
    auto value = [&](const char* key) {
        const framework::JsonValue* v = config::NodeAt(bonus, key);
        return v ? v->ToText() : std::string();
    };
    auto name = [](int32_t line) { return TextTable::GetTextById(kStatNameBase + line); };
    return TextTable::Concat(
        {TextTable::GetText(n::kModule84TextBonusHeader), TextTable::GetText(n::kModule84TextBonusLead), name(2),
         std::string(n::kModule84PlainName), value(n::kModule84StatKeyOne), std::string(n::kModule84LineBreak), name(3),
         std::string(n::kModule84PlainName), value(n::kModule84StatKeyTwo), std::string(n::kModule84LineBreak), name(4),
         std::string(n::kModule84PlainName), value(n::kModule84StatKeyThree), std::string(n::kModule84StatSuffix)});
}

// Changes nothing locally: the shown count stays as it is until Module84Data has a new one and
// Refresh runs.
void Module84RewardWindow::OnClaimClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module84Note::RewardRequest);
}

// An unknown item opens nothing. number3 is written before the record is passed on, so that the
// opened window receives it.
void Module84RewardWindow::OnItemClick(engine::GameObject*) {
    auto item = ui::ItemUtil::GetItemData(n::kModule84RewardItem);
    if (!item) return;
    item->number3 = 4;
    WindowOpenHelper::OpenForItem(12, item);
}

// Sends a window request with this popup's own name and does not call Close directly.
void Module84RewardWindow::OnCloseClick(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{n::kModule84RewardWindowName, 0, 2, {}});
}

// The base class closes the popup first; the stage model is shown after that.
void Module84RewardWindow::Close() {
    WindowBase::Close();
    if (Module84Window::IsOpenInstance()) Module84Window::Instance->ShowStageModel();
}

}  // namespace features
