#include "features/module94/QuestViews.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "boot/start/SDKInterface.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/items/FeatureTravel.h"
#include "features/module94/GuideTalkWindow.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Flow.h"
#include "features/module94/Module94Names.h"
#include "features/module94/Module94StoryViews.h"
#include "features/module94/Module94Windows.h"
#include "features/windows/EntryBar.h"
#include "features/windows/TouchMask.h"
#include "framework/data/ClientSettings.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1014.h"
#include "scene/SceneNames.h"
#include "scene/combat/SkillRules.h"
#include "scene/dev/DeveloperTools.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/entity/SceneLookups.h"
#include "scene/services/ActionIndicator.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GameGlobals.h"
#include "ui/notice/NoticeManager.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIButtons.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;

namespace {

int32_t OwnLevel() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->Level : 0;
}

int32_t OwnMap() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? own->MapId : 0;
}

void OpenWindowNamed(const std::string& name) {
    framework::Send(AppFacade::Instance(), framework::kWindowOpen, framework::WindowOpenRequest{name, 0, 0, {}});
}

std::string FirstPart(const std::string& text) { return text.substr(0, text.find(',')); }

std::optional<int32_t> ParseInt(const std::string& text) {
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

const Module96Node* NodeOf(const NamedPayload& payload) { return payload.body.TryAs<Module96Node>(); }

}  // namespace

// ---------------------------------------------------------------- list entry

void QuestListEntry::Start() {
    button = ui::UIFactory::CreateButton(gameObject(), n::kQuestRowSprite, 109, 0,
                                         uikit::UIObjectEventHandler::Callback(this, &QuestListEntry::OnClick));
    button->SetDimensions(216, 65);
    button->SetDepth(1);
    button->gameObject()->AddComponent<uikit::UILegacyDragContents>();
    highlight = ui::UIFactory::CreateButton(gameObject(), n::kQuestRowHighlightSprite, 119, 0.5f);
    highlight->SetDepth(2);
    highlight->SetDimensions(238, 65);
    highlight->gameObject()->SetActive(false);
    title = ui::UIFactory::CreateLabel(gameObject(), "", 8, 12, 100, 30, 20);
    title->SetDepth(2);
    title->SetOverflowMethod(0);
    title->SetDimensions(230, 30);
    description = ui::UIFactory::CreateLabel(gameObject(), "", 8, -15, 100, 30, 20);
    description->SetOverflowMethod(0);
    description->SetDimensions(220, 36);
    description->SetDepth(2);
    if (quest) SetQuest(quest);
}

std::string QuestListEntry::TitleOf(const QuestRecord& q) {
    const std::string name = q.Title().value_or("");
    std::string text;
    if (q.State == 1) {
        const int32_t v = q.RequiredLevel;
        if (v >= 1001) {
            const std::string inner = framework::FormatIndexedSafe(framework::TextTable::GetTextById(110516),
                                                                   {std::to_string(v / 1000), std::to_string(v % 100)});
            text = framework::FormatIndexedSafe(framework::TextTable::GetTextById(110402), {name, inner});
        } else {
            text = framework::FormatIndexedSafe(framework::TextTable::GetTextById(110402), {name, std::to_string(v)});
        }
    } else if (q.State == 4) {
        text = framework::FormatIndexedSafe(framework::TextTable::GetTextById(110403), {name});
    } else {
        text = framework::FormatIndexedSafe(n::kQuestTitleFormat, {name});
    }
    const std::string label = QuestConfig::KindLabel(q.Kind);
    if (!label.empty()) text += framework::FormatIndexedSafe(n::kQuestKindLabelFormat, {label});
    return text;
}

std::string QuestListEntry::DescriptionOf(const QuestRecord& q) {
    std::string text = q.Stages()[q.State == 4 ? 2 : q.State == 3 ? 1 : 0].Text;
    if (q.State == 3 && !q.Objectives.empty()) {
        const QuestObjective& o = q.Objectives[0];
        const std::string progress = framework::FormatIndexedSafe(
            n::kQuestProgressFormat, {std::to_string(o.Progress), std::to_string(o.Required)});
        const int32_t kase = QuestTracker::CaseOf(o.TargetKind.value_or(""));
        if (kase == 3 || kase == 5)
            text += progress;
        else
            ReplaceAll(text, n::kQuestProgressPlaceholder, progress);
    }
    return text;
}

void QuestListEntry::SetQuest(const QuestRecordPtr& record) {
    quest = record;
    if (!gameObject()) {
        engine::Debug::Log("quest row: no object");
        return;
    }
    if (!quest) return;
    gameObject()->SetName(std::to_string(quest->Id));
    if (!title) return;
    title->SetText(TitleOf(*quest));
    description->SetText(DescriptionOf(*quest));
}

void QuestListEntry::OnClick(engine::GameObject*) {
    const float now = engine::Time::time();
    if (now - lastClickTime < kClickInterval) return;
    lastClickTime = now;
    if (clickCallback) clickCallback(gameObject());
    if (selected.get() != this) {
        if (QuestListEntry* previous = selected.get()) previous->SetSelected(false);
        SetSelected(true);
        selected = engine::Handle<QuestListEntry>(this);
    }
}

void QuestListEntry::SetSelected(bool on) {
    if (highlight) highlight->gameObject()->SetActive(on);
}

// ---------------------------------------------------------------- list panel

void QuestListPanel::Awake() {
    instance = engine::Handle<QuestListPanel>(this);
    auto& registry = Module94Registry::Instance();
    registry.AddListener(n::kQuestAddedEvent, NamedPayloadHandler(this, &QuestListPanel::OnQuestAddedOrUpdated));
    registry.AddListener(n::kQuestUpdatedEvent, NamedPayloadHandler(this, &QuestListPanel::OnQuestAddedOrUpdated));
    registry.AddListener(n::kQuestRemovedEvent, NamedPayloadHandler(this, &QuestListPanel::OnQuestRemoved));
    marker = ui::UIFactory::CreateScaledChild(
        gameObject(), framework::AssetPaths::BundlePath(n::kQuestListMarkerBundle, n::kQuestListMarkerFolder), 155, 0,
        0);
    const bool reviewMode = framework::ClientSettings::ModeText == framework::ClientSettings::kReviewMode;
    if (OwnLevel() >= 30 && reviewMode) InvokeRepeating("Tick", 1, 1);
    marker->gameObject()->SetActive(false);
    if (OwnLevel() >= 33 && !reviewMode) Invoke("CheckPrompt", 2);
    // The clipped row container (250 x 220, panel depth 4): the scroll box
    // builds it when the engine starts the box and then hands it over.
    scrollBox = ui::UIFactory::CreatePartPlacer(gameObject());
    scrollBox->SetPosition(0, 0, 0);
    scrollBox->SetSize(kClipWidth, kClipHeight);
    scrollBox->SetDepth(4);
    scrollBox->onBuilt = uikit::UIObjectEventHandler::Callback(this, &QuestListPanel::OnContainerReady);
}

void QuestListPanel::OnDestroy() {
    // The registry outlives the panel: its handlers go with it.
    auto& registry = Module94Registry::Instance();
    registry.RemoveListener(n::kQuestAddedEvent, NamedPayloadHandler(this, &QuestListPanel::OnQuestAddedOrUpdated));
    registry.RemoveListener(n::kQuestUpdatedEvent, NamedPayloadHandler(this, &QuestListPanel::OnQuestAddedOrUpdated));
    registry.RemoveListener(n::kQuestRemovedEvent, NamedPayloadHandler(this, &QuestListPanel::OnQuestRemoved));
    if (instance.get() == this) instance = {};
    engine::MonoBehaviour::OnDestroy();
}

void QuestListPanel::OnContainerReady(engine::GameObject*) {
    containerPanel = scrollBox->clipPanel;
    container = containerPanel->gameObject();
    container->SetName(n::kQuestListContainerName);
    containerDrag = scrollBox->dragPanel;
    containerCollider = scrollBox->dragCollider;
    AppFacade::Instance().SendNotification(Module94Note::kListRequest);
    uikit::UIEventRelay::Get(container.get())->onClick =
        uikit::UIObjectEventHandler::Callback(this, &QuestListPanel::OnContainerClick);
}

void QuestListPanel::OnQuestAddedOrUpdated(const NamedPayload& payload) {
    const Module96Node* node = NodeOf(payload);
    // Rows wait for the container: its build asks for the whole list.
    if (!node || !container) return;
    QuestRecordPtr record = Module94Registry::Instance().FindEntry(node->Id);
    auto it = rows.find(node->Id);
    if (it == rows.end() || !it->second) {
        auto row = ui::UIFactory::AddChildComponent<QuestListEntry>(container.get(), 0, 0, 0);
        rows[node->Id] = row;
        row->SetQuest(record);
        row->clickCallback = uikit::UIObjectEventHandler::Callback(this, &QuestListPanel::RunQuest);
        UpdateSortedList(node->Id, 1);
        CancelInvoke("Relayout");
        Invoke("Relayout", 0.1f);
        return;
    }
    it->second->SetQuest(record);
    if (record && record->State == 4) {
        autoQuestId = node->Id;
        CancelInvoke("AutoRun");
        InvokeRepeating("AutoRun", 1, 1);
    }
}

void QuestListPanel::OnQuestRemoved(const NamedPayload& payload) {
    const Module96Node* node = NodeOf(payload);
    if (!node) return;
    auto it = rows.find(node->Id);
    if (it == rows.end()) return;
    const int32_t level = OwnLevel();
    if (level >= 32 && level <= 44 && it->second && it->second->quest && it->second->quest->Kind == 1)
        Invoke("CheckPrompt", 1);
    if (it->second) {
        engine::GameObject* row = it->second->gameObject();
        // Out of the container at once, so the relayout counts only live rows.
        row->transform()->SetParent(nullptr);
        engine::Object::Destroy(row);
    }
    rows.erase(it);
    UpdateSortedList(node->Id, 2);
    CancelInvoke("Relayout");
    Invoke("Relayout", 0.1f);
}

void QuestListPanel::UpdateSortedList(int32_t id, int32_t mode) {
    if (mode == 2) {
        for (size_t i = sorted.size(); i-- > 0;)
            if (sorted[i] && sorted[i]->Id == id) sorted.erase(sorted.begin() + std::ptrdiff_t(i));
        return;
    }
    if (QuestRecordPtr record = Module94Registry::Instance().FindEntry(id)) sorted.push_back(record);
    std::stable_sort(sorted.begin(), sorted.end(), QuestRecordComparer());
}

void QuestListPanel::Relayout() {
    if (!container) return;
    engine::Transform* t = container->transform();
    const int32_t count = t->childCount();
    for (int32_t i = 0; i < count; ++i) {
        engine::Transform* child = t->GetChild(i);
        auto row = child->gameObject()->GetComponent<QuestListEntry>();
        if (row && size_t(i) < sorted.size() && sorted[size_t(i)]) {
            // A record the registry no longer holds keeps its row as it is.
            if (QuestRecordPtr record = Module94Registry::Instance().FindEntry(sorted[size_t(i)]->Id)) {
                rows[record->Id] = row;
                row->SetQuest(record);
            }
        }
        child->SetLocalPosition(Vector3(0, float(-kRowSpacing * i), 0));
    }
    t->SetLocalPosition(Vector3(0, 0, 0));
    containerPanel->clipOffset = engine::Vector2(0, -7);
    containerPanel->SetBaseClipRegion(
        engine::Vector4(scrollBox->width / 2.0f, -69, float(scrollBox->width), float(scrollBox->height)));
    scrollBox->SetScrollBarPosition(250, -68, 0);
    const bool draggable = count > kDraggableRows;
    containerDrag->SetEnabled(draggable);
    containerCollider->SetEnabled(draggable);
}

int32_t QuestListPanel::RowAt(float localY) const {
    const int32_t index = std::abs(int32_t(localY - 40) / kRowSpacing);
    if (!container || index >= container->transform()->childCount()) return -1;
    return index;
}

void QuestListPanel::OnContainerClick(engine::GameObject*) {
    const Vector3 local = container->transform()->InverseTransformPoint(uikit::UICamera::lastHit.point);
    const int32_t index = RowAt(local.y);
    if (index < 0) return;
    if (auto row = container->transform()->GetChild(index)->gameObject()->GetComponent<QuestListEntry>())
        row->OnClick(row->gameObject());
}

void QuestListPanel::RunQuest(engine::GameObject* row) {
    CancelInvoke("AutoRun");
    if (actionsBlocked) return;
    marker->gameObject()->SetActive(false);
    tickCounter = 0;
    const auto id = row ? ParseInt(row->name()) : std::nullopt;
    QuestRecordPtr record = id ? Module94Registry::Instance().FindEntry(*id) : nullptr;
    if (!record || !record->GetStageText()) {
        engine::Debug::Log("quest list: no quest to run for row " + (row ? row->name() : std::string("?")));
        return;
    }
    const QuestLinkText* stage = record->GetStageText();
    if (stage->Window && record->State == 3) {
        OpenWindowNamed(FirstPart(*stage->Window));
        return;
    }
    if (record->AutoFlag && record->AutoNote != 0 && record->State == 3) {
        framework::Send(AppFacade::Instance(), Module94Note::AutoAction, record->AutoNote);
        return;
    }
    if (record->Id == 101) {
        const int32_t level = OwnLevel();
        auto table = framework::ConfigTables::Instance().Get(n::kQuestTableD);
        const framework::JsonValue* list = ui::ConfigPath::GetNode(table.get(), n::kQuestLevelTextsKey);
        if (list && list->IsArray())
            for (const framework::JsonValue& entry : list->AsArray()) {
                if (!entry.IsArray() || entry.AsArray().size() < 3) continue;
                const int32_t low = ui::ConfigPath::GetInt(&entry, "0"), high = ui::ConfigPath::GetInt(&entry, "1");
                if (low <= level && level <= high) {
                    record->EditTexts().Stages[0] = QuestLinkText(ui::ConfigPath::GetString(&entry, "2").value_or(""));
                    break;
                }
            }
    }
    ui::PeriodicActionService::Instance().Stop();
    stage = record->GetStageText();
    if (stage->Window) {
        OpenWindowNamed(FirstPart(*stage->Window));
        return;
    }
    framework::IndexPair target = stage->Target;
    // The stop the own character's move takes, by the kind of the target's
    // id: a character to talk to, a map object, anything else.
    const std::string idText = std::to_string(target.Second);
    if (idText.starts_with(n::kQuestTalkTargetLead))
        target.Last = scene::LocalPlayer::QuestStopA;
    else if (scene::TextRules::HasFixedPrefix(idText))
        target.Last = scene::LocalPlayer::QuestStopC;
    else
        target.Last = scene::LocalPlayer::QuestStopB;
    // The indicator shows the walk to the quest's target.
    scene::ActionIndicator::Instance().SetState(scene::ActionIndicatorState::Walking, false);
    ui::AutoTravel::GoTo(target);
    if (auto* drawer = engine::Service<IEntryButtonDrawer>::Find(); drawer && drawer->IsExpanded()) drawer->Collapse();
}

void QuestListPanel::AutoRun() {
    QuestRecordPtr record = Module94Registry::Instance().FindEntry(autoQuestId);
    const int32_t map = OwnMap();
    if (!record || map >= 20000) {
        CancelInvoke("AutoRun");
        return;
    }
    if (auto* player = scene::LocalPlayer::Instance(); player && !player->CanPlayerAct()) return;
    if (engine::Transform* row = container->transform()->Find(std::to_string(autoQuestId))) RunQuest(row->gameObject());
}

void QuestListPanel::Tick() {
    ++tickCounter;
    const int32_t map = OwnMap();
    const bool shown = marker->gameObject()->activeSelf();
    if (map < 10000 || map > 19999 || GuideSession::IsActive() || TouchMask::IsShowing || OwnLevel() > 29) {
        if (shown) marker->gameObject()->SetActive(false);
        return;
    }
    if (tickCounter % 10 == 0) marker->gameObject()->SetActive(true);
}

void QuestListPanel::CheckPrompt() {
    for (const auto& r : sorted)
        if (r && r->Kind == 1 && r->State != 1) return;
    auto& registry = Module94Registry::Instance();
    if (registry.HasKind(3) || registry.HasRewardKey())
        if (QuestPromptView* prompt = QuestPromptView::GetOrCreate()) prompt->Show();
}

void QuestListPanel::RefreshContainer() {
    if (containerPanel) containerPanel->Refresh();
}

void QuestListPanel::AddLevelQuests() {
    for (int32_t id : {101, 102}) {
        // Each refresh at the level asks again: adding a quest already held
        // would list it twice and set it back to its start, so it stays one.
        if (Module94Registry::Instance().FindEntry(id)) continue;
        Module96Node node(id, 1, 2);
        node.AddChild(0, 0, 1);
        Module94Registry::Instance().ApplyChange(node);
    }
}

std::vector<std::string> QuestListPanel::DumpList() const {
    std::vector<std::string> out{n::kQuestDumpHeaderA};
    for (const auto& r : sorted)
        if (r) out.push_back(std::to_string(r->Id) + n::kQuestDumpSeparator + std::to_string(r->State));
    return out;
}

std::vector<QuestListEntry*> QuestListPanel::Rows() const {
    std::vector<QuestListEntry*> out;
    if (!container) return out;
    for (int32_t i = 0; i < container->transform()->childCount(); ++i)
        if (auto row = container->transform()->GetChild(i)->gameObject()->GetComponent<QuestListEntry>())
            out.push_back(row.get());
    return out;
}

// ---------------------------------------------------------------- tracker

QuestTracker* QuestTracker::Instance() { return instance_.get(); }

QuestRecordPtr QuestTracker::GetQuest() const {
    if (const QuestRecordPtr* record = data.TryAs<QuestRecordPtr>()) return *record;
    return nullptr;
}

int32_t QuestTracker::GetTargetId() const {
    QuestRecordPtr q = GetQuest();
    if (!q) return -1;
    return q->Stages()[q->State == 2 ? 0 : q->State == 3 ? 1 : 2].Target.Second;
}

int32_t QuestTracker::CaseOf(const std::string& kind) {
    static const std::map<std::string, int32_t> table{
        {n::kQuestKindImage, 1}, {n::kQuestKindTalk, 2},   {n::kQuestKindById, 3},   {n::kQuestKindCollect, 4},
        {n::kQuestKindModel, 5}, {n::kQuestKindStoryA, 6}, {n::kQuestKindStoryB, 6}, {n::kQuestKindStoryC, 6}};
    auto it = table.find(kind);
    return it == table.end() ? 0 : it->second;
}

std::string QuestTracker::ShownPart(const std::string& text) {
    const size_t close = text.find(']');
    const size_t open = text.rfind('[');
    if (close == std::string::npos || open == std::string::npos || open <= close) return text;
    return text.substr(close + 1, open - close - 1);
}

void QuestTracker::OnBuild() {
    if (instance_ && instance_.get() != this) return;
    instance_ = engine::Handle<QuestTracker>(this);
    frame = ui::UIFactory::CreateButton(gameObject(), n::kQuestTrackerFrameSprite, 0, 0,
                                        uikit::UIObjectEventHandler::Callback(this, &QuestTracker::OnFrameClick));
    frame->SetDimensions(180, 150);
    frame->SetDepth(0);
    auto tint = frame->gameObject()->AddComponent<uikit::UIButtonTint>();
    tint->hoverColor = engine::Color(1, 1, 1, 1);
    tint->pressedColor = engine::Color(200.0f / 255, 200.0f / 255, 200.0f / 255, 1);
    secondFrame = ui::UIFactory::CreateButton(gameObject(), n::kQuestTrackerSecondSprite, 0, -53);
    secondFrame->SetDimensions(180, 40);
    secondFrame->SetDepth(1);
    targetIcon = ui::UIFactory::CreateSprite(gameObject(), "", 0, -42, 0, 1, 1);
    targetIcon->SetPivot(7);
    targetIcon->SetDepth(1);
    kindIcon = ui::UIFactory::CreateButton(gameObject(), n::kQuestTrackerKindSprite, -65, -15);
    kindIcon->SetDepth(2);
    descriptionLabel = ui::UIFactory::CreateLabel(gameObject(), n::kQuestTrackerInitialText, 0, 0, 100, 30, 20);
    descriptionLabel->SetPivot(4);
    descriptionLabel->SetDepth(2);
    descriptionLabel->transform()->SetLocalPosition(Vector3(0, -54, 0));
    descriptionLabel->SetEffectStyle(2);
    descriptionLabel->SetText(n::kQuestTrackerInitialText);
    countDigit = ui::UIFactory::CreateButton(gameObject(), std::string(n::kQuestDigitPrefixA) + "0", 65, -30);
    countDigit->SetDepth(3);
    digitPrefix = n::kQuestDigitPrefixA;
    BuildCameraRig();
    Reset();
}

void QuestTracker::BuildCameraRig() {
    renderTexture = engine::RenderTexture::Create(kTextureSize, kTextureSize, 16, n::kQuestTrackerTextureName);
    if (!renderTexture) engine::Debug::Log("quest tracker: no render texture");
    auto rig = engine::GameObject::Create(n::kQuestTrackerCameraName);
    camera = rig->AddComponent<engine::Camera>();
    rig->AddComponent<uikit::UIRenderPanel>();
    cameraParent = scene::SceneLookups::FindEntityParent();
    if (cameraParent) rig->transform()->SetParent(cameraParent->transform(), false);
    rig->transform()->SetPosition(Vector3(1000, 1000, 1000));
    rig->transform()->SetLocalEulerAngles(Vector3(0, 0, 0));
    rig->transform()->SetLocalScale(Vector3(1, 1, 1));
    camera->SetDepth(1000);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 0));
    camera->SetNearClipPlane(-200);
    camera->SetFarClipPlane(200);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(80);
    if (renderTexture) camera->SetTargetTexture(renderTexture);
    camera->SetRect(engine::Rect(0, 0, 1, 1));
    auto quad = ui::UIFactory::AddChildComponent<uikit::UITextureQuad>(gameObject(), 0, -25, 0);
    quad->gameObject()->SetName(n::kQuestTrackerModelViewName);
    if (renderTexture) quad->mainTexture = renderTexture;
    quad->SetPivot(7);
    quad->SetDimensions(kTextureSize, kTextureSize);
    quad->SetDepth(1);
    if (auto material = engine::Resources::Load<engine::Material>(n::kQuestTrackerViewMaterial))
        quad->SetMaterial(material.get());
    modelView = engine::Handle<engine::GameObject>(quad->gameObject());
}

void QuestTracker::OnDestroy() {
    ReleaseIcon();
    if (camera) engine::Object::Destroy(camera->gameObject());
    if (instance_.get() == this) instance_ = {};
    ui::ListItemView::OnDestroy();
}

void QuestTracker::HookB(const engine::Value&) { Refresh(); }

void QuestTracker::Reset() {
    if (!Instance()) return;
    if (followUpId >= 1) {
        const int32_t value =
            ui::ConfigPath::GetInt(QuestConfig::FindRow(std::to_string(followUpId)), n::kQuestFollowUpValueKey);
        descriptionLabel->SetText(framework::FormatIndexedSafe(
            framework::TextTable::GetText(n::kQuestTrackerFollowUpText), {std::to_string(value)}));
    } else {
        descriptionLabel->SetText(framework::TextTable::GetText(n::kQuestTrackerNoQuestText));
    }
    trackedState = -1;
    kindIcon->gameObject()->SetActive(false);
    SetCountVisible(false);
    modelView->SetActive(false);
    showsModel = false;
    targetIcon->gameObject()->SetActive(true);
    targetIcon->SetSpriteName(IconPath(n::kQuestTrackerDefaultImage));
    targetImage = n::kQuestTrackerDefaultImage;
    if (targetModel) engine::Object::Destroy(targetModel.get());
    targetModel = {};
}

void QuestTracker::Refresh() {
    QuestRecordPtr q = GetQuest();
    if (!q) return;
    if (q->State != trackedState || q->Id != trackedQuestId) {
        trackedState = q->State;
        trackedQuestId = q->Id;
        if (q->State == 2 || q->State == 4) {
            ShowTarget(n::kQuestKindTalk);
        } else if (q->State == 3) {
            followUpId = q->Further;
            ShowTarget(q->Objectives.empty() ? std::string() : q->Objectives[0].TargetKind.value_or(""));
        } else {
            engine::Debug::Log("quest tracker: quest " + std::to_string(q->Id) + " in state " +
                               std::to_string(q->State));
            return;
        }
    }
    descriptionLabel->SetText(ShownPart(q->Stages()[q->State == 4 ? 2 : q->State == 3 ? 1 : 0].Text));
    if (!q->Objectives.empty()) {
        // The server's counts, taken apart without overflowing.
        const int32_t remaining = int32_t(
            std::clamp<int64_t>(int64_t(q->Objectives[0].Required) - q->Objectives[0].Progress, INT32_MIN, INT32_MAX));
        if (shownCount != -1 && shownCount != remaining) {
            countDigit->transform()->SetLocalScale(Vector3(1, 1, 1));
            if (remaining >= 1 && remaining <= 9) {
                shownCount = remaining;
                countDigit->SetSpriteName(digitPrefix + std::to_string(remaining));
                tween::TweenEngine::StartScaleFrom(engine::Handle<engine::GameObject>(countDigit->gameObject()),
                                                   Vector3(5, 5, 5), 0.5f);
            } else {
                shownCount = -1;
                engine::Debug::Log("quest tracker: remaining count " + std::to_string(remaining));
            }
        }
    }
    if (q->State == 4 && !q->Objectives.empty() && CaseOf(q->Objectives[0].TargetKind.value_or("")) == 3)
        ui::PeriodicActionService::Instance().Stop();
    // A quest's change ends the action the player had started.
    scene::ActionProgressBar::Instance().End(false, false);
}

void QuestTracker::ShowTarget(const std::string& kind) {
    kindIconName = std::string(n::kQuestKindIconPrefix) + kind;
    shownCount = -1;
    QuestRecordPtr q = GetQuest();
    std::optional<std::string> image;
    bool model = false;
    switch (CaseOf(kind)) {
        case 1:
            image = n::kQuestTrackerImageA;
            break;
        case 2:
            if (GetTargetId() != 0)
                model = true;
            else
                image = n::kQuestTrackerImageB;
            break;
        case 3:
            digitPrefix = n::kQuestDigitPrefixA;
            shownCount = 0;
            image = std::to_string(GetTargetId());
            break;
        case 4:
            shownCount = 0;
            digitPrefix = n::kQuestDigitPrefixB;
            image = std::string(n::kQuestTargetImagePrefix) + kind;
            break;
        case 5:
            model = true;
            shownCount = 0;
            digitPrefix = n::kQuestDigitPrefixB;
            break;
        case 6:
            if (q && q->Id == 100100001) {
                model = true;
                kindIconName = n::kQuestStoryKindIcon;
            } else {
                image = std::string(n::kQuestTargetImagePrefix) + kind;
            }
            if (q && q->AutoFlag) {
                int32_t r = q->AutoNote / 100;
                if (r == 206) r = 205;
                if (r == 208) r = 207;
                if ((r >= 201 && r <= 203) || r == 205 || r == 207)
                    image = std::string(n::kQuestTargetImagePrefix) + std::to_string(r) + n::kQuestTargetImageSuffix;
            }
            break;
        default:
            engine::Debug::Log("quest tracker: unknown target kind " + kind);
            return;
    }
    if (q && !q->Objectives.empty() && q->Objectives[0].Portrait) image = q->Objectives[0].Portrait;
    (void)model;
    if (targetModel) engine::Object::Destroy(targetModel.get());
    targetModel = {};
    if (image) {
        pendingTarget.reset();
        showsModel = false;
        modelView->SetActive(false);
        targetIcon->gameObject()->SetActive(true);
        targetIcon->SetSpriteName(IconPath(*image));
        targetImage = *image;
    } else {
        showsModel = true;
        targetIcon->gameObject()->SetActive(false);
        modelView->SetActive(true);
        targetImage.clear();
        LoadTargetModel();
    }
    kindIcon->gameObject()->SetActive(true);
    kindIcon->SetSpriteName(kindIconName);
    SetCountVisible(shownCount == 0);
}

// ---------------------------------------------------------------- target model

QuestTracker::ModelPlacement QuestTracker::PlacementOf(const std::string& modelName) {
    ModelPlacement placement;
    placement.scale = !modelName.empty() && modelName[0] == '5' ? 80.0f : 100.0f;
    auto table = framework::ConfigTables::Instance().Get(n::kQuestPortraitTable);
    const framework::JsonValue* entry = ui::ConfigPath::GetChild(table.get(), modelName);
    if (!entry) return placement;
    if (const int32_t scale = ui::ConfigPath::GetInt(entry, n::kQuestPortraitTrackerScaleKey); scale != 0)
        placement.scale = float(scale);
    placement.x = float(ui::ConfigPath::GetInt(entry, n::kQuestPortraitTrackerXKey));
    if (const int32_t y = ui::ConfigPath::GetInt(entry, n::kQuestPortraitTrackerYKey); y != 0) placement.y = float(y);
    return placement;
}

std::shared_ptr<framework::EntityData> QuestTracker::TargetData(const std::string& id) {
    auto data = std::make_shared<framework::EntityData>();
    int64_t number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error == std::errc() && end == id.data() + id.size()) data->EntityId = number;
    data->ConfigKey = id;
    return data;
}

void QuestTracker::LoadTargetModel(std::optional<std::string> id) {
    const std::string target = id ? *id : std::to_string(GetTargetId());
    pendingTarget = TargetData(target);
    auto npcs = framework::ConfigTables::Instance().Get(framework::entity_data_names::kModelTable);
    pendingTexture = ui::ConfigPath::GetString(npcs.get(), target + n::kQuestNpcTextureKey).value_or("");
    // The NPC table's model, else the target's own model name (its id when
    // the table has no row).
    pendingModel = ui::ConfigPath::GetString(npcs.get(), target + framework::entity_data_names::kModelNameSuffix)
                       .value_or(pendingTarget->GetModelName());
    if (pendingModel.empty()) {
        engine::Debug::Log("quest tracker: no model for target " + target);
        return;
    }
    pendingTarget->AttachmentBundle =
        ui::ConfigPath::GetString(npcs.get(), pendingTarget->GetModelName() + scene::names::kActorAttachSuffix);
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(pendingTarget->GetModelName(), pendingTarget->GetModelFolder()),
        framework::LoadCallback(this, &QuestTracker::OnTargetModelLoaded), engine::Value(pendingModel), {}, {}, 2);
}

void QuestTracker::OnTargetModelLoaded(framework::LoadParam& loaded) {
    auto& loader = framework::ResourceLoader::Instance();
    const auto* name = loaded.userData.TryAs<std::string>();
    // Only the model asked for last is shown.
    if (!pendingTarget || !name || *name != pendingModel || !camera) {
        loader.Release(loaded.path);
        return;
    }
    auto model = scene::InstantiateAsset(loaded.bundle, *name);
    if (model && !pendingTexture.empty() && loaded.bundle && model->transform()->childCount() > 0)
        if (auto picture = loaded.bundle->LoadAsset<engine::Texture>(pendingTexture))
            if (auto renderer = model->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>())
                if (renderer->material()) renderer->material()->SetMainTexture(picture);
    loader.Release(loaded.path);
    if (!model) return;
    model->SetName(n::kQuestTrackerModelName);
    engine::Transform* t = model->transform();
    t->SetParent(camera->transform(), false);
    const ModelPlacement placement = PlacementOf(*name);
    t->SetLocalScale(Vector3(placement.scale, placement.scale, placement.scale));
    t->SetLocalEulerAngles(Vector3(15, 180, 0));
    t->SetLocalPosition(Vector3(placement.x, placement.y, 0));
    if (auto animation = model->GetComponent<engine::Animation>()) animation->Play(n::kQuestTrackerModelClip);
    ApplyModelTurn(t, *name);
    if (!targetModel)
        targetModel = model;
    else
        secondModel = model;
    if (pendingTarget->AttachmentBundle && !pendingTarget->AttachmentBundle->empty())
        loader.LoadBundle(
            framework::AssetPaths::BundlePath(*pendingTarget->AttachmentBundle, n::kQuestTrackerSecondModelFolder),
            framework::LoadCallback(this, &QuestTracker::OnSecondModelLoaded),
            engine::Value(*pendingTarget->AttachmentBundle), {}, {}, 2);
}

void QuestTracker::OnSecondModelLoaded(framework::LoadParam& loaded) {
    auto& loader = framework::ResourceLoader::Instance();
    const auto* name = loaded.userData.TryAs<std::string>();
    engine::GameObject* owner = GetModel();
    engine::Handle<engine::GameObject> extra;
    if (name && owner) extra = scene::InstantiateAsset(loaded.bundle, *name);
    if (extra) {
        engine::Transform* t = extra->transform();
        t->SetParent(owner->transform(), false);
        t->SetLocalScale(Vector3(0.005f, 0.005f, 0.005f));
        t->SetLocalEulerAngles(Vector3(0, 0, 0));
        t->SetLocalPosition(Vector3(0, 0, 0));
        scene::GameObjectUtil::RefreshShaders(t, false);
    }
    loader.Release(loaded.path);
}

void QuestTracker::ApplyModelTurn(engine::Transform* model, const std::string& name) {
    static const std::vector<std::string> kTurned{n::kQuestTrackerTurnedModel};
    if (model && std::find(kTurned.begin(), kTurned.end(), name) != kTurned.end())
        model->SetLocalEulerAngles(Vector3(0, 130, 0));
}

engine::GameObject* QuestTracker::GetModel() const { return secondModel ? secondModel.get() : targetModel.get(); }

void QuestTracker::ShowModelIn(engine::GameObject* parent, std::string id) {
    if (id.empty()) id = std::to_string(GetTargetId());
    if (secondModel) engine::Object::Destroy(secondModel.get());
    secondModel = {};
    if (std::to_string(GetTargetId()) != id || !targetModel) {
        LoadTargetModel(id);
        if (targetModel && modelView && modelView->activeSelf()) targetModel->SetActive(false);
    } else {
        pendingTarget = TargetData(id);
        targetModel->SetActive(true);
        if (auto animation = targetModel->GetComponent<engine::Animation>()) animation->Play(n::kQuestTrackerModelClip);
    }
    if (!camera || !parent) return;
    engine::Transform* rig = camera->transform();
    rig->SetParent(parent->transform(), false);
    rig->SetLocalScale(Vector3(2, 2, 2));
    auto table = framework::ConfigTables::Instance().Get(n::kQuestPortraitTable);
    const framework::JsonValue* entry = ui::ConfigPath::GetChild(table.get(), pendingModel);
    const int32_t a = ui::ConfigPath::GetInt(entry, n::kQuestPortraitLendKeyA);
    const int32_t b = ui::ConfigPath::GetInt(entry, n::kQuestPortraitLendKeyB);
    const int32_t c = ui::ConfigPath::GetInt(entry, n::kQuestPortraitLendKeyC);
    const int32_t d = ui::ConfigPath::GetInt(entry, n::kQuestPortraitLendKeyD);
    rig->SetLocalPosition(Vector3(c != 0 ? float(c) : -300.0f, d != 0 ? float(d) : 120.0f, -100));
    rig->SetLocalEulerAngles(Vector3(float(b), float(a), 0));
}

void QuestTracker::RestoreModel() {
    if (secondModel) engine::Object::Destroy(secondModel.get());
    secondModel = {};
    if (modelView && modelView->activeSelf()) {
        if (targetModel) {
            targetModel->SetActive(true);
            if (auto animation = targetModel->GetComponent<engine::Animation>())
                animation->Play(n::kQuestTrackerModelClip);
        }
    } else {
        if (targetModel) engine::Object::Destroy(targetModel.get());
        targetModel = {};
    }
    if (!camera) return;
    engine::Transform* rig = camera->transform();
    rig->SetParent(cameraParent ? cameraParent->transform() : nullptr, false);
    rig->SetPosition(Vector3(1000, 1000, 1000));
    rig->SetLocalScale(Vector3(1, 1, 1));
    rig->SetLocalEulerAngles(Vector3(0, 0, 0));
}

void QuestTracker::SetCountVisible(bool flag) {
    if (flag == countVisible || !countDigit) return;
    countVisible = flag;
    countDigit->gameObject()->SetActive(flag);
    if (flag) countDigit->SetDepth(ui::GameGlobals::NextPanelDepth());
}

std::string QuestTracker::IconPath(const std::string& image) {
    return framework::AssetPaths::BundlePathMapped(n::kQuestTrackerIconBundle, image, n::kQuestTrackerIconFolder);
}

void QuestTracker::ReleaseIcon() {
    if (!targetIcon) return;
    targetIcon->DestroySprite();
    targetIcon = {};
}

void QuestTracker::OnFrameClick(engine::GameObject*) {
    framework::SoundFacade::PlayClick();
    engine::Debug::Log("quest tracker: frame tapped on map " + std::to_string(OwnMap()));
}

bool QuestTracker::OpenFirstWindow() {
    if (trackedState != -1) return false;
    OpenWindowNamed(n::kQuestTrackerWindowA);
    return true;
}

void QuestTracker::OpenSecondWindow() { OpenWindowNamed(n::kQuestTrackerWindowB); }
void QuestTracker::OpenThirdWindow() { OpenWindowNamed(n::kQuestTrackerWindowC); }

void QuestTrackerHost::Awake() {
    tracker = ui::UIFactory::AddChildComponent<QuestTracker>(gameObject(), 0, 0, 0);
    auto& registry = Module94Registry::Instance();
    for (const char* event : {n::kQuestAddedEvent, n::kQuestUpdatedEvent, n::kQuestRemovedEvent})
        registry.AddListener(event, NamedPayloadHandler(this, &QuestTrackerHost::OnQuestEvent));
}

void QuestTrackerHost::OnDestroy() {
    auto& registry = Module94Registry::Instance();
    for (const char* event : {n::kQuestAddedEvent, n::kQuestUpdatedEvent, n::kQuestRemovedEvent})
        registry.RemoveListener(event, NamedPayloadHandler(this, &QuestTrackerHost::OnQuestEvent));
    engine::MonoBehaviour::OnDestroy();
}

void QuestTrackerHost::OnQuestEvent(const NamedPayload& payload) {
    if (!tracker) return;
    auto& registry = Module94Registry::Instance();
    const Module96Node* node = NodeOf(payload);
    if (payload.name != n::kQuestRemovedEvent && node)
        if (QuestRecordPtr record = registry.FindEntry(node->Id)) {
            tracker->SetData(engine::Value(record));
            // A chapter quest the player is given plays its story scene.
            if (payload.name == n::kQuestAddedEvent && Module94Flow::IsChapterQuest(record->Id)) {
                Module94Flow::Instance().NotifyIfChapterQuest();
                Module94Flow::Instance().ShowForCurrentQuest();
            }
            return;
        }
    if (registry.First.empty()) {
        tracker->SetData(engine::Value());
        tracker->Reset();
    } else {
        tracker->SetData(engine::Value(registry.First.back()));
    }
}

// ---------------------------------------------------------------- hub window

void QuestHubWindow::OnBuilt() {
    Init(kWidth, kHeight);
    gameObject()->SetName(n::kQuestHubWindowName);
    engine::GameObject* root = contentRoot.get();
    background = ui::UIFactory::CreateButton(root, n::kQuestHubFrameSprite, 287, -75);
    background->SetDimensions(525, 213);
    background->SetDepth(0);
    background->gameObject()->SetName(n::kQuestHubBackgroundName);
    pictureFrame = ui::UIFactory::CreateButton(root, n::kQuestHubFrameSprite, 137, -75);
    pictureFrame->SetDimensions(210, 200);
    pictureFrame->SetDepth(1);
    pictureFrame->gameObject()->SetName(n::kQuestHubPictureFrameName);
    auto picture = [](const char* name) {
        return framework::AssetPaths::BundlePathMapped(n::kModule94Bundle, name, n::kModule94BundleFolder);
    };
    pictureA = ui::UIFactory::CreateSprite(root, picture(n::kQuestHubPictureA), 137, -75, 0, 200, 190);
    pictureA->SetDepth(2);
    pictureB = ui::UIFactory::CreateSprite(root, picture(n::kQuestHubPictureB), 390, -70, 0, 304, 182);
    pictureB->SetDepth(1);
    pictureB->gameObject()->SetName(n::kQuestHubPictureName);
    caption = ui::UIFactory::CreateLabelC(root, framework::TextTable::GetTextById(100133), 210, -198, 100, 30, 20);
    caption->SetFontSize(20);
    caption->gameObject()->SetName(n::kQuestHubCaptionName);
    const struct {
        const char* name;
        const char* sprite;
        int x;
    } buttonsAt[4] = {{n::kQuestHubButtonA, n::kQuestHubSpriteA, 485},
                      {n::kQuestHubButtonB, n::kQuestHubSpriteB, 225},
                      {n::kQuestHubButtonC, n::kQuestHubSpriteC, 355},
                      {n::kQuestHubButtonD, n::kQuestHubSpriteD, 95}};
    // Each feature button is an icon cell of its own look, empty of text.
    for (const auto& b : buttonsAt) {
        auto button =
            ui::UIFactory::CreateIconCell(root, b.name, b.sprite, b.sprite, "", b.x, -255,
                                          uikit::UIObjectEventHandler::Callback(this, &QuestHubWindow::OnButton),
                                          ui::widgets::kSharedAtlasKey, false);
        if (!button) continue;
        button->SetSize(100, 82);
        button->SetDepth(2);
        buttons.push_back(button);
    }
    AppFacade::Instance().RegisterMediator(std::make_shared<QuestHubMediator>());
}

void QuestHubWindow::OnButton(engine::GameObject* clicked) {
    if (!clicked) return;
    const std::string name = clicked->name();
    if (name == n::kQuestHubButtonA) {
        if (OwnMap() == 10400) {
            ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(100134));
            return;
        }
        Close();
        FeatureTravel::ConfirmTravel();
        return;
    }
    const struct {
        const char* button;
        const char* feature;
        int32_t notice;
    } features[3] = {{n::kQuestHubButtonB, n::kQuestHubFeatureB, 102133},
                     {n::kQuestHubButtonC, n::kQuestHubFeatureC, 102134},
                     {n::kQuestHubButtonD, n::kQuestHubFeatureD, 102135}};
    for (const auto& f : features) {
        if (name != f.button) continue;
        if (ui::GameGlobals::IsFeatureOpen(f.feature, false)) {
            Close();
            framework::Send(AppFacade::Instance(), framework::kWindowOpen,
                            framework::WindowOpenRequest{f.feature, 0, 0, {}});
        } else {
            ui::NoticeManager::Instance().Show(framework::TextTable::GetTextById(f.notice));
        }
        return;
    }
}

void QuestHubWindow::Close() {
    AppFacade::Instance().RemoveMediator(QuestHubMediator::NAME);
    WindowBase::Close();
    background = {};
    pictureFrame = {};
    if (caption) caption->SetText("");
    caption = {};
    for (auto* picture : {&pictureA, &pictureB}) {
        if (*picture) (*picture)->DestroySprite();
        *picture = {};
    }
    for (auto& button : buttons)
        if (button) button->DestroyCell();
    buttons.clear();
    framework::ResourceLoader::Instance().Release(
        framework::AssetPaths::BundlePath(n::kModule94Bundle, n::kModule94BundleFolder));
}

// ---------------------------------------------------------------- effect views

void CountdownEffectView::Awake() { instance = engine::Handle<CountdownEffectView>(this); }

void CountdownEffectView::StartCount(int32_t value) {
    if (value > 0) {
        total = float(value * 10 + 20);
        step = int32_t(std::ceil(total / float(value)));
        count = value;
        if (animatedObject) {
            framework::SoundFacade::Play(n::kQuestCountdownSound, false);
            if (auto animation = animatedObject->GetComponent<engine::Animation>())
                animation->Play(n::kQuestCountdownClip);
            if (markerObject) {
                markerObject->transform()->SetLocalPosition(Vector3(10, -45, 0));
                markerObject->transform()->SetLocalEulerAngles(Vector3(1, 1, 1));
            }
            Invoke("Finish", 0.7f);
        }
        return;
    }
    QuestTracker* tracker = QuestTracker::Instance();
    QuestRecordPtr quest = tracker ? tracker->GetQuest() : nullptr;
    if (quest) AppFacade::Instance().SendNotification(Module94Note::kComplete, engine::Value(quest->Id));
    Finish();
}

void CountdownEffectView::Finish() {
    if (markerObject) markerObject->SetActive(false);
}

void ItemSlotBar::Awake() { instance = engine::Handle<ItemSlotBar>(this); }

int32_t ItemSlotBar::SlotIndexOf(const net::Msg1014& item) const {
    int32_t found = 0;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].idText == std::to_string(item.itemId) && slots[i].value == item.amount) found = int32_t(i);
    return found;
}

float ItemSlotBar::TargetX(int32_t slotIndex) const {
    return kFirstX - kSlotWidth * float(int32_t(shownIcons.size()) + slotIndex);
}

void ItemSlotBar::Play(const net::Msg1014& item) {
    currentItemId = item.itemId;
    currentAmount = item.amount;
    const int32_t slot = SlotIndexOf(item);
    CancelInvoke("Settle");
    // The icon is a cell that carries the item; it moves in the bar's own
    // space to its place beside the icons shown.
    auto cell = ui::UIFactory::AddChildComponent<ui::ItemIconCell>(gameObject(), 0, 0, 0);
    if (auto data = ui::ItemUtil::GetItemData(std::to_string(item.itemId))) cell->SetData(data);
    cell->SetCount(item.amount);
    engine::Handle<engine::GameObject> icon(cell->gameObject());
    icon->SetName(std::to_string(item.itemId));
    tween::TweenEngine::StartMove(icon, tween::TweenEngine::BuildArgs({"position", Vector3(TargetX(slot), 0, 0),
                                                                       "duration", kMoveTime, "local", true}));
    shownIcons.push_back(icon);
}

void GuideChoiceView::Awake() { instance = engine::Handle<GuideChoiceView>(this); }

void GuideChoiceView::Close(bool choice) {
    gameObject()->SetActive(false);
    GuideActions::OpenGuideWindow(choice ? kPassageB : kPassageA);
    if (GuideWindowArgs::Instance) {
        GuideWindowArgs::Instance->ShowSpeaker = false;
        engine::Handle<GuideChoiceView> self(this);
        GuideWindowArgs::Instance->OnClose = [self](engine::GameObject* o) {
            if (self) self->OnTalkEnded(o);
        };
    }
    GuideChoiceState::first = 0;
    GuideChoiceState::second = 0;
}

void GuideChoiceView::OnTalkEnded(engine::GameObject*) {}

QuestPromptView* QuestPromptView::GetOrCreate() {
    if (!instance) {
        auto go = engine::GameObject::Create("");
        instance = go->AddComponent<QuestPromptView>();
    }
    return instance.get();
}

// ---------------------------------------------------------------- small views

void FixedIconItem::OnBuild() {
    image = ui::UIFactory::CreateCellGroupView(gameObject(), framework::AssetPaths::SimplePath(n::kQuestFixedIconImage),
                                               0, 0, 50, 50);
}

void KindCountCell::Build() {
    ui::CellGroupView::Build();
    countLabel = ui::UIFactory::CreateLabel(gameObject(), n::kQuestKindCellCountText, 0, 0, 100, 30, 20);
    countLabel->gameObject()->SetName(n::kQuestKindCellCountName);
    countLabel->SetPivot(8);
    countLabel->transform()->SetLocalPosition(Vector3(25, -25, -3.1f));
    countLabel->SetText(std::to_string(count));
    countLabel->gameObject()->SetActive(count != 0);
}

void KindCountCell::SetKind(const std::string& kind) {
    for (const auto& entry : n::kQuestKindCellKinds) {
        if (kind != entry[0]) continue;
        SetTextureName(framework::AssetPaths::SimplePath(entry[1]));
        return;
    }
}

// The texture cell keeps no data of its own, so showing a cell only brings it back.
void KindCountCell::Show(const engine::Value&) { gameObject()->SetActive(true); }

void KindCountCell::SetCount(int32_t value) {
    count = value;
    if (!countLabel) return;
    countLabel->SetText(std::to_string(value));
    countLabel->gameObject()->SetActive(value != 0);
}

void TitledTextView::Start() {
    first = ui::UIFactory::CreateLabel(gameObject(), framework::TextTable::GetTextById(110404), 0, 0, 100, 30, 20);
    second = ui::UIFactory::CreateLabel(gameObject(), framework::TextTable::GetTextById(110405), 20, -20, 100, 30, 20);
    if (!data) {
        gameObject()->SetActive(false);
        return;
    }
    first->SetText(*data);
}

void TitledTextView::SetData(std::optional<std::string> text) {
    data = std::move(text);
    gameObject()->SetActive(true);
    if (first && data) first->SetText(*data);
}

}  // namespace features

// ---------------------------------------------------------------- registration

namespace features {

namespace {

class QuestViewsService : public IQuestViews {
public:
    void StartCountdown(int32_t count) override {
        if (CountdownEffectView* view = CountdownEffectView::instance.get()) view->StartCount(count);
        if (Module94RewardScene* scene = Module94RewardScene::instance.get()) scene->Play(count);
    }
    void PlayItem(const net::Msg1014& item) override {
        if (ItemSlotBar* bar = ItemSlotBar::instance.get()) bar->Play(item);
        if (Module94PrizeReel* reel = Module94PrizeReel::instance.get()) reel->OnResult(item);
    }
    void CloseChoice(bool choice) override {
        if (GuideChoiceView* view = GuideChoiceView::instance.get()) view->Close(choice);
        if (Module94ChoicePanel* panel = Module94ChoicePanel::instance.get()) panel->OnResult(choice);
    }
    void FlyRewards(bool fly) override { GuideTalkWindow::FlyRewards(fly); }
};

class MainScreenQuests : public IMainScreenQuests {
public:
    engine::GameObject* AddQuestList(engine::GameObject* parent, const engine::Vector3& p) override {
        if (!parent) return nullptr;
        auto panel = ui::UIFactory::AddChildComponent<QuestListPanel>(parent, p.x, p.y, p.z);
        return panel ? panel->gameObject() : nullptr;
    }
    engine::GameObject* AddTracker(engine::GameObject* parent, const engine::Vector3& p) override {
        if (!parent) return nullptr;
        auto host = ui::UIFactory::AddChildComponent<QuestTrackerHost>(parent, p.x, p.y, p.z);
        return host ? host->gameObject() : nullptr;
    }
    void AddLevelQuests() override {
        if (QuestListPanel* panel = QuestListPanel::instance.get()) panel->AddLevelQuests();
    }
};

}  // namespace

void InstallModule94Services() {
    static QuestViewsService views;
    engine::Service<IQuestViews>::Install(&views);
    static MainScreenQuests mainScreen;
    engine::Service<IMainScreenQuests>::Install(&mainScreen);
    InstallNpcConversation();
    // The session reset empties the quest registry.
    struct RegistryReset final : framework::IQuestRegistryReset {
        void ClearQuestRegistry() override { Module94Registry::Instance().Clear(); }
    };
    static RegistryReset registryReset;
    engine::Service<framework::IQuestRegistryReset>::Install(&registryReset);
    InstallQuestStateDump();
    // The native game events: code 0 advances an open talk, code 8 asks for
    // the main screen's quest tracker.
    struct NativeTargets final : boot::INativeEventTargets {
        bool AdvanceTalkWindow() override {
            GuideTalkWindow* talk = GuideTalkWindow::instance.get();
            if (!talk) return false;
            talk->Advance();
            return true;
        }
        bool QuestTrackerExists() const override { return QuestTracker::Instance() != nullptr; }
    };
    static NativeTargets nativeTargets;
    engine::Service<boot::INativeEventTargets>::Install(&nativeTargets);
}

void InstallQuestStateDump() {
    // The developer command's dump: the open Module94 view's state, then the
    // quest registry. Without an open view a line says so and the registry
    // is still written.
    struct QuestDump final : scene::IQuestStateDump {
        void DumpQuests() override {
            // Without an open main window the dump ends with an error line;
            // the registry is not written.
            const auto* view = dynamic_cast<const Module94MainWindow*>(Module94View::instance.get());
            if (view == nullptr) {
                engine::Debug::LogError(n::kViewDumpNone);
                return;
            }
            view->DumpState();
            for (const std::string& line : Module94Registry::Instance().Dump()) engine::Debug::Log(line);
        }
    };
    static QuestDump questDump;
    if (!engine::Service<scene::IQuestStateDump>::Installed())
        engine::Service<scene::IQuestStateDump>::Install(&questDump);
}

void RegisterModule94Views() {
    engine::Class<QuestListEntry>("QuestListEntry").Base<engine::MonoBehaviour>();
    engine::Class<QuestListPanel>("QuestListPanel")
        .Base<engine::MonoBehaviour>()
        .Method("Relayout", &QuestListPanel::Relayout)
        .Method("AutoRun", &QuestListPanel::AutoRun)
        .Method("Tick", &QuestListPanel::Tick)
        .Method("CheckPrompt", &QuestListPanel::CheckPrompt)
        .Method("RefreshContainer", &QuestListPanel::RefreshContainer);
    engine::Class<QuestTracker>("QuestTracker").Base<ui::ListItemView>();
    engine::Class<QuestTrackerHost>("QuestTrackerHost").Base<engine::MonoBehaviour>();
    engine::Class<QuestHubWindow>(n::kQuestHubWindowName).Base<ui::WindowBase>();
    framework::WindowNames::Provide(n::kQuestHubWindowName, "Module94");
    engine::Class<CountdownEffectView>("CountdownEffectView")
        .Base<engine::MonoBehaviour>()
        .Method("Finish", &CountdownEffectView::Finish);
    engine::Class<ItemSlotBar>("ItemSlotBar").Base<engine::MonoBehaviour>();
    engine::Class<GuideChoiceView>("GuideChoiceView").Base<engine::MonoBehaviour>();
    engine::Class<QuestPromptView>("QuestPromptView").Base<engine::MonoBehaviour>();
    engine::Class<FixedIconItem>("FixedIconItem").Base<ui::ListItemView>();
    engine::Class<KindCountCell>("KindCountCell").Base<ui::CellGroupView>();
    engine::Class<TitledTextView>("TitledTextView").Base<engine::MonoBehaviour>();
    RegisterGuideTalkWindow();
    RegisterModule94StoryViews();
    InstallModule94Services();
}

}  // namespace features
