/*
 * Builds the group-match board and keeps it in step with Module69 through notifications. Building
 * ends by submitting stage 0; from then on the arrows and the stage image change Stage and submit
 * it, and Show writes a received state into the widgets. Names, icons and positions share one
 * index, 0 to 8 for the members, with label 9 for the marked player, so the lists must be filled
 * in that order. The countdown runs on a shared timer channel, which has to let go of the panel
 * before the panel goes away.
 */
#include "features/module68/Module68Panel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65Names.h"
#include "features/module68/Module68Names.h"
#include "features/module69/Module69.h"
#include "features/names/FeatureNames.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/TextPopup.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::TextTable;
using ui::UIFactory;

constexpr int32_t kFont = 20;
const engine::Color kTimerColour{1, 0.92156863f, 0.015686275f, 1};
const engine::Color kNameColour{0, 1, 0, 1};
const engine::Color kOutColour{0.5f, 0.5f, 0.5f, 1};
const engine::Color kButtonTextColour{0.3764706f, 0.14117648f, 0, 1};
constexpr int32_t kHelpFont = 24;

// Looked up on each use instead of being stored; adding and removing the tick listener must both
// go through this same channel.
std::shared_ptr<framework::TimerChannel> Timer() { return framework::EventChannels::GetTimer(n::kDefaultChannelName); }

// One of the board's images as a button: made at (x, y) with its size, then
// moved to where it stands.
engine::Handle<ui::ButtonView> ImageButton(engine::GameObject* parent, const char* image, const char* name, float x,
                                           float y, int w, int h, const Vector3& at,
                                           uikit::UIObjectEventHandler::Callback cb, int32_t depth) {
    auto b = UIFactory::CreatePictureButtonView(parent, Module68Panel::ImagePath(image), int(x), int(y), w, h);
    b->gameObject()->SetName(name);
    b->SetPosition(at.x, at.y, at.z);
    b->clickHandler = std::move(cb);
    b->SetDepth(depth);
    return b;
}

}  // namespace

engine::Handle<Module68Panel> Module68Panel::Current;

// Makes the panel on the first call and hands out the same one until Close empties Current; the
// call after that builds a new panel.
Module68Panel* Module68Panel::Instance() {
    if (!Current) {
        engine::Handle<engine::GameObject> go = engine::GameObject::Create(n::kModule68PanelName);
        Current = go->AddComponent<Module68Panel>();
    }
    return Current.get();
}

std::string Module68Panel::ImagePath(const char* image) {
    return framework::AssetPaths::BundlePathMapped(n::kModule68PanelBundle, image, n::kModule68PanelFolder);
}

// Group 2 and any number outside 0 to 2 get the third icon, so the result is never null.
const char* Module68Panel::GroupIcon(int32_t group) {
    switch (group) {
        case 0:
            return n::kModule68PanelGroupIcon0;
        case 1:
            return n::kModule68PanelGroupIcon1;
        default:
            return n::kModule68PanelGroupIcon2;
    }
}

void Module68Panel::OnBuilt() {
    Init(kWidth, kHeight);
    BuildContent();
}

void Module68Panel::Layout() {
    WindowBase::Layout();
    // The frame stands beside the window in its holder, where the base put
    // it at the window's place: it moves by its offset from there, so that
    // it (and its close button) stays over the board.
    if (frameObject) {
        // The offset is taken from the window's own position, not from the frame's, so repeated
        // layouts do not push the frame further each time.
        const Vector3 at = transform()->localPosition();
        frameObject->transform()->SetLocalPosition(Vector3(at.x + kFrameX, at.y + kFrameY, kFrameZ));
    }
    if (contentRoot) contentRoot->transform()->SetLocalPosition(Vector3(kContentX, kContentY, 0));
}

void Module68Panel::BuildContent() {
    // Without a content root the parts hang on the window object itself.
    engine::GameObject* root = contentRoot ? contentRoot.get() : gameObject();
    // The loops below append, and Show finds label and icon by member index, so both lists have to
    // start empty.
    NameLabels.clear();
    Icons.clear();
    // The picture behind the board, where the frame's offset puts it. The
    // frame's panel draws over the window's (it holds the close button), so
    // the picture stands in the window's own panel, under everything else.
    Backdrop =
        UIFactory::CreateTextureView(gameObject(), framework::AssetPaths::SimplePath(n::kModule68PanelBackdrop),
                                     int(kFrameX + kBackdropX), int(kFrameY + kBackdropY), 0, kBackdropW, kBackdropH);
    // Its place already includes the frame's offset: x is 10 + 488 = 498 and y is -10 - 321 =
    // -331. Depth -1 puts it below the parts made at depth 0 and above.
    Backdrop->SetDepth(-1);
    if (!PreviousButton) {
        PreviousButton = ImageButton(root, n::kModule68PanelLeftArrow, n::kModule68PanelPreviousName, kArrowMadeX,
                                     kArrowMadeY, kArrowW, kArrowH, Vector3(kPreviousX, kArrowY, 0),
                                     uikit::UIObjectEventHandler::Callback(this, &Module68Panel::OnPrevious), 2);
        // The arrow image is only 12 by 23, so it gets a larger hit area of 50 by 70 to be easy to
        // press.
        PreviousButton->SetColliderBox(0, 0, 0, kArrowHitW, kArrowHitH, 0);
    }
    if (!NextButton) {
        NextButton = ImageButton(root, n::kModule68PanelRightArrow, n::kModule68PanelNextName, kArrowMadeX, kArrowMadeY,
                                 kArrowW, kArrowH, Vector3(kNextX, kArrowY, 0),
                                 uikit::UIObjectEventHandler::Callback(this, &Module68Panel::OnNext), 2);
        NextButton->SetColliderBox(0, 0, 0, kArrowHitW, kArrowHitH, 0);
    }
    // A click on the stage image steps forward just like the next arrow. Its depth of 1 keeps it
    // under the two arrows, which are made at 2.
    if (!StageButton)
        StageButton = ImageButton(root, n::kModule68PanelStageImage, n::kModule68PanelStageImage, kStageX, kStageY,
                                  kStageW, kStageH, Vector3(kStageX, kStageY, 0),
                                  uikit::UIObjectEventHandler::Callback(this, &Module68Panel::OnNext), 1);
    // Stays empty until the first timer tick writes the remaining time.
    TimerLabel = UIFactory::CreateLabel(root, "", 0, 0, 100, 30, kFont);
    TimerLabel->gameObject()->SetName(n::kModule68PanelTimerName);
    TimerLabel->SetPivot(4);
    TimerLabel->transform()->SetLocalPosition(Vector3(kTimerX, kTimerY, 0));
    TimerLabel->SetFontSize(34);
    TimerLabel->SetColor(kTimerColour);
    StageLabel = UIFactory::CreateLabel(root, "", 0, 0, 100, 30, kFont);
    StageLabel->gameObject()->SetName(n::kModule68PanelStageName);
    // A plain title until Show replaces it with the text that carries the stage number.
    StageLabel->SetText(TextTable::GetText(Module68Texts::StageTitle));
    StageLabel->transform()->SetLocalPosition(Vector3(kStageLabelX, kStageLabelY, 0));
    StageLabel->SetDepth(1);
    // Ten labels for nine members: the last, at index 9, names the marked player. The numbers 1 to
    // 10 are placeholders until Show writes names. kPositions has exactly ten entries, so kLabels
    // cannot grow without it.
    for (int32_t i = 0; i < kLabels; ++i) {
        auto label = UIFactory::CreateLabel(root, "", 0, 0, 100, 30, kFont);
        label->SetDepth(uikit::UITools::NextWidgetDepth(root));
        label->gameObject()->SetName(n::kModule68PanelNamePrefix + std::to_string(i + 1));
        label->SetText(std::to_string(i + 1));
        label->SetAlignment(2);
        label->SetPivot(4);
        label->SetColor(kNameColour);
        label->transform()->SetLocalPosition(kPositions[size_t(i)]);
        label->SetFontSize(kFont);
        NameLabels.push_back(label);
    }
    auto help = UIFactory::CreateLabelButton(root, TextTable::GetTextById(kHelpText), kHelpX, kHelpY,
                                             uikit::UIObjectEventHandler::Callback(this, &Module68Panel::OnHelp));
    help->SetFontSize(kHelpFont);
    if (!EnterButton) {
        // Parented to the window and not to the content root, so its coordinates do not include
        // the content offset of (10, -60).
        EnterButton = UIFactory::CreateWidget(gameObject(), n::kModule68PanelEnterCaption, 0, 0, 125, 60, 24);
        // The sprite's name comes from the text table, so the picture can change with the texts.
        EnterButton->spriteName = TextTable::GetText(Module68Texts::EnterSprite);
        EnterButton->SetDepth(1);
        EnterButton->gameObject()->SetName(n::kModule68PanelEnterName);
        EnterButton->SetSize(127, 50);
        EnterButton->SetPosition(int32_t(kEnterX), int32_t(kEnterY), int32_t(kEnterZ));
        EnterButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module68Panel::OnEnterClicked);
        EnterButton->SetLabelEffect(0, kButtonTextColour.r, kButtonTextColour.g, kButtonTextColour.b,
                                    kButtonTextColour.a);
    }
    // Each icon stands 65 above its name label: member 0 has its label at (487, -135) and its icon
    // at (487, -70). Three neighbouring indices share a group picture, so members 3, 4 and 5 get
    // that of group 1.
    for (int32_t i = 0; i < kMembers; ++i) {
        auto icon =
            UIFactory::CreateSprite(root, ImagePath(GroupIcon(GroupOf(i))), kIconMadeX, kIconMadeY, 0, kIconW, kIconH);
        const Vector3& at = kPositions[size_t(i)];
        icon->transform()->SetLocalPosition(Vector3(at.x, at.y + kIconRise, 0));
        icon->SetDepth(1);
        Icons.push_back(icon);
    }
    // Starts with the third group's picture; Show swaps it once it finds the marked player among
    // the listed members.
    MarkedIcon = UIFactory::CreateSprite(root, ImagePath(GroupIcon(2)), kMarkedIconX, kMarkedIconY, 0, kIconW, kIconH);
    MarkedIcon->gameObject()->SetName(n::kModule68PanelMarkedIconName);
    MarkedIcon->SetDepth(1);
    Stage = 0;
    // Sent last, so that the labels and icons Show writes to exist before Module69 is asked for a
    // stage.
    SubmitStage();
}

// An index past the end or an empty handle is ignored, so callers need not check the list's size.
void Module68Panel::SetIcon(size_t index, const char* sprite) {
    if (index < Icons.size() && Icons[index]) Icons[index]->SetSpriteName(ImagePath(sprite));
}

// Takes over the state's stage first, so the arrows step on from the stage that is actually
// displayed. Then it fills the marked player and goes through the members, choosing for each
// between its group's icon and the out icon.
void Module68Panel::Show(const Module68BoardState& state) {
    Stage = state.Stage;
    if (StageLabel)
        StageLabel->SetText(FormatIndexedSafe(TextTable::GetText(Module68Texts::StageFormat), {std::to_string(Stage)}));
    // Mode 2 starts the highlight effect; Close releases it.
    if (state.Mode == 2 && EnterButton) EnterButton->ShowEffect(true, false);
    if (NameLabels.size() > 9 && NameLabels[9]) NameLabels[9]->SetText(state.MarkedName);
    if (MarkedIcon) MarkedIcon->gameObject()->SetActive(!state.MarkedName.empty());
    // The shortest list sets the limit, so a state with seven members touches places 0 to 6 only
    // and no index runs past a list.
    const size_t count = std::min<size_t>({size_t(kMembers), state.Members.size(), Icons.size(), NameLabels.size()});
    for (size_t i = 0; i < count; ++i) {
        const Module68BoardState::Member& member = state.Members[i];
        const int32_t g = GroupOf(int32_t(i));
        if (NameLabels[i]) NameLabels[i]->SetText(member.Name);
        if (Icons[i]) Icons[i]->gameObject()->SetActive(!member.Name.empty());
        // A group without a listed member: nobody of it is out.
        const int64_t groupId = size_t(g) < state.Ids.size() ? state.Ids[size_t(g)] : 0;
        // Ids is read in two ways: here by position, one entry per group, and below as a set to
        // search for the member. With Ids {11, 0, 33}, members 3 to 5 stop here because entry 1 is
        // 0, while member 0 with id 12 goes on, is not found and is marked out.
        if (groupId == 0) {
            SetIcon(i, GroupIcon(g));
            continue;
        }
        // Id 0 must not count as a match: a 0 in Ids stands for a group with nobody listed, and a
        // member without an id would otherwise be found there.
        const bool listed =
            member.Id != 0 && std::find(state.Ids.begin(), state.Ids.end(), member.Id) != state.Ids.end();
        if (listed) {
            if (g != 0) SetIcon(i, GroupIcon(g));
            // The marked player's icon follows the group of the place where that player's id turns
            // up.
            if (member.Id == state.MarkedId && MarkedIcon) MarkedIcon->SetSpriteName(ImagePath(GroupIcon(g)));
            continue;
        }
        // Reached only when the group has an entry but this member's id is not in the list.
        MarkOut(int32_t(i));
    }
}

void Module68Panel::MarkOut(int32_t index) {
    // Tested before the conversion to size_t, which would turn -1 into a huge index. Indices that
    // are too large are caught by SetIcon and by the size check on the labels.
    if (index < 0) return;
    SetIcon(size_t(index), n::kModule68PanelOutIcon);
    if (size_t(index) < NameLabels.size() && NameLabels[size_t(index)]) NameLabels[size_t(index)]->SetColor(kOutColour);
}

// Sets the count and starts the ticks; the label is first written by OnTimerTick, when one has
// already been taken off.
void Module68Panel::StartTimer(int32_t seconds) {
    TimerSeconds = seconds;
    Timer()->Add(1, 0, framework::ChannelListener(this, &Module68Panel::OnTimerTick));
}

void Module68Panel::OnTimerTick() {
    // Keeps the value from before the decrement. Started with 3, the ticks show 2, 1 and 0; on the
    // third, before is 1, so the listener is removed and the text for 0 is still written below.
    const int32_t before = TimerSeconds--;
    if (before < 2) Timer()->Remove(framework::ChannelListener(this, &Module68Panel::OnTimerTick));
    if (TimerLabel)
        TimerLabel->SetText(FormatIndexedSafe(TextTable::GetTextById(kTimerText),
                                              {framework::DateTimeText::Instance().FormatMinSec(TimerSeconds)}));
}

// Sends Stage as it stands, so callers change it first.
void Module68Panel::SubmitStage() { framework::Send(framework::AppFacade::Instance(), Module69Note::Submit, Stage); }

void Module68Panel::OnPrevious(engine::GameObject*) {
    // From stage 2 the arrow goes to 1 and submits it; from 1 or 0 it sets 0 and sends nothing.
    if (Stage < 2) {
        Stage = 0;
        return;
    }
    --Stage;
    SubmitStage();
}

void Module68Panel::OnNext(engine::GameObject*) {
    // Counts up from the stage last shown; when Show runs, the stage in its state replaces this
    // number.
    ++Stage;
    SubmitStage();
}

void Module68Panel::OnEnterClicked(engine::GameObject*) {
    framework::Send(framework::AppFacade::Instance(), Module69Note::Enter);
}

void Module68Panel::OnHelp(engine::GameObject*) {
    // A missing configuration entry gives an empty text instead of an error.
    const std::string text =
        ui::ConfigPath::GetString(Module65Data::GetTable(), Module68ConfigKeys::PanelHelp).value_or("");
    if (TextPopup* popup = TextPopup::Show(text, -1)) popup->Show();
}

// Takes the board apart before the base class closes the window: effect, pictures and icons are
// let go first, then the tick listener, and the image bundle only after the parts that draw from
// it.
void Module68Panel::Close() {
    if (EnterButton) EnterButton->ReleaseEffect();
    if (Backdrop) Backdrop->Clear();
    Backdrop = {};
    if (PreviousButton) PreviousButton->ReleaseSprite();
    if (NextButton) NextButton->ReleaseSprite();
    PreviousButton = {};
    NextButton = {};
    for (auto& icon : Icons)
        if (icon) engine::Object::Destroy(icon->gameObject());
    Icons.clear();
    if (MarkedIcon) engine::Object::Destroy(MarkedIcon->gameObject());
    MarkedIcon = {};
    Timer()->Remove(framework::ChannelListener(this, &Module68Panel::OnTimerTick));
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule68PanelBundle, n::kModule68PanelFolder));
    // Emptied only when it refers to this panel, so closing one panel cannot drop the handle to
    // another.
    if (Current.get() == this) Current = {};
    WindowBase::Close();
}

void Module68Panel::OnDestroy() {
    // Covers a panel destroyed without Close: the timer channel would otherwise keep calling into
    // an object that is gone. The listener is named by the same object and method that StartTimer
    // added.
    Timer()->Remove(framework::ChannelListener(this, &Module68Panel::OnTimerTick));
    WindowBase::OnDestroy();
}

// Makes the class known to the engine's reflection under the name the panel's object also carries,
// with the window base as its parent.
void RegisterModule68Panel() { engine::Class<Module68Panel>(n::kModule68PanelName).Base<ui::WindowBase>(); }

}  // namespace features
