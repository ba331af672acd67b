/*
 * Gives a companion its name label, attachments, walking and visibility, and makes the own
 * companion trail its player. A delivered model starts the work: attachments of the previous model
 * are released, the new ones requested, and the own companion subscribes to a repeating check on
 * the scene channel. Following reads the walk state that LocalPlayer shares, trims the route and
 * announces it as a notification. The label component accepts its record at any time and draws it
 * once it has been built. Destroy gives back the bundles and removes the channel listeners.
 */
#include "scene/entity/CompanionActors.h"

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Facade.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0151.h"
#include "scene/SceneChannel.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "scene/player/PlayerHost.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace scene {

namespace en = entity_names;

// ---------------------------------------------------------------- name label

CompanionNameLabel::CompanionNameLabel()
    : prefixes{en::kCompanionBand0, en::kCompanionBand1, en::kCompanionBand2,
               en::kCompanionBand3, en::kCompanionBand4, en::kCompanionBand5} {}

// The thresholds are fetched before Build, because Build may run Refresh at once for a waiting
// record. If the node is no array the pointer stays null, and Refresh then leaves the text alone
// but still handles the grade icon.
void CompanionNameLabel::Start() {
    auto table = framework::ConfigTables::Instance().Get(en::kCompanionTable2);
    const framework::JsonValue* node = ui::ConfigPath::GetNode(table.get(), en::kCompanionBandPath);
    bandThresholds = node && node->IsArray() ? node : nullptr;
    Build();
}

void CompanionNameLabel::Build() {
    label = ui::UIFactory::CreateLabel(gameObject(), "", 0, 0, 100, 30, 20);
    // Without a label started stays false, so later records go on being marked as pending instead
    // of being drawn.
    if (!label) return;
    label->gameObject()->SetName(en::kCompanionLabelName);
    label->SetDepth(0);
    label->SetPivot(4);
    label->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    label->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    label->SetEffectStyle(1);
    label->SetEffectColor(engine::Color(0, 0, 0, 1));
    label->SetGradient(true);
    label->SetGradientTop(engine::Color(1, 1, 1, 1));
    started = true;
    // A record that arrived before the label existed is drawn here, once.
    if (pending) {
        Refresh();
        pending = false;
    }
}

// A null record is ignored and the previous one stays. Before Build has finished, only the latest
// record is kept, so several early calls lead to a single refresh.
void CompanionNameLabel::SetData(std::shared_ptr<LinkedActorData> record) {
    if (!record) return;
    data = std::move(record);
    if (started)
        Refresh();
    else
        pending = true;
}

// Tries the grades from the top, so the first threshold met is the highest. With thresholds 0, 10,
// 20 and 30 for grades 0 to 3, a value of 25 fails 30, meets 20 and returns 2.
int32_t CompanionNameLabel::GradeOf(int32_t value) {
    auto table = framework::ConfigTables::Instance().Get(en::kCompanionTable2);
    for (int32_t i = 3; i >= 0; --i)
        if (ui::ConfigPath::GetInt(table.get(), en::kCompanionGradePrefix + std::to_string(i)) <= value) return i;
    return -1;
}

void CompanionNameLabel::Refresh() {
    if (!data || !label) return;
    const int32_t grade = GradeOf(data->grade);
    if (bandThresholds) {
        const auto& list = bandThresholds->AsArray();
        // Walks from the last threshold to the first and stops at the first one that is not above
        // the band, so the list has to be in ascending order. With 0, 10, 20 and a band of 15, 20
        // is passed over, 10 matches, and prefixes[1] is used.
        for (std::size_t i = list.size(); i-- > 0;) {
            int64_t threshold = 0;
            try {
                threshold = ui::ConfigPath::ParseInteger(ui::ConfigPath::TextOf(list[i]), INT32_MIN, INT32_MAX);
            } catch (const std::exception&) {
                continue;  // a threshold that is no number meets nothing
            }
            if (threshold > data->band) continue;
            // More thresholds than prefixes: a band without a prefix keeps the text.
            if (i < prefixes.size())
                label->SetText(prefixes[i] + SceneEntity::LabelText(data->ExtraText.value_or("")) +
                               en::kCompanionLabelSuffix);
            break;
        }
    }
    if (grade == -1) return;
    // Sprite names count from 1 while grades count from 0: grades 0 to 3 use the suffixes 1 to 4.
    const std::string sprite = en::kCompanionGradeSprite + std::to_string(grade + 1);
    // Measured from the label's left edge, after the text step so that the current width counts. A
    // label at x 0 with width 100 puts the icon at 0 - 50 + 51 = 1.
    const engine::Vector3 at(label->transform()->localPosition().x - float(label->GetWidth() / 2) + 51, -5, 0);
    // The icon is created once; later refreshes only move it and swap its sprite.
    if (!gradeIcon) {
        gradeIcon = ui::UIFactory::CreateButton(gameObject(), sprite, 0, 0);
        if (!gradeIcon) return;
        gradeIcon->gameObject()->SetName(en::kCompanionGradeIcon);
        gradeIcon->SetPivot(5);
    }
    gradeIcon->transform()->SetLocalPosition(at);
    gradeIcon->SetSpriteName(sprite);
}

// ---------------------------------------------------------------- companion

void CompanionActorEntity::SetOwner(const std::shared_ptr<ActorEntity>& to) {
    // Held weakly, so a companion does not keep its owner alive; users must lock it and cope with
    // null. Passing null clears the link. shared_from_this requires that a shared_ptr already owns
    // this companion, so this cannot be called from a constructor.
    owner = to;
    if (to) to->AddFollower(shared_from_this());
}

// An empty folder in the record, or data of another type, falls back to the base class's folder.
std::string CompanionActorEntity::GetModelFolder() const {
    auto* d = GetLinkedData();
    return d && !d->modelFolder.empty() ? d->modelFolder : ActorEntity::GetModelFolder();
}

// The label hangs below a named point of the model, so it needs the model first; without the model
// or the point no label is made. The closing RefreshLabel hands over the record, which the
// component keeps until its own Start has run.
void CompanionActorEntity::CreateNameLabel() {
    if (!modelObject) return;
    engine::Transform* point = modelObject->transform()->Find(en::kCompanionLabelPoint);
    if (!point) return;
    labelHolder = ui::UIFactory::AddChildAt(point->gameObject(), 0, 0, 0);
    labelHolder->SetName(en::kCompanionHolderName);
    nameLabelComponent = labelHolder->AddComponent<CompanionNameLabel>();
    labelHolder->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    labelHolder->transform()->SetRotation(FacingRotations::kLabel);
    RefreshLabel();
}

void CompanionActorEntity::SetDirection(int32_t angle) {
    if (!modelObject) return;
    if (!movementLocked) ActorEntity::SetDirection(angle);
    // Label and icon are children of the model and turn with it, so their rotation is set again
    // after each turn. This also happens while movement is locked and the model itself keeps its
    // direction.
    if (titleIcon) titleIcon->transform()->SetRotation(FacingRotations::kLabel);
    if (labelHolder) {
        labelHolder->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        labelHolder->transform()->SetRotation(FacingRotations::kLabel);
    }
}

void CompanionActorEntity::StartAction(const std::shared_ptr<SkillRequest>& cast) {
    ActorEntity::StartAction(cast);
    Stop();
}

void CompanionActorEntity::ScheduleLabelRefresh() {
    // Destroy removes this same listener, so a refresh that is still waiting does not reach a
    // companion already torn down.
    SceneChannel()->AddListener(10, 1, framework::ChannelListener(this, &CompanionActorEntity::RefreshLabel), nullptr,
                                -1);
}

// The base runs first, so the active states set here have the last word on label and model.
void CompanionActorEntity::RefreshVisibility() {
    ActorEntity::RefreshVisibility();
    const bool shown = !ui::EntityRegistry::actionBlock;
    if (labelHolder) labelHolder->SetActive(shown);
    if (modelObject) modelObject->SetActive(shown);
}

void CompanionActorEntity::RefreshFollow() {
    // The rest of the walk is dropped first, since the companion is about to be placed directly
    // and must not continue along old points.
    remainingPath.clear();
    if (auto o = owner.lock()) SetDirection(o->GetDirection());
    if (data) SetMapPosition(float(data->MapX), float(data->MapY));
    UpdateVisibility();
}

void CompanionActorEntity::WalkTo(float x, float y) {
    ClearPath();
    // A destination of (-1, -1) stands for none. Otherwise the search begins at the destination
    // rather than at the current position.
    const engine::Vector2 from = destination.x == -1 && destination.y == -1 ? position : destination;
    auto path = SceneLookups::FindPath(from.x, from.y, x, y);
    if (!path) return;
    // The first point is dropped and only the rest is walked. If nothing remains, WalkPath ignores
    // the empty list and no walk starts.
    path->erase(path->begin());
    WalkPath(*path);
}

// Goes to the point in one step of the path, without the path search that WalkTo makes.
void CompanionActorEntity::MoveToPoint(int32_t x, int32_t y) {
    ClearPath();
    WalkPath({engine::Vector2(float(x), float(y))});
}

void CompanionActorEntity::WalkPath(const std::vector<engine::Vector2>& path) {
    if (!path.empty()) FollowPath(path);
}

void CompanionActorEntity::RefreshLabel() {
    auto record = std::dynamic_pointer_cast<LinkedActorData>(data);
    if (!nameLabelComponent || !record) return;
    nameLabelComponent->SetData(record);
}

// ---------------------------------------------------------------- attachments

void CompanionActorEntity::OnModelLoaded(framework::LoadParam& bundle) {
    // A delivery nobody waits for any more is ignored before it can release the attachments in
    // use.
    if (!loadPending) return;
    // These paths belong to the previous model; they must go before the loop below lists the new
    // ones.
    ReleaseAttachments();
    ActorEntity::OnModelLoaded(bundle);
    // The new model is a different object from the one the mode was applied to, so the mode is
    // applied again.
    ApplyDisplayMode(displayMode);
    auto table = framework::ConfigTables::Instance().Get(en::kCompanionTable5);
    const std::string model = data && data->ModelName ? *data->ModelName : "";
    const framework::JsonValue* list = ui::ConfigPath::GetNode(table.get(), model + en::kCompanionAttachSuffix);
    if (!list || !list->IsArray()) return;
    for (const framework::JsonValue& entry : list->AsArray()) {
        // A malformed entry is skipped; the others still load.
        if (!entry.IsArray() || entry.AsArray().size() < 2) {
            engine::Debug::LogError("companion: the attachment list of " + model + " holds a malformed entry");
            continue;
        }
        const std::string point = ui::ConfigPath::TextOf(entry.AsArray()[0]);
        const std::string name = ui::ConfigPath::TextOf(entry.AsArray()[1]);
        if (name.empty()) continue;
        const std::string path = framework::AssetPaths::BundlePath(name, en::kCompanionAttachFolder);
        // Listed before the load is requested, so ReleaseAttachments also covers loads that have
        // not been delivered yet.
        attachmentPaths.push_back(path);
        // Name and point travel with the request, because the callback serves all attachments and
        // has no other way to tell them apart.
        std::map<std::string, std::string> options{{"name", name}, {"point", point}};
        framework::ResourceLoader::Instance().LoadBundle(
            path, framework::LoadCallback(this, &CompanionActorEntity::OnAttachmentLoaded), engine::Value(options), {},
            {}, 2);
    }
}

// Attaches one delivered part to its point on the current model. The model may have gone since the
// request, and the point may not exist on it; in either case nothing is attached.
void CompanionActorEntity::OnAttachmentLoaded(framework::LoadParam& bundle) {
    if (!bundle.bundle || !modelObject) return;
    const auto* options = bundle.userData.TryAs<std::map<std::string, std::string>>();
    if (!options || !options->count("name") || !options->count("point")) return;
    const std::string& name = options->at("name");
    engine::Transform* holder =
        modelObject->transform()->Find(std::string(en::kCompanionAttachPointPrefix) + options->at("point"));
    if (!holder) return;
    engine::Handle<engine::GameObject> copy = InstantiateAsset(bundle.bundle, name);
    if (!copy) return;
    copy->SetName(name);
    copy->transform()->SetParent(holder, false);
    // The local values are reset after parenting, so the part sits exactly on its point, whatever
    // offset the asset came with.
    copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    copy->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    copy->transform()->SetLocalRotation(engine::Quaternion::identity);
    GameObjectUtil::RefreshShaders(copy->transform(), false);
    // The path stays listed: ReleaseAttachments releases it, once.
}

void CompanionActorEntity::ShowTitleIcon(const std::string& icon) {
    if (!modelObject) return;
    engine::Transform* holder = modelObject->transform()->Find(en::kCompanionLabelPoint);
    if (!holder) return;
    titleIcon = ui::UIFactory::AddChildComponent<ui::GameSprite>(holder->gameObject(), 0, 0, 0.5f);
    if (!titleIcon) return;
    titleIcon->gameObject()->SetName(en::kCompanionTitleIcon);
    // Both the path mapping and the sprite name are inside the try. On a refusal the half-made
    // icon is destroyed and the handle cleared, so SetDirection does not turn a dead object.
    try {
        titleIcon->SetSpriteName(
            framework::AssetPaths::BundlePathMapped(en::kCompanionTitleIconAtlas, icon, en::kCompanionTitleIconFolder));
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogError(std::string("companion: no title icon: ") + e.what());
        engine::Object::Destroy(titleIcon->gameObject());
        titleIcon = nullptr;
        return;
    }
    titleIcon->transform()->SetRotation(FacingRotations::kLabel);
    // The move is local: within one second the icon travels to (0, 0, 200) relative to the label
    // point, then the named end message is sent.
    tween::TweenEngine::StartMove(
        engine::Handle<engine::GameObject>(titleIcon->gameObject()),
        tween::TweenEngine::BuildArgs({"position", engine::Vector3(0, 0, 200), "duration", 1.0f, "local", true, "onend",
                                       en::kCompanionTitleIconDone}));
}

void CompanionActorEntity::ReleaseAttachments() {
    for (const std::string& path : attachmentPaths) framework::ResourceLoader::Instance().Release(path);
    // Emptying the list keeps the release to once per request, as both a new model and Destroy
    // call this.
    attachmentPaths.clear();
}

void CompanionActorEntity::ApplyDisplayMode(int32_t mode) {
    const IActorRules* rules = engine::Service<IActorRules>::Find();
    // Which mode means hidden is asked of the installed rules, or of a default IActorRules when
    // none are installed.
    const int32_t hidden = rules ? rules->HiddenDisplayMode() : IActorRules().HiddenDisplayMode();
    const auto* option = engine::Service<ICompanionDisplayOption>::Find();
    // With the filter on, a mode other than the hidden one ends here, so it does not switch label
    // and model back on.
    if (option && option->CompanionsFiltered() && mode != hidden) return;
    ActorEntity::ApplyDisplayMode(mode);
    const bool show = mode != hidden;
    if (labelHolder) labelHolder->SetActive(show);
    if (modelObject) modelObject->SetActive(show);
}

void CompanionActorEntity::Destroy() {
    // Only a delivered model holds a reference on its bundle.
    const std::string folder = GetModelFolder();
    // Runs before the base teardown, because it still needs the model handle, the model name and
    // the folder taken from the record.
    if (modelObject && !modelName.empty() && !folder.empty())
        framework::ResourceLoader::Instance().Release(framework::AssetPaths::BundlePath(modelName, folder));
    ActorEntity::Destroy();
    ReleaseAttachments();
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &CompanionActorEntity::RefreshLabel));
}

// ---------------------------------------------------------------- the own companion

void LinkedActorEntity::OnModelLoaded(framework::LoadParam& bundle) {
    // Checked here as well: the parent's own early return would not keep the subscription below
    // from being added.
    if (!loadPending) return;
    CompanionActorEntity::OnModelLoaded(bundle);
    SceneChannel()->AddListener(3, 0, framework::ChannelListener(this, &LinkedActorEntity::CheckCatchUp), nullptr, -1);
}

void LinkedActorEntity::CheckCatchUp() {
    // The settings' hiding of the companion follows each change.
    ApplyHideOption();
    // The hide option is handled before this test, so a change also reaches a companion that
    // stands still.
    if (!moving) return;
    auto o = owner.lock();
    if (!o) return;
    // The limit itself does not count: an owner 90 and 120 units away on the two axes is exactly
    // 150 off, and the walk goes on.
    if (engine::Vector2::Distance(position, o->GetPosition()) < 150.0f) Stop();
}

// Walks only if both companion and owner were last visible; otherwise the companion is placed at
// its record's position without walking.
void LinkedActorEntity::Follow() {
    auto o = owner.lock();
    if (o && lastVisible && o->lastVisible)
        FollowReportedWalk();
    else
        RefreshFollow();
}

void LinkedActorEntity::FollowReportedWalk() {
    if (LocalPlayer::lastReportedPoints.empty() || !LocalPlayer::moveReported) return;
    // The flag is used up here, so one reported walk is followed at most once, even when it proves
    // too short to walk.
    LocalPlayer::moveReported = false;
    // Works on its own copy, independent of later changes to the player's shared list.
    walkCopy = LocalPlayer::lastReportedPoints;
    if (walkCopy.size() >= 2) {
        ClearPath();
        WalkReportedPath(walkCopy);
    }
}

void LinkedActorEntity::WalkReportedPath(const std::vector<engine::Vector2>& path) {
    const std::vector<engine::Vector2>& own = LocalPlayer::lastPath;
    if (own.size() < 2) return;
    const engine::Vector2 last = own.back(), beforeLast = own[own.size() - 2];
    std::vector<engine::Vector2> result;
    // Leaving out the player's last two points makes the companion end short of its owner. If the
    // player's path and the report are both A, B, C, D, the companion walks A, B. Points are
    // compared by value, so a match is dropped wherever it occurs in the report.
    for (const engine::Vector2& p : path)
        if (!(p == last) && !(p == beforeLast)) result.push_back(p);
    // With no points left there is neither a walk nor a report; the caller has already cleared the
    // old path.
    if (result.empty()) return;
    FollowPath(result);
    ReportWalk(result);
}

// Sends the trimmed path, not the player's, together with the direction the companion has at this
// moment.
void LinkedActorEntity::ReportWalk(const std::vector<engine::Vector2>& path) {
    std::map<std::string, engine::Value> table{{en::kCompanionWalkPathKey, engine::Value(path)},
                                               {en::kCompanionWalkDirectionKey, engine::Value(GetDirection())}};
    framework::Facade::InstanceBase().SendNotification(en::kCompanionWalk, engine::Value(std::move(table)));
}

void LinkedActorEntity::ApplyHideOption() {
    const bool value = PlayerHost().HideOption(en::kCompanionHideOption);
    // Acts on changes only, so the repeated check does not override what other code did to the
    // active states in between.
    if (value == hideOption) return;
    hideOption = value;
    if (labelHolder) labelHolder->SetActive(!value);
    if (modelObject) modelObject->SetActive(!value);
    // Applied again once the model is there.
    if (!modelObject) hideOption = false;
}

void LinkedActorEntity::Destroy() {
    // The owner may hold the last reference: the companion lives to the end
    // of its own teardown.
    const std::shared_ptr<SceneEntity> keep = weak_from_this().lock();
    if (auto o = owner.lock()) {
        o->RemoveFollower(this);
        // The owner no longer carries a companion that is gone.
        if (auto* player = dynamic_cast<PlayerEntity*>(o.get()); player && player->GetAttachedObject().get() == this)
            player->SetAttachedObject(nullptr);
    }
    CompanionActorEntity::Destroy();
    // The parent removes only its label listener; the repeating check was added by this class and
    // has to be removed here.
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &LinkedActorEntity::CheckCatchUp));
}

}  // namespace scene
