/*
 * Holds the module's shared state in static members of Module65Data, together with the actions on
 * it. Requests leave as notifications and windows open through window requests, with the own
 * character's flag deciding which window or receiver is used. Scene models and the target model go
 * into the entity registry under ids kept here, so removing them needs only the id. Delayed and
 * repeated work runs as listeners on the shared main channel and timer, and the callbacks take
 * themselves off again when they are done.
 */
#include "features/module65/Module65Data.h"

#include <algorithm>
#include <utility>

#include "engine/core/Service.h"
#include "features/module65/Module65Names.h"
#include "features/module65/Module65SceneModel.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/text/DateTimeText.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "scene/entity/SceneEntity.h"
#include "scene/main/LocalPlayerSlot.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/WalkGrid.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;

constexpr int32_t kConfirmFirstText = 100706, kConfirmSecondText = 100707;
constexpr int32_t kCaptionAText = 100203, kCaptionBText = 101633;
constexpr int32_t kConfirmFontSize = 24, kConfirmWidth = 400, kConfirmHeight = 250;
// Scene models get consecutive ids from here on: row 0 of the table becomes 10000, row 3 becomes
// 10003.
constexpr int64_t kSceneModelFirstId = 10000;
constexpr int32_t kTargetWatchInterval = 30;
constexpr float kTargetDistance = 500.0f;
constexpr int32_t kEffectStopDelay = 60;
constexpr int32_t kBannerTimeText = 101414, kBannerDoneText = 2;
constexpr int32_t kBannerWidth = 202, kBannerHeight = 26, kBannerY = -200;
constexpr int32_t kBannerLabelX = 10, kBannerLabelWidth = 100, kBannerLabelHeight = 30, kBannerFontSize = 20;
constexpr float kBannerLabelCentre = 100;
constexpr int kPivotLeft = 3, kPivotCentre = 4;
constexpr int kSpriteSliced = 1;

// Null while there is no local player; callers take that as no match and no flag. The pointer
// leads into the player's record, so it is fetched anew for each use and not kept.
const Module65State* OwnState() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    return own ? &Module65StateOf(*own) : nullptr;
}

// Without a position the request carries the zero vector.
void Open(const char* window, int32_t param, int32_t mode, std::optional<engine::Vector3> at = std::nullopt) {
    framework::WindowOpenRequest r{window, param, mode, at.value_or(engine::Vector3{})};
    framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen, r);
}

void Note(const char* name) { framework::AppFacade::Instance().SendNotification(name); }

std::shared_ptr<framework::EventChannel> SharedChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}
std::shared_ptr<framework::TimerChannel> SharedTimer() {
    return framework::EventChannels::GetTimer(framework::kMainChannelName);
}

// A model record of the family: kind 264 with the family's kind text.
std::shared_ptr<scene::BasicEntityData> ModelRecord(int64_t id, std::string modelName, int32_t x, int32_t y,
                                                    engine::Value tag) {
    // Shared by the table's scene models and the target model. The tag tells them apart: a row
    // index as int32 for the former, a text for the latter.
    auto record = std::make_shared<scene::BasicEntityData>();
    record->EntityId = id;
    record->Kind = framework::EntityKind::Kind264;
    record->KindText = n::kModule65SceneModelKindText;
    record->ModelName = std::move(modelName);
    record->MapX = x;
    record->MapY = y;
    record->Tag = std::move(tag);
    return record;
}

// The model is initialised before it is added, so the registry is never handed one without its
// record.
void PlaceModel(const std::shared_ptr<scene::BasicEntityData>& record) {
    auto model = std::make_shared<Module65SceneModel>();
    model->Init(record);
    ui::EntityRegistry::Add(model);
}

// Looks the child up again on every call and gives null if the entity is gone, is no SceneEntity,
// has no game object or lacks the child. A delayed stop can therefore run after the entity has
// changed.
engine::GameObject* EffectChild() {
    auto* entity = dynamic_cast<scene::SceneEntity*>(Module65Data::EffectEntity.get());
    if (!entity || !entity->GetGameObject()) return nullptr;
    engine::Transform* child = entity->GetGameObject()->transform()->Find(n::kModule65EffectChildName);
    return child ? child->gameObject() : nullptr;
}

std::string RemainingText(const std::string& pattern, int32_t seconds) {
    return framework::FormatIndexedSafe(pattern, {framework::DateTimeText::Instance().FormatMinSec(seconds)});
}

}  // namespace

Module65State& Module65StateOf(framework::PlayerData& player) { return player.Modules.Get<Module65State>(); }

// Only a table that loaded as an object is cached, so a failed attempt is repeated on the next
// call. The returned pointer is owned by the cache and holds until Table is reset.
const framework::JsonValue* Module65Data::GetTable() {
    if (!Table) {
        auto table = framework::ConfigTables::Instance().Get(n::kModule65WindowName);
        if (table && table->IsObject()) Table = table;
    }
    return Table.get();
}

int32_t Module65Data::GetConfigInt(int32_t number) {
    const framework::JsonValue* root = GetTable();
    // Numbers count from 1 and the configured list from 0: number 1 reads the entry ending in 0.
    // The widening to int64 keeps the subtraction from overflowing at the smallest int32.
    const std::string path = n::kModule65ConfigIntPrefix + std::to_string(int64_t(number) - 1);
    try {
        if (!root || !ui::ConfigPath::GetNode(root, path)) return 0;
        return ui::ConfigPath::GetInt(root, path);
    } catch (const std::exception&) {
        return 0;  // past the configured list, or not a number
    }
}

bool Module65Data::MatchesStateId() {
    const Module65State* own = OwnState();
    return own && own->StateId == StateIdA;
}

bool Module65Data::MatchesSecondStateId() {
    const Module65State* own = OwnState();
    return own && own->StateId == StateIdB;
}

bool Module65Data::MatchesEitherStateId() { return MatchesStateId() || MatchesSecondStateId(); }

void Module65Data::RequestOutsideMap() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    // Without a local player the request still goes out; only a known player on the excluded map
    // holds it back.
    if (own && own->MapId == n::kModule65NoRequestMapId) return;
    // Set before the note is sent, so that whatever runs during the notification already sees the
    // window as pending.
    OpenPending = true;
    Note(Module65Notes::QueryState);
}

// The flag picks the window: the main one when it is set, the entry window when it is not or when
// there is no local player. The pending mark is cleared after the open request has been sent.
void Module65Data::OpenPendingWindow() {
    const Module65State* own = OwnState();
    Open(own && own->Flag ? n::kModule65WindowName : n::kModule65EntryWindowName, 0, 1, OpenPosition);
    OpenPending = false;
}

void Module65Data::ToggleWindow() {
    Open(n::kModule65TextInputWindowName, -1, 2);
    Open(n::kModule65EntryWindowName, 0, 2);
    Open(n::kModule65WindowName, 0, 0);
}

// With the flag set, the installed views are offered the list first, and the notification goes out
// only if they decline it; with no views installed the list is dropped. Without the flag it goes
// straight out as a notification. The views get a copy of the body because the notification may
// still need it.
void Module65Data::DeliverRankList(engine::Value body) {
    if (body.IsNull()) return;
    const Module65State* own = OwnState();
    if (own && own->Flag) {
        // Only a popup list that is there takes it. Made for a page, it
        // would open over the filtered list that asked for the page, which
        // then never gets its rows, and stay on screen with no window of
        // the player's under it once that list closes.
        auto* views = engine::Service<IModule65Views>::Find();
        if (!views || views->ShowRankList(body)) return;
    }
    framework::AppFacade::Instance().SendNotification(Module65Notes::RankListArrived, std::move(body));
}

void Module65Data::ShowConfirmFirst() {
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(&Module65Data::OnConfirmedFirst);
    ui::ConfirmDialog::Instance()->Show(framework::TextTable::GetTextById(kConfirmFirstText), std::move(confirm), "",
                                        {}, 0, false, kConfirmFontSize, kConfirmWidth, kConfirmHeight);
}

void Module65Data::ShowConfirmSecond() {
    // The captions are static members of the dialog and not arguments of Show, so they are set
    // before it is called.
    ui::ConfirmDialog::firstCaption = framework::TextTable::GetTextById(kCaptionAText);
    ui::ConfirmDialog::secondCaption = framework::TextTable::GetTextById(kCaptionBText);
    ui::DialogCallback confirm;
    confirm += engine::Callback<void()>(&Module65Data::OnConfirmedSecond);
    ui::ConfirmDialog::Instance()->Show(framework::TextTable::GetTextById(kConfirmSecondText), std::move(confirm), "",
                                        {}, 0, false, kConfirmFontSize, kConfirmWidth, kConfirmHeight);
}

void Module65Data::OnConfirmedFirst() { Note(Module65Notes::ConfirmedFirst); }
void Module65Data::OnConfirmedSecond() { Note(Module65Notes::ConfirmedSecond); }

// The list is created by the first entity. Entities are compared by pointer, so adding the same
// one twice keeps a single entry and it refreshes once per pass.
void Module65Data::AddLabelledEntity(std::shared_ptr<IModule65Entity> entity) {
    if (!LabelledEntities) LabelledEntities.emplace();
    if (std::find(LabelledEntities->begin(), LabelledEntities->end(), entity) == LabelledEntities->end())
        LabelledEntities->push_back(std::move(entity));
}

void Module65Data::RefreshLabelledEntities() {
    if (!LabelledEntities) return;
    // A refresh may change the list: walk the entities it had.
    const std::vector<std::shared_ptr<IModule65Entity>> entities = *LabelledEntities;
    // The copy also shares ownership, so an entity that drops out of the list during the walk
    // stays alive until its turn is over.
    for (const auto& entity : entities)
        if (entity) entity->Refresh();
}

// One frame serves all callers and moves from parent to parent, so showing it in one place takes
// it away from the last. Sprite, type and pivot are set once at creation; size, depth, position
// and visibility are set on every call, because they differ between parents.
void Module65Data::ShowSelectionFrame(engine::GameObject* parent, bool visible, int32_t x, int32_t y, int32_t z,
                                      int32_t width, int32_t height, int32_t depth) {
    if (!parent) return;
    if (!SelectionFrame) {
        SelectionFrame = ui::UIFactory::CreateSprite(parent, "", 0, 0, 0, width, height);
        SelectionFrame->SetAtlasAndSprite(ui::UIAssets::GetAtlasA(), n::kModule65SelectionFrameSprite);
        SelectionFrame->SetSpriteType(kSpriteSliced);
        SelectionFrame->SetPivot(kPivotLeft);
    }
    // The frame is detached first and then attached to the new parent, both times without keeping
    // its world position; its local position is set last, relative to that parent.
    engine::Transform* t = SelectionFrame->gameObject()->transform();
    t->SetParent(nullptr, false);
    t->SetParent(parent->transform(), false);
    SelectionFrame->gameObject()->SetActive(visible);
    SelectionFrame->SetSize(width, height);
    SelectionFrame->SetDepth(depth);
    SelectionFrame->SetLocalPosition(float(x), float(y), float(z));
}

// Acts only when the first value is 1: (1, 1) places the models, (1, 0) removes them and (2, 1)
// changes nothing.
void Module65Data::ApplySceneModelSwitch(int32_t a, int32_t b) {
    if (a != 1) return;
    if (b == 1)
        SpawnSceneModels();
    else
        RemoveSceneModels();
}

void Module65Data::SpawnSceneModels() {
    // A filled id list means the models are already placed, so a repeated switch-on adds no second
    // set. RemoveSceneModels empties the list and thereby allows the next placing.
    if (!SceneModelIds.empty()) return;
    auto table = framework::ConfigTables::Instance().Get(n::kModule65SceneModelTable);
    if (!table || !table->IsObject()) return;
    const framework::JsonValue* rows = table->Find(n::kModule65SceneModelRows);
    if (!rows || !rows->IsArray()) return;
    const auto& list = rows->AsArray();
    for (size_t i = 0; i < list.size(); ++i) {
        const framework::JsonValue& row = list[i];
        if (!row.IsObject()) return;
        // Reads a coordinate through its text form, so a number and a numeric text both work. A
        // missing key, a value outside int32 or one that is no integer gives 0.
        auto number = [&](const char* key) -> int32_t {
            const framework::JsonValue* v = row.Find(key);
            if (!v) return 0;
            try {
                return int32_t(ui::ConfigPath::ParseInteger(ui::ConfigPath::TextOf(*v), INT32_MIN, INT32_MAX));
            } catch (const std::exception&) {
                return 0;
            }
        };
        const framework::JsonValue* model = row.Find(n::kModule65SceneModelNameKey);
        const int64_t id = kSceneModelFirstId + int64_t(i);
        PlaceModel(ModelRecord(id, model ? ui::ConfigPath::TextOf(*model) : std::string(),
                               number(n::kModule65SceneModelXKey), number(n::kModule65SceneModelYKey),
                               engine::Value(int32_t(i))));
        // Recorded right after placing, since RemoveSceneModels removes exactly the ids in this
        // list.
        SceneModelIds.push_back(id);
    }
}

void Module65Data::RemoveSceneModels() {
    for (int64_t id : SceneModelIds) ui::EntityRegistry::Remove(id);
    SceneModelIds.clear();
}

// The point is stored in any case, but the watch starts only if TargetWatchEnabled is already set;
// setting the flag later does not start it until the next call.
void Module65Data::SetTargetPoint(int32_t x, int32_t y) {
    TargetPoint = engine::Vector2(float(x), float(y));
    if (TargetWatchEnabled)
        SharedChannel()->AddListener(kTargetWatchInterval, 0,
                                     framework::ChannelListener(&Module65Data::WatchTargetPoint));
}

// Does nothing while the player is missing, on another map or not yet in the scene, and stays
// registered to try again. At a distance of 499 the target counts as reached, at exactly 500 it
// does not.
void Module65Data::WatchTargetPoint() {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own || own->MapId != n::kModule65TargetMapId) return;
    auto player = scene::ExistingLocalPlayer();
    auto entity = player ? player->Entity() : nullptr;
    if (!entity) return;
    const engine::Vector2 at = entity->GetPosition();
    if (ui::AngleMath::Distance(at.x, at.y, TargetPoint.x, TargetPoint.y) >= kTargetDistance) return;
    // The watch removes itself before the model is placed, so one arrival places one model. The
    // listener is built anew here, so it has to name the same function that SetTargetPoint added.
    SharedChannel()->RemoveListener(framework::ChannelListener(&Module65Data::WatchTargetPoint));
    SpawnTargetModel();
}

void Module65Data::SpawnTargetModel() {
    PlaceModel(ModelRecord(TargetModelId, n::kModule65TargetModelName, int32_t(TargetPoint.x), int32_t(TargetPoint.y),
                           engine::Value(std::string(n::kModule65TargetTag))));
}

void Module65Data::RemoveTargetModel() { ui::EntityRegistry::Remove(TargetModelId); }

// Switching the child off and on again restarts an effect that is still showing; activating an
// already active child would change nothing.
void Module65Data::PlayEntityEffect() {
    EffectEntity = ui::EntityRegistry::Get(n::kModule65EffectEntityId);
    engine::GameObject* child = EffectChild();
    if (!child) return;
    child->SetActive(false);
    child->SetActive(true);
    SharedChannel()->AddListener(kEffectStopDelay, 1, framework::ChannelListener(&Module65Data::StopEntityEffect));
}

// Removes its own listener first, so it can also be called early to end the effect at once.
void Module65Data::StopEntityEffect() {
    SharedChannel()->RemoveListener(framework::ChannelListener(&Module65Data::StopEntityEffect));
    if (engine::GameObject* child = EffectChild()) child->SetActive(false);
}

// Hiding stops the timer and destroys the sprite, and the label goes with it as its child. Showing
// reuses an existing banner and only changes its time. With 0 or fewer seconds the done text
// appears and no timer is started.
void Module65Data::SetCountdownBanner(int32_t seconds, bool show) {
    const framework::ChannelListener tick(&Module65Data::TickCountdownBanner);
    if (!show) {
        SharedTimer()->Remove(tick);
        if (BannerSprite) engine::Object::Destroy(BannerSprite->gameObject());
        BannerSprite = nullptr;
        return;
    }
    if (!BannerSprite) {
        BannerSprite =
            ui::UIFactory::CreateSprite(ui::HudScreenAnchors::TopLeftAnchor.get(),
                                        framework::AssetPaths::BundlePathMapped(
                                            n::kModule65WindowName, n::kModule65BannerName, n::kModule65UiFolder),
                                        0, float(kBannerY), 0, kBannerWidth, kBannerHeight);
        BannerSprite->SetPivot(kPivotLeft);
        // The position is given again after the pivot has changed, so that it applies to the
        // sprite's left edge.
        BannerSprite->SetLocalPosition(0, float(kBannerY), 0);
        BannerSprite->SetDepth(1);
        BannerLabel = ui::UIFactory::CreateLabel(BannerSprite->gameObject(), "", kBannerLabelX, 0, kBannerLabelWidth,
                                                 kBannerLabelHeight, kBannerFontSize);
        BannerLabel->SetPivot(kPivotCentre);
        BannerLabel->gameObject()->transform()->SetLocalPosition(engine::Vector3(kBannerLabelCentre, 0, 0));
        BannerLabel->SetDepth(2);
    }
    BannerSeconds = seconds;
    std::string text;
    if (seconds >= 1) {
        SharedTimer()->Add(1, 0, tick);
        text = RemainingText(framework::TextTable::GetTextById(kBannerTimeText), BannerSeconds);
    } else {
        text = framework::TextTable::GetTextById(kBannerDoneText);
    }
    if (BannerLabel) BannerLabel->SetText(framework::FormatIndexedSafe(n::kModule65BannerFormat, {text}));
}

// Writes the time first and counts down afterwards. From 3 seconds the ticks show 3, 2 and 1, and
// the third one reaches 0 and replaces the time with the done text in the same call.
void Module65Data::TickCountdownBanner() {
    if (BannerLabel) {
        // Here the time text goes into the banner format first and the remaining time is filled in
        // second, while SetCountdownBanner works the other way round. A change to either text has
        // to suit both orders.
        const std::string pattern = framework::FormatIndexedSafe(n::kModule65BannerFormat,
                                                                 {framework::TextTable::GetTextById(kBannerTimeText)});
        BannerLabel->SetText(RemainingText(pattern, BannerSeconds));
    }
    if (--BannerSeconds != 0) return;
    // With 0 seconds this call only writes the done text and adds no timer, so the removal that
    // follows ends the countdown.
    SetCountdownBanner(0, true);
    SharedTimer()->Remove(framework::ChannelListener(&Module65Data::TickCountdownBanner));
}

// Puts the listed static members back to fixed starting values, so that one test does not see
// another's state. Sprites and labels are only let go here, not destroyed, and no listener is
// removed.
void Module65Data::ResetForTests() {
    StateIdA = 40;
    StateIdB = 30;
    StateIdC = 0;
    ViewTable.reset();
    Table.reset();
    SharedCount = 0;
    OpenPending = false;
    SelectedId = 0;
    TargetWatchEnabled = false;
    TargetPoint = {0, 0};
    TargetModelId = 13234659132;
    InputLimit = 88;
    WindowPanelDepth = 0;
    ModeIsZero = false;
    OpenPosition.reset();
    RemainingA = RemainingB = TotalA = TotalB = 0;
    OptionFlag = false;
    OptionValue = 0;
    DetailMode = -1;
    SecondMode = false;
    StateList.clear();
    LabelledEntities.reset();
    SelectionFrame = nullptr;
    SceneModelIds.clear();
    EffectEntity.reset();
    BannerLabel = nullptr;
    BannerSeconds = 0;
    BannerSprite = nullptr;
}

// Keeps weak references, so being listed does not keep an entity alive. Expired entries are
// dropped on each addition, which stops the list from growing with dead ones, and an entity
// already listed is not added twice.
void Module65Data::AddCountdownEntity(const std::shared_ptr<scene::SceneEntity>& entity) {
    if (!entity) return;
    std::erase_if(CountdownEntities, [](const std::weak_ptr<scene::SceneEntity>& e) { return e.expired(); });
    for (const auto& listed : CountdownEntities)
        if (listed.lock() == entity) return;
    CountdownEntities.push_back(entity);
}

}  // namespace features
