#include "features/module24/Module24Windows.h"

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
#include "features/module24/Module24Names.h"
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

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using framework::JsonValue;
using framework::TextTable;
using ui::UIFactory;

// Texts on the light panels.
const engine::Color kDarkText{74 / 255.0f, 52 / 255.0f, 36 / 255.0f, 1};

std::string Id(int32_t id) { return TextTable::GetTextById(id); }
std::string D(int64_t v) { return std::to_string(v); }
// A text-table text with its "{1}", "{2}" ... filled.
std::string Fmt(int32_t text, std::vector<std::optional<std::string>> args) {
    args.insert(args.begin(), Id(text));
    return TextTable::Format(args);
}

void OpenRequest(const std::string& window, int32_t param, int32_t mode) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                    framework::WindowOpenRequest{window, param, mode, {}});
}

void Notice(int32_t text) { ui::NoticeManager::Instance().Show(Id(text)); }

std::shared_ptr<framework::EventChannel> MainChannel() { return framework::EventChannels::Get(n::kDefaultChannelName); }

engine::Handle<uikit::UIAtlasSprite> Sprite(engine::GameObject* parent, const char* sprite, float x, float y, int w,
                                            int h, int depth) {
    auto s = UIFactory::CreateButton(parent, sprite, x, y);
    if (w > 1 && h > 1) s->SetDimensions(w, h);
    s->SetDepth(depth);
    return s;
}

// A sprite of the module's own atlas bundle; 1 x 1 keeps its own size.
engine::Handle<ui::GameSprite> ArtSprite(engine::GameObject* parent, const std::string& sprite, float x, float y, int w,
                                         int h, int depth) {
    auto s = UIFactory::CreateSprite(
        parent, framework::AssetPaths::BundlePathMapped(n::kModule24Folder, sprite, n::kModule24SpriteExtension), x, y,
        0, w, h);
    s->SetDepth(depth);
    return s;
}

engine::Handle<uikit::UILabel> Label(engine::GameObject* parent, const std::string& text, int x, int y, int w, int h,
                                     int font, int depth) {
    auto l = UIFactory::CreateLabel(parent, text, x, y, w, h, font);
    l->SetDepth(depth);
    return l;
}

engine::Handle<ui::SpriteButton> Button(engine::GameObject* parent, const std::string& caption, int x, int y, int w,
                                        int h, int depth) {
    auto b = UIFactory::CreateWidget(parent, caption, x, y, 125, 60, 24);
    b->spriteName = n::kModule24ButtonStyle;
    b->SetSize(w, h);
    b->SetDepth(depth);
    return b;
}

engine::Handle<engine::GameObject> SpecialEffect(engine::GameObject* parent) {
    auto view = UIFactory::CreateScaledChild(
        parent, framework::AssetPaths::BundlePath(n::kModule24EffectName, n::kModule24EffectFolder), 0, 0, 0);
    return view ? engine::Handle<engine::GameObject>(view->gameObject()) : engine::Handle<engine::GameObject>();
}

std::shared_ptr<framework::ItemData> ItemOf(const net::Msg1014& r) {
    return Module24RewardItem(r.itemId, r.index, r.amount, r.state);
}

// The configuration value as text ("" when missing or not a text).
std::string ConfigText(const JsonValue* entry, const char* key) {
    const JsonValue* v = entry ? entry->Find(key) : nullptr;
    return v && v->IsString() ? v->AsString() : std::string();
}

bool Gate(const std::string& feature, bool tip) { return ui::GameGlobals::IsFeatureOpen(feature, tip); }

ui::KeyValueTable ClaimTable(const net::Msg1109& task) {
    ui::KeyValueTable t;
    t[n::kModule24ClaimEntryKey] =
        engine::Value(Module24Detail::CurrentRecord ? Module24Detail::CurrentRecord->entryId : 0);
    t[n::kModule24ClaimSubEntryKey] = engine::Value(task.subEntryId);
    t[n::kModule24ClaimCountKey] = engine::Value(int32_t(task.rewards.size()));
    return t;
}

float EngineSeconds() { return engine::Time::time(); }

}  // namespace

float (*Module24TaskCell::Clock)() = &EngineSeconds;

std::string Module24PickTarget(const std::string& value, float seconds) {
    std::string target = value;
    if (target == n::kModule24RandomPick) {
        const int64_t ms = int64_t(std::trunc(double(seconds) * 1000.0));
        target = ms % 2 == 0 ? n::kModule24RandomFirst : n::kModule24RandomSecond;
        if (target == n::kModule24RandomFirst && !Gate(target, false)) target = n::kModule24RandomSecond;
    }
    if (target.empty()) return "";
    if (!Gate(target, true) && target != n::kModule24TopUpWindow) return "";
    return target;
}

// ---------------------------------------------------------------- reward cells

void Module24RewardCell::Build() {
    icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    icon->gameObject()->SetName("Module24RewardIcon");
    icon->SetContextKind(-1);
    icon->SetContextKind(12);
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->SetDepth(2);
    frame = ArtSprite(icon->gameObject(), n::kModule24ArtRewardFrame, 0, 0, 1, 1, 1);
}

void Module24RewardCell::HookB(const engine::Value& item) {
    if (!icon) return;
    const auto* data = item.TryAs<std::shared_ptr<framework::ItemData>>();
    icon->SetOrClearData(data ? *data : nullptr);
}

void Module24RewardCell::Select(bool show) {
    if (icon && icon->GetData()) {
        const std::string id = icon->GetData()->IdText;
        if (Module24Detail::IsListedId(&id) && show && !effect) effect = SpecialEffect(icon->gameObject());
    }
    if (effect) effect->SetActive(show);
}

void Module24RewardCell::HookC() {
    if (frame) engine::Object::Destroy(frame->gameObject());
    frame = nullptr;
    ListCell::HookC();
}

void Module24TaskRewardCell::Build() {
    if (!icon) {
        icon = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 40, 3, -1);
        icon->gameObject()->SetName("Module24TaskRewardIcon");
        icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
        // The tap area spans the cell's width.
        icon->SetColliderBox(0, 0, 0, 100, float(ui::ItemIconCell::kFrameSize), 1);
        icon->SetContextKind(12);
        icon->SetDepth(2);
        marker = UIFactory::CreateSpriteScaled(icon->gameObject(), 0, 0);
        if (marker) marker->SetDepth(1);
    }
    ListCell::Build();
}

void Module24TaskRewardCell::HookB(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<framework::ItemData>>();
    item = p ? *p : nullptr;
    if (icon) icon->SetOrClearData(item);
    const std::string id = item ? item->IdText : std::string();
    Listed = item && Module24Detail::IsListedId(&id);
    if (Listed && !effect && icon) effect = SpecialEffect(icon->gameObject());
    if (effect) effect->SetActive(Listed && EffectAllowed);
    if (collider) collider->SetEnabled(false);
}

void Module24TaskRewardCell::Select(bool show) {
    if (effect) effect->SetActive(show && EffectAllowed && Listed);
}

// ---------------------------------------------------------------- task cell

Module24TaskCell::Module24TaskCell() = default;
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
    actionButton = UIFactory::CreateWidget(go, "", 289, 0, 155, 58, 24);
    actionButton->spriteName = n::kModule24ButtonStyle;
    actionButton->SetSize(155, 58);
    actionButton->SetDepth(2);
    actionButton->onPress = uikit::UIObjectEventHandler::Callback(this, &Module24TaskCell::OnAction);
    rewardList =
        std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::HORIZONTAL, "Module24TaskRewards", 268, 0, 544, 82);
    rewardList->SetupCells<Module24TaskRewardCell>(75, 100, 1, 1, 0, 38);
    rewardList->SetLayout(-346, -19, 0);
    rewardList->SetDepth(50);
    rewardList->SetScrollBarVisible(false);
    rewardList->EnableCulling(50, 40);
}

void Module24TaskCell::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1109>>();
    record = p ? *p : nullptr;
    if (!record || !actionButton) return;
    typeId = Module24Detail::GetTypeId();
    Module24Config::GetTypeEntry();
    ShowButton();
    ShowTitle();
    ShowRewards();
    ShowProgress();
    if (Cooldown > 0) Refresh();
}

void Module24TaskCell::ShowButton() {
    const int32_t state = record->state;
    if (state != 2 && !(state == 1 && Module24Detail::IsJumpType())) {
        actionButton->SetEnabled(state != 1);
        actionButton->gameObject()->SetActive(true);
        actionButton->SetText(Id(110060 + state));
    } else {
        actionButton->SetEnabled(true);
        actionButton->gameObject()->SetActive(typeId != 1027);
        actionButton->SetText(Module24Config::TypeText(n::kModule24KeyCaption));
    }
}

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
            centreX = 10.0f * float(Module24Config::LinkOffset(first->name)) + 450;
        }
        std::string link;
        if (!xy) {
            link = suffix + Id(typeId == 6 ? 108205 : 108204) + n::kModule24LinkOpen + (first ? first->name : "") +
                   n::kModule24LinkClose;
        } else {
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

void Module24TaskCell::ShowRewards() {
    std::vector<engine::Value> items;
    for (const auto& r : record->rewards)
        if (r)
            if (auto item = ItemOf(*r)) items.emplace_back(item);
    const bool limits = typeId == 1028;
    if (limits) {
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
            const int64_t at = r ? int64_t(r->itemId) - 1 : -1;
            // A text position outside the list shows no text.
            const std::string text = at >= 0 && at < int64_t(texts.size()) ? texts[size_t(at)] : std::string();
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
    rewardList->Reload(std::move(items));
}

void Module24TaskCell::ShowProgress() {
    progressLabel->gameObject()->SetActive(false);
    const auto& v = record->values;
    const auto& cur = Module24Detail::CurrentRecord;
    if (!cur) return;
    if (Module24Config::TypeHas(n::kModule24KeyProgress1) && v.size() >= 2) {
        progressLabel->SetText(
            FormatIndexedSafe(Module24Config::TypeText(n::kModule24KeyProgress1), {D(cur->hintValue), D(v[1])}));
        progressLabel->gameObject()->SetActive(true);
    }
    for (const char* key : {n::kModule24KeyProgress2, n::kModule24KeyProgress3}) {
        if (!Module24Config::TypeHas(key) || v.empty()) continue;
        const int64_t diff = v[0] - cur->progress;
        progressLabel->SetText(FormatIndexedSafe(Module24Config::TypeText(key), {D(diff)}));
        progressLabel->gameObject()->SetActive(diff > 0);
    }
}

void Module24TaskCell::Refresh() {
    if (!actionButton) return;
    savedCaption = actionButton->GetText();
    remaining = Cooldown > 0 ? Cooldown : 30;
    MainChannel()->AddListener(0, 2147483647, framework::ChannelListener(this, &Module24TaskCell::CooldownTick));
}

void Module24TaskCell::CooldownTick() {
    remaining -= 1.0f / 30.0f;
    Cooldown = remaining;
    if (!actionButton) {
        MainChannel()->RemoveListener(framework::ChannelListener(this, &Module24TaskCell::CooldownTick));
        return;
    }
    if (Module24Detail::GetTypeId() == Module24Detail::kKindCarrierType) {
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

void Module24TaskCell::OnAction(engine::GameObject*) {
    if (!record) return;
    const int32_t state = record->state;
    if (state == 0) {
        framework::Send(AppFacade::Instance(), Module25Note::Claim, ClaimTable(*record));
        Invoke(kAfterClaimMethod, 0.1f);
        return;
    }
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
        framework::Send(AppFacade::Instance(), Module25Note::Refresh);
        return;
    }
    if (action == n::kModule24ActionModule65) {
        auto& own = framework::DataManager::Instance().LocalPlayer;
        const bool flagged = own && Module65StateOf(*own).Flag != 0;
        OpenRequest(flagged ? n::kModule65WindowName : n::kModule24ActionModule65, 0, 1);
        return;
    }
    const std::string target = Module24PickTarget(action, Clock());
    if (target.empty()) return;
    switch (typeId) {
        case 1022:
        case 1023:
        case 1029:
        case 1030: {
            FeatureJumpDispatcher::pagedWindowRequested = true;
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
            Module04Start::InitialTabIndex = 3;
            break;
        default:
            break;
    }
    if (target == n::kModule24Module42Window) {
        const int64_t at = record->values.empty() ? 0 : record->values[0] - 1;
        // A position outside the jump list selects nothing.
        if (at >= 0 && at < int64_t(kJumpIds.size())) Module42Window::SelectedId = kJumpIds[size_t(at)];
    } else if (target != n::kModule24TopUpWindow) {
        GuideSession::BeforeOpen();
    }
    OpenRequest(target, 0, 0);
}

void Module24TaskCell::RedrawButton() {
    if (record && actionButton) ShowButton();
}

void Module24TaskCell::ResetRewardScroll() {
    if (rewardList && rewardList->PanelObject())
        uikit::UIPanelSpring::Begin(rewardList->PanelObject(), Vector3(0, 0, 0), 10);
}

void Module24TaskCell::DelayedReset() { Invoke(kResetMethod, 0.1f); }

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
            cell->EffectAllowed = shown;
            cell->Select(shown);
        }
}

void Module24TaskCell::HookC() {
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module24TaskCell::CooldownTick));
    if (rewardList) {
        rewardList->Destroy();
        rewardList.reset();
    }
    background = nullptr;
    ListCell::HookC();
}

// ---------------------------------------------------------------- detail pages

const net::Msg1109* Module24DetailPage::Task() const {
    return record && !record->tasks.empty() ? record->tasks[0].get() : nullptr;
}

int32_t Module24DetailPage::State() const {
    const net::Msg1109* e = Task();
    return e ? e->state : 0;
}

int64_t Module24DetailPage::BarValue(int64_t step, int64_t total, int64_t done, int64_t progress) {
    return step * (total - done) + (step == 0 ? progress : progress % step);
}

void Module24DetailPage::OnInit() {
    engine::GameObject* go = gameObject();
    const bool text = variant_ == Variant::Text;
    if (text) {
        Sprite(go, n::kModule24FrameSprite, 580, -278, 758, 462, 2);
    } else {
        Sprite(go, n::kModule24FrameSprite, 580, -344, 761, 325, 1);
        Sprite(go, n::kModule24StripSprite, 580, -110, 758, 127, 2);
    }
    description = Label(go, "", 223, -71, 714, text ? 428 : 95, 20, 3);
    description->SetPivot(0);
    description->SetOverflowMethod(0);
    description->SetEffectStyle(0);
    description->SetDimensions(714, text ? 428 : 95);
    description->SetSpacingY(10);
    description->transform()->SetLocalPosition(Vector3(223, -71, 0));
    if (variant_ == Variant::Requirement) {
        second = Label(go, "", 679, -475, 100, 30, 20, 3);
        backdrop = Sprite(go, n::kModule24CellSprite, 567, -244, 12, 96, 2);
        auto arrow = Sprite(go, n::kModule24ArrowSprite, 575, -318, 45, 50, 2);
        arrow->transform()->SetLocalEulerAngles(Vector3(0, 180, -90));
        arrow->transform()->SetLocalScale(Vector3(0.8f, 1, 1));
    } else if (variant_ == Variant::Progress) {
        second = Label(go, "", 679, -466, 100, 30, 20, 3);
        bar = Sprite(go, n::kModule24StripSprite, 580, -332, 446, 30, 2);
        valueBar = UIFactory::AddChildComponent<ui::ValueBar>(go, 305, -383, 0);
        valueBar->gameObject()->SetName(n::kModule24ProgressBarName);
        valueBar->SetSize(556, 27);
        valueBar->SetDepth(3);
        barLabel = Label(go, "", 580, -332, 100, 30, 20, 3);
        barLabel->gameObject()->SetName(n::kModule24ProgressTitleName);
        barLabel->SetPivot(4);
    }
    if (second) {
        second->SetEffectStyle(0);
        second->SetColor(kDarkText);
    }
    if (text) {
        hint = Label(go, "", 232, -485, 100, 30, 20, 3);
    } else {
        // Drawn over the header strip, which has the same depth.
        hint = Label(go, "", 935, -157, 100, 30, 18, 3);
        hint->SetPivot(5);
    }
    hint->SetEffectStyle(0);
    const int ax = variant_ == Variant::Requirement ? 570 : variant_ == Variant::Progress ? 585 : 851;
    const int ay = variant_ == Variant::Requirement ? -457 : variant_ == Variant::Progress ? -445 : -456;
    action = Button(go, "", ax, ay, 155, 58, text ? 3 : 2);
    action->onPress = uikit::UIObjectEventHandler::Callback(this, &Module24DetailPage::OnAction);
    built = true;
    if (record) BuildItemRows();
    Refresh();
}

void Module24DetailPage::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1108>>();
    record = p ? *p : nullptr;
    Module24Detail::CurrentRecord = record;
    typeId = Module24Detail::GetTypeId();
    config = Module24Config::GetTypeEntry();
    if (built) BuildItemRows();
    Refresh();
}

engine::Handle<ui::ItemIconCell> Module24DetailPage::AddIcon(const std::shared_ptr<framework::ItemData>& item, float x,
                                                             float y, const std::string& name) {
    auto cell = UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), x, y, 0);
    cell->gameObject()->SetName(name);
    cell->SetContextKind(12);
    cell->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    cell->SetDepth(3);
    cell->SetOrClearData(item);
    icons.push_back(cell);
    return cell;
}

void Module24DetailPage::BuildItemRows() {
    for (auto& icon : icons)
        if (icon) engine::Object::Destroy(icon->gameObject());
    icons.clear();
    labels.clear();
    const net::Msg1109* e = Task();
    if (!e || variant_ == Variant::Text) return;
    const int64_t c = int64_t(e->rewards.size());
    if (variant_ == Variant::Requirement) {
        const auto& triples = e->values;
        const int64_t count = int64_t(triples.size());
        // Whole triples only: a trailing pair or single value has no count.
        for (int64_t i = 0; i + 2 < count; i += 3) {
            const std::string id = D(triples[size_t(i)]);
            // The shown item carries the icon count as its state; what the
            // player owns is the bag's count of the id.
            auto item = Module24RewardItem(int32_t(triples[size_t(i)]), -1, 0, int32_t(triples[size_t(i + 1)]));
            const float x = float(612 - int64_t(47 * count / 3) + int64_t(100 * i / 3));
            auto cell = AddIcon(item, x, -244, n::kModule24IconPrefix + D(i));
            cell->ShowCountLabel(false);
            if (Module24Detail::IsListedId(&id)) SpecialEffect(cell->gameObject());
            const ItemPtr held = ItemCatalog::Instance().CreateItem(id);
            const int64_t owned = held ? held->count : 0;
            const int64_t required = triples[size_t(i + 2)];
            auto l = Label(cell->gameObject(), "", 32, -25, 100, 30, 20, 7);
            l->SetPivot(5);
            l->SetEffectStyle(2);
            l->SetText(D(required) + n::kModule24CountSeparator +
                       (owned < required ? n::kModule24ShortColour : n::kModule24EnoughColour) + D(owned) +
                       n::kModule24ColourEnd);
            labels.push_back(l);
        }
    }
    const float rewardY = variant_ == Variant::Requirement ? -384 : -244;
    const int64_t base = variant_ == Variant::Requirement ? 617 : 612;
    for (int64_t k = 0; k < c; ++k) {
        const auto& r = e->rewards[size_t(k)];
        if (!r) continue;
        auto item = ItemOf(*r);
        auto cell = AddIcon(
            item, float(base - 47 * c + 100 * k), rewardY,
            variant_ == Variant::Requirement ? std::string(n::kModule24RewardIconName) : n::kModule24IconPrefix + D(k));
        const std::string id = D(r->itemId);
        if (variant_ == Variant::Progress && Module24Detail::IsListedId(&id)) SpecialEffect(cell->gameObject());
    }
    if (variant_ == Variant::Requirement && c > 0 && !icons.empty() && e->rewards[0]) {
        auto l = Label(icons.back()->gameObject(), D(e->rewards[0]->limit) + n::kModule24LimitSuffix, 40, -25, 100, 30,
                       20, 7);
        l->SetPivot(3);
        l->SetEffectStyle(2);
        labels.push_back(l);
    }
}

void Module24DetailPage::Refresh() {
    if (!built || !record) return;
    const net::Msg1109* e = Task();
    Module24Detail::ShowPeriod(description.get(), Id(108200), *record, Id(108201) + record->description, "");
    if (variant_ == Variant::Requirement && e) {
        second->SetText(Fmt(108212, {D(record->progress), D(e->limit)}));
        backdrop->SetDimensions(int(int64_t(e->values.size()) / 3 * 107 + 12), 96);
    } else if (variant_ == Variant::Progress && e) {
        second->SetText(Id(108202) + D(int64_t(e->total) - e->done));
        const int64_t step = e->values.empty() ? 0 : e->values[0];
        const int64_t value = BarValue(step, e->total, e->done, record->progress);
        valueBar->SetValue(value);
        valueBar->SetText(D(value) + n::kModule24CountSeparator + D(step));
        valueBar->SetMax(step);
        barLabel->SetText(e->title);
    }
    const int32_t state = State();
    const bool jump = Module24Detail::IsJumpType();
    if (variant_ == Variant::Text) {
        if (state == 2) {
            action->SetText(ConfigText(config, n::kModule24KeyCaption));
        } else {
            action->SetEnabled(state == 0);
            action->SetText(Id(110060 + state));
        }
    } else if (state == 2 || (state == 1 && jump)) {
        action->SetEnabled(true);
        action->SetText(ConfigText(config, n::kModule24KeyCaption));
    } else {
        action->SetEnabled(state != 1);
        action->SetText(Id(110060 + state));
    }
    const bool hasHint = config && config->Find(n::kModule24KeyHint);
    if (hasHint) {
        const std::string format = ConfigText(config, n::kModule24KeyHint);
        hint->SetText(variant_ == Variant::Text
                          ? FormatIndexedSafe(format, {D(record->hintValue)})
                          : FormatIndexedSafe(format, {std::string(n::kModule24EnoughColour) + D(record->hintValue) +
                                                       n::kModule24ColourEnd}));
    } else if (variant_ != Variant::Text) {
        hint->SetText("");
    }
}

void Module24DetailPage::OnAction(engine::GameObject*) {
    const net::Msg1109* e = Task();
    if (!record || !e) return;
    if (variant_ == Variant::Requirement && record->typeCode == 1032) {
        if (record->progress >= e->limit) {
            Notice(108214);
            return;
        }
        if (e->total == 0) {
            Notice(108213);
            return;
        }
    }
    const int32_t state = State();
    if (state == 0) {
        framework::Send(AppFacade::Instance(), Module25Note::Claim, ClaimTable(*e));
        if (variant_ != Variant::Text) Invoke(kAfterClaimMethod, variant_ == Variant::Requirement ? 0.2f : 0.1f);
        return;
    }
    if (variant_ == Variant::Text) {
        if (state != 2) return;
        OnClose();
        OpenRequest(ConfigText(config, n::kModule24KeyJumpWindow), 0, 0);
        return;
    }
    if (state != 2 && !Module24Detail::IsJumpType()) return;
    const std::string target =
        Module24PickTarget(ConfigText(config, n::kModule24KeyJumpWindow), Module24TaskCell::Clock());
    if (!target.empty()) OpenRequest(target, 0, 0);
}

void Module24DetailPage::OnClose() {
    if (variant_ == Variant::Text) ui::WindowManager::Close();
}

// ---------------------------------------------------------------- list page

Module24ListPage::Module24ListPage() = default;
Module24ListPage::~Module24ListPage() = default;

void Module24ListPage::OnInit() {
    engine::GameObject* go = gameObject();
    strip = Sprite(go, n::kModule24StripSprite, 580, -88, 758, 79, 1);
    auto panel = strip->gameObject()->AddComponent<uikit::UIRenderPanel>();
    // The header draws from its own queue and clips its texts to the strip.
    panel->renderQueueAssignment = uikit::RenderQueueAssignment::FromStart;
    panel->startingRenderQueue = 3400;
    panel->depth = 60;
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    panel->SetBaseClipRegion(engine::Vector4(0, 29, 770, 142));
    description = Label(strip->gameObject(), descriptionText, -357, 29, 714, 60, 18, 2);
    description->gameObject()->SetName(n::kModule24DescriptionName);
    description->SetPivot(0);
    description->SetOverflowMethod(0);
    description->SetDimensions(714, 60);
    description->SetEffectStyle(0);
    description->transform()->SetLocalPosition(Vector3(-357, 29, 0));
    if (record)
        Module24Detail::ShowPeriod(description.get(), Id(108200), *record, Id(108201) + record->description,
                                   Id(108208));
    hint = Label(strip->gameObject(), hintText, 357, -24, 100, 30, 18, 2);
    hint->gameObject()->SetName(n::kModule24HintName);
    hint->SetPivot(5);
    hint->SetEffectStyle(0);
    hint->transform()->SetLocalPosition(Vector3(357, -24, 0));
    list = std::make_unique<ui::ScrollGrid>(go, ui::ScrollGrid::VERTICAL, n::kModule24ListName, -2, -130, 766, 388);
    list->SetupCells<Module24TaskCell>(130, 760, 1, 1, 0, 0);
    list->SetLayout(579, -194, -1);
    list->SetScrollBarPosition(642, -232, -1);
    list->SetDepth(35);
    list->EnableCulling(15, 90);
    built = true;
}

void Module24ListPage::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1108>>();
    record = p ? *p : nullptr;
    const auto& current = Module24Detail::CurrentRecord;
    if (current && record && current->entryId != record->entryId && list && list->PanelObject())
        uikit::UIPanelSpring::Begin(list->PanelObject(), Vector3(0, 0, 0), 5);
    Module24Detail::CurrentRecord = record;
    RefreshTexts();
    if (!list) return;
    if (!record) {
        // Not a detail record: its (empty) list replaces the rows shown.
        shown = 0;
        list->Reload({});
        list->EnableDragArea(false);
        return;
    }
    std::vector<engine::Value> rows;
    // The rows share the record, which owns them.
    for (auto& t : record->tasks)
        if (t) rows.emplace_back(std::shared_ptr<net::Msg1109>(record, t.get()));
    if (record->typeCode == 1041) {
        list->SetupCells<Module24ListPageCell>(130, 760, 1, 1, 0, 0);
        for (auto& r : record->extraRecords)
            if (r) rows.emplace_back(std::shared_ptr<net::Msg1153>(record, r.get()));
    } else {
        list->SetupCells<Module24TaskCell>(130, 760, 1, 1, 0, 0);
    }
    shown = rows.size();
    list->Reload({});
    list->Reload(std::move(rows));
    list->EnableDragArea(shown > 3);
}

void Module24ListPage::RefreshTexts() {
    const JsonValue* entry = Module24Config::GetTypeEntry();
    hintText.clear();
    if (record) {
        if (entry && entry->Find(n::kModule24KeyHint))
            hintText = FormatIndexedSafe(ConfigText(entry, n::kModule24KeyHint),
                                         {n::kModule24EnoughColour, D(record->progress), n::kModule24ColourEnd});
        if (entry && entry->Find(n::kModule24KeyHint2))
            hintText += FormatIndexedSafe(ConfigText(entry, n::kModule24KeyHint2),
                                          {n::kModule24EnoughColour, D(record->hintValue), n::kModule24ColourEnd});
        if (entry && entry->Find(n::kModule24KeyDateLabel) && record->dateTime != 0)
            hintText += ConfigText(entry, n::kModule24KeyDateLabel) +
                        framework::DateTimeText::Instance().FromEpochB(record->dateTime);
        if (description)
            Module24Detail::ShowPeriod(description.get(), Id(108200), *record, Id(108201) + record->description,
                                       Id(108208));
    }
    if (hint) hint->SetText(hintText);
}

void Module24ListPage::RefreshList() {
    if (!list || !list->GetList()) return;
    for (const auto& cell : list->GetList()->GetComponentsInChildren<Module24TaskCell>()) cell->Refresh();
}

void Module24ListPage::OnClose() {
    if (list) {
        list->Destroy();
        list.reset();
    }
}

void Module24ListPageCell::Build() {
    ListCell::Build();
    engine::GameObject* go = gameObject();
    background = Sprite(go, n::kModule24CellSprite, 0, 0, 760, 125, 0);
    strip = Sprite(go, n::kModule24StripSprite, -157, 42, 446, 30, 1);
    nameLabel = UIFactory::CreateLabelB(go, "", -351, 51, 200, 30, 20);
    nameLabel->SetDepth(2);
    rangesLabel = UIFactory::CreateLabelB(go, "", -150, 51, 400, 30, 20);
    rangesLabel->SetDepth(2);
    bodyLabel = UIFactory::CreateLabelB(go, "", -351, 7, 550, 100, 20);
    bodyLabel->SetDepth(2);
    bodyLabel->SetSpacingY(2);
    action = UIFactory::CreateWidget(go, TextTable::GetText(n::kModule24TextCellCaption), 289, 0, 125, 60, 24);
    action->SetSize(155, 58);
    action->SetDepth(2);
    action->onPress = uikit::UIObjectEventHandler::Callback(this, &Module24ListPageCell::OnClick);
}

void Module24ListPageCell::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1153>>();
    record = p ? *p : nullptr;
    if (!record || !nameLabel) return;
    nameLabel->SetText(record->name);
    bodyLabel->SetText(record->body);
    rangesLabel->transform()->SetLocalPosition(Vector3(-150, 51, 0));
    rangesLabel->SetText("");
    const auto& a = record->rangesA;
    const auto& b = record->rangesB;
    if (a.empty() || b.empty() || !a[0] || !b[0]) return;
    auto four = [&](size_t i) -> std::vector<std::string> {
        return {D(a[i]->first), D(a[i]->second), D(b[i]->first), D(b[i]->second)};
    };
    std::string text = Id(104702) + FormatIndexedSafe(TextTable::GetText(n::kModule24TextRangeFormat1), four(0));
    // The second pair needs its element in both lists.
    if (a.size() >= 2 && b.size() >= 2 && a[1] && b[1]) {
        text += FormatIndexedSafe(TextTable::GetText(n::kModule24TextRangeFormat2), four(1));
        rangesLabel->transform()->SetLocalPosition(Vector3(-200, 51, 0));
    }
    const std::string marker = n::kModule24RangeMarker;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        text.replace(at, marker.size(), n::kModule24RangeReplacement);
        at += std::string(n::kModule24RangeReplacement).size();
    }
    rangesLabel->SetText(text);
}

void Module24ListPageCell::OnClick(engine::GameObject*) {
    if (!record) return;
    switch (record->windowChoice) {
        case 0:
            OpenRequest(n::kModule24ListWindowA, 0, 1);
            break;
        case 1:
            OpenRequest(n::kModule24ListWindowB, 0, 1);
            break;
        case 2:
            OpenRequest(n::kModule24ListWindowB, 2, 1);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- entry cell

void Module24EntryCell::Build() {
    clickHandler = uikit::UIObjectEventHandler::Callback(this, &Module24EntryCell::OnClick);
    if (!MarkerB) {
        MarkerB = ArtSprite(gameObject(), n::kModule24ArtMarkerB, 0, 0, 1, 1, 0);
        MarkerA = ArtSprite(gameObject(), n::kModule24ArtMarkerA, 0, 0, 1, 1, 2);
    }
    label = Label(gameObject(), "", 0, 0, 100, 30, 20, 3);
    label->SetPivot(4);
    label->transform()->SetLocalPosition(Vector3(0, 0, 0));
    background = ArtSprite(gameObject(), n::kModule24ArtEntryBackground, 0, 0, 1, 1, 1);
    ListCell::Build();
}

void Module24EntryCell::OnClick(engine::GameObject*) {
    PlayClickSound(nullptr);
    for (auto* marker : {MarkerB.get(), MarkerA.get()})
        if (marker) {
            marker->transform()->SetParent(transform());
            marker->transform()->SetLocalPosition(Vector3(0, 0, 0));
        }
    if (!record) return;
    if (record->entryType == 1041) record->entryId = 1041;
    framework::Send(AppFacade::Instance(), Module25Note::SelectEntry, record->entryId);
}

void Module24EntryCell::SetData(const engine::Value& data) {
    const auto* p = data.TryAs<std::shared_ptr<net::Msg1120>>();
    record = p ? *p : nullptr;
    if (!record || !label) return;
    label->SetText(record->name);
    ShowBadge(record->badgeCount > 0);
}

void Module24EntryCell::ShowBadge(bool show) {
    if (show && !badge) {
        const int w = int(width), h = int(height);
        badge = Sprite(gameObject(), n::kModule24BadgeSprite, float(w / 2 - 15), float(h / 2 - 10), 15, 15, 4);
        badge->gameObject()->SetName(n::kModule24BadgeName);
    } else if (!show && badge) {
        engine::Object::Destroy(badge->gameObject());
        badge = nullptr;
    }
}

// ---------------------------------------------------------------- entry window

Module24EntryWindow::Module24EntryWindow() = default;
Module24EntryWindow::~Module24EntryWindow() = default;

int32_t Module24EntryWindow::PageOf(int32_t typeCode) {
    switch (typeCode) {
        case 1043:
        case 1017:
            return 0;
        case 1014:
        case 1015:
            return 1;
        case 1032:
            return 2;
        default:
            return 3;
    }
}

void Module24EntryWindow::OpenKind() {
    BuildWindow();
    framework::Send(AppFacade::Instance(), Module25Note::OpenKind, kind);
    ui::WindowManager::depth = 100;
}

void Module24EntryWindow::BuildWindow() {
    Init(974, 535);
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    auto add = [&](auto page, int i, const char* name) {
        auto child = UIFactory::AddChildAt(content, 0, 0, 0);
        child->SetName(name);
        pages[size_t(i)] = child->AddComponent<std::remove_pointer_t<decltype(page)>>();
        if (i < 3) child->SetActive(false);
    };
    add(static_cast<Module24TextPage*>(nullptr), 0, n::kModule24PageName);
    add(static_cast<Module24ProgressPage*>(nullptr), 1, n::kModule24PageName);
    add(static_cast<Module24RequirementPage*>(nullptr), 2, n::kModule24PageName);
    add(static_cast<Module24ListPage*>(nullptr), 3, n::kModule24ListPageName);
    banner = UIFactory::CreateTextureView(content, framework::AssetPaths::SimplePath(n::kModule24BannerTexture), 500,
                                          -60, 0, 0, 0);
    banner->SetDepth(1);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    closeIcon = UIFactory::CreateIconCell(
        content, n::kModule24CloseIconName, n::kModule24CloseSprite, n::kModule24CloseSprite, "", 975, -4,
        uikit::UIObjectEventHandler::Callback(this, &Module24EntryWindow::OnCloseClicked), ui::widgets::kSharedAtlasKey,
        true);
    if (closeIcon) {
        closeIcon->transform()->SetLocalPosition(Vector3(975, -4, -10));
        closeIcon->SetDepth(10);
    }
    frame = ArtSprite(content, n::kModule24ArtFrame, 580, -278, 778, 478, 0);
    title = ArtSprite(content, n::kModule24ArtTitlePrefix + D(kind), 496, -10, 1, 1, 3);
    entryList = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule24ListName, -2, -200,
                                                 168, 472);
    entryList->SetLayout(106, -129, 0);
    entryList->SetupCells<Module24EntryCell>(65, 168, 1, 1, 0, 0);
    entryList->SetDepth(ui::WindowManager::NextDepth());
}

void Module24EntryWindow::Close() {
    if (banner) {
        banner->Clear();
        engine::Object::Destroy(banner->gameObject());
    }
    banner = nullptr;
    if (frame) engine::Object::Destroy(frame->gameObject());
    frame = nullptr;
    if (closeIcon) closeIcon->DestroyCell();
    closeIcon = nullptr;
    if (title) engine::Object::Destroy(title->gameObject());
    title = nullptr;
    // The list page lets its list go; the detail pages' close hook is their
    // action's (the text page's closes every window), not the window's.
    if (auto* list = dynamic_cast<Module24ListPage*>(pages[3].get())) list->OnClose();
    if (entryList) {
        entryList->Destroy();
        entryList.reset();
    }
    WindowBase::Close();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule24Folder, n::kModule24SpriteExtension));
}

void Module24EntryWindow::OnCloseClicked(engine::GameObject*) { Close(); }

void Module24EntryWindow::ShowEntries(net::Msg0749& m) {
    if (!entryList || m.entries.empty() || !m.entries[0]) return;
    net::Msg1120& first = *m.entries[0];
    if (first.entryType == 1041) first.entryId = 1041;
    const int32_t firstId = first.entryId;
    std::vector<engine::Value> rows;
    for (auto& e : m.entries)
        if (e) rows.emplace_back(std::shared_ptr<net::Msg1120>(std::move(e)));
    shownEntries = rows.size();
    entryList->Reload(std::move(rows));
    entryList->EnableDragArea(shownEntries >= size_t(kDragFrom));
    framework::Send(AppFacade::Instance(), Module25Note::SelectEntry, firstId);
}

void Module24EntryWindow::ShowDetail(const std::shared_ptr<net::Msg1108>& r) {
    if (!r) return;
    SetBadge(r->entryId, r->badgeCount > 0);
    activePage = PageOf(r->typeCode);
    if (SubView* page = pages[size_t(activePage)].get()) page->SetData(engine::Value(r));
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->gameObject()->SetActive(int32_t(i) == activePage);
}

std::vector<Module24EntryCell*> Module24EntryWindow::Cells() const {
    std::vector<Module24EntryCell*> out;
    if (entryList && entryList->GetList())
        for (const auto& c : entryList->GetList()->GetComponentsInChildren<Module24EntryCell>(true))
            out.push_back(c.get());
    return out;
}

void Module24EntryWindow::SetBadge(int32_t id, bool show) {
    for (Module24EntryCell* cell : Cells()) {
        // A cell whose data has not been drawn yet (the list was filled this
        // frame) is matched by its data; the record keeps the badge, so the
        // drawing that follows shows it as set here.
        std::shared_ptr<net::Msg1120> record = cell->record;
        if (!record)
            if (const auto* pending = cell->GetData().TryAs<std::shared_ptr<net::Msg1120>>()) record = *pending;
        if (!record || record->entryId != id) continue;
        record->badgeCount = show ? std::max(record->badgeCount, 1) : 0;
        cell->ShowBadge(show);
        return;
    }
}

void Module24EntryWindow::MarkBadges(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) SetBadge(id, true);
}

void Module24EntryWindow::RefreshListPage() {
    if (activePage != 3) return;
    if (auto* page = dynamic_cast<Module24ListPage*>(pages[3].get())) page->RefreshList();
}

template <int32_t Kind>
Module24EntryWindowOfKind<Kind>* Module24EntryWindowOfKind<Kind>::GetOrCreate() {
    if (!Instance) {
        auto go = engine::GameObject::Create(RegistryName());
        Instance = go->template AddComponent<Module24EntryWindowOfKind<Kind>>();
    }
    return Instance.get();
}

template <>
const char* Module24EntryWindowOfKind<1>::RegistryName() {
    return n::kModule24Kind1WindowName;
}
template <>
const char* Module24EntryWindowOfKind<2>::RegistryName() {
    return n::kModule24Kind2WindowName;
}
template <>
const char* Module24EntryWindowOfKind<3>::RegistryName() {
    return n::kModule24Kind3WindowName;
}
template <>
const char* Module24EntryWindowOfKind<4>::RegistryName() {
    return n::kModule24Kind4WindowName;
}
template <>
const char* Module24EntryWindowOfKind<5>::RegistryName() {
    return n::kModule24Kind5WindowName;
}

template class Module24EntryWindowOfKind<1>;
template class Module24EntryWindowOfKind<2>;
template class Module24EntryWindowOfKind<3>;
template class Module24EntryWindowOfKind<4>;
template class Module24EntryWindowOfKind<5>;

// ---------------------------------------------------------------- kind 6

Module24Kind6Mediator::Module24Kind6Mediator(Module24Kind6Window* window) : WindowMediator(NAME, window) {}

std::vector<std::string> Module24Kind6Mediator::ListNotificationInterests() {
    return {Module25Note::SpecialDetail.Name(), Module25Note::PlayerValuesChanged.Name()};
}

void Module24Kind6Mediator::HandleNotification(framework::INotification& notification) {
    if (Module25Note::PlayerValuesChanged.Matches(notification)) {
        framework::Send(AppFacade::Instance(), Module25Note::OpenKind, 6);
    } else if (Module25Note::SpecialDetail.Matches(notification)) {
        Module24Kind6Window* window = Window();
        if (!window) return;
        const auto* body = notification.Body().TryAs<std::shared_ptr<net::Msg1108>>();
        window->record = body ? *body : nullptr;
        window->Refresh();
    }
}

Module24Kind6Window::Module24Kind6Window() = default;
Module24Kind6Window::~Module24Kind6Window() = default;

void Module24Kind6Window::OnBuilt() {
    BuildWindow();
    framework::Send(AppFacade::Instance(), Module25Note::OpenKind, 6);
    AppFacade::Instance().RegisterMediator(std::make_shared<Module24Kind6Mediator>(this));
}

void Module24Kind6Window::BuildWindow() {
    Init(974, 535);
    if (closeButton) closeButton->gameObject()->SetActive(false);
    if (background) background->gameObject()->SetActive(false);
    engine::GameObject* content = contentRoot ? contentRoot.get() : gameObject();
    closeIcon = UIFactory::CreateIconCell(
        content, n::kModule24CloseIconName, n::kModule24CloseSprite, n::kModule24CloseSprite, "", 840, -109,
        uikit::UIObjectEventHandler::Callback(this, &Module24Kind6Window::OnCloseClicked), ui::widgets::kSharedAtlasKey,
        true);
    if (closeIcon) closeIcon->SetDepth(10);
    picture =
        UIFactory::CreateTextureView(prefabChild ? prefabChild.get() : content,
                                     framework::AssetPaths::SimplePath(n::kModule24Kind6Picture), 492, -289, 0, 0, 0);
    descriptionLabel = Label(content, "", 430, -232, 397, 48, 20, 1);
    descriptionLabel->SetGradient(true);
    descriptionLabel->SetGradientTop(engine::Color(250 / 255.0f, 249 / 255.0f, 221 / 255.0f, 1));
    descriptionLabel->SetGradientBottom(engine::Color(194 / 255.0f, 235 / 255.0f, 120 / 255.0f, 1));
    descriptionLabel->SetEffectStyle(0);
    descriptionLabel->SetOverflowMethod(0);
    descriptionLabel->SetDimensions(397, 48);
    valueLabel = Label(content, "", 668, -417, 169, 20, 20, 1);
    valueLabel->SetOverflowMethod(0);
    valueLabel->SetDimensions(169, 20);
    countdownLabel = Label(content, "", 350, -417, 100, 30, 20, 1);
    countdownLabel->SetColor(1, 0, 0, 1);
    actionButton = UIFactory::CreateIconCell(
        content, "Module24Kind6Action", n::kModule24ButtonSprite, n::kModule24ButtonSprite, "", 583, -417,
        uikit::UIObjectEventHandler::Callback(this, &Module24Kind6Window::OnAction), ui::widgets::kSharedAtlasKey,
        true);
    if (actionButton) {
        actionButton->SetSize(153, 55);
        // The caption: larger than the default, white, at the button's centre.
        actionButton->labelFontSize = 24;
        actionButton->SetPartColor(1, 1, 1, 1);
        actionButton->SetPartPosition(0, 0, 0);
        actionButton->SetDepth(1);
    }
    rewardGrid =
        std::make_unique<ui::ScrollGrid>(content, ui::ScrollGrid::HORIZONTAL, "Module24Kind6Rewards", 170, -2, 422, 86);
    rewardGrid->SetupCells<Module24RewardCell>(85, 85, 1, 1, 0, 0);
    rewardGrid->SetLayout(430, -308, 0);
    rewardGrid->SetScrollBarVisible(false);
    rewardGrid->SetDepth(GetPanelDepth() + 1);
    rewardGrid->EnableCulling(40, 40);
}

void Module24Kind6Window::Refresh() {
    if (!record || !valueLabel) return;
    valueLabel->SetText(std::string(n::kModule24ValueOpen) + D(record->progress) + n::kModule24ValueClose);
    const net::Msg1109* first = record->tasks.empty() ? nullptr : record->tasks[0].get();
    const std::string argument = first && !first->values.empty() ? D(first->values[0]) : "";
    // The server's description is a format text: filled safely, whatever it holds.
    descriptionLabel->SetText(FormatIndexedSafe(record->description, {argument}));
    if (actionButton) actionButton->SetText(Id(Module24Detail::SetValueAllowed ? 100105 : 100905), false);
    std::vector<engine::Value> items;
    if (first)
        for (const auto& r : first->rewards)
            if (r)
                if (auto item = ItemOf(*r)) items.emplace_back(item);
    rewardGrid->Reload(std::move(items));
    const int64_t left = record->endTime - int64_t(record->serverTime);
    remaining = left > INT32_MAX ? INT32_MAX : left < INT32_MIN ? INT32_MIN : int32_t(left);
    countdownLabel->SetText(std::string(n::kModule24CountdownPrefix) +
                            framework::DateTimeText::Instance().FormatHourMinSec(remaining));
    --remaining;
    MainChannel()->AddListener(30, 2147483647, framework::ChannelListener(this, &Module24Kind6Window::Tick));
}

void Module24Kind6Window::Tick() {
    if (!countdownLabel) {
        MainChannel()->RemoveListener(framework::ChannelListener(this, &Module24Kind6Window::Tick));
        return;
    }
    countdownLabel->SetText(std::string(n::kModule24CountdownPrefix) +
                            framework::DateTimeText::Instance().FormatHourMinSec(remaining));
    --remaining;
    if (remaining < 0) {
        countdownLabel->SetText(TextTable::GetText(n::kModule24CountdownEnded));
        MainChannel()->RemoveListener(framework::ChannelListener(this, &Module24Kind6Window::Tick));
    }
}

void Module24Kind6Window::OnAction(engine::GameObject*) {
    if (Module24Detail::SetValueAllowed) {
        // Before any record there is no entry to act on.
        if (record) framework::Send(AppFacade::Instance(), Module25Note::SetValue, record->entryId);
        return;
    }
    OpenRequest(n::kModule24TopUpWindow, 0, 0);
}

void Module24Kind6Window::Close() {
    AppFacade::Instance().RemoveMediator(Module24Kind6Mediator::NAME);
    if (rewardGrid) {
        rewardGrid->Destroy();
        rewardGrid.reset();
    }
    WindowBase::Close();
}

// ---------------------------------------------------------------- category window

Module24CategoryWindow::Module24CategoryWindow() = default;
Module24CategoryWindow::~Module24CategoryWindow() = default;

Module24CategoryWindow* Module24CategoryWindow::GetOrCreate() {
    if (!Instance) {
        auto go = engine::GameObject::Create(n::kModule24CategoryWindowName);
        Instance = go->AddComponent<Module24CategoryWindow>();
    }
    return Instance.get();
}

void Module24CategoryWindow::Open(int32_t c) {
    Show();
    category = c;
}

void Module24CategoryWindow::FillList(int32_t c) {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    listed = EntriesOf(table.get(), c, own ? own->Level : 0);
    std::vector<engine::Value> rows;
    for (const auto& e : listed) rows.emplace_back(e);
    if (entryGrid) entryGrid->Reload(std::move(rows));
}

void Module24CategoryWindow::OnBuilt() {
    IModule24CategorySource* source = engine::Service<IModule24CategorySource>::Find();
    table = source ? source->SettingsTable() : framework::ConfigTables::Instance().Get(n::kGameSettingsTable);
    entryGrid = std::make_unique<ui::ScrollGrid>(gameObject(), ui::ScrollGrid::VERTICAL, n::kModule24CategoryGridName,
                                                 372, -186, 772, 374);
    entryGrid->SetupCells<Module26EntryCell>(92, 566, 1, 1, -40, 283);
    entryGrid->SetLayout(34, -43, 0);
    entryGrid->SetDepth(ui::WindowManager::NextDepth());
    entryGrid->SetScrollBarVisible(false);
    FillList(category);
    Init(832, 432);
    SetBackgroundSprite(n::kModule24CategoryFrameSprite);
    ApplyPanelDepth(3420);
    transform()->SetLocalPosition(Vector3(0, 15, 0));
}

void Module24CategoryWindow::Close() {
    if (entryGrid) {
        entryGrid->Destroy();
        entryGrid.reset();
    }
    WindowBase::Close();
}

// ---------------------------------------------------------------- registration

void RegisterModule24Windows() {
    const char* names[] = {n::kModule24Kind1WindowName, n::kModule24Kind2WindowName, n::kModule24Kind3WindowName,
                           n::kModule24Kind4WindowName, n::kModule24Kind5WindowName, n::kModule24Kind6WindowName};
    for (const char* name : names) framework::WindowNames::Provide(name, "Module24");
    engine::Class<Module24EntryWindowKind1>(n::kModule24Kind1WindowName).Base<ui::WindowBase>();
    engine::Class<Module24EntryWindowKind2>(n::kModule24Kind2WindowName).Base<ui::WindowBase>();
    engine::Class<Module24EntryWindowKind3>(n::kModule24Kind3WindowName).Base<ui::WindowBase>();
    engine::Class<Module24EntryWindowKind4>(n::kModule24Kind4WindowName).Base<ui::WindowBase>();
    engine::Class<Module24EntryWindowKind5>(n::kModule24Kind5WindowName).Base<ui::WindowBase>();
    engine::Class<Module24Kind6Window>(n::kModule24Kind6WindowName).Base<ui::WindowBase>();
    engine::Class<Module24CategoryWindow>(n::kModule24CategoryWindowName).Base<ui::WindowBase>();
    engine::Class<Module24TaskCell>(n::kModule24TaskCellClass)
        .Base<ui::ListCell>()
        .Method(Module24TaskCell::kAfterClaimMethod, &Module24TaskCell::RedrawButton)
        .Method(Module24TaskCell::kResetMethod, &Module24TaskCell::ResetRewardScroll);
    engine::Class<Module24RequirementPage>(n::kModule24RequirementPageClass)
        .Base<SubView>()
        .Method(Module24DetailPage::kAfterClaimMethod, &Module24DetailPage::Refresh);
    engine::Class<Module24ProgressPage>(n::kModule24ProgressPageClass)
        .Base<SubView>()
        .Method(Module24DetailPage::kAfterClaimMethod, &Module24DetailPage::Refresh);
}

}  // namespace features
