/*
 * Draws the party as a column of member cells with a create or leave button, and turns clicks into
 * notifications or a player menu. The mediator receives the party notifications and calls the
 * panel, which rebuilds its rows from the full member list or updates one row's progress. Cells
 * are pooled: every rebuild returns the active ones and takes them out again, so a cell may show
 * another member next time. Leader rights are read from the own character's party state at the
 * moment they are needed, so that state must be current before a notification goes out.
 */
#include "features/module97/Module97Panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "engine/input/Screen.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module65/Module65Data.h"
#include "features/module97/Module97Names.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/Texts.h"
#include "scene/entity/BarPairWidget.h"
#include "scene/services/FeatureEntryList.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/popup/ObjectPairPopup.h"
#include "ui/popup/PlayerRef.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

namespace features {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using ui::UIFactory;

namespace {

// Gives 0 before login, which is also the default Id of a member record.
int64_t OwnId() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->EntityId : 0;
}

bool OwnIsLeader() {
    const Module97State* party = Module97Helper::Own();
    return party && party->IsLeader;
}

engine::Handle<uikit::UILabel> CellLabel(engine::GameObject* root, float x, float y, int32_t depthStep) {
    // The next free depth counts the widgets shown; a cell made while its
    // page is hidden sees none of them, and the portrait's picture is made
    // only when the cell starts. The labels stand over the portrait either
    // way: the name's top reaches into its lower edge.
    const int32_t depth =
        std::max(uikit::UITools::NextWidgetDepth(root), Module97MemberCell::kPortraitDepth + 1) + depthStep;
    auto label = UIFactory::CreateLabel(root, "", 0, 0, Module97MemberCell::kLabelWidth,
                                        Module97MemberCell::kLabelHeight, Module97MemberCell::kLabelFont);
    label->transform()->SetLocalPosition(Vector3(x, y, -1));
    label->SetDepth(depth);
    label->SetPivot(4);
    return label;
}

}  // namespace

// ---------------------------------------------------------------- cell

Module97MemberCell::Module97MemberCell(engine::GameObject* parent) {
    // The root comes first because every other part of the cell hangs under it. Handlers below are
    // bound to this cell's address, so a cell must stay at one address while its objects live; the
    // panel therefore holds cells by unique_ptr and moves only the pointers.
    root = UIFactory::AddChildAt(parent, 0, 0, 0);
    root->SetName(n::kModule97CellName);
    root->transform()->SetLocalScale(Vector3(1, 1, 1));
    // The bar pair builds its background and bar when it starts.
    bar = UIFactory::AddChildComponent<scene::BarPairWidget>(root.get(), 0, 0, 0);
    bar->gameObject()->SetName(n::kModule97BarName);
    bar->transform()->SetLocalPosition(Vector3(kBarX, kBarY, kBarZ));
    bar->transform()->SetLocalScale(Vector3(kBarScale, kBarScale, 1));
    // The portrait is a picture of its own, loaded by name in SetData.
    portrait =
        UIFactory::CreateCellGroupView(root.get(), "", kPortraitBuiltX, kPortraitBuiltY, kPortraitSize, kPortraitSize);
    portrait->SetPosition(kPortraitX, kPortraitY, 0);
    portrait->SetDepth(kPortraitDepth);
    portrait->clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module97MemberCell::OnClick);
    portrait->SetClickable(true);
    portrait->gameObject()->SetName(n::kModule97PortraitName);
    stateMark = UIFactory::CreateButton(root.get(), n::kModule97StateSprite, kStateX, kStateY);
    leaderMark = UIFactory::CreateButton(root.get(), n::kModule97LeaderSprite, kLeaderX, kLeaderY);
    levelLabel = CellLabel(root.get(), kLevelX, kLevelY, 3);
    nameLabel = CellLabel(root.get(), kNameX, kNameY, 1);
    percentLabel = CellLabel(root.get(), kPercentX, kPercentY, 1);
    percentLabel->SetEnabled(false);
    highlight = UIFactory::CreateButton(root.get(), n::kModule97SelectionSprite, 0, 0);
    highlight->SetEnabled(false);
    // Both marks stay hidden until SetData decides from the record.
    stateMark->gameObject()->SetActive(false);
    leaderMark->gameObject()->SetActive(false);
    // The root gets its own collider and click relay, so a click beside the portrait but inside
    // the box reaches the same OnClick as the portrait.
    collider = uikit::UITools::AddBoxCollider(root.get());
    if (collider) {
        collider->SetCenter(Vector3(kColliderX, kColliderY, kColliderZ));
        collider->SetSize(Vector3(kColliderW, kColliderH, 0));
    }
    eventRelay = uikit::UIEventRelay::Get(root.get());
    eventRelay->onClick = uikit::UIObjectEventHandler::Callback(this, &Module97MemberCell::OnClick);
}

// Whole percent from 0 to 100, fractions cut off: 1 of 3 gives 33, 199 of 200 gives 99, 250 of 200
// gives 100 and a negative current gives 0. A maximum of 0 cannot be divided by, so any positive
// current then counts as full.
int32_t Module97MemberCell::Percent(int32_t current, int32_t maximum) {
    if (maximum == 0) return current > 0 ? 100 : 0;
    const float p = float(current) / float(maximum) * 100.0f;
    if (!std::isfinite(p)) return p > 0 ? 100 : 0;
    // The inner clamp runs before the cast because converting a float outside the int32 range is
    // undefined: 2000000000 of 1 gives about 2e11, is cut to 1000 and ends as 100.
    return std::clamp(int32_t(std::clamp(p, -1000.0f, 1000.0f)), 0, 100);
}

// Fills the cell for one member and keeps a copy for OnClick. Both marks are set either way, since
// a pooled cell may still carry the last member's. Current and Maximum are not drawn here;
// SetProgress does that.
void Module97MemberCell::SetData(const Module97Member& record) {
    member = record;
    // Prefix, key and suffix form the picture's name: PortraitKey 12 gives a name starting with
    // module97_portrait_12.
    portrait->SetTextureName(framework::AssetPaths::SimplePath(
        std::string(n::kModule97PortraitPrefix) + std::to_string(record.PortraitKey) + n::kModule97PortraitSuffix));
    // A player's name from the server prints as typed: no markup of its own.
    nameLabel->SetText(uikit::UITextLayout::EscapeSymbols(record.Name));
    levelLabel->SetText(scene::FeatureEntryList::FormatThousands(record.Level));
    leaderMark->gameObject()->SetActive(record.IsLeader);
    stateMark->gameObject()->SetActive(record.State == 3);
    // In state 3 a fixed text takes the place of the percentage, and 1 of 1 fills the bar.
    if (record.State == 3) {
        percentLabel->SetText(framework::TextTable::GetText(n::kModule97TextState));
        if (bar) bar->SetFirst(1, 1);
    }
}

// Draws Current and Maximum only; the stored member copy keeps the values SetData gave it.
void Module97MemberCell::SetProgress(const Module97Member& record) {
    if (!percentLabel) return;
    percentLabel->SetText(std::to_string(Percent(record.Current, record.Maximum)) + n::kModule97PercentSuffix);
    if (bar) bar->SetFirst(record.Current, record.Maximum);
}

void Module97MemberCell::SetPosition(int32_t x, int32_t y, int32_t z) {
    root->transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module97MemberCell::SetVisible(bool visible) { root->SetActive(visible); }

// The selection frame is drawn before the popup is looked up, so it appears even when there is no
// popup. The target is a separate object filled from the member, so reusing the cell for someone
// else does not change whom an open menu is about.
void Module97MemberCell::OnClick(engine::GameObject*) {
    Module65Data::ShowSelectionFrame(root.get(), true, kFrameX, kFrameY, 0, kFrameW, kFrameH, 0);
    auto target = std::make_shared<ui::PlayerRef>();
    target->name = member.Name;
    target->id = member.Id;
    target->modeFlag = 2;
    ui::ObjectPairPopup* popup = ui::ObjectPairPopup::Instance();
    if (!popup) return;
    // The leader's menu adds the two member actions.
    popup->Show(OwnIsLeader() ? &ui::ObjectPairPopup::OptionsG() : &ui::ObjectPairPopup::OptionsH(), target);
    // The offset is added to the cell's local position, so the menu follows its row: for row 2 it
    // opens two cell steps lower than for row 0.
    popup->transform()->SetLocalPosition(root->transform()->localPosition() + Vector3(kPopupDX, kPopupDY, 0));
}

// ---------------------------------------------------------------- panel

Module97Manager::Module97Manager(engine::GameObject* parent) {
    root = UIFactory::AddChildAt(parent, 0, 0, 0);
    // A second handle to the same object, by which the destructor still finds what this panel
    // built if root is later set to something else.
    ownRoot_ = root;
    root->SetName(n::kModule97PanelName);
    root->transform()->SetLocalScale(Vector3(1, 1, 1));
    background = UIFactory::CreateButton(root.get(), n::kModule97BackgroundSprite, 0, kBackgroundY);
    background->SetSpriteType(1);
    background->SetDepth(kBackgroundDepth);
    background->SetDimensions(kBackgroundW, kBackgroundH);
    auto& facade = AppFacade::Instance();
    // The facade is asked by name, so an earlier panel's mediator is taken out before this one
    // goes in. The earlier panel's destructor then finds a mediator that is not its own and leaves
    // it registered.
    if (facade.HasMediator(Module97Mediator::NAME)) facade.RemoveMediator(Module97Mediator::NAME);
    facade.RegisterMediator(std::make_shared<Module97Mediator>(this));
    // The create button exists from the start; ShowMembers hides it once a non-empty party
    // arrives.
    createButton = MakeButton(n::kModule97CreateImage, n::kModule97CreateButtonName, &Module97Manager::OnCreateClicked);
}

Module97Manager::~Module97Manager() {
    // Without a facade (reset, or the process ending) there is no mediator
    // to take back, and none is to be made for it.
    if (AppFacade::HasInstance()) {
        auto& facade = AppFacade::Instance();
        auto mediator = std::dynamic_pointer_cast<Module97Mediator>(facade.RetrieveMediator(Module97Mediator::NAME));
        // Only a mediator that serves this panel is removed; a newer panel may have registered its
        // own under the same name. The local shared pointer keeps the mediator alive through both
        // calls.
        if (mediator && mediator->Panel() == this) {
            mediator->Forget();
            facade.RemoveMediator(Module97Mediator::NAME);
        }
    }
    // The cells' handlers point at this panel's cells: their objects go too.
    if (root.get() == ownRoot_.get()) root = {};
    if (ownRoot_) engine::Object::Destroy(ownRoot_.get());
}

engine::Handle<ui::ButtonView> Module97Manager::MakeButton(const char* image, const char* name,
                                                           void (Module97Manager::*onClick)(engine::GameObject*)) {
    // Create and leave buttons share one place and size, so at most one may show: ShowMembers
    // hides create before it can show leave, and SetCreateButtonShown(true) hides leave.
    const std::string content =
        framework::AssetPaths::BundlePathMapped(n::kModule97ButtonFolder, image, n::kModule97ImageExtension);
    // The picture's path is the button's content: its sprite, made when the
    // button starts, loads it (a load asked before the start has no sprite
    // to show it on).
    auto button = UIFactory::CreatePictureButtonView(root.get(), content, kButtonX, kButtonY, kButtonW, kButtonH);
    button->gameObject()->SetName(name);
    button->SetPosition(kButtonMovedX, kButtonMovedY, kButtonMovedZ);
    button->SetDepth(kButtonDepth);
    button->clickHandler = uikit::UIObjectEventHandler::Callback(this, onClick);
    return button;
}

void Module97Manager::SetPosition(int32_t x, int32_t y, int32_t z) {
    if (root) root->transform()->SetLocalPosition(Vector3(float(x), float(y), float(z)));
}

void Module97Manager::SetVisible(bool visible) {
    if (root) root->SetActive(visible);
}

void Module97Manager::Slide(float x, float duration) {
    if (!root) return;
    const Vector3 at = root->transform()->localPosition();
    tween::TweenEngine::StartMove(
        root, tween::TweenEngine::BuildArgs({"position", Vector3(x, std::trunc(at.y), at.z), "duration", duration,
                                             "local", true, "name", std::string(n::kModule97SlideTweenText)}));
}
void Module97Manager::SlideIn() { Slide(kSlideInX, ui::GameGlobals::SlideInTime); }
void Module97Manager::SlideOut() { Slide(kSlideOutX, ui::GameGlobals::SlideOutTime); }

// Hides the active cells and appends them to the pool for reuse instead of destroying them. The
// clear is needed because the moves leave null pointers behind, which UpdateProgress would
// dereference.
void Module97Manager::HideAllCells() {
    for (auto& cell : activeCells) {
        cell->SetVisible(false);
        cellPool.push_back(std::move(cell));
    }
    activeCells.clear();
}

// Takes the cell that has waited longest in the pool, or builds one when the pool is empty.
// activeCells owns the result; the returned pointer is only borrowed. Row 0 sits at kCellTop and
// each further index one kCellStep lower.
Module97MemberCell* Module97Manager::GetCell(int32_t index) {
    std::unique_ptr<Module97MemberCell> cell;
    if (!cellPool.empty()) {
        cell = std::move(cellPool.front());
        cellPool.erase(cellPool.begin());
    } else {
        cell = std::make_unique<Module97MemberCell>(root.get());
    }
    cell->SetPosition(kCellX, kCellTop - kCellStep * index, 0);
    cell->SetVisible(true);
    activeCells.push_back(std::move(cell));
    return activeCells.back().get();
}

// Whole steps that fit the screen height, plus two: a height of 720 with a step of 100 would give
// 7 + 2 = 9. This bounds the cells ShowMembers uses for a long list.
int32_t Module97Manager::MaxCells() { return int32_t(framework::CurrentScreenInUiUnits().y / float(kCellStep)) + 2; }

// Rebuilds all rows from the full list. An open menu is closed first, since the cell it was placed
// by may get another member. An empty list clears the rows but leaves the create button as it is;
// the ShowCreate notification controls that.
void Module97Manager::ShowMembers(const std::vector<Module97Member>& members) {
    if (ui::ObjectPairPopup* popup = ui::ObjectPairPopup::instance.get(); popup && popup->IsOpen()) popup->Close();
    HideAllCells();
    const int64_t ownId = OwnId();
    if (!members.empty()) {
        SetCreateButtonShown(false);
        int32_t k = 0;
        const int32_t most = MaxCells();
        // k counts rows drawn, not list positions, so skipping the own character leaves no gap:
        // with ids 7, 5, 9 and own id 5, 7 takes row 0 and 9 takes row 1.
        for (const Module97Member& record : members) {
            if (k >= most) break;
            if (record.Id == ownId) continue;
            GetCell(k)->SetData(record);
            ++k;
        }
    }
    // The list includes the own character, so a size of 1 means it is alone in the party.
    // OwnIsLeader reads the stored state, not the list, so IsLeader must be set before
    // MembersChanged is sent.
    SetLeaveButtonShown(members.size() == 1 && OwnIsLeader());
}

// Showing the button means there is no party, so the rows and the leave button go too. Hiding it
// touches nothing else, which lets ShowMembers call it before filling its rows. The button is made
// again only if its handle is empty.
void Module97Manager::SetCreateButtonShown(bool show) {
    if (show && !createButton)
        createButton =
            MakeButton(n::kModule97CreateImage, n::kModule97CreateButtonName, &Module97Manager::OnCreateClicked);
    if (createButton) createButton->gameObject()->SetActive(show);
    if (show) {
        HideAllCells();
        SetLeaveButtonShown(false);
    }
}

// The leave button is first built when it is needed. The change notification goes out on every
// call, even when a hide finds no button, so each ShowMembers sends it once.
void Module97Manager::SetLeaveButtonShown(bool show) {
    if (show && !leaveButton)
        leaveButton = MakeButton(n::kModule97LeaveImage, n::kModule97LeaveButtonName, &Module97Manager::OnLeaveClicked);
    if (leaveButton) leaveButton->gameObject()->SetActive(show);
    framework::Send(AppFacade::Instance(), kModule97PanelChanged, true);
}

// An id without an active cell is ignored, such as the own character's or that of a member beyond
// the MaxCells limit.
void Module97Manager::UpdateProgress(const Module97Member& record) {
    for (auto& cell : activeCells)
        if (cell->GetId() == record.Id) {
            cell->SetProgress(record);
            return;
        }
}

// The click only sends the request; the panel itself changes when MembersChanged or ShowCreate
// comes in.
void Module97Manager::OnCreateClicked(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), Module97Note::Create);
}
void Module97Manager::OnLeaveClicked(engine::GameObject*) {
    framework::Send(AppFacade::Instance(), Module97Note::Leave);
}

// ---------------------------------------------------------------- mediator

Module97Mediator::Module97Mediator(Module97Manager* panel) : framework::Mediator(NAME), panel_(panel) {}

// These names must match the branches of HandleNotification; a new branch also needs its name here
// to be reached.
std::vector<std::string> Module97Mediator::ListNotificationInterests() {
    return {Module97Note::MembersChanged.Name(), Module97Note::ShowCreate.Name(), Module97Note::MemberProgress.Name()};
}

void Module97Mediator::HandleNotification(framework::INotification& notification) {
    // The panel is a plain pointer that the mediator does not own, so with none set the
    // notification is dropped. Below, a notification without a usable body is passed over in the
    // same way.
    if (!panel_) return;
    using N = Module97Note;
    if (N::MembersChanged.Matches(notification)) {
        if (const auto* members = framework::BodyOf(N::MembersChanged, notification)) panel_->ShowMembers(*members);
    } else if (N::ShowCreate.Matches(notification)) {
        if (const bool* show = framework::BodyOf(N::ShowCreate, notification)) panel_->SetCreateButtonShown(*show);
    } else if (N::MemberProgress.Matches(notification)) {
        if (const auto* record = framework::BodyOf(N::MemberProgress, notification)) panel_->UpdateProgress(*record);
    }
}

}  // namespace features
