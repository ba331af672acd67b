/*
 * Gives a map entity its root object, its model and what hangs on them, following a data record.
 * Load picks the bundle name and requests it; OnModelLoaded builds the model under the root and
 * adds collider, animator, labels and statuses, while OnModelLoadStatus turns a failed request to
 * a fallback model. The loadPending mark ties these steps together: Destroy clears it, and a
 * result that comes later is dropped. SetMapPosition writes moves back to the record, and
 * UpdateVisibility compares the position with the map bounds to call Show, which loads if there is
 * no model, or Hide.
 */
#include "scene/entity/SceneEntity.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Facade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/text/DateTimeText.h"
#include "scene/SceneChannel.h"
#include "scene/SceneNames.h"
#include "scene/effects/FloatingNumbers.h"
#include "scene/effects/SceneEffectRegistry.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/SceneLookups.h"
#include "scene/main/MainScene.h"
#include "scene/map/MapBounds.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerLook.h"
#include "scene/state/SceneState.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/chat/ChatViewUtil.h"
#include "ui/globals/GameGlobals.h"
#include "ui/util/WalkGrid.h"
#include "ui/widgets/ModelAnimator.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace scene {

namespace {

// The parent of every entity's root.
engine::Handle<engine::GameObject> EntityParent() { return SceneLookups::EntityContainer(); }

// The facing of every model loaded on map 50001.
constexpr int32_t kMap50001Facing = -175;

}  // namespace

SceneEntity::SceneEntity() = default;

// The tick listener is bound to this raw pointer and must leave the channel before the object
// dies.
SceneEntity::~SceneEntity() { Unsubscribe(); }

void SceneEntity::Subscribe() {
    SceneChannel()->AddListener(1, 0, framework::ChannelListener(this, &SceneEntity::OnTick), nullptr, -1);
    subscribed_ = true;
}

void SceneEntity::Unsubscribe() {
    // Destroy unsubscribes and the destructor does so again; the flag makes the second call do
    // nothing.
    if (!subscribed_) return;
    subscribed_ = false;
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &SceneEntity::OnTick));
}

// Takes over a record and puts the entity where it says. A null record clears data but leaves
// root, facing and position as they were.
void SceneEntity::ApplyData(std::shared_ptr<framework::EntityData> record) {
    hiddenOnce = false;
    data = std::move(record);
    if (!data) return;
    SetDirection(data->Direction);
    SetMapPosition(float(data->MapX), float(data->MapY));
}

void SceneEntity::SetDirection(int32_t angle) {
    if (!rootObject) return;
    // Negated as a float: a server's angle may be INT32_MIN.
    rootObject->transform()->SetRotation(engine::Quaternion::Euler(0, -float(angle), 0) * FacingRotations::kRootTilt);
    facing_ = angle;
    // The labels hang below the root and would turn with it. Their world rotation is set again
    // after the root's, so the text keeps facing the same way at any angle.
    if (nameLabel) nameLabel->transform()->SetRotation(FacingRotations::kLabel);
    if (countdownLabel) countdownLabel->transform()->SetRotation(FacingRotations::kWidget);
    if (numberHolder && data) {
        auto& entries = numberHolder->entries;
        for (std::size_t i = entries.size(); i-- > 0;)
            if (entries[i].active && entries[i].sourceId == data->EntityId && entries[i].widget)
                entries[i].widget->transform()->SetRotation(FacingRotations::kLabel);
    }
}

void SceneEntity::SetMapPosition(float x, float y) {
    position = engine::Vector2(x, y);
    if (data) {
        // A server's coordinate near the int32 limits comes back as a float
        // past them.
        data->MapX = engine::CheckedInt<int32_t>(x, "scene entity", "map x");
        data->MapY = engine::CheckedInt<int32_t>(y, "scene entity", "map y");
    }
    // The map lies on the ground plane: map y becomes the scene's z and the height is 0. Position
    // (120, 45) puts the root at (120, 0, 45).
    if (rootObject) rootObject->transform()->SetLocalPosition(engine::Vector3(x, 0, y));
    const int32_t cell = SceneLookups::WalkCellAt(x, y, "scene entity");
    // The shade flag belongs to the model, so a move made before the model arrives does not set
    // it.
    if (modelObject) SetShadeFlag(cell == 3 || cell == 6);
}

void SceneEntity::UpdateVisibility() {
    const bool visible = MapBounds::Contains(position.x, position.y);
    // Acts on a change only. lastVisible is stored before the branches, so an entity that the map
    // rule keeps on screen is not asked to hide again at the next call.
    if (visible == lastVisible) return;
    lastVisible = visible;
    if (visible) {
        hiddenOnce = false;
        Show();
        return;
    }
    // A character running out of view stops running.
    if (auto* actor = dynamic_cast<ActorEntity*>(this); actor && actor->animState == 2) SetAnimState(0, 1, false);
    // Map 40001 keeps its configured scene entities on screen.
    if (SceneState::ShowsEntity(this)) Hide();
}

void SceneEntity::Show() {
    // Coming into view also loads an entity for the first time, or again after Destroy. While a
    // request is under way no second one is started.
    if (!modelObject && !loadPending) {
        Load();
        return;
    }
    if (!rootObject || rootObject->activeSelf()) return;
    rootObject->SetActive(true);
    // A dead actor is forced into state 4 once its root is switched on again. Both values are
    // tested, so a record with hp 0 and maxHp 0 is not taken for a death.
    if (auto* actor = dynamic_cast<ActorData*>(data.get()); actor && actor->hp == 0 && actor->maxHp != 0)
        SetAnimState(4, 1, true);
}

// ---------------------------------------------------------------- selection, labels, bar

void SceneEntity::SetSelected(bool flag) {
    // This return also ends the chain when one entity deselects another that is already
    // unselected.
    if (flag == selected) return;
    selected = flag;
    const int64_t id = data ? data->EntityId : 0;
    auto* rules = engine::Service<IActorRules>::Find();
    if (flag) {
        auto self = shared_from_this();
        // The previous entity goes first, because its own deselection sets selectedEntity to null.
        // Done after the assignment below, it would wipe out the entity just selected.
        if (auto previous = std::dynamic_pointer_cast<SceneEntity>(ui::EntityRegistry::selectedEntity);
            previous && previous != self)
            previous->SetSelected(false);
        ui::EntityRegistry::selectedEntity = self;
        if (data && rules) rules->SetSelectedTargetId(id);
        if (auto last = lastSelected.lock(); last && last != self) last->SetSelected(false);
        lastSelected = self;
    } else {
        // The target id is cleared only while it still names this entity. If the target is already
        // 7, deselecting entity 5 leaves 7 in place.
        if (rules && id != 0 && rules->SelectedTargetId() == id) rules->SetSelectedTargetId(0);
        ui::EntityRegistry::selectedEntity = nullptr;
    }
}

// Makes the label as a child of the model with a placeholder text; RefreshLabelOffset then moves
// it to the head point, and SetNameText fills in the real name.
void SceneEntity::CreateNameLabel() {
    if (!modelObject) return;
    auto label = uikit::UITools::CreateWidget<uikit::UILabel>(modelObject.get());
    if (!label) return;
    nameLabelWidget = label;
    nameLabel = engine::Handle<engine::GameObject>(label->gameObject());
    label->SetFontSize(20);
    if (auto* font = ui::UIAssets::GetFont()) label->SetBitmapFont(font);
    label->SetOverflowMethod(2);
    label->SetMaxLineCount(2);
    label->SetText(entity_names::kLabelPlaceholder);
    const int32_t kind = data ? data->Kind : 0;
    const bool player = kind == framework::EntityKind::Kind262 || kind == framework::EntityKind::Kind259;
    label->SetDepth(kind == framework::EntityKind::Kind262 ? 2 : -1);
    label->SetGradient(true);
    label->SetEffectStyle(2);
    label->SetEffectDistance(engine::Vector2(1, 1));
    label->SetEffectColor(engine::Color(39 / 255.0f, 39 / 255.0f, 39 / 255.0f, 1));
    // weak_from_this gives an empty pointer where shared_from_this would throw, so an entity
    // without a shared owner is simply not listed.
    if (auto* list = engine::Service<ILabelledEntities>::Find())
        if (auto self = weak_from_this().lock()) list->Add(self);
    // On a model without the head point the label stays a direct child of the model, and neither
    // its offset nor its colour is set.
    if (!modelObject->transform()->Find(player ? entity_names::kPlayerHeadPoint : entity_names::kOtherHeadPoint))
        return;
    RefreshLabelOffset();
    RefreshNameColor();
}

void SceneEntity::RefreshLabelOffset() {
    if (!modelObject || !nameLabelWidget) return;
    const int32_t kind = data ? data->Kind : 0;
    const bool player = kind == framework::EntityKind::Kind262 || kind == framework::EntityKind::Kind259;
    engine::Transform* point =
        modelObject->transform()->Find(player ? entity_names::kPlayerHeadPoint : entity_names::kOtherHeadPoint);
    if (!point) return;
    engine::Transform* label = nameLabelWidget->transform();
    if (label->parent() != point) label->SetParent(point, false);
    // The model is scaled by the record's scale; the head point undoes it so
    // that the label keeps its size (an axis of scale 0 keeps scale one).
    const engine::Vector3 scale = data ? data->Scale : engine::Vector3(1, 1, 1);
    // A record scale of (2, 4, 1) gives the point (0.5, 0.25, 1), so that the product on each axis
    // is 1.
    point->SetLocalScale(engine::Vector3(scale.x != 0 ? 1 / scale.x : 1, scale.y != 0 ? 1 / scale.y : 1,
                                         scale.z != 0 ? 1 / scale.z : 1));
    label->SetLocalPosition(engine::Vector3(0, 0, 0));
    // A world rotation, set after the reparenting so that the new parent's own turn does not carry
    // over to the text.
    label->SetRotation(FacingRotations::kLabel);
}

// The kind is asked first and the text tag only for the kinds left over, so a Kind257 entity keeps
// its orange even with the green tag. The tag test compares the first three characters; starting
// at position 0 is valid for a shorter or empty text too, which then just does not match.
void SceneEntity::RefreshNameColor() {
    const int32_t kind = data ? data->Kind : 0;
    if (kind == framework::EntityKind::Kind262) {
        auto* own = dynamic_cast<framework::LocalPlayerData*>(data.get());
        // A record that is not a LocalPlayerData leaves own null and takes the second colour.
        const bool first = own && own->Field5 == 1;
        SetNameColor(true, first ? engine::Color(0, 216 / 255.0f, 1, 1)
                                 : engine::Color(253 / 255.0f, 118 / 255.0f, 232 / 255.0f, 1));
    } else if (kind == framework::EntityKind::Kind257) {
        SetNameColor(true, engine::Color(250 / 255.0f, 153 / 255.0f, 0, 1));
    } else if (data && data->KindText && data->KindText->compare(0, 3, entity_names::kGreenNameTag) == 0) {
        SetNameColor(true, engine::Color(0, 1, 12 / 255.0f, 1));
    } else {
        SetNameColor(false, engine::Color(1, 1, 1, 1));
    }
}

void SceneEntity::SetNameColor(bool gradient, const engine::Color& colour) {
    if (!nameLabelWidget) return;
    nameLabelWidget->SetGradient(gradient);
    nameLabelWidget->SetGradientTop(engine::Color(1, 1, 1, 1));
    nameLabelWidget->SetGradientBottom(colour);
    const int32_t kind = data ? data->Kind : 0;
    // These two kinds get one flat colour, so the gradient switched on above is switched off
    // again. Other kinds with a gradient run from white at the top to the colour at the bottom.
    if (kind == framework::EntityKind::Kind262 || kind == framework::EntityKind::Kind259) {
        nameLabelWidget->SetColor(colour);
        nameLabelWidget->SetGradient(false);
    }
}

namespace {

template <std::size_t N>
bool IsOneOf(const std::optional<std::string>& tag, const char* const (&tags)[N]) {
    // An entity without a tag matches no list.
    if (!tag) return false;
    for (const char* t : tags)
        if (*tag == t) return true;
    return false;
}

// Gives an empty name when there is no own character or no look for it.
std::string OwnGuildName() {
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const PlayerLook* look = own ? FindLook(*own) : nullptr;
    return look ? look->groupName : std::string();
}

}  // namespace

// SetNameText shortens name and guild separately, before it adds the colour prefixes and the line
// break, so a cut cannot fall inside one of those.
std::string SceneEntity::LabelText(const std::string& text) {
    return ui::ChatViewUtil::LeadingCharacters(text, kMostLabelCharacters);
}

void SceneEntity::SetNameText(const std::string& text) {
    if (!nameLabelWidget) return;
    std::string line = LabelText(text);
    std::string guild = data ? data->GuildName.value_or("") : "";
    // A player's guild is its group record (the appearance's id and name).
    if (const auto* player = dynamic_cast<const framework::PlayerData*>(data.get()))
        if (const PlayerLook* look = FindLook(*player)) guild = look->groupName;
    const std::string shownGuild = LabelText(guild);
    if (data && IsOneOf(data->KindText, entity_names::kGuildComparedTags)) {
        // The full guild names are compared, not the shortened ones, which could be equal for two
        // guilds that begin alike.
        if (guild == OwnGuildName()) {
            line = entity_names::kGuildOwnColour + shownGuild + entity_names::kGuildLineBreak + line;
            // The own guild's entity is never an opponent.
            ui::GameGlobals::ProtectedEntityB = data->EntityId;
        } else {
            line = entity_names::kGuildOtherColour + shownGuild + entity_names::kGuildLineBreak + line;
        }
    } else if (data && IsOneOf(data->KindText, entity_names::kGuildOwnColourTags)) {
        line = entity_names::kGuildOwnColour + shownGuild + entity_names::kGuildLineBreak + line;
    }
    nameLabelWidget->SetText(line);
}

std::string SceneEntity::GetEntityKey() const {
    if (!data) return "";
    // The shift drops the low eight bits of the kind: 262 >> 8 is 1, as for every value from 256
    // to 511. Entities of such kinds share that part of the key and differ by id.
    return SceneLookups::EntityKey(data->Kind >> 8, data->EntityId);
}

namespace {

// The countdown's view of its label above the entity.
class CountdownLabel final : public framework::ICountdownLabel {
public:
    // The entity keeps its own handle to the same label, so the text can be set from either side.
    explicit CountdownLabel(engine::Handle<uikit::UILabel> label) : label_(std::move(label)) {}
    bool Exists() const override { return bool(label_); }
    void SetText(const std::string& text) override {
        if (label_) label_->SetText(text);
    }
    void Destroy() override {
        if (!label_) return;
        label_->gameObject()->SetActive(false);
        engine::Object::DestroyImmediate(label_->gameObject());
        // With the handle emptied, Exists turns false and further SetText or Destroy calls do
        // nothing.
        label_ = nullptr;
    }

private:
    engine::Handle<uikit::UILabel> label_;
};

}  // namespace

void SceneEntity::ShowCountdown() {
    if (!modelObject) return;
    // The label is reused by later calls until StopCountdown empties the handle.
    if (!countdownLabel) {
        engine::Transform* point = modelObject->transform()->Find(entity_names::kOtherHeadPoint);
        auto label = uikit::UITools::CreateWidget<uikit::UILabel>(modelObject.get());
        if (!label) return;
        if (auto* font = ui::UIAssets::GetFont()) label->SetBitmapFont(font);
        // On a model without the head point the label stays under the model itself, with the same
        // local offset.
        if (point) label->transform()->SetParent(point, false);
        label->transform()->SetLocalScale(engine::Vector3(0.015f, 0.015f, 1));
        label->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.4f));
        label->transform()->SetRotation(FacingRotations::kWidget);
        countdownLabel = label;
    }
    if (auto* list = engine::Service<ICountdownEntities>::Find())
        list->Add(shared_from_this());
    else
        engine::Debug::Log("scene entity: no countdown list; the countdown of " + GetEntityKey() + " is not listed");
    // Has to run before Start, which is handed the seconds computed here.
    UpdateCountdownSeconds();
    countdown.Start(countdown.Seconds, std::make_unique<CountdownLabel>(countdownLabel));
}

void SceneEntity::UpdateCountdownSeconds() {
    const auto* actor = dynamic_cast<const ActorData*>(data.get());
    // An end time of 1090 at server time 1000 gives 90. The difference is not held at 0, so an end
    // already past gives a negative number; a record that is not an actor's gives 0.
    countdown.Seconds = actor ? actor->endTime - framework::SceneContext::ServerTime : 0;
    if (countdownLabel) countdownLabel->SetText(framework::DateTimeText::Instance().FormatMinSec(countdown.Seconds));
}

void SceneEntity::StopCountdown() {
    countdown.Stop();
    // Emptying the handle makes the next ShowCountdown build a new label.
    countdownLabel = nullptr;
}

// Requests the attachment named by the record, if there is one. The bundle and the asset in it
// share that name, which OnExtraModelLoaded reads from the record again.
void SceneEntity::LoadExtraModel() {
    if (!data || !data->AttachmentBundle || data->AttachmentBundle->empty()) return;
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(*data->AttachmentBundle, entity_names::kExtraModelFolder),
        framework::LoadCallback(this, &SceneEntity::OnExtraModelLoaded), {}, {}, {}, 2);
}

void SceneEntity::OnExtraModelLoaded(framework::LoadParam& bundle) {
    // Tested again because the entity may have been destroyed, or its record changed, between the
    // request and the result.
    if (!modelObject || !data || !data->AttachmentBundle) return;
    const std::string& name = *data->AttachmentBundle;
    // The main scene releases the bundle at the next map change.
    if (auto* scene = dynamic_cast<MainScene*>(framework::SceneContext::MainScene)) scene->AddAssetA(bundle.path);
    engine::Handle<engine::GameObject> copy = InstantiateAsset(bundle.bundle, name);
    if (!copy) {
        engine::Debug::LogError("scene entity: the bundle " + bundle.path + " holds no extra model '" + name + "'");
        return;
    }
    // The model is the parent unless the name is on the list and the model has the extra point. A
    // listed name on a model without that point still hangs on the model.
    engine::Transform* parent = modelObject->transform();
    for (const char* atPoint : entity_names::kExtraModelsAtPoint)
        if (name == atPoint)
            if (engine::Transform* point = modelObject->transform()->Find(entity_names::kExtraModelPoint))
                parent = point;
    copy->transform()->SetParent(parent, false);
    copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    copy->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    copy->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    GameObjectUtil::RefreshShaders(copy->transform(), false);
    extraModel = copy;
}

void SceneEntity::CreateHealthBar() {
    // The bar hangs on the name label, so CreateNameLabel must have run before; without a label
    // there is no bar. An existing bar is kept.
    if (healthBarFill || !nameLabel) return;
    auto back = ui::UIFactory::CreateButton(nameLabel.get(), entity_names::kHealthBarBack, 0, 0);
    if (!back) return;
    back->SetPivot(3);
    back->SetDimensions(80, 8);
    back->transform()->SetLocalPosition(engine::Vector3(-40, 25, 0));
    // The fill is a child of the back with the same pivot and the same 80 by 8 size. Scale one
    // therefore matches the back, and SetHealthBar needs to change only x.
    auto fill = ui::UIFactory::CreateButton(back->gameObject(), entity_names::kHealthBarFill, 0, 0);
    if (!fill) return;
    fill->SetPivot(3);
    fill->SetDimensions(80, 8);
    fill->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    healthBarFill = fill;
}

void SceneEntity::SetHealthBar(int32_t current, int32_t maximum) {
    if (!healthBarFill) return;
    // A record without a maximum shows an empty bar, not a scale of infinity.
    const float scale = maximum > 0 ? float(current) / float(maximum) : 0.0f;
    // 30 of 120 gives 0.25, which is 20 of the 80 units. Dividing the integers without the casts
    // would give 0.
    healthBarFill->transform()->SetLocalScale(engine::Vector3(scale, 1, 1));
}

void SceneEntity::PlayEffectAtPoint(int32_t kind, int32_t value, int64_t extra) {
    if (!modelObject || !numberHolder) return;
    engine::Transform* point = modelObject->transform()->Find(entity_names::kNumberPoint);
    // A value of 0 shows nothing, except for kinds 3 and 8, which are passed on whatever their
    // value.
    if (!point || (kind != 3 && kind != 8 && value == 0)) return;
    numberHolder->Show(modelObject.get(), point, data ? data->EntityId : 0, kind, value, extra);
}

void SceneEntity::SetDimmed(bool flag) {
    // Without a model, or with the fallback model shown, the call returns before dimmed changes.
    // The flag thus tells what was really applied, and the same call can be repeated later.
    if (flag == dimmed || !modelObject) return;
    if (fallbackModelName && modelName == *fallbackModelName) return;
    dimmed = flag;
    // The factor goes into all four channels, so dimming lowers the alpha to 0.3 too. Only
    // renderers on the model's direct children are reached, and undimming writes full white
    // whatever colour the material had before.
    const float f = flag ? 0.3f : 1.0f;
    engine::Transform* t = modelObject->transform();
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (auto r = t->GetChild(i)->gameObject()->GetComponent<engine::Renderer>())
            if (auto m = r->material()) m->SetColor(engine::Color(f, f, f, f));
}

// A fallback chosen by OnModelLoadStatus wins over the record's names. Load resets it before
// calling this, so a fresh load tries the record's own model first.
void SceneEntity::SetModelName() {
    if (fallbackModelName)
        modelName = *fallbackModelName;
    else if (data && data->AlternateAssetName && !data->AlternateAssetName->empty())
        modelName = *data->AlternateAssetName;
    else
        modelName = data ? data->GetModelName() : "";
}

void SceneEntity::AddBoxCollider() {
    if (!rootObject) return;
    // The root can outlive a model, so a collider from an earlier load is reused and only measured
    // anew.
    collider = rootObject->GetComponent<engine::BoxCollider>();
    if (!collider) collider = rootObject->AddComponent<engine::BoxCollider>();
    // The box is looked up by modelName, which after a failed load is the fallback's name. A
    // looked-up value of 0.5 becomes 50 here.
    collider->SetCenter(ui::EntityRegistry::ColliderCenter(modelName) * 100.0f);
    collider->SetSize(ui::EntityRegistry::ColliderSize(modelName) * 100.0f);
}

// Hands the state to the animator, which exists only once OnModelLoaded has made it; a state asked
// for earlier is dropped, not queued. For state 1 of a type 2 actor the caller's mode and force
// are not used.
void SceneEntity::SetAnimState(int32_t state, int32_t mode, bool force) {
    if (!modelHolder_) return;
    // An actor of type 2 walks in its own way: mounted in the plain walk
    // (unless it is in state 2 already), else in the walk of mode 2.
    if (const auto* actor = dynamic_cast<const ActorData*>(data.get()); state == 1 && actor && actor->typeValue == 2) {
        if (actor->mountValue == 0)
            modelHolder_->SetState(1, 2, false);
        else if (modelHolder_->GetState() != 2)
            modelHolder_->SetState(1, 1, false);
        return;
    }
    modelHolder_->SetState(state, mode, force);
}

void SceneEntity::RefreshVisibility() {
    if (rootObject) rootObject->SetActive(!ui::EntityRegistry::actionBlock);
    // Asks for the state the animator already has, with force set, so that it is applied again
    // after the root was switched.
    SetAnimState(modelHolder_ ? modelHolder_->GetState() : 0, 1, true);
}

void SceneEntity::LogUnhandled() { engine::Debug::Log("scene entity: a call this kind does not handle"); }

// Chooses a fallback by the record's kind and requests it in place of the failed model. Kinds
// without a fallback are only logged.
void SceneEntity::OnModelLoadStatus(framework::LoadRequest& request) {
    const int32_t kind = data ? data->Kind : 0;
    std::string folder = entity_names::kFallbackFolder;
    if (kind == framework::EntityKind::Kind257) {
        fallbackModelName = entity_names::kNpcFallbackModel;
    } else if (kind == framework::EntityKind::Kind261) {
        fallbackModelName = entity_names::kMonsterFallbackModel;
    } else if (kind == framework::EntityKind::Kind259 || kind == framework::EntityKind::Kind262) {
        const std::string name = data ? data->GetModelName() : "";
        // A name already cut to its fallback gets no further retry.
        if (name.size() <= 2 || (fallbackModelName && *fallbackModelName == name.substr(0, 2))) {
            engine::Debug::Log("scene entity: no fallback model for " + request.path());
            return;
        }
        // The first two characters of the name serve as the fallback: "ab305" would become "ab".
        // Unlike the two fixed models above, it is looked for in the record's own folder.
        fallbackModelName = name.substr(0, 2);
        folder = GetModelFolder();
    } else {
        engine::Debug::Log("scene entity: no model for " + request.path());
        return;
    }
    // When the failed model already is the fallback, asking for it again would only repeat the
    // failure.
    if (modelName == *fallbackModelName) {
        engine::Debug::Log("scene entity: the fallback model failed too: " + request.path());
        return;
    }
    loadPending = true;
    modelName = *fallbackModelName;
    // No status callback is passed here, unlike in Load, so a failure of the fallback does not
    // lead back into this method.
    framework::ResourceLoader::Instance().LoadBundle(framework::AssetPaths::BundlePath(modelName, folder),
                                                     framework::LoadCallback(this, &SceneEntity::OnModelLoaded), {}, {},
                                                     {}, 2);
}

// Switching the root off keeps the model, so Show only has to switch it on again. The entities
// destroyed below lose theirs and are loaded anew by Show.
void SceneEntity::Hide() {
    if (rootObject) rootObject->SetActive(false);
    if (!data) return;
    // Placed scenery, placed objects and configured entities are made again
    // when they come back into view.
    const std::string folder = GetModelFolder();
    if (data->Kind == EntityKinds::kDestroyedWhenHidden || folder == names::kSpawnFolder1 ||
        folder == names::kSpawnFolder2)
        Destroy();
}

std::string SceneEntity::GetModelFolder() const {
    // A record without a model name has no bundle to take a folder from.
    if (!data || (!data->ModelFolder && data->GetModelName().empty())) return names::kEntityModelFolder;
    return data->GetModelFolder();
}

// The bundle is found by modelName, but the asset to take out of it may be named by the record
// instead.
std::string SceneEntity::ResolveAssetName() const {
    if (data && data->assetNameOverride) return *data->assetNameOverride;
    if (data && data->AlternateAssetName && !data->AlternateAssetName->empty()) return *data->AlternateAssetName;
    return modelName;
}

void SceneEntity::OnModelLoadedHook() {
    engine::Debug::Log(std::string(entity_names::kModelLoadedLine) + GetEntityKey() + " " + modelName);
}

namespace {

// A player, monster or companion of another line than the own character's.
bool OnAnotherLine(const framework::EntityData& record) {
    // Kinds outside the list belong to no line and are shown on every one.
    bool lined = false;
    for (int32_t kind : EntityKinds::kLinedKinds) lined = lined || record.Kind == kind;
    if (!lined) return false;
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    const int32_t ownLine = own ? own->lineId : -1;
    return ownLine >= 0 && record.lineId >= 0 && ownLine != record.lineId;
}

}  // namespace

std::string SceneEntity::ModelPath() const { return framework::AssetPaths::BundlePath(modelName, GetModelFolder()); }

// The root is made once and kept across loads. Position and direction are set on it, so they can
// be applied while the model is still on its way.
void SceneEntity::EnsureRoot() {
    if (rootObject) return;
    rootObject = engine::GameObject::Create(data ? std::to_string(data->EntityId) : std::string("entity"));
    rootObject->transform()->SetParent(EntityParent()->transform(), false);
    rootObject->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    rootObject->transform()->SetRotation(engine::Quaternion::Euler(0, 0, 180));
}

void SceneEntity::Load() {
    loadPending = true;
    // Leftovers of an earlier load are cleared before SetModelName, which would otherwise pick the
    // old fallback again.
    if (data) data->assetNameOverride.reset();
    fallbackModelName.reset();
    SetModelName();
    // Comes before the request, because OnModelLoaded attaches the model only to a root that
    // already exists.
    EnsureRoot();
    framework::ResourceLoader::Instance().LoadBundle(
        ModelPath(), framework::LoadCallback(this, &SceneEntity::OnModelLoaded), {},
        framework::LoadStatusCallback(this, &SceneEntity::OnModelLoadStatus), {}, 2);
}

// Builds the model and all that depends on it, in an order the later steps rely on. A monster's
// bundle is handed to the main scene before the early returns, so it is registered for release
// even when its model is not wanted.
void SceneEntity::OnModelLoaded(framework::LoadParam& bundle) {
    // A monster's bundle is released with the map.
    if (data && data->Kind == EntityKinds::kMonster)
        if (auto* scene = dynamic_cast<MainScene*>(framework::SceneContext::MainScene)) scene->AddAssetA(bundle.path);
    if (data && OnAnotherLine(*data)) return;
    // Destroy clears the mark while a request runs, so the late result ends here instead of giving
    // a removed entity a model. A second result for the same request ends here too.
    if (!loadPending) return;
    loadPending = false;
    loadedBundle = bundle.bundle;
    assetName = ResolveAssetName();
    engine::Handle<engine::GameObject> model = InstantiateAsset(bundle.bundle, assetName);
    // The mark is already cleared at this point, so an entity still without a model can be loaded
    // again by the next Show.
    if (!model) {
        engine::Debug::LogError("scene entity: the bundle " + bundle.path + " holds no model '" + assetName + "'");
        return;
    }
    modelObject = model;
    engine::Transform* tr = model->transform();
    if (rootObject) tr->SetParent(rootObject->transform(), false);
    tr->SetLocalScale(data ? data->Scale : engine::Vector3(1, 1, 1));
    tr->SetLocalPosition(engine::Vector3(0, 0, 0));
    tr->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    if (data) model->SetName(std::to_string(data->EntityId));
    GameObjectUtil::RefreshShaders(tr, false);
    // A configured texture replaces the first child's main texture.
    if (data && data->TextureName && bundle.bundle && tr->childCount() > 0)
        if (auto texture = bundle.bundle->LoadAsset<engine::Texture2D>(*data->TextureName))
            if (auto r = tr->GetChild(0)->gameObject()->GetComponent<engine::Renderer>())
                if (auto m = r->material()) m->SetMainTexture(texture);
    // On the maps of band 21101-21107 a selected entity tells that its model is in.
    if (int32_t map = 0; SceneState::TryCurrentMapId(map) && map >= 21101 && map <= 21107 && selected && data)
        framework::Facade::InstanceBase().SendNotification(entity_names::kEntityModelReady, engine::Value(data));
    OnModelLoadedHook();
    LoadExtraModel();
    numberHolder = std::make_unique<FloatingNumberHolder>();
    AddBoxCollider();
    // The animator from an earlier load is kept and given the new model.
    if (modelHolder_)
        modelHolder_->SetModel(model.get());
    else
        modelHolder_ = std::make_unique<ui::ModelAnimator>(model.get());
    // Characters carry their name (the player kinds build their own labels),
    // unless a guide holds the labels back, and, when their record asks for
    // one, a health bar and a countdown.
    const IPlayerFeatures* features = PlayerFeatures();
    if (IsActor() && !AssemblesModel() && !(features && features->GuideActive())) CreateNameLabel();
    if (const auto* actor = dynamic_cast<const ActorData*>(data.get())) {
        // Relies on the name label made just above; while labels are held back, CreateHealthBar
        // finds none and makes no bar.
        if (actor->hasHealthBar) CreateHealthBar();
        if (actor->endTime > 0) ShowCountdown();
    }
    // Set before the record is applied and OnModelReady runs, so that code reached from those
    // calls already sees the model as ready.
    modelReady = true;
    SetEntityData(data);
    OnModelReady();
    // Map 30001 sets its monsters up itself; map 50001 turns every new
    // model the same way.
    int32_t map = 0;
    // The map rules follow the calls above, so the fixed facing of map 50001 replaces any
    // direction those calls have set.
    const bool onMap = SceneState::TryCurrentMapId(map);
    if (onMap && map == 30001 && data && data->Kind == EntityKinds::kMonster)
        SetupMap30001();
    else if (onMap && map == 50001)
        SetDirection(kMap50001Facing);
    if (!IsActor() || !AssemblesModel()) NotifyModelReady();
    // The common finish: the statuses play on the new model.
    auto self = shared_from_this();
    // Walks a copy, since a status that changes statusList while it plays would otherwise
    // invalidate the loop's iterators.
    for (const StatusRecord& record : std::vector<StatusRecord>(statusList))
        SceneEffectRegistry::Instance().PlayStatus(self, record);
}

void SceneEntity::Destroy() {
    StopCountdown();
    Unsubscribe();
    if (numberHolder) numberHolder->Clear();
    // The result of a request still running is ignored from here on. The entity object itself
    // stays and can be loaded again.
    loadPending = false;
    if (rootObject) engine::Object::DestroyImmediate(rootObject.get());
    rootObject = nullptr;
    // The model and its labels went with the root. The handle is emptied so that Show sees a
    // missing model and loads a new one.
    modelObject = nullptr;
}

engine::Handle<engine::GameObject> InstantiateAsset(const engine::Handle<engine::AssetBundle>& bundle,
                                                    const std::string& name) {
    if (!bundle) return nullptr;
    // The asset may be a ModelAsset, which makes its own instance, or a GameObject, which is
    // copied. A missing bundle, a missing asset or another type gives an empty handle, so callers
    // must test the result.
    engine::Handle<engine::Object> asset = bundle->LoadAsset(name);
    if (auto* model = dynamic_cast<engine::ModelAsset*>(asset.get())) return model->Instantiate();
    if (auto* go = dynamic_cast<engine::GameObject*>(asset.get()))
        return engine::Object::Instantiate(engine::Handle<engine::GameObject>(go));
    return nullptr;
}

}  // namespace scene
