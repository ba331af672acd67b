/*
 * Draws one task record as a row with a title, a progress text, an action button and a scrolling
 * list of rewards, and carries out the button's action. SetData keeps the record and redraws each
 * part from it, combined with the page's type and that type's config texts. OnAction reads the
 * same record and config again to claim, share or open a window. Cooldown is shared by the task
 * cells, so a cell given data while it runs joins the countdown through a listener on the main
 * channel, which CooldownTick or HookC removes.
 */
#include "features/module24/Module24TaskCell.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/LinkPreparation.h"
#include "features/module24/Module24CategoryWindow.h"
#include "features/module24/Module24Names.h"
#include "features/module24/Module24TaskRewardCell.h"
#include "features/module24/Module24WindowKit.h"
#include "features/module24/Module24Windows.h"
#include "features/module42/Module42Window.h"
#include "features/module65/Module65Data.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/text/IndexedFormat.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0749.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1108.h"
#include "net/messages/Msg1109.h"
#include "net/messages/Msg1120.h"
#include "net/messages/Msg1125.h"
#include "net/messages/Msg1153.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/notice/NoticeManager.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureView.h"
#include "ui/widgets/ValueBar.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

float EngineSeconds() { return engine::Time::time(); }

}  // namespace

float (*Module24TaskCell::Clock)() = &EngineSeconds;

// ---------------------------------------------------------------- task cell

Module24TaskCell::Module24TaskCell() = default;

// Defined here and not in the header, because the header only declares ScrollGrid and the
// unique_ptr needs the complete type to delete it.
Module24TaskCell::~Module24TaskCell() = default;

void Module24TaskCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    background = ArtSprite(go, n::kModule24ArtTaskBackground, 0, 0, 760, 125, 0);
    strip = ArtSprite(go, n::kModule24ArtTaskStrip, -157, 42, 446, 30, 1);
    titleLabel = Label(go, "", -351, 42, 100, 30, 20, 2);
    titleLabel->SetPivot(3);
    titleLabel->SetEffectStyle(0);
    titleLabel->gameObject()->SetName("Module24TaskTitle");
    progressLabel = Label(go, "", 292, 42, 100, 30, 20, 2);
    progressLabel->SetPivot(4);
    // Set after the pivot, so that whatever the pivot change does to the transform, the label ends
    // at this position.
    progressLabel->transform()->SetLocalPosition(engine::Vector3(292, 42, 0));
    actionButton = UIFactory::CreateWidget(go, "", 289, 0, 155, 58, 24);
    actionButton->spriteName = n::kModule24ButtonStyle;
    actionButton->SetSize(155, 58);
    actionButton->SetDepth(2);
    actionButton->onClick = uikit::UIObjectEventHandler::Callback(this, &Module24TaskCell::OnAction);
    rewardList =
        std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::HORIZONTAL, "Module24TaskRewards", 268, 0, 544, 82);
    rewardList->SetupCells<Module24TaskRewardCell>(75, 100, 1, 1, 0, 38);
    rewardList->SetLayout(-346, -19, 0);
    rewardList->SetDepth(50);
    rewardList->SetScrollBarVisible(false);
    rewardList->EnableCulling(50, 40);
}

// A value of another type counts as no record. The widgets then stay as last drawn, while the
// button and title handlers do nothing because they test record first.
void Module24TaskCell::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1109>>();
    record = p ? *p : nullptr;
    if (!record || !actionButton) return;
    typeId = Module24Detail::GetTypeId();
    // The result is dropped, so the call matters only for its effect; here and in OnAction it
    // comes before the type's texts are read.
    Module24Config::GetTypeEntry();
    ShowButton();
    ShowTitle();
    ShowRewards();
    ShowProgress();
    // This must follow ShowButton, since Refresh saves the button's current text as the caption to
    // restore.
    if (Cooldown > 0) Refresh();
}

// State 2, and state 1 on a jump type, make the button a link with the type's own caption. Other
// states take a numbered text: state 0 gives text 110060 on an enabled button, and state 1 gives
// 110061 on a disabled one.
void Module24TaskCell::ShowButton() {
    const int32_t state = record->state;
    if (state != 2 && !(state == 1 && Module24Detail::IsJumpType())) {
        actionButton->SetEnabled(state != 1);
        actionButton->gameObject()->SetActive(true);
        actionButton->SetText(Id(110060 + state));
    } else {
        actionButton->SetEnabled(true);
        // Type 1027 has no link button. The other branch sets the object active again, so a cell
        // that is reused for another state gets its button back.
        actionButton->gameObject()->SetActive(typeId != 1027);
        actionButton->SetText(Module24Config::TypeText(n::kModule24KeyCaption));
    }
}

// The title is built in a copy, so the record keeps its plain text and a redraw does not append
// the link twice. A link is added when the first player has a name or the action is one of the two
// link actions.
void Module24TaskCell::ShowTitle() {
    std::string title = record->title;
    const std::string action = Module24Config::TypeText(n::kModule24KeyAction);
    const net::Msg1125* first = record->players.empty() ? nullptr : record->players[0].get();
    const bool named = first && !first->name.empty();
    const bool xy = action == n::kModule24ActionLinkX || action == n::kModule24ActionLinkY;
    if (named || xy) {
        std::string suffix;
        float centreX = 400;
        if (typeId == 6 && first && !first->secondText.empty()) {
            suffix = Fmt(110069, {first->secondText});
            // The touch area moves right with the offset computed from the name: an offset of 4
            // gives 10 * 4 + 450 = 490, against 400 for titles without the second text.
            centreX = 10.0f * float(Module24Config::LinkOffset(first->name)) + 450;
        }
        std::string link;
        if (!xy) {
            link = suffix + Id(typeId == 6 ? 108205 : 108204) + n::kModule24LinkOpen + (first ? first->name : "") +
                   n::kModule24LinkClose;
        } else {
            // For the two link actions the player is optional. Without one the link is just text
            // 108204; with one, the name in link marks, text 108215 and the second text follow.
            link = suffix + Id(108204);
            if (first)
                link += std::string(n::kModule24LinkOpen) + first->name + n::kModule24LinkClose + Id(108215) +
                        first->secondText;
        }
        title += link;
        auto box = uikit::UITools::AddBoxCollider(titleLabel->gameObject());
        // The touch area stays over the link; it does not follow the text.
        titleLabel->autoResizeBoxCollider = false;
        if (box) {
            box->SetCenter(Vector3(centreX, 0, 0));
            box->SetSize(Vector3(250, 30, 0));
        }
        uikit::UIEventRelay::Get(titleLabel->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &Module24TaskCell::OnTitleLinkClicked);
    }
    titleLabel->SetText(title);
}

// Null rewards and those that yield no item are left out of the icon list. For type 1028, itemId
// also serves as a position in the config's text list, and the rewards are written out as numbered
// lines in two labels.
void Module24TaskCell::ShowRewards() {
    std::vector<engine::Value> items;
    for (const auto& r : record->rewards)
        if (r)
            if (auto item = ItemOf(*r)) items.emplace_back(item);
    const bool limits = typeId == 1028;
    if (limits) {
        // The labels are created when a row of type 1028 first needs them and are then reused;
        // they are activated each time because the other branch hides them.
        auto make = [&](engine::Handle<uikit::UILabel>& l, int x, int w, int h, int overflow) {
            if (!l) {
                l = Label(gameObject(), "", x, 18, w, h, 20, 3);
                l->SetPivot(0);
                l->SetOverflowMethod(overflow);
                l->SetDimensions(w, h);
                l->SetEffectStyle(0);
            }
            l->gameObject()->SetActive(true);
        };
        make(limitLeft, -348, 167, 67, 1);
        make(limitRight, -150, 167, 76, 0);
        const std::vector<std::string>& texts = Module24Config::GetTextList();
        std::string left, right;
        const size_t count = record->rewards.size();
        for (size_t i = 0; i < count; ++i) {
            const auto& r = record->rewards[i];
            // itemId counts from 1: itemId 3 reads texts[2], while itemId 0 or a null reward gives
            // a negative position.
            const int64_t at = r ? int64_t(r->itemId) - 1 : -1;
            // A text position outside the list shows no text.
            const std::string text = at >= 0 && at < int64_t(texts.size()) ? texts[size_t(at)] : std::string();
            // A first reward with itemId 3 becomes "1", the separator and texts[2]. The first
            // three lines go left and the rest right, and only the last line has no closing
            // separator.
            std::string line = D(int64_t(i) + 1) + n::kModule24CountSeparator + text;
            if (i + 1 < count) line += n::kModule24PeriodSeparator;
            (i < 3 ? left : right) += line;
        }
        limitLeft->SetText(left);
        limitRight->SetText(right);
    } else {
        if (limitLeft) limitLeft->gameObject()->SetActive(false);
        if (limitRight) limitRight->gameObject()->SetActive(false);
    }
    // Done for each type, and with an empty list too, so the icons match the current record and
    // not the one before.
    rewardList->Reload(std::move(items));
}

// The label starts hidden, so a record that fits none of the three config texts shows no progress.
void Module24TaskCell::ShowProgress() {
    progressLabel->gameObject()->SetActive(false);
    const auto& v = record->values;
    const auto& cur = Module24Detail::CurrentRecord;
    if (!cur) return;
    if (Module24Config::TypeHas(n::kModule24KeyProgress1) && v.size() >= 2) {
        // This text needs two values but uses the second: hintValue 88 with values {100, 500}
        // fills in 88 and 500.
        progressLabel->SetText(
            FormatIndexedSafe(Module24Config::TypeText(n::kModule24KeyProgress1), {D(cur->hintValue), D(v[1])}));
        progressLabel->gameObject()->SetActive(true);
    }
    for (const char* key : {n::kModule24KeyProgress2, n::kModule24KeyProgress3}) {
        if (!Module24Config::TypeHas(key) || v.empty()) continue;
        // The amount still missing: a goal of 500 with a progress of 350 shows 150, while a goal
        // of 100 gives -250 and hides the label. If the type has both keys, the later one decides
        // the text and the visibility.
        const int64_t diff = v[0] - cur->progress;
        progressLabel->SetText(FormatIndexedSafe(Module24Config::TypeText(key), {D(diff)}));
        progressLabel->gameObject()->SetActive(diff > 0);
    }
}

// Starts the countdown from the running shared value, or from 30 if none is running. The shared
// value itself changes only at the first tick.
void Module24TaskCell::Refresh() {
    if (!actionButton) return;
    savedCaption = actionButton->GetText();
    remaining = Cooldown > 0 ? Cooldown : 30;
    MainChannel()->AddListener(0, 2147483647, framework::ChannelListener(this, &Module24TaskCell::CooldownTick));
}

// Takes a thirtieth of a second off per call, so 30 lasts about 900 calls, and copies the cell's
// own count into the shared one.
void Module24TaskCell::CooldownTick() {
    remaining -= 1.0f / 30.0f;
    Cooldown = remaining;
    // The button can be gone while the listener is still registered, so the cell leaves the
    // channel here.
    if (!actionButton) {
        MainChannel()->RemoveListener(framework::ChannelListener(this, &Module24TaskCell::CooldownTick));
        return;
    }
    if (Module24Detail::GetTypeId() == Module24Detail::kKindCarrierType) {
        // Adding 1 before truncating shows started seconds as whole ones: 29.5 shows 30 and 0.5
        // shows 1, so 0 does not appear while time is left.
        actionButton->SetText(savedCaption + n::kModule24CooldownOpen + D(int64_t(std::trunc(Cooldown + 1))) +
                              n::kModule24CooldownClose);
        actionButton->SetEnabled(false);
    }
    if (Cooldown <= 0) {
        actionButton->SetText(savedCaption);
        actionButton->SetEnabled(true);
        MainChannel()->RemoveListener(framework::ChannelListener(this, &Module24TaskCell::CooldownTick));
    }
}

// The checks run from special to general: claim, category window, share and Module65 return on
// their own, and what remains is resolved to a window name and opened at the end.
void Module24TaskCell::OnAction(engine::GameObject*) {
    if (!record) return;
    const int32_t state = record->state;
    if (state == 0) {
        framework::Send(AppFacade::Instance(), Module25Note::Claim, ClaimTable(*record));
        // Runs RedrawButton 0.1 s later. It reads the state afresh, so a record changed in the
        // meantime shows its new caption.
        Invoke(kAfterClaimMethod, 0.1f);
        return;
    }
    // Mirrors ShowButton, which disables the button in this state.
    if (state == 1 && !Module24Detail::IsJumpType()) return;
    Module24Config::GetTypeEntry();
    const std::string action = Module24Config::TypeText(n::kModule24KeyAction);
    if (action == n::kModule24ActionCategory || action == n::kModule24ActionCategoryGated) {
        if (action == n::kModule24ActionCategoryGated && !Gate(n::kModule24CategoryGate, false)) {
            Notice(108210);
            return;
        }
        Module24CategoryWindow* window = Module24CategoryWindow::GetOrCreate();
        window->Show();
        window->category = typeId;
        return;
    }
    if (action == n::kModule24ActionShare) {
        Module24Detail::UpdateKind();
        if (IModule24ChatShare* chat = engine::Service<IModule24ChatShare>::Find())
            chat->Share(1, 1, Id(108211));
        else
            engine::Debug::Log("Module24: no chat to share in");
        // Sent whether or not a chat service was found.
        framework::Send(AppFacade::Instance(), Module25Note::Refresh);
        return;
    }
    if (action == n::kModule24ActionModule65) {
        auto& own = framework::DataManager::Instance().LocalPlayer;
        // Without a local player the flag counts as not set, which picks the action's own window.
        const bool flagged = own && Module65StateOf(*own).Flag != 0;
        OpenRequest(flagged ? n::kModule65WindowName : n::kModule24ActionModule65, 0, 1);
        return;
    }
    // The action may leave several windows to pick from, so the clock goes in with it; an empty
    // result opens nothing.
    const std::string target = Module24PickTarget(action, Clock());
    if (target.empty()) return;
    switch (typeId) {
        case 1022:
        case 1023:
        case 1029:
        case 1030: {
            FeatureJumpDispatcher::pagedWindowRequested = true;
            // Types 1022, 1023, 1029 and 1030 go to pages 1, 2, 3 and 5. The gate names below
            // follow the same mapping, so a new type needs both chains changed.
            FeatureJumpDispatcher::pagedWindowPage = typeId == 1022 ? 1 : typeId == 1023 ? 2 : typeId == 1029 ? 3 : 5;
            const char* feature = typeId == 1022   ? n::kModule24PageFeature1
                                  : typeId == 1023 ? n::kModule24PageFeature2
                                  : typeId == 1029 ? n::kModule24PageFeature3
                                                   : n::kModule24PageFeature5;
            if (!Gate(feature, true)) return;
            break;
        }
        case 1040:
            if (!Gate(Module04Start::kWindowName, true)) return;
            // Set before OpenRequest, so that the value is in place when the window opens.
            Module04Start::InitialTabIndex = 3;
            break;
        default:
            break;
    }
    if (target == n::kModule24Module42Window) {
        // The first value counts from 1: 2 selects kJumpIds[1], which is 100000034. With no values
        // the first id is taken, and 0 or 6 leaves the earlier selection alone.
        const int64_t at = record->values.empty() ? 0 : record->values[0] - 1;
        // A position outside the jump list selects nothing.
        if (at >= 0 && at < int64_t(kJumpIds.size())) Module42Window::SelectedId = kJumpIds[size_t(at)];
    } else if (target != n::kModule24TopUpWindow) {
        GuideSession::BeforeOpen();
    }
    OpenRequest(target, 0, 0);
}

// Called with a delay after a claim, by which time the record or the button may be gone, hence
// both tests.
void Module24TaskCell::RedrawButton() {
    if (record && actionButton) ShowButton();
}

void Module24TaskCell::ResetRewardScroll() {
    if (rewardList && rewardList->PanelObject())
        uikit::UIPanelSpring::Begin(rewardList->PanelObject(), Vector3(0, 0, 0), 10);
}

void Module24TaskCell::DelayedReset() { Invoke(kResetMethod, 0.1f); }

// The player to view is stored before the window is requested. A missing local player or one below
// level 2 opens no window.
void Module24TaskCell::OnTitleLinkClicked(engine::GameObject*) {
    if (!record) return;
    if (!record->players.empty() && record->players[0]) {
        PlayerViewTarget::TargetId = record->players[0]->playerId;
        PlayerViewTarget::ViewKind = 2;
    }
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own || own->Level < 2) return;
    GuideSession::BeforeOpen();
    OpenRequest(n::kModule79WindowName, 0, 0);
}

void Module24TaskCell::Select(bool shown) {
    if (!rewardList) return;
    if (ui::ItemListView* list = rewardList->GetList())
        for (const auto& cell : list->GetComponentsInChildren<Module24TaskRewardCell>()) {
            // Set before Select, which reads it. The flag also stays in the cell, so a reward that
            // gets new data later keeps its effect hidden while the row is hidden.
            cell->EffectAllowed = shown;
            cell->Select(shown);
        }
}

// The listener is bound to this cell, so it leaves the channel before the parts are released. It
// may not be registered at all, for instance when no countdown ran. The list destroys its contents
// before its owner is reset, and the base class goes last.
void Module24TaskCell::HookC() {
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module24TaskCell::CooldownTick));
    if (rewardList) {
        rewardList->Destroy();
        rewardList.reset();
    }
    background = nullptr;
    ListCell::HookC();
}

}  // namespace features
