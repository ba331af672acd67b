/*
 * Turns a drop record into a model on the map and carries it through pick-up to removal.
 * FromMessage filters and fills the record, LoadModel builds the plate, icon and effect from it,
 * and OnTick sends one request once the own character is near enough. The reply comes back through
 * OnPickupReply, which either starts the flight that ends in Remove or calls OnPickupRefused to
 * arm a retry. The flag beingPicked ties these steps together: while it is set, Destroy does
 * nothing.
 */
#include "scene/entity/DropItemEntity.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "framework/connection/Replies.h"
#include "framework/connection/SceneRequests.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0247.h"
#include "net/messages/Msg0250.h"
#include "scene/SceneNames.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneLookups.h"
#include "ui/UIFactory.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"
#include "uikit/tween/UIPropertyTweens.h"

namespace scene {

namespace {

namespace en = entity_names;

// The service is looked up on each call, so a host registered later takes over from the fallback,
// whose base-class answers apply until then.
IDropHost& Host() {
    static IDropHost fallback;
    auto* host = engine::Service<IDropHost>::Find();
    return host ? *host : fallback;
}

const framework::LocalPlayerData* Own() { return framework::DataManager::Instance().LocalPlayer.get(); }

bool Contains(const std::vector<int64_t>& list, int64_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The key's number; -1 for a key that is no number.
int32_t KeyNumber(const std::string& key) {
    // The whole text must be digits that fit 32 bits: "12" gives 12, while "12a", an empty key and
    // an overflowing number all give -1, which LoadModel treats as neither item nor currency.
    int32_t n = -1;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), n);
    return error == std::errc() && end == key.data() + key.size() ? n : -1;
}

void ShowNotice(int32_t textId) {
    const std::string text = framework::TextTable::GetTextById(textId);
    if (auto* notices = engine::Service<framework::INoticeService>::Get())
        notices->Show(text);
    else
        engine::Debug::Log("notice: " + text);
}

}  // namespace

std::shared_ptr<DropItemData> DropItemData::FromMessage(const net::Msg0250& m, int64_t ownId, int32_t clock) {
    const std::vector<int64_t> hidden(m.hiddenFor.begin(), m.hiddenFor.end());
    if (Contains(hidden, ownId)) return nullptr;
    auto d = std::make_shared<DropItemData>();
    d->EntityId = m.entityId;
    d->dropId = m.entityId;
    d->dropKind = m.dropKind;
    d->itemKey = std::to_string(m.keySource == 1 ? m.itemKey : m.otherKey);
    d->KindText = d->itemKey;
    d->MapX = m.x;
    d->MapY = m.y;
    d->flag = m.flagValue == 0;
    d->amount = m.amount;
    const std::vector<int64_t> owners(m.ownerIds.begin(), m.ownerIds.end());
    // Drops of kinds 3 and 4 have no protection time.
    if (Contains(owners, ownId) || m.dropKind == 3 || m.dropKind == 4)
        d->protectedUntil = 0;
    else
        d->protectedUntil = engine::CheckedInt<int32_t>(int64_t(m.protectTime) + clock, "Msg0250", "protectTime");
    return d;
}

// Ticks can come before the record or the model is there; IsPickable is false until both are.
DropItemEntity::DropItemEntity() { Subscribe(); }

int32_t DropItemEntity::Clock() { return framework::SceneContext::ServerTime; }

void DropItemEntity::LoadModel() {
    auto* d = GetDropData();
    if (!d) return;
    createdOnMap = Own() ? Own()->MapId : 0;
    modelObject = engine::GameObject::Create(std::to_string(d->EntityId));
    // Drops stand with the entities (at the scene root without their container).
    if (auto layer = SceneLookups::FindEntityParent()) modelObject->transform()->SetParent(layer->transform(), false);

    // A reference into the record, so replacing a currency key below also changes what HasRoomFor
    // is later asked about.
    std::string& key = d->itemKey;
    const int32_t n = KeyNumber(key);
    int32_t iconClass = 0;
    std::string prefix;
    if (n > 3) {
        d->isItem = 1;
        try {
            iconClass = ui::ItemUtil::TypeClass(key);
        } catch (const std::exception&) {
            iconClass = 1;  // a key the item rules do not read: the plain class
        }
    } else if (n >= 0) {
        // Key "2" with amount 500 becomes "90000003" and the label starts with "500". This has to
        // happen before the table lookup, which uses the replaced key.
        static constexpr const char* kCurrencies[4] = {en::kCurrencyKey0, en::kCurrencyKey1, en::kCurrencyKey2,
                                                       en::kCurrencyKey3};
        key = kCurrencies[n];
        d->KindText = key;
        prefix = std::to_string(d->amount);
    }
    auto table = framework::ConfigTables::Instance().Get(ui::ItemUtil::kItemTable);
    const framework::JsonValue* row = ui::ConfigPath::GetNode(table.get(), key);
    // A record's own display name (its extra text) names the drop; else the
    // item table's name of its key.
    const std::string itemName =
        d->ExtraText ? *d->ExtraText : ui::ConfigPath::GetString(row, en::kItemNameField).value_or(key);
    const int32_t quality = ui::ConfigPath::GetInt(row, en::kItemQualityField);

    engine::GameObject* model = modelObject.get();
    plateBackground = ui::UIFactory::CreateButton(model, en::kDropPlateSprite, 0, 30);
    if (plateBackground) {
        plateBackground->SetColor(1, 1, 1, 140 / 255.0f);
        plateBackground->SetDepth(2);
    }
    pickRank = quality;
    plateLabel = ui::UIFactory::CreateLabel(model, prefix + itemName, 0, 0, 100, 30, 20);
    if (plateLabel) {
        if (quality >= 0 && quality < 7) {
            const auto c = ui::ItemUtil::QualityColor(quality);
            plateLabel->SetColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        }
        plateLabel->SetPivot(4);
        plateLabel->SetDepth(3);
        plateLabel->transform()->SetLocalPosition(engine::Vector3(0, 30, 0));
        // The plate takes its size from the finished label plus a margin: a label of 80 x 20 gives
        // a plate of 110 x 30.
        if (plateBackground) plateBackground->SetDimensions(plateLabel->GetWidth() + 30, plateLabel->GetHeight() + 10);
    }
    if (Host().DropLabelsHidden()) SetLabelVisible(false);
    // Currency (class 0) and plain items (class 1) get a rank far above the quality range 0 to 6,
    // so the automatic play's minimum quality does not hold them back in OnTick.
    if (iconClass <= 1) pickRank = 999;
    iconSprite = ui::UIFactory::CreateButton(model, en::kDropIconPrefix + std::to_string(iconClass), 0, 0);
    if (iconSprite) iconSprite->SetDepth(1);
    uikit::UITools::AddBoxCollider(model);
    if (auto effect = ui::UIFactory::CreateScaledChild(
            model, framework::AssetPaths::BundlePath(en::kDropModel, scene::names::kEntityModelFolder), 0, 0, 0))
        effect->transform()->SetLocalEulerAngles(engine::Vector3(320, 0, 0));
    engine::Transform* t = model->transform();
    // Rotate adds to the present rotation, so it is zeroed first.
    t->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    t->Rotate(engine::Vector3(-40, 180, 180));
    t->SetPosition(engine::Vector3(float(d->MapX), -45, float(d->MapY)));
    // The map's y is the scene's z; OnTick measures distance with this flat pair, without the
    // height.
    position = engine::Vector2(float(d->MapX), float(d->MapY));
    modelReady = true;
    ++dropCount;
    Host().ResetAutoPlayScan();
}

void DropItemEntity::Show() {
    if (!modelObject && !loadPending)
        LoadModel();
    else if (modelObject && !modelObject->activeSelf())
        modelObject->SetActive(true);
}

// A refused drop stays unpickable until OnTick has counted refusedTicks_ down to 0.
bool DropItemEntity::IsPickable() const {
    auto* d = GetDropData();
    return modelObject && d && Clock() > d->protectedUntil && !beingPicked && refusedTicks_ == 0;
}

void DropItemEntity::OnTick() {
    // Counted before the check, so after a refusal sets 90, the 90th tick reaches 0 and can
    // already ask again.
    if (refusedTicks_ > 0) --refusedTicks_;
    if (!ticking_ || !IsPickable()) return;
    IDropHost& host = Host();
    // With a running automatic play that does not pick everything and a minimum of 2, rank 2 is
    // left lying and rank 3 is taken.
    if (pickRank <= host.AutoPlayMinimumQuality() && host.AutoPlayRunning() && !host.AutoPlayPicksAll()) return;
    auto* own = Own();
    if (!own) return;
    engine::Vector2 at(float(own->MapX), float(own->MapY));
    // The live position replaces the one in the player data whenever the player entity exists.
    if (auto* player = LocalPlayer::Instance()) at = player->GetPosition();
    const float dx = at.x - position.x, dy = at.y - position.y;
    // The limit itself is outside: offsets of 36 and 48 give exactly 60 and no pick-up.
    if (std::sqrt(dx * dx + dy * dy) >= float(en::kPickupDistance)) return;
    // A full bag leaves the ticking on, so the drop is tried again on a later tick once there is
    // room.
    if (!host.HasRoomFor(GetDropData()->itemKey)) return;
    RequestPickup();
    // Stops further requests while the answer is awaited; OnPickupRefused turns the ticking back
    // on.
    ticking_ = false;
    Unsubscribe();
}

void DropItemEntity::RequestPickup() {
    auto* d = GetDropData();
    if (!d || d->dropId == 0) return;
    if (IsPickable())
        framework::SceneRequests::SendPickUp(d->dropId);
    else
        PlayPickupFly();
}

void DropItemEntity::OnInteract() {
    auto* d = GetDropData();
    if (!d) return;
    // Room is tested before protection, so a full bag gives its notice even for a drop that is
    // still protected.
    if (!Host().HasRoomFor(d->itemKey)) {
        ShowNotice(en::kBagFullText);
        return;
    }
    if (d->protectedUntil > Clock()) {
        ShowNotice(en::kDropProtectedText);
        return;
    }
    Host().WalkToDrop(*this);
}

void DropItemEntity::SetLabelVisible(bool visible) {
    if (plateLabel && plateLabel->gameObject()->activeSelf() != visible) plateLabel->gameObject()->SetActive(visible);
    if (plateBackground) plateBackground->gameObject()->SetActive(visible);
}

void DropItemEntity::PlayPickupFly() {
    if (!modelObject) {
        engine::Debug::Log("drop item: no model to fly");
        return;
    }
    // Set before the tween starts, so a Destroy from elsewhere cannot take the model away in
    // mid-flight.
    beingPicked = true;
    // Without an own character the drop keeps its x and z and only moves to height -100.
    engine::Vector3 target = modelObject->transform()->localPosition();
    if (auto* own = LocalPlayer::Instance(); own && own->rootObject)
        target = own->rootObject->transform()->localPosition();
    auto* tween = uikit::UIPositionTween::Begin(modelObject.get(), 0.5f, engine::Vector3(target.x, -100, target.z));
    if (tween) {
        tween->method = uikit::UITweenEasing::EaseIn;
        // shared_from_this needs the entity to be owned by a shared_ptr, which EntityFactory's
        // make_shared provides.
        auto self = std::static_pointer_cast<DropItemEntity>(shared_from_this());
        tween->AddOnFinished(uikit::EventCallback(engine::Callback<void()>(self, &DropItemEntity::OnFlyFinished)));
    } else {
        // With no tween there is no finish callback, so the removal is done here at once.
        OnFlyFinished();
    }
    auto* d = GetDropData();
    framework::SoundFacade::Play(d && d->isItem == 1 ? en::kDropSoundItem : en::kDropSoundCurrency, false);
}

void DropItemEntity::OnPickupRefused() {
    // Worked out before ClearPickUp, which removes the drop if the map has changed; a removed drop
    // must not subscribe again.
    const bool removed = Own() && Own()->MapId != createdOnMap;
    ClearPickUp();
    if (removed) return;
    refusedTicks_ = en::kPickupRetryTicks;
    // A refusal can arrive while the drop still ticks, because only the automatic pick-up stops
    // it; the check avoids a second subscription.
    if (!ticking_) {
        ticking_ = true;
        Subscribe();
    }
}

void DropItemEntity::ClearPickUp() {
    // Must come before Remove, since Destroy returns early while the flag is set.
    beingPicked = false;
    if (Own() && Own()->MapId != createdOnMap) Remove();
}

void DropItemEntity::OnFlyFinished() {
    beingPicked = false;
    Remove();
}

void DropItemEntity::Destroy() {
    if (beingPicked) return;
    // Holds the entity alive to the end of this method, even if the registry gives up the last
    // other reference.
    auto keep = shared_from_this();
    if (modelObject) engine::Object::Destroy(modelObject.get());
    modelObject = nullptr;
    SceneEntity::Destroy();
    const int64_t id = data ? data->EntityId : 0;
    // The id may by now belong to another entity, so the entry is removed only when it is this
    // very object.
    if (auto entity = ui::EntityRegistry::Get(id); entity.get() == static_cast<ui::IRegistryEntity*>(this))
        ui::EntityRegistry::RemoveEntity(entity);
}

void DropItemEntity::OnPickupReply(const net::Msg0247& reply, int32_t code) {
    // An id that is unknown or belongs to another kind of entity gives null, and the reply is
    // ignored.
    auto drop = std::dynamic_pointer_cast<DropItemEntity>(ui::EntityRegistry::Get(reply.entityId));
    if (!drop) return;
    if (code == 0)
        drop->PlayPickupFly();
    else
        drop->OnPickupRefused();
}

void DropItemEntity::OnDropRecord(const net::Msg0250& record) {
    auto* own = Own();
    // Without player data the own id counts as 0 in the hidden and owner lists.
    if (auto d = DropItemData::FromMessage(record, own ? own->EntityId : 0, Clock()))
        ui::EntityRegistry::CreateDropItem(d);
}

namespace {

// The hub's listener of the drop records and the pick-up replies.
class DropReplies {
public:
    void OnMsg0250(const net::Msg0250& record) { DropItemEntity::OnDropRecord(record); }
    void OnMsg0247(const net::Msg0247& reply, const framework::NetPacket& packet) {
        DropItemEntity::OnPickupReply(reply, packet.ResultCode());
    }
};

}  // namespace

void DropItemEntity::ListenForReplies() {
    // Static because the hub is given its address and calls it long after this method returns.
    static DropReplies replies;
    // Refusals must get through too, as OnPickupReply handles the codes other than 0.
    framework::OnReply(&replies, &DropReplies::OnMsg0247, framework::ReplyCodes::Any);
    // A drop item arrives whatever the result code.
    framework::OnReply(&replies, &DropReplies::OnMsg0250, framework::ReplyCodes::Any);
}

}  // namespace scene
