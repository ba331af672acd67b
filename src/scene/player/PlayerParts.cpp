// The part models of a player: outfit parts, held item and its effects, the
// table attachment, the UI copy of the body, ornaments, back part, pieces
// and trail. Each callback that places a part gives its bundle reference
// back once and takes the path out of the recorded list, so that the
// teardown releases only what never arrived.
#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "scene/SceneChannel.h"
#include "scene/SceneNames.h"
#include "scene/player/PlayerAssembly.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerHost.h"
#include "scene/player/PlayerNames.h"
#include "scene/player/TrailPool.h"
#include "scene/util/GameObjectUtil.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ModelAnimator.h"
#include "ui/widgets/ScalableView.h"
#include "uikit/UIAtlasSprite.h"

namespace scene {

namespace pn = player_names;
using namespace player_detail;
using framework::AssetPaths;
using framework::JsonValue;

namespace {

// The returned pointer shares ownership of the table. Callers pass it straight to TextAt, which
// returns its result as a new string, so nothing points into the table after the call.
std::shared_ptr<const JsonValue> Table(const char* name) { return framework::ConfigTables::Instance().Get(name); }

// A missing table and a missing key both come back as an empty string, so callers test one thing,
// empty(), to learn that nothing is configured. A value that is not text is turned into text by
// ToText.
std::string TextAt(const JsonValue* table, const std::string& key) {
    const JsonValue* v = table ? table->Find(key) : nullptr;
    return v ? v->ToText() : std::string();
}

std::string TextAt(const std::shared_ptr<const JsonValue>& table, const std::string& key) {
    return TextAt(table.get(), key);
}

// The feature modules' tables of the table attachments and of the pieces.
const JsonValue* AttachmentTable() {
    // PlayerFeatures() may give null, and then there is no table. TextAt takes that null as it is,
    // while a caller that uses Find directly has to test for it first.
    IPlayerFeatures* features = PlayerFeatures();
    return features ? features->AttachmentTable() : nullptr;
}

const JsonValue* PieceTable() {
    IPlayerFeatures* features = PlayerFeatures();
    return features ? features->PieceTable() : nullptr;
}

// Null and values that are neither integer nor double count as 0, so a number written as text in
// the table reads as 0 too. Both number kinds go through CheckedInt, because the tables hold
// numbers from outside the program.
int32_t IntOf(const JsonValue* v) {
    if (!v) return 0;
    if (v->IsInt()) return engine::CheckedInt<int32_t>(v->AsInt(), "player parts table", "value");
    if (v->IsDouble()) return engine::CheckedInt<int32_t>(v->AsDouble(), "player parts table", "value");
    return 0;
}

void Refresh(engine::GameObject* object) {
    if (object) GameObjectUtil::RefreshShaders(object->transform(), false);
}

// The duplicate guard of the callbacks here. They give a new instance the same name they looked
// for, so a second arrival of the same request finds the first instance and places nothing. Only
// direct children are compared, not deeper ones.
bool HasDirectChild(const engine::Transform* parent, const std::string& name) {
    if (!parent) return false;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == name) return true;
    return false;
}

}  // namespace

void PlayerEntity::ReleaseParts() {
    // The list is moved out first and the loop runs over the local copy, so a change to
    // loadedPartPaths during a release cannot disturb it. The clear() leaves the member surely
    // empty after the move. A path recorded twice is released twice, once for each request that
    // recorded it.
    const std::vector<std::string> paths = std::move(loadedPartPaths);
    loadedPartPaths.clear();
    for (const std::string& path : paths) Loader().Release(path);
}

// --- outfit parts -------------------------------------------------------------------------

void PlayerEntity::LoadOutfitParts() {
    framework::PlayerData* record = GetPlayerData();
    if (!record) return;
    // The outfit's general node maps a part name to the child point it hangs on, so each entry
    // becomes one bundle request. An outfit without such a node simply has no extra parts.
    framework::GeneralItemData* outfit = SlotItem(FirstTable(*record), PlayerLook::kOutfitSlot);
    if (!outfit || !outfit->generalNode || !outfit->generalNode->IsObject()) return;
    for (const auto& [part, point] : outfit->generalNode->AsObject()) {
        // This key holds level data for effects, as LoadHeldItemEffects reads it, and not a part
        // name. Without the skip a bundle of that name would be asked for.
        if (part == pn::kEffectsKey) continue;
        Request request{{pn::kPartKey, part}, {pn::kPointKey, point.ToText()}};
        const std::string path = AssetPaths::BundlePath(part, pn::kPartFolder);
        // The path is recorded before the request goes out, so the callback finds it in the list
        // however early it runs.
        loadedPartPaths.push_back(path);
        Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnOutfitPartLoaded),
                            engine::Value(request), {}, {}, 2);
    }
}

void PlayerEntity::OnOutfitPartLoaded(framework::LoadParam& loaded) {
    // The body may be gone by the time the bundle arrives. This return and the ones below leave
    // the path in loadedPartPaths, and ReleaseParts gives the reference back later. Releasing here
    // without taking the path off the list would give it back twice.
    if (!rootObject || !modelObject) return;
    const Request* request = UserRequest(loaded.userData);
    const std::string part = Get(request, pn::kPartKey);
    engine::Transform* point = Child(modelObject, Get(request, pn::kPointKey));
    if (!point || HasDirectChild(point, part)) return;
    engine::Handle<engine::GameObject> instance = InstantiateFrom(loaded.bundle, part);
    if (!instance) {
        engine::Debug::LogError("player: the part bundle " + loaded.path + " holds no model '" + part + "'");
        return;
    }
    instance->SetName(part);
    Place(instance.get(), point);
    Refresh(instance.get());
    ReleaseRecorded(loadedPartPaths, loaded.path);
}

// --- held item ----------------------------------------------------------------------------

void PlayerEntity::LoadHeldItem(framework::LoadParam& loaded) {
    // This method is both the entry point and its own load callback. It works out which bundle the
    // held item needs, and when the bundle passed in is another one it asks for the right one with
    // itself as callback. The second pass then finds matching names and builds the item.
    if (!modelObject) return;
    framework::PlayerData* record = GetPlayerData();
    if (!record) return;
    const int32_t cls = BodyClass();
    // Body classes count from 1 and the array from 0, so class 1 uses entry 0 and class 4 entry 3.
    // BodyClass() must be at least 1 here.
    handPoint = Child(modelObject, handPointNames[std::size_t(cls - 1)]);
    if (!heldItem && handPoint && handPoint->childCount() > 0)
        heldItem = engine::Handle<engine::GameObject>(handPoint->GetChild(0)->gameObject());
    // The first table's held slot wins over the second's. A slot that exists but gives no item
    // leaves this null, and the method then stops without touching what is in the hand.
    framework::GeneralItemData* item = nullptr;
    if (HasSlot(FirstTable(*record), PlayerLook::kHeldSlot))
        item = SlotItem(FirstTable(*record), PlayerLook::kHeldSlot);
    else if (HasSlot(SecondTable(*record), PlayerLook::kHeldSlot))
        item = SlotItem(SecondTable(*record), PlayerLook::kHeldSlot);
    else {
        RefreshHeadLabels();
        heldItem = nullptr;
        return;
    }
    if (!item) return;
    RefreshHeadLabels();
    const std::string text = item->GetText();
    const std::string expected = BodyPrefix() + MatchModelName(text);
    // The stem of the arrived path decides whether this is the held item's bundle. A bundle that
    // was asked for earlier, for an item since changed, fails this test as well and leads to a new
    // request instead of a wrong model in the hand.
    if (FileStem(loaded.path) != expected) {
        const std::string path = AssetPaths::BundlePath(expected, GetModelFolder());
        // The open request is handed back with the same callback it was made with before the new
        // path takes its place, so heldRequestPath names one request at a time.
        if (!heldRequestPath.empty())
            Loader().ReleasePath(heldRequestPath, framework::LoadCallback(this, &PlayerEntity::LoadHeldItem));
        heldRequestPath = path;
        Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::LoadHeldItem), {}, {}, {}, 2);
        return;
    }
    // From here the bundle is the held item's; when this entity asked for it,
    // the reference that request took goes back once the item is built.
    struct ReleaseAtEnd {
        std::string path;
        ~ReleaseAtEnd() {
            if (!path.empty()) Loader().Release(path);
        }
    } release{loaded.path == heldRequestPath ? loaded.path : std::string()};
    // The release object above already holds its own copy of the path. Clearing the field marks
    // the request as done, so a later item change does not hand back a request that has already
    // arrived.
    if (loaded.path == heldRequestPath) heldRequestPath.clear();
    // Leaving here, or below when the model is missing, still runs the destructor of the release
    // object, so the requested reference goes back on these paths too.
    if (!handPoint) {
        engine::Debug::Log(pn::kNoHandMessage);
        return;
    }
    while (handPoint->childCount() > 0) engine::Object::DestroyImmediate(handPoint->GetChild(0)->gameObject());
    // The loop above clears only the hand point. An item posed by PoseHeldItemsRiding hangs at the
    // riding hand instead and is reached only through this handle.
    if (heldItem) engine::Object::DestroyImmediate(heldItem);
    heldItem = InstantiateFrom(loaded.bundle, text);
    if (!heldItem) {
        engine::Debug::LogError("player: the held item bundle " + loaded.path + " holds no model '" + text + "'");
        return;
    }
    // An item may name a texture of its own. It is looked up in the item's own bundle and replaces
    // the main texture of the first renderer found. A missing name, texture or renderer leaves the
    // model as it was built.
    if (item->textC && !item->textC->empty())
        if (auto texture = loaded.bundle->LoadAsset<engine::Texture2D>(*item->textC))
            if (auto renderer = heldItem->GetComponentInChildren<engine::Renderer>())
                renderer->material()->SetMainTexture(texture);
    heldItem->SetName(text);
    Place(heldItem.get(), handPoint);
    Refresh(heldItem.get());
    // Class 3 carries a piece in each hand, both built from the one bundle that has arrived.
    // handPoint ends up at the second hand in both branches, so after this block it no longer
    // tells where heldItem hangs.
    if (cls == 3) {
        engine::Transform* other = Child(modelObject, handPointNames[3]);
        // The two-form item has three assets: heldItem in the first hand, the second and third
        // pieces in the other. The third starts inactive and PoseHeldItem switches heldItem off,
        // so at first only the second piece shows.
        if (text == pn::kTwoFormText) {
            heldSecond = InstantiateFrom(loaded.bundle, pn::kTwoFormSecond);
            handPoint = other;
            if (heldSecond) {
                heldSecond->SetName(pn::kTwoFormSecond);
                Place(heldSecond.get(), handPoint, engine::Vector3(-26.6f, 3.9f, -4.5f),
                      engine::Vector3(-60, -6.5f, 175));
                Refresh(heldSecond.get());
            }
            heldThird = InstantiateFrom(loaded.bundle, pn::kTwoFormThird);
            if (heldThird) {
                heldThird->SetName(pn::kTwoFormThird);
                Place(heldThird.get(), handPoint);
                heldThird->SetActive(false);
                Refresh(heldThird.get());
            }
        } else {
            heldSecond = InstantiateFrom(loaded.bundle, text);
            handPoint = other;
            if (heldSecond) {
                heldSecond->SetName(text);
                Place(heldSecond.get(), handPoint);
            }
            Refresh(heldItem.get());
        }
    }
    // The order matters. The on-foot pose comes first, the effects are asked for once both pieces
    // exist so that each gets its own, and the riding pose comes last because it moves the pieces
    // to other hand points and must stand over the on-foot pose.
    PoseHeldItem(text);
    LoadHeldItemEffects();
    if (riding) PoseHeldItemsRiding();
}

// Sets the on-foot pose from the item's model text. It runs after Place, so the values here
// replace the placed ones. Texts without a case of their own only get a zero turn and keep their
// placed position.
void PlayerEntity::PoseHeldItem(const std::string& text) {
    if (!heldItem) return;
    engine::Transform* held = heldItem->transform();
    const framework::PlayerData* record = GetPlayerData();
    const framework::GeneralItemData* outfit =
        record ? SlotItem(FirstTable(*record), PlayerLook::kOutfitSlot) : nullptr;
    if (text == pn::kPoseTextA) {
        held->SetLocalEulerAngles(engine::Vector3(90, 0, 0));
    } else if (text == pn::kPoseTextB) {
        // Text B has two grips. When the first table's outfit is entry 1 of shiftedModels the item
        // sits at the hand's origin, otherwise it is moved by (-13, 4, 4) and turned differently.
        // Without a record or an outfit the second grip applies.
        if (outfit && outfit->GetText() == shiftedModels[1]) {
            held->SetLocalPosition(engine::Vector3(0, 0, 0));
            held->SetLocalEulerAngles(engine::Vector3(-16, 170, -10));
        } else {
            held->SetLocalPosition(engine::Vector3(-13, 4, 4));
            held->SetLocalEulerAngles(engine::Vector3(51, -59, -34));
        }
    } else if (text == pn::kTwoFormText) {
        held->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        heldItem->SetActive(false);
    } else if (text == pn::kPoseTextC) {
        held->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        if (heldSecond) heldSecond->transform()->SetLocalEulerAngles(engine::Vector3(15, 180, 180));
    } else {
        held->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
    }
}

void PlayerEntity::PoseHeldItemsRiding() {
    if (!modelObject || !heldItem) return;
    const int32_t cls = BodyClass();
    // Riding uses its own set of hand points, indexed by class minus 1 like the on-foot set.
    // handPoint is changed here, so later code that reads it sees the riding hand.
    handPoint = Child(modelObject, secondPointNames[std::size_t(cls - 1)]);
    Place(heldItem.get(), handPoint);
    if (cls == 3 && heldSecond) {
        handPoint = Child(modelObject, secondPointNames[3]);
        Place(heldSecond.get(), handPoint, engine::Vector3(-3, -10, 0), engine::Vector3(5, -5, -20));
    }
    // The test reads the object's name, which works because LoadHeldItem named the instance after
    // its model text. These positions and turns replace those that Place has just set.
    if (heldItem->name() == pn::kPoseTextB) {
        heldItem->transform()->SetLocalPosition(engine::Vector3(-24, 6, 2));
        heldItem->transform()->SetLocalEulerAngles(engine::Vector3(-9, 16, 0));
        if (heldSecond) {
            heldSecond->transform()->SetLocalPosition(engine::Vector3(-24, 6, 2));
            heldSecond->transform()->SetLocalEulerAngles(engine::Vector3(-17, 14, -42));
        }
        // Both pieces are driven to the same state number so that they stay alike. A piece that is
        // absent or has no Animator is passed over.
        for (const auto& piece : {heldItem, heldSecond})
            if (piece)
                if (auto animator = piece->GetComponent<engine::Animator>())
                    animator->SetInteger(pn::kHeldStateParameter, 2000);
    }
}

// --- held item effects ---------------------------------------------------------------------

void PlayerEntity::LoadHeldItemEffects() {
    framework::PlayerData* record = GetPlayerData();
    const PlayerLook* look = Look();
    if (!record || !look) return;
    // The second table's held item carries the level (the player record's
    // field 33); the first table's item takes it over.
    framework::GeneralItemData* item = HasSlot(FirstTable(*record), PlayerLook::kHeldSlot)
                                           ? SlotItem(FirstTable(*record), PlayerLook::kHeldSlot)
                                           : nullptr;
    if (HasSlot(SecondTable(*record), PlayerLook::kHeldSlot)) {
        framework::GeneralItemData* second = SlotItem(SecondTable(*record), PlayerLook::kHeldSlot);
        // This writes into the item of the player record itself, not into a copy, so the level
        // stays with the first table's item after this method ends.
        if (item && second)
            item->level = second->level;
        else if (!item)
            item = second;
    }
    if (!item || !heldItem || !item->generalNode) return;
    const JsonValue* effects = item->generalNode->Find(pn::kEffectsKey);
    if (!effects || !effects->IsObject()) return;
    // The prefix goes into both the bundle path and the part name of the request, because the
    // callback looks up the model in the bundle under that same name.
    const std::string prefix = look->variant ? pn::kVariantPrefix : "";
    auto request = [&](const std::string& name, const std::string& point, const framework::LoadCallback& done) {
        Request r{{pn::kPartKey, prefix + name}, {pn::kPointKey, point}};
        const std::string path = AssetPaths::BundlePath(prefix + name, pn::kEffectFolder);
        loadedPartPaths.push_back(path);
        Loader().LoadBundle(path, done, engine::Value(r), {}, {}, 2);
    };
    // The flag picks one of two layouts of the effects node. Without it a level holds a list of
    // [name, point] pairs and the reached levels add up. With it the first reached level alone is
    // used and the loop ends there.
    const bool flagLayout = PlayerHost().ItemHasConfigFlag(item->IdText);
    for (const auto& [key, value] : effects->AsObject()) {
        int32_t threshold = 0;
        try {
            // std::stoi throws on text without a leading number and on values beyond int, and both
            // cases are logged and skipped. It stops at the first character that is no digit, so a
            // key \"10x\" would count as 10.
            threshold = std::stoi(key);
        } catch (const std::exception&) {
            engine::Debug::LogError("player: the effects node of item " + item->IdText + " has a key '" + key +
                                    "' that is no level");
            continue;
        }
        // A level equal to the threshold counts as reached. With keys 5 and 9 and an item of level
        // 7, the entry for 5 is taken and the one for 9 is skipped.
        if (item->level < threshold) continue;
        if (!flagLayout) {
            const auto* list = value.TryArray();
            if (!list) return;
            for (const JsonValue& entry : *list) {
                const auto* pair = entry.TryArray();
                if (!pair || pair->empty()) continue;
                // A pair without a second entry gets an empty point, which PlaceEffect reads as
                // the root of the item itself.
                const std::string point = pair->size() < 2 ? std::string() : (*pair)[1].ToText();
                request((*pair)[0].ToText(), point, framework::LoadCallback(this, &PlayerEntity::OnEffectLoaded));
                // The second piece gets its own request for the same bundle. The path is therefore
                // recorded twice, and each callback gives back one reference and removes one
                // entry.
                if (heldSecond)
                    request((*pair)[0].ToText(), point,
                            framework::LoadCallback(this, &PlayerEntity::OnSecondPieceEffectLoaded));
            }
            continue;
        }
        auto paired = [&](const std::string& name, const std::string& point) {
            if (HasDirectChild(heldItem->transform(), name)) return;
            request(name, point, framework::LoadCallback(this, &PlayerEntity::OnPairedEffectLoaded));
        };
        // An object lists effect names with their points. For any other value, the values of all
        // entries of the effects node are taken as names, without a look at their thresholds, and
        // go to the item's root.
        if (const auto* object = value.TryObject()) {
            for (const auto& [name, point] : *object) paired(name, point.ToText());
        } else {
            for (const auto& [otherKey, v] : effects->AsObject()) paired(v.ToText(), "");
        }
        return;
    }
}

namespace {

// Places the effect of the request under target (or its point); true when placed.
bool PlaceEffect(const engine::Handle<engine::GameObject>& target, framework::LoadParam& loaded) {
    // False covers every case in which nothing was placed: the target or its point is missing, an
    // effect of that name is already there, or the bundle holds no such model. Callers that get
    // false keep the path recorded, so the reference waits for the teardown.
    if (!target) return false;
    const Request* request = UserRequest(loaded.userData);
    const std::string name = Get(request, pn::kPartKey);
    const std::string point = Get(request, pn::kPointKey);
    engine::Transform* parent = point.empty() ? target->transform() : Child(target, point);
    if (!parent || HasDirectChild(parent, name)) return false;
    engine::Handle<engine::GameObject> instance = InstantiateFrom(loaded.bundle, name);
    if (!instance) return false;
    instance->SetName(name);
    Place(instance.get(), parent);
    Refresh(instance.get());
    return true;
}

}  // namespace

void PlayerEntity::OnEffectLoaded(framework::LoadParam& loaded) {
    if (PlaceEffect(heldItem, loaded)) ReleaseRecorded(loadedPartPaths, loaded.path);
}

void PlayerEntity::OnSecondPieceEffectLoaded(framework::LoadParam& loaded) {
    if (PlaceEffect(heldSecond, loaded)) ReleaseRecorded(loadedPartPaths, loaded.path);
}

void PlayerEntity::OnPairedEffectLoaded(framework::LoadParam& loaded) {
    if (!PlaceEffect(heldItem, loaded)) return;
    const Request* request = UserRequest(loaded.userData);
    const std::string name = Get(request, pn::kPartKey);
    // A third piece exists only for the two-form item, so this test selects its handling. The
    // other paired items go on below.
    if (heldThird) {
        // The marker is searched for anywhere in the name. A name \"v_glow_v\" contains it and
        // leads to \"v_twinglow\", while \"glow\" and also \"v_glow\" do not and lead to
        // \"twinglow\".
        const std::string prefix = name.find(pn::kPairedMarker) != std::string::npos ? pn::kVariantPrefix : "";
        for (const auto& piece : {heldItem, heldSecond}) {
            if (!piece) continue;
            auto child = ui::UIFactory::CreateScaledChild(
                piece.get(), AssetPaths::BundlePath(prefix + pn::kPairedEffect, pn::kEffectFolder), 0, 0, 0);
            if (child) {
                child->transform()->SetLocalRotation(engine::Quaternion(0, 0, 0, 1));
                GameObjectUtil::RefreshShaders(child->transform(), false);
            }
        }
        // The two-form item keeps this bundle's reference: the teardown gives it back.
        return;
    }
    // The second piece is served from the bundle already at hand instead of through a second
    // request, so there is one recorded path and one release for both pieces.
    if (heldSecond && !HasDirectChild(heldSecond->transform(), name)) PlaceEffect(heldSecond, loaded);
    // Released here also when the second piece has no point for it: the
    // path leaves the record with it, so the bundle is given back once
    // either way.
    ReleaseRecorded(loadedPartPaths, loaded.path);
}

// --- table attachment ---------------------------------------------------------------------

void PlayerEntity::LoadTableAttachment() {
    const PlayerLook* look = Look();
    // The value 0 stands for no attachment. Any other value is the start of the table keys, so
    // 1001 looks up its model under \"1001_model\", and a value without such an entry loads
    // nothing.
    if (!look || look->attachmentValue == 0) return;
    const std::string name = TextAt(AttachmentTable(), std::to_string(look->attachmentValue) + pn::kAttachModelSuffix);
    if (name.empty()) return;
    const std::string path = AssetPaths::BundlePath(name, pn::kPartFolder);
    loadedPartPaths.push_back(path);
    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnTableAttachmentLoaded),
                        engine::Value(name),
                        framework::LoadStatusCallback(this, &PlayerEntity::OnTableAttachmentFailed), {}, 2);
}

void PlayerEntity::OnTableAttachmentFailed(framework::LoadRequest& request) {
    PlayerLook* look = Look();
    if (!look) return;
    // The failed request took no reference: its recorded path goes without a release.
    for (auto it = loadedPartPaths.begin(); it != loadedPartPaths.end(); ++it)
        if (*it == request.path()) {
            // One entry is removed for one failed request. Another request for the same path keeps
            // its own entry, which is why the loop stops at the first match.
            loadedPartPaths.erase(it);
            break;
        }
    // The default is asked for again only a few times in a row.
    if (++attachmentFailures > pn::kAttachFallbackLimit) {
        engine::Debug::Log("player: the table attachment cannot be loaded; giving up after " +
                           std::to_string(pn::kAttachFallbackLimit) + " attempts");
        if (attachmentFallback >= 1) look->attachmentValue = attachmentFallback;
        return;
    }
    // Remembers the wanted value while the default 1 stands in for it. If value 7 fails, 7 is kept
    // and 1 is asked for. If 1 fails too, the test is false and 7 stays remembered, through the
    // second and third failure. The fourth failure gives up above and puts 7 back.
    if (look->attachmentValue != 1 || attachmentFallback < 1) attachmentFallback = look->attachmentValue;
    look->attachmentValue = 1;
    LoadTableAttachment();
}

void PlayerEntity::OnTableAttachmentLoaded(framework::LoadParam& loaded) {
    PlayerLook* look = Look();
    framework::PlayerData* record = GetPlayerData();
    const std::string name = UserText(loaded.userData);
    if (!look || !record || look->attachmentValue == 0 || !modelObject) return;
    // The attachment is already in place under this name, for example after two requests for the
    // same model, so nothing more is built.
    if (Child(modelObject, tablePointName + pn::kPathSeparator + name)) return;
    tablePoint = Child(modelObject, tablePointName);
    if (!tablePoint) return;
    // An arrived bundle ends the run of failures, so the limit counts only failures in a row.
    attachmentFailures = 0;
    tableAttachment = InstantiateFrom(loaded.bundle, name);
    if (tableAttachment) {
        tableAttachment->SetName(name);
        Place(tableAttachment.get(), tablePoint);
        engine::Transform* t = tableAttachment->transform();
        engine::Vector3 p(0, 0, 0);
        if (BodyClass() == 3) {
            if (name == pn::kAttachModelA)
                p = engine::Vector3(8, 0, 0);
            else if (name == pn::kAttachModelB)
                p = engine::Vector3(5, 11, 0);
        }
        // The outfit's shift is added on top of the class offset and at most once, since the loop
        // breaks at the first match.
        if (const auto* outfit = SlotItem(FirstTable(*record), PlayerLook::kOutfitSlot))
            for (const auto& shifted : shiftedModels)
                if (outfit->GetText() == shifted) {
                    p = p + engine::Vector3(-20, -14, -2.6f);
                    break;
                }
        // The offsets add up. For class 3 with model B and a shifted outfit, (5, 11, 0) plus (-20,
        // -14, -2.6) plus (0, 0, -8) gives (-15, -3, -10.6).
        if (name == pn::kAttachModelB) p = p + engine::Vector3(0, 0, -8);
        t->SetLocalPosition(p);
        // Rotate turns the object on from where it stands, so the turn is set to none first.
        // Otherwise the result would depend on the turn the object had before.
        t->SetLocalRotation(engine::Quaternion(0, 0, 0, 1));
        t->Rotate(-90, 91.5f, 0);
        if (modelHolder_) modelHolder_->AttachSecond(tableAttachment.get());
        Refresh(tableAttachment.get());
        // Hiding is applied here as well as near the end because value 1001 returns before it gets
        // there.
        if (FamilyHidden(IPlayerHost::kHideAttachments)) ShowTableAttachment(false);
    }
    // Value 1001 has no stages: it stays as placed, its bundle reference
    // with the recorded paths until the teardown.
    const int32_t value = look->attachmentValue;
    if (value == 1001) return;
    const JsonValue* table = AttachmentTable();
    const JsonValue* stage = table ? table->Find(std::to_string(value) + pn::kAttachStageSuffix) : nullptr;
    const auto* stages = stage ? stage->TryArray() : nullptr;
    // Entries 1 and 2 of the list are the two level limits. With limits 5 and 10, levels up to 4
    // hide the listed children, levels 5 to 9 hide one child chosen by the model, and from 10 on
    // the extra sub-parts are loaded. A shorter list means no stages at all.
    if (stages && stages->size() >= 3) {
        const int32_t t1 = IntOf(&(*stages)[1]), t2 = IntOf(&(*stages)[2]);
        const int32_t level = look->attachmentLevel;
        if (level < t1) {
            if (const JsonValue* hidden = table->Find(std::to_string(value) + pn::kAttachHiddenSuffix))
                if (const auto* paths = hidden->TryArray())
                    for (const JsonValue& path : *paths)
                        if (engine::Transform* c = Child(tableAttachment, path.ToText()))
                            c->gameObject()->SetActive(false);
        } else if (level < t2) {
            // Models without a path of their own get an empty string, and the test of its first
            // character below then skips the lookup.
            const char* path =
                name == pn::kAttachModelA ? pn::kAttachPathC : (name == pn::kAttachModelD ? pn::kAttachPathE : "");
            if (engine::Transform* c = *path ? Child(tableAttachment, path) : nullptr)
                c->gameObject()->SetActive(false);
        } else if (const JsonValue* parts = table->Find(std::to_string(value) + pn::kAttachPartsSuffix)) {
            // The sub-parts are asked for even without the attachment: those
            // that hang on the body find their point all the same.
            if (const auto* list = parts->TryArray())
                for (const JsonValue& entry : *list) {
                    const auto* pair = entry.TryArray();
                    if (!pair || pair->size() < 2) continue;
                    std::string part = (*pair)[0].ToText();
                    if (look->variant) part = pn::kVariantPrefix + part;
                    if (part.empty()) continue;
                    // The name carries the variant prefix already, so the callback finds the model
                    // and checks for duplicates under the same name that the bundle path was built
                    // from.
                    Request r{{pn::kSubPartNameKey, part}, {pn::kSubPartPathKey, (*pair)[1].ToText()}};
                    const std::string path = AssetPaths::BundlePath(part, pn::kPartFolder);
                    loadedPartPaths.push_back(path);
                    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnTableAttachmentPartLoaded),
                                        engine::Value(r), {}, {}, 2);
                }
        }
    }
    if (tableAttachment && FamilyHidden(IPlayerHost::kHideAttachments)) ShowTableAttachment(false);
    // The default was standing in for a value that failed to load. The stages above were worked
    // out with the default, whose value was read before this point. Now the wanted value returns
    // to the look, and -1 marks that no fallback is running.
    if (attachmentFallback >= 1) {
        look->attachmentValue = attachmentFallback;
        attachmentFallback = -1;
    }
    // This is reached even when the bundle held no model of that name, so the reference goes back
    // in that case too.
    ReleaseRecorded(loadedPartPaths, loaded.path);
}

void PlayerEntity::OnTableAttachmentPartLoaded(framework::LoadParam& loaded) {
    if (!modelObject) return;
    const Request* request = UserRequest(loaded.userData);
    const std::string path = Get(request, pn::kSubPartPathKey);
    const std::string name = Get(request, pn::kSubPartNameKey);
    engine::Transform* parent = nullptr;
    // A path that contains the body marker hangs the part on the body's root, and the rest of that
    // path is not used. Any other path is looked up inside the attachment, which must therefore
    // exist by now.
    if (path.find(pn::kBodyMarker) != std::string::npos)
        parent = modelObject->transform();
    else if (tableAttachment)
        parent = Child(tableAttachment, path);
    else
        engine::Debug::Log(pn::kNoSubPartParent + path);
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == name) {
            // A sub-part that is already there may have been switched off, so it is shown again
            // instead of being built a second time.
            parent->GetChild(i)->gameObject()->SetActive(true);
            return;
        }
    engine::Handle<engine::GameObject> instance = InstantiateFrom(loaded.bundle, name);
    if (!instance) return;
    instance->SetName(name);
    Place(instance.get(), parent);
    instance->SetActive(true);
    Refresh(instance.get());
    ReleaseRecorded(loadedPartPaths, loaded.path);
    // This has to follow SetActive(true) above, so that a player whose attachments are hidden does
    // not show the new part.
    if (tableAttachment && FamilyHidden(IPlayerHost::kHideAttachments)) ShowTableAttachment(false);
}

void PlayerEntity::SetTableAttachment(int32_t value, bool show) {
    Stop();
    PlayerLook* look = Look();
    // Only a changed value rebuilds the attachment. The label and foot marker below follow show on
    // every call. Resetting the failure count gives the new value its full number of fallback
    // tries.
    if (look && value != look->attachmentValue) {
        look->attachmentValue = value;
        attachmentFailures = 0;
        if (tableAttachment) engine::Object::Destroy(tableAttachment);
        tableAttachment = nullptr;
        LoadTableAttachment();
    }
    // The label's parent is switched, not the label itself, so whatever else hangs on that parent
    // appears and disappears with it.
    if (nameLabel && nameLabel->transform()->parent()) nameLabel->transform()->parent()->gameObject()->SetActive(show);
    // A hidden label takes the foot marker out of view with it.
    if (footMarker && footMarker->transform()->parent())
        footMarker->transform()->parent()->SetLocalPosition(show ? engine::Vector3(0, 0, 0)
                                                                 : engine::Vector3(0, 0, 8000));
}

void PlayerEntity::RefreshTableAttachment() {
    // While the default stands in for a failed value, its load still has to put the wanted value
    // back. Starting over in between would lose track of that, so the refresh does nothing.
    if (attachmentFallback != -1) return;
    if (tableAttachment) engine::Object::Destroy(tableAttachment);
    tableAttachment = nullptr;
    LoadTableAttachment();
}

// --- the body for the UI -----------------------------------------------------------------

engine::Handle<engine::GameObject> PlayerEntity::CreateUiModel(const std::string& name, engine::GameObject* parent) {
    // The holder is returned at once and is still empty. The body is added when the bundle
    // arrives, and the name kept here is read at that time, not when the request is made.
    previewModelName = name;
    engine::Handle<engine::GameObject> holder = ui::UIFactory::AddChildAt(parent, 0, 0, 0);
    holder->transform()->SetLocalScale(engine::Vector3(100, 100, 100));
    const std::string model = data && data->ModelName ? *data->ModelName : std::string();
    // This path is not recorded in loadedPartPaths. OnUiModelLoaded releases it by itself, and
    // recording it would give the reference back twice. The holder travels with the request as a
    // handle, so the callback can tell whether it still exists.
    Loader().LoadBundle(AssetPaths::BundlePath(model, GetModelFolder()),
                        framework::LoadCallback(this, &PlayerEntity::OnUiModelLoaded), engine::Value(holder), {}, {},
                        2);
    return holder;
}

void PlayerEntity::OnUiModelLoaded(framework::LoadParam& loaded) {
    // The copy stands alone: the reference the request took goes back whatever happens.
    struct ReleaseAtEnd {
        std::string path;
        ~ReleaseAtEnd() { Loader().Release(path); }
    } release{loaded.path};
    const auto* holder = loaded.userData.TryAs<engine::Handle<engine::GameObject>>();
    // The first test covers user data of another type, the second a holder that no longer exists,
    // as when its window was closed before the bundle arrived.
    if (!holder || !*holder) return;
    engine::Handle<engine::GameObject> instance = InstantiateFrom(loaded.bundle, previewModelName);
    if (!instance) {
        engine::Debug::LogError("player: the body bundle " + loaded.path + " holds no model '" + previewModelName +
                                "'");
        return;
    }
    instance->SetName(previewModelName);
    Place(instance.get(), (*holder)->transform());
    Refresh(instance.get());
}

// --- ornaments, back part, pieces ------------------------------------------------------------

namespace {

// The separator selects the kind of key. With A = 3 and B = 7, \"_\" gives \"3_7\" for the model
// and \"_pos_\" gives \"3_pos_7\" for the position node.
std::string OrnamentKey(const PlayerLook& look, const char* separator) {
    return std::to_string(look.ornamentA) + separator + std::to_string(look.ornamentB);
}

engine::Vector3 OrnamentPosition(const PlayerLook& look, bool riding, float* r) {
    const auto table = Table(pn::kOrnamentTable);
    const JsonValue* node = table ? table->Find(OrnamentKey(look, pn::kOrnamentSep2)) : nullptr;
    if (node && !node->IsObject()) node = nullptr;
    // A missing node or entry counts as 0, so an ornament without position data sits at its
    // point's origin, moved only by the riding shift. A node with x = 12 gives 12 on foot and 72
    // while riding.
    auto get = [&](const char* key) { return node ? float(IntOf(node->Find(key))) : 0.0f; };
    if (r) *r = get(pn::kOrnamentTurn);
    return engine::Vector3(get(pn::kOrnamentX) + (riding ? 60.0f : 0.0f), get(pn::kOrnamentY), get(pn::kOrnamentZ));
}

}  // namespace

void PlayerEntity::PoseOrnament() {
    const PlayerLook* look = Look();
    // Only the position depends on riding. The turn set in OnOrnamentLoaded stays, so it is not
    // asked for here.
    if (ornamentA && look) ornamentA->transform()->SetLocalPosition(OrnamentPosition(*look, riding, nullptr));
}

void PlayerEntity::LoadOrnament() {
    const PlayerLook* look = Look();
    if (!look || look->ornamentA == 0 || !PlayerHost().OrnamentsOn()) return;
    const std::string name = TextAt(Table(pn::kOrnamentTable), OrnamentKey(*look, pn::kOrnamentSep1));
    if (name.empty()) return;
    const std::string path = AssetPaths::BundlePath(name, pn::kOrnamentFolder);
    loadedPartPaths.push_back(path);
    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnOrnamentLoaded), engine::Value(name), {},
                        {}, 2);
}

void PlayerEntity::OnOrnamentLoaded(framework::LoadParam& loaded) {
    const PlayerLook* look = Look();
    if (!modelObject || !look || Child(modelObject, pn::kOrnamentPath)) return;
    const std::string name = UserText(loaded.userData);
    ornamentA = InstantiateFrom(loaded.bundle, name);
    if (!ornamentA) return;
    float r = 0;
    const engine::Vector3 p = OrnamentPosition(*look, riding, &r);
    Place(ornamentA.get(), Child(modelObject, pn::kOrnamentPoint), p, engine::Vector3(0, 0, r));
    // The instance gets a fixed name instead of its model's name. The guard at the top looks for
    // exactly that name, so any ornament already in place stops a second one, whatever its model.
    ornamentA->SetName(pn::kOrnamentObject);
    Refresh(ornamentA.get());
    std::string inner =
        TextAt(Table(pn::kOrnamentTable), OrnamentKey(*look, pn::kOrnamentSep1) + pn::kOrnamentInnerModel);
    if (look->variant) inner = pn::kVariantPrefix + inner + pn::kVariantSuffix;
    if (!inner.empty()) {
        const std::string path = AssetPaths::BundlePath(inner, pn::kOrnamentFolder);
        // The inner model is asked for only now because it hangs on the ornament just placed. It
        // is a request of its own, with its own recorded path and its own release.
        loadedPartPaths.push_back(path);
        Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnOrnamentInnerLoaded),
                            engine::Value(inner), {}, {}, 2);
    }
    ReleaseRecorded(loadedPartPaths, loaded.path);
    if (ornamentA && FamilyHidden(IPlayerHost::kHideOrnaments)) ShowOrnaments(false);
}

void PlayerEntity::OnOrnamentInnerLoaded(framework::LoadParam& loaded) {
    const PlayerLook* look = Look();
    if (!ornamentA || !look) return;
    const std::string name = UserText(loaded.userData);
    const std::string point =
        TextAt(Table(pn::kOrnamentTable), OrnamentKey(*look, pn::kOrnamentSep1) + pn::kOrnamentInnerPoint);
    if (Child(ornamentA, point + pn::kPathSeparator + name)) return;
    // Without a configured point the inner model hangs on the ornament's root. A configured point
    // that the ornament does not have means that nothing is placed.
    engine::Transform* parent = point.empty() ? ornamentA->transform() : Child(ornamentA, point);
    if (!parent) return;
    ornamentB = InstantiateFrom(loaded.bundle, name);
    if (!ornamentB) return;
    ornamentB->SetName(name);
    Place(ornamentB.get(), parent);
    Refresh(ornamentB.get());
    ReleaseRecorded(loadedPartPaths, loaded.path);
    if (FamilyHidden(IPlayerHost::kHideOrnaments)) ShowOrnaments(false);
}

void PlayerEntity::LoadBackPart() {
    // The old back part goes before any condition is checked, so calling this with an id below 1
    // or for a variant look is also the way to take the part off.
    if (backPart) engine::Object::Destroy(backPart);
    backPart = nullptr;
    const PlayerLook* look = Look();
    engine::Transform* point = GetAttachPoint();
    if (!look || look->backPartId < 1 || look->variant || !point) return;
    const std::string name = pn::kBackPartPrefix + std::to_string(look->backPartId);
    if (HasDirectChild(point, name)) return;
    const std::string path = AssetPaths::BundlePath(name, pn::kBackPartFolder);
    loadedPartPaths.push_back(path);
    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnBackPartLoaded), engine::Value(name), {},
                        {}, 2);
}

void PlayerEntity::OnBackPartLoaded(framework::LoadParam& loaded) {
    const PlayerLook* look = Look();
    const std::string name = UserText(loaded.userData);
    engine::Transform* point = GetAttachPoint();
    // The look is read again on arrival, so a part that was taken off while its bundle was loading
    // is not put on.
    if (!look || look->backPartId == 0 || !point || HasDirectChild(point, name)) return;
    backPart = InstantiateFrom(loaded.bundle, name);
    if (!backPart) return;
    backPart->SetName(name);
    Place(backPart.get(), point, engine::Vector3(0, 0, -5), engine::Vector3(90, 0, 0));
    // This must come after Place, since it replaces the z of -5 set there when the player sits on
    // a mount with a depth of its own.
    PoseBackPartForMount();
    Refresh(backPart.get());
    ReleaseRecorded(loadedPartPaths, loaded.path);
    if (FamilyHidden(IPlayerHost::kHideBackParts)) ShowBackPart(false);
}

void PlayerEntity::PoseBackPartForMount() {
    const PlayerLook* look = Look();
    // Without a mount, or before the mount's model exists, the back part keeps the position it
    // has.
    if (!backPart || !look || !look->mount || !mountModel) return;
    const std::string mount = look->mount->GetModelName();
    float z = -5;
    const auto& n = placementModelNames;
    // These are the second, third, eighth and ninth placement names, since the index counts from
    // 0. They push the part back furthest, to -32. Mounts not named in this chain keep -5, the
    // same depth as on foot.
    if (mount == n[1] || mount == n[2] || mount == n[7] || mount == n[8])
        z = -32;
    else if (mount == pn::kMountBackP)
        z = -10;
    else if (mount == pn::kMountBackQ)
        z = -16;
    backPart->transform()->SetLocalPosition(engine::Vector3(0, 0, z));
}

void PlayerEntity::LoadPieces() {
    const PlayerLook* look = Look();
    // An absent piece and a piece of 0 both mean that the player wears none.
    if (!look || !PlayerHost().PiecesOn() || !look->piece || *look->piece == 0) return;
    const std::string name = TextAt(PieceTable(), std::to_string(*look->piece) + pn::kPieceSuffix);
    if (name.empty()) return;
    const std::string path = AssetPaths::BundlePath(name, pn::kOrnamentFolder);
    loadedPartPaths.push_back(path);
    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnPieceObjectLoaded), engine::Value(name),
                        {}, {}, 2);
}

void PlayerEntity::OnPieceObjectLoaded(framework::LoadParam& loaded) {
    const PlayerLook* look = Look();
    const std::string name = UserText(loaded.userData);
    // When the new piece cannot be built, because the body is gone or the bundle lacks the model,
    // the old one is removed too, so that it does not stay on in place of the new choice.
    if (!modelObject || !BundleHas(loaded.bundle, name)) {
        if (pieceObject) engine::Object::Destroy(pieceObject);
        pieceObject = nullptr;
    }
    if (!modelObject || !look || !look->piece) return;
    pieceObject = InstantiateFrom(loaded.bundle, name);
    if (!pieceObject) return;
    pieceObject->SetName(name);
    // The offset of the piece by body class, another one under the shifted outfits.
    bool shifted = false;
    if (const framework::PlayerData* record = GetPlayerData())
        if (const auto* outfit = SlotItem(FirstTable(*record), PlayerLook::kOutfitSlot))
            for (const auto& text : shiftedModels) shifted = shifted || outfit->GetText() == text;
    IPlayerFeatures* features = PlayerFeatures();
    // Without the feature modules the piece sits exactly on the table attachment's point.
    const engine::Vector3 offset = features ? features->PieceOffset(shifted, BodyClass()) : engine::Vector3(0, 0, 0);
    Place(pieceObject.get(), Child(modelObject, tablePointName), offset);
    Refresh(pieceObject.get());
    const std::string n = std::to_string(*look->piece);
    // The piece comes in two steps: the object placed above and the model that goes into it. For
    // piece 12 the model is \"piece_12\", or \"v_12_v\" for a variant look.
    const std::string model = look->variant ? std::string(pn::kVariantPrefix) + n + pn::kVariantSuffix
                                            : std::string(pn::kPieceModelPrefix) + n;
    ReleaseRecorded(loadedPartPaths, loaded.path);
    const std::string path = AssetPaths::BundlePath(model, pn::kOrnamentFolder);
    loadedPartPaths.push_back(path);
    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnPieceModelLoaded), engine::Value(model),
                        {}, {}, 2);
    if (pieceObject && FamilyHidden(IPlayerHost::kHidePieces)) ShowPieces(false);
}

void PlayerEntity::OnPieceModelLoaded(framework::LoadParam& loaded) {
    const PlayerLook* look = Look();
    if (!pieceObject || !modelObject || !look || !look->piece) return;
    const std::string name = UserText(loaded.userData);
    // The point's name carries the piece number, so piece 12 goes to \"slot12\" inside the piece
    // object. If the object has no such point, nothing is placed.
    const std::string point = std::string(pn::kPiecePointPrefix) + std::to_string(*look->piece) + pn::kPiecePointSuffix;
    if (Child(pieceObject, point + pn::kPathSeparator + name)) return;
    engine::Transform* parent = Child(pieceObject, point);
    if (!parent) return;
    pieceModel = InstantiateFrom(loaded.bundle, name);
    if (!pieceModel) return;
    pieceModel->SetName(name);
    Place(pieceModel.get(), parent);
    Refresh(pieceModel.get());
    if (FamilyHidden(IPlayerHost::kHidePieces)) ShowPieces(false);
    ReleaseRecorded(loadedPartPaths, loaded.path);
}

// --- trail -----------------------------------------------------------------------------------

void PlayerEntity::LoadTrail() {
    const PlayerLook* look = Look();
    if (!look || !PlayerHost().TrailsOn()) return;
    // The copies must go back before lastTrailId is overwritten, because ReturnTrailCopies files
    // them under that id. With the lines swapped, the old copies would land in the new trail's
    // pool.
    if (lastTrailId != look->trailId) ReturnTrailCopies();
    lastTrailId = look->trailId;
    if (look->trailId == 0) return;
    // A trail id loaded before comes from the shared template (variants stay out of the pools).
    IModelObjectPools& pool = ModelObjectPools();
    if (!pool.IsMissing(look->trailId) && !look->variant) {
        if (trailObject) engine::Object::Destroy(trailObject);
        trailObject = pool.Take(look->trailId, false);
        if (!trailObject) return;
        trailObject->SetActive(true);
        PlaceTrail();
        return;
    }
    const std::string model = TrailModel();
    if (model.empty()) return;
    // The trail has two models. For a table entry \"spark\" this one is \"spark_main\", or
    // \"v_spark_main\" for a variant look, and LoadTrailSecond later asks for plain \"spark\",
    // from which the copies are made.
    const std::string name =
        (look->variant ? std::string(pn::kVariantPrefix) : std::string()) + model + pn::kTrailModelSuffix;
    const std::string path = AssetPaths::BundlePath(name, pn::kTrailFolder);
    loadedPartPaths.push_back(path);
    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnTrailLoaded), engine::Value(name), {}, {},
                        2);
}

std::string PlayerEntity::TrailModel() const {
    const PlayerLook* look = Look();
    if (!look) return {};
    return TextAt(Table(pn::kTrailTable),
                  std::string(pn::kTrailPrefix) + std::to_string(look->trailId) + pn::kTrailKeySuffix);
}

void PlayerEntity::OnTrailLoaded(framework::LoadParam& loaded) {
    ReleaseRecorded(loadedPartPaths, loaded.path);
    const PlayerLook* look = Look();
    if (!modelObject || !look) return;
    const std::string name = UserText(loaded.userData);
    if (trailObject) engine::Object::Destroy(trailObject);
    trailObject = InstantiateFrom(loaded.bundle, name);
    if (!trailObject) return;
    trailObject->SetName(name);
    PlaceTrail();
    // Variant trails end here, with neither a shared template nor a model for copies, in keeping
    // with the pool test in LoadTrail.
    if (look->variant) return;
    // The shared template of the id, parked deactivated; then the copies' model.
    engine::Handle<engine::GameObject> shared = engine::Object::Instantiate(trailObject);
    shared->transform()->SetParent(GetHolder(true), true);
    shared->SetActive(false);
    ModelObjectPools().AddTemplate(look->trailId, shared);
    LoadTrailSecond();
}

void PlayerEntity::LoadTrailSecond() {
    const std::string model = TrailModel();
    if (model.empty()) return;
    const std::string path = AssetPaths::BundlePath(model, pn::kTrailFolder);
    loadedPartPaths.push_back(path);
    Loader().LoadBundle(path, framework::LoadCallback(this, &PlayerEntity::OnTrailSecondLoaded), engine::Value(model),
                        {}, {}, 2);
}

void PlayerEntity::OnTrailSecondLoaded(framework::LoadParam& loaded) {
    ReleaseRecorded(loadedPartPaths, loaded.path);
    const PlayerLook* look = Look();
    if (!modelObject || !look) return;
    const std::string name = UserText(loaded.userData);
    if (trailSecond) engine::Object::Destroy(trailSecond);
    trailSecond = InstantiateFrom(loaded.bundle, name);
    if (!trailSecond) return;
    // Two instances come out of this bundle: this one stays switched off at the player's attach
    // point, and the one made from it below goes to the pool, where SpawnTrailCopy takes its
    // copies.
    trailSecond->transform()->SetParent(GetAttachPoint(), false);
    trailSecond->SetName(name);
    trailSecond->SetActive(false);
    engine::Handle<engine::GameObject> master = engine::Object::Instantiate(trailSecond);
    master->transform()->SetParent(GetHolder(true), true);
    master->SetActive(false);
    ModelObjectPools().Put(look->trailId, master);
}

void PlayerEntity::PlaceTrail() {
    const PlayerLook* look = Look();
    if (!modelObject || !look) return;
    // Starting the count again makes the reuse of copies in SpawnTrailCopy begin at the first one.
    trailCopyCount = 0;
    if (!trailObject) return;
    // The shifts add up, so a riding variant player of class 3 gets -15 - 6 = -21. SpawnTrailCopy
    // works out the same depth, and the two must be changed together or the copies will not line
    // up with the trail.
    float z = riding ? -15.0f : 0.0f;
    if (look->variant && BodyClass() == 3) z -= 6;
    Place(trailObject.get(), GetAttachPoint(), engine::Vector3(0, 0, z), engine::Vector3(0, -90, 90));
    Refresh(trailObject.get());
    if (FamilyHidden(IPlayerHost::kHideTrails)) ShowTrail(false);
}

void PlayerEntity::SetTrailOn(bool on) {
    if (!PlayerHost().TrailsOn()) {
        if (trailObject) trailObject->SetActive(false);
        return;
    }
    // An unchanged state returns here, so the listeners below are not added a second time.
    if (trailOn == on) return;
    // The fixed trail and the copies take turns. Switching on hides the fixed trail and starts the
    // spawning, switching off shows it again.
    if (trailObject) trailObject->SetActive(!on);
    const PlayerLook* look = Look();
    auto channel = SceneChannel();
    if (on && look && look->trailId != 0) {
        // Two listeners are added: one for an early first copy, which takes itself off after its
        // first call, and one that goes on spawning until the trail is switched off. This is why
        // the branch below removes only the second.
        channel->AddListener(1, 0, framework::ChannelListener(this, &PlayerEntity::SpawnFirstTrailCopy));
        channel->AddListener(15, 2147483647, framework::ChannelListener(this, &PlayerEntity::SpawnTrailCopy));
    } else {
        channel->RemoveListener(framework::ChannelListener(this, &PlayerEntity::SpawnTrailCopy));
    }
    trailOn = on;
    if (trailObject && FamilyHidden(IPlayerHost::kHideTrails)) ShowTrail(false);
}

void PlayerEntity::SpawnFirstTrailCopy() {
    SpawnTrailCopy();
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &PlayerEntity::SpawnFirstTrailCopy));
}

void PlayerEntity::SpawnTrailCopy() {
    if (!PlayerHost().TrailsOn()) return;
    const PlayerLook* look = Look();
    if (!modelObject || !look) {
        engine::Debug::Log(pn::kNoBodyMessage);
        return;
    }
    engine::Handle<engine::GameObject> copy;
    // At most four copies are out at once. The first four come from the pool, after that the
    // oldest is moved to the front: a count of 4 reuses entry 0, a count of 5 entry 1.
    if (trailCopies.size() >= 4) {
        copy = trailCopies[std::size_t(trailCopyCount % 4)];
        // The copy is switched off while it is moved and comes on again only at its new place.
        if (copy) copy->SetActive(false);
    } else {
        copy = ModelObjectPools().Take(look->trailId, true);
        if (copy) trailCopies.push_back(copy);
    }
    if (!copy) return;
    float z = riding ? -15.0f : 0.0f;
    if (look->variant && BodyClass() == 3) z -= 6;
    // The copy first goes to the attach point to take up its position and turn there. It is then
    // handed to a holder outside the player with its place in the world kept, so it stays behind
    // as the player moves on.
    Place(copy.get(), GetAttachPoint(), engine::Vector3(0, 0, z), engine::Vector3(0, -90, 90));
    copy->transform()->SetParent(GetHolder(false), true);
    copy->SetActive(true);
    Refresh(copy.get());
    ++trailCopyCount;
    if (FamilyHidden(IPlayerHost::kHideTrails)) ShowTrail(false);
}

void PlayerEntity::ReturnTrailCopies() {
    // Parked in the pool of the id they were made for.
    for (const auto& copy : trailCopies) {
        if (!copy) continue;
        // Each copy is switched off and moved under the holder before it enters the pool, so a
        // parked copy is not seen in the scene.
        copy->SetActive(false);
        copy->transform()->SetParent(GetHolder(true), true);
        ModelObjectPools().Put(lastTrailId, copy);
    }
    // The pool has the copies now. An empty list makes SpawnTrailCopy take from the pool again
    // instead of moving copies that were given away.
    trailCopies.clear();
}

}  // namespace scene
