/*
 * Runs the match map's head-up view and the side panel of a running event. Both keep a record that
 * may come before their labels exist: the setter stores it and returns, and Start applies it once
 * the labels are made. A repeating tick then does what depends on time or on the scene, such as
 * counting down, matching marker models to the leader lines and opening the detail popup. Link
 * effects come in through their own call and are found again by the target entity's id. The scene
 * is reached through a service that may be absent.
 */
#include "features/module70/Module70Hud.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/module70/Module70.h"
#include "features/module70/Module70Data.h"
#include "features/module70/Module70Names.h"
#include "features/module70/Module70Widgets.h"
#include "features/text/IndexedFormat.h"
#include "framework/text/DateTimeText.h"
#include "net/messages/Msg0930.h"
#include "net/messages/Msg0934.h"
#include "net/messages/Msg0939.h"
#include "net/messages/Msg1057.h"
#include "net/messages/Msg1144.h"
#include "scene/entity/SceneLookups.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using namespace module70;
using ui::UIFactory;

// The scene service, or one that knows no scene.
IModule70Scene& Scene() {
    // Used while no scene service is registered, so callers need no null check. The service is
    // looked up on each call, which picks up one registered later.
    static IModule70Scene none;
    IModule70Scene* scene = engine::Service<IModule70Scene>::Get();
    return scene ? *scene : none;
}

// The digit's decimal text is the picture's name, so 7 asks for "7". Callers split a two-digit
// number with / 10 and % 10.
std::string DigitPath(int32_t digit) {
    return framework::AssetPaths::BundlePathMapped(n::kModule70DigitBundle, std::to_string(digit), n::kModule70Folder);
}

}  // namespace

engine::Handle<Module70Hud> Module70Hud::Instance;
engine::Handle<Module70EventPanel> Module70EventPanel::Instance;

// ---------------------------------------------------------------- head-up view

void Module70Hud::Start() {
    Instance = engine::Handle<Module70Hud>(this);
    engine::GameObject* go = gameObject();
    Image(go, n::kModule70HudBackImage, 0, 0, 360, 132);
    leaderLabel1 = UIFactory::CreateLabelB(go, "", -145, 16, 300, 30, 20);
    leaderLabel2 = UIFactory::CreateLabelB(go, "", -145, -10, 300, 30, 20);
    leaderLabel3 = UIFactory::CreateLabelB(go, "", -145, -35, 300, 30, 20);
    // Without a record Start ends here and schedules no tick, so the record has to be set before
    // Start for the countdown and the markers to run.
    if (!state) return;
    // A SetState before Start stopped at the missing labels. This second pass with the same record
    // fills them and keeps the countdown already taken.
    SetState(state);
    InvokeRepeating(n::kModule70HudTickName, 2, 1);
}

void Module70Hud::OnDestroy() {
    // Another view may have become the Instance by now, so only the current holder clears it.
    if (Instance.get() == this) Instance = {};
    // The digits' and the module's pictures still on their way are not
    // waited for.
    const std::string digits = framework::AssetPaths::BundlePath(n::kModule70DigitBundle, n::kModule70Folder);
    for (const auto& digit : {tensDigit, onesDigit})
        if (digit) ui::GameSprite::ForgetPendingLoads(digit->gameObject(), digits);
    ui::GameSprite::ForgetPendingLoads(gameObject(), digits);
    ForgetModuleArt(gameObject());
    // The digits normally hang under another object than this view, so they have to be destroyed
    // by hand.
    if (tensDigit) {
        engine::Object::Destroy(tensDigit->gameObject());
        if (onesDigit) engine::Object::Destroy(onesDigit->gameObject());
    }
}

void Module70Hud::SetState(std::shared_ptr<net::Msg0934> record) {
    state = std::move(record);
    if (!state) return;
    // -1 means that no record has set the countdown yet. Later records leave a set countdown
    // alone, and Tick stops at 0, so a finished one does not start again.
    if (countdown == -1) countdown = state->seconds;
    if (!leaderLabel1) return;
    ShowLeader(*leaderLabel1, 0);
    ShowLeader(*leaderLabel2, 1);
    ShowLeader(*leaderLabel3, 2);
    // Made once, while at least one second is left: 25 gives the pictures 2 and 5. The
    // LoadMapAssets call with 1 has its counterpart with -1 in Tick, when the countdown is over.
    if (countdown >= 1 && !tensDigit) {
        // The digits stand on the screen's fixed UI object, apart from the view.
        engine::GameObject* parent = ui::GameObjectUtil::FindCached1();
        if (!parent) parent = gameObject();
        tensDigit = UIFactory::CreateSprite(parent, DigitPath(countdown / 10), -21, -3, 0, 1, 1);
        onesDigit = UIFactory::CreateSprite(parent, DigitPath(countdown % 10), 21, -3, 0, 1, 1);
        Scene().LoadMapAssets(kMatchMap, 1);
        Scene().SpawnConfiguredObjects();
    }
}

// Writes one leader line, or blanks it when the record has no entrant at that index. An entrant
// counts as the own one if either its id or its name matches. The label's object is named after
// the entrant's id, and LeaderModel relies on that name.
void Module70Hud::ShowLeader(uikit::UILabel& label, size_t index) {
    if (!state || index >= state->entrants.size() || !state->entrants[index]) {
        label.SetText("");
        return;
    }
    const net::Msg1144& e = *state->entrants[index];
    const bool own = e.id == Module70State::ownEntrantId || e.name == Scene().OwnName();
    std::string text = FormatIndexedSafe(
        Text(n::kModule70TextLeaderFormat),
        {Text(own ? n::kModule70TextOwnMark : n::kModule70TextOtherMark), e.name, std::to_string(e.valueA)});
    if (e.marked == 1) text += Text(n::kModule70TextMarkedEntrant);
    label.SetText(text);
    label.gameObject()->SetName(std::to_string(e.id));
}

// Finds an entrant's place by comparing its id with the names ShowLeader gave the label objects.
// If the second label's object is named "42", id 42 gets marker model 2; an id found on none of
// the three gets model 4.
std::string Module70Hud::LeaderModel(int64_t id) const {
    const std::string name = std::to_string(id);
    if (leaderLabel1 && leaderLabel1->gameObject()->name() == name) return n::kModule70MarkerModel1;
    if (leaderLabel2 && leaderLabel2->gameObject()->name() == name) return n::kModule70MarkerModel2;
    if (leaderLabel3 && leaderLabel3->gameObject()->name() == name) return n::kModule70MarkerModel3;
    return n::kModule70MarkerModel4;
}

void Module70Hud::Tick() {
    IModule70Scene& scene = Scene();
    if (!scene.OnMatchMap()) {
        engine::Object::Destroy(gameObject());
        // The link layer stands under the entities' parent, so destroying the view would not
        // remove it.
        if (linkLayer) engine::Object::Destroy(linkLayer.get());
    }
    if (!state) return;
    for (size_t i = 0; i < state->entrants.size(); ++i) {
        const net::Msg1144* e = state->entrants[i].get();
        if (!e || e->marked != 1) continue;
        // An entrant whose entity has not been mapped by MapEntity, or is not in the scene, is
        // passed over now and tried again on the next tick.
        auto found = entityOfEntrant.find(e->id);
        if (found == entityOfEntrant.end() || !scene.HasEntity(found->second)) continue;
        const std::string model = LeaderModel(e->id);
        // The comparison keeps the model from being replaced on each tick; it changes only when
        // the entrant's place calls for another one.
        if (scene.ModelName(found->second) != model)
            scene.ReplaceModel(found->second, model, FormatIndexedSafe(Text(n::kModule70TextLeaderName), {e->name}));
    }
    // At most three actors are tagged, each of them once: with two in the map a third is still
    // taken, with three the block is skipped.
    if (taggedEntities.size() <= 2) {
        const int64_t id = scene.PickedActor();
        if (id != 0 && scene.HasEntity(id) && !taggedEntities.count(id)) {
            const std::string model = scene.ModelName(id);
            if (model == n::kModule70PickModel1 || model == n::kModule70PickModel2 || model == n::kModule70PickModel3) {
                // Tagged before the owner is looked up, so an actor whose owner is not among the
                // entrants uses up one of the three places too.
                taggedEntities[id] = 1;
                const int64_t owner = scene.OwnerOf(id);
                for (size_t i = 0; i < state->entrants.size(); ++i) {
                    const net::Msg1144* e = state->entrants[i].get();
                    if (!e || e->id != owner) continue;
                    scene.ShowNameText(
                        id, owner == Module70State::ownEntrantId
                                ? FormatIndexedSafe(Text(n::kModule70TextOwnFormat), {e->name})
                                : FormatIndexedSafe(Text(n::kModule70TextOtherFormat), {e->serverName, e->name}));
                }
            }
        }
    }
    // Shows the number first and lowers it afterwards. From 2, two ticks show 02 and 01, and the
    // next one finds 0 and takes the digits down.
    if (countdown >= 1) {
        for (auto* d : {tensDigit.get(), onesDigit.get()})
            if (d) d->gameObject()->SetActive(countdown > 0);
        if (tensDigit) tensDigit->SetSpriteName(DigitPath(countdown / 10));
        if (onesDigit) onesDigit->SetSpriteName(DigitPath(countdown % 10));
        --countdown;
    } else if (tensDigit) {
        engine::Object::Destroy(tensDigit->gameObject());
        if (onesDigit) engine::Object::Destroy(onesDigit->gameObject());
        // The emptied handles make this cleanup run once, as later ticks no longer find a
        // tensDigit.
        tensDigit = {};
        onesDigit = {};
        scene.LoadMapAssets(kMatchMap, -1);
        for (int64_t id : {100, 101, 102}) scene.RemoveEntity(id);
    }
    // The detail popup opens once while the own status is 0, not again each
    // second after the player has closed it.
    if (scene.OwnStatusValue() != 0) {
        detailShown = false;
    } else if (!detailShown && !scene.DetailPopupShown()) {
        scene.ShowDetailPopup();
        detailShown = true;
    }
}

void Module70Hud::ShowLink(const net::Msg0930& record) {
    if (record.linkFlag == 0) {
        RemoveLink(record.targetEntityId);
        return;
    }
    if (!linkLayer) {
        // The effects stand in the entities' space, under their parent.
        linkLayer = UIFactory::AddChildAt(scene::SceneLookups::FindEntityParent().get(), 0, 0, 0);
        linkLayer->SetName(n::kModule70LinkLayerName);
    }
    IModule70Scene& scene = Scene();
    float ax = 0, ay = 0, bx = 0, by = 0;
    // Tested before the old link is removed, so a record whose ends cannot be located leaves the
    // present link standing.
    if (!scene.GroundPoint(record.sourceEntityId, ax, ay) || !scene.GroundPoint(record.targetEntityId, bx, by)) return;
    const float d = std::hypot(ax - bx, ay - by);
    const float dx = ax - bx, dy = ay - by;
    // The yaw is the heading from target to source. For dx 10, dy 10 the angle is 45 and the yaw
    // 45; for dx -10, dy 10 they are -45 and -45. A dx of 0 is handled apart, since two entities
    // on one spot would otherwise give 0 / 0.
    const float angle = dx == 0 ? (dy >= 0 ? 90.0f : -90.0f) : std::atan(dy / dx) * 57.29578f;
    const float yaw = dx >= 0 ? 90 - angle : -(angle + 90);
    // Keeps one link per target. It has to precede BeginOwnLink below, because for the own entity
    // RemoveLink also ends the own link and would end the new one.
    RemoveLink(record.targetEntityId);
    auto holder = UIFactory::AddChildAt(linkLayer.get(), 0, 0, 0);
    holder->SetName(std::to_string(record.targetEntityId));
    auto effect = UIFactory::CreateScaledChild(
        holder.get(), framework::AssetPaths::BundlePath(n::kModule70LinkEffect, n::kModule70EffectFolder), bx, -145,
        by);
    // kLinkLength is the distance that gives scale 1, so entities 190 apart stretch the effect by
    // 190 / 95 = 2.
    effect->transform()->SetLocalScale(Vector3(1, 1, d / kLinkLength));
    effect->transform()->SetLocalEulerAngles(Vector3(0, yaw, 0));
    // Only the effect is timed; its holder stays until RemoveLink is called for the same target.
    engine::Object::Destroy(effect->gameObject(), kLinkSeconds);
    if (record.targetEntityId == scene.OwnEntityId()) scene.BeginOwnLink(std::trunc(bx), std::trunc(by));
}

void Module70Hud::RemoveLink(int64_t id) {
    if (linkLayer)
        if (engine::Transform* child = linkLayer->transform()->Find(std::to_string(id)))
            engine::Object::Destroy(child->gameObject());
    if (id == Scene().OwnEntityId()) Scene().EndOwnLink();
}

// ---------------------------------------------------------------- event panel

void Module70EventPanel::Awake() { Instance = engine::Handle<Module70EventPanel>(this); }

void Module70EventPanel::OnDestroy() {
    if (Instance.get() == this) Instance = {};
}

void Module70EventPanel::Start() {
    engine::GameObject* go = gameObject();
    auto back = UIFactory::CreateButton(go, n::kModule70PanelSprite, -6, 18);
    back->SetDimensions(200, 315);
    back->SetDepth(-1);
    Panel(go, n::kModule70TitleBarSprite, -1, 158, 216, 31);
    titleLabel = UIFactory::CreateLabel(go, "", 0, 0, 100, 30, 20);
    titleLabel->SetPivot(kPivotCentre);
    titleLabel->transform()->SetLocalPosition(Vector3(0, 157, 0));
    titlePrefix = Text(n::kModule70TextPanelTitle);
    countLabel = UIFactory::CreateLabelB(go, "", -98, 96, 200, 30, 20);
    const engine::Color yellow(255.0f / 255, 253.0f / 255, 74.0f / 255, 1);
    countLabel->SetColor(yellow);
    UIFactory::CreateLabelB(go, Text(n::kModule70TextPanelCaption), -98, 71, 200, 30, 20)->SetColor(yellow);
    countdownLabel = UIFactory::CreateLabelB(go, Text(n::kModule70TextPanelCountdown), -98, -73, 200, 30, 20);
    countdownLabel->SetColor(kRed);
    auto button =
        UIFactory::CreateButton(go, n::kModule70MatchButtonSprite, -30, -116,
                                uikit::UIObjectEventHandler::Callback(this, &Module70EventPanel::OnOpenTableClick));
    button->SetDimensions(90, 35);
    button->gameObject()->SetName(n::kModule70PanelButtonName);
    UIFactory::CreateLabelB(button->gameObject(), Text(n::kModule70TextPanelButton), -30, 9, 100, 30, 20);
    // SetData could not draw a record that came before the labels, so it is applied again here.
    // The tick is scheduled either way and does nothing without a record.
    if (record) SetData(record);
    InvokeRepeating(n::kModule70PanelTickName, 1, 1);
}

void Module70EventPanel::SetData(std::shared_ptr<net::Msg0939> r) {
    record = std::move(r);
    if (!record || !titleLabel) return;
    static const char* const kSuffixes[] = {n::kModule70TextPanelKind1, n::kModule70TextPanelKind2,
                                            n::kModule70TextPanelKind3};
    // Kinds 1 to 3 pick the suffix at kind - 1; any other kind leaves the title as it was.
    if (record->kind >= 1 && record->kind <= 3) titleLabel->SetText(titlePrefix + Text(kSuffixes[record->kind - 1]));
    countLabel->SetText(Text(n::kModule70TextPanelCount) + std::to_string(record->count));
    for (size_t i = 0; i < record->entries.size(); ++i) BuildRow(i);
}

// Writes entry i and adds a label when there are too few, each 23 lower than the last: 45, 22, -1.
// A null entry makes no label, so labels can lag behind entries. If the second of three is null,
// the third entry takes the second label but still shows the number 3.
void Module70EventPanel::BuildRow(size_t i) {
    if (!record || i >= record->entries.size() || !record->entries[i]) return;
    if (i >= rowLabels.size())
        rowLabels.push_back(
            UIFactory::CreateLabelB(gameObject(), "", -98, 45 - 23 * int32_t(rowLabels.size()), 200, 30, 20));
    uikit::UILabel* label = rowLabels[std::min(i, rowLabels.size() - 1)].get();
    if (!label) return;
    const net::Msg1057& e = *record->entries[i];
    std::string text = std::to_string(i + 1) + n::kModule70RowSeparator1;
    if (e.columnF != Module70State::stateValue) text += e.serverName + n::kModule70ServerSeparator;
    text += e.columnB + n::kModule70RowSeparator2 + std::to_string(e.columnE);
    label->SetText(text);
    // The owner test comes first, so an entry that matches both ids is green, not white.
    label->SetColor(e.ownerId == record->firstId ? kGreen : e.groupId == record->secondId ? kWhite : kRed);
}

void Module70EventPanel::Tick() {
    if (!record) return;
    // Counts down in the shared record itself, so other holders of it see the change. The value
    // may fall below 0; the text is held at 0.
    --record->remainingSeconds;
    if (countdownLabel)
        countdownLabel->SetText(Text(n::kModule70TextPanelCountdown) + framework::DateTimeText::Instance().FormatMinSec(
                                                                           std::max(record->remainingSeconds, 0)));
}

void Module70EventPanel::OnOpenTableClick(engine::GameObject*) { Module70OpenWindow(n::kModule70TableWindowName, 0); }

}  // namespace features
