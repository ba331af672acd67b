/*
 * Runs the play of a catch game: timed spawning, falling, catching, missing and the matching
 * effects. A press on a side button or the catcher sends a start note; once SetItemsAndStart gets
 * the item list, SpawnTick takes items from a pool sorted by kind, and an item moves itself until
 * it touches the catcher or drops below its limit. Both outcomes send a ReportItem note and end in
 * Recycle. Module51Data keeps the pools as shared static state, so Init comes before play, and the
 * panel should close before Clear so that its items are back in the pool.
 */
#include "features/module51/Module51Game.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module51/Module51.h"
#include "features/module51/Module51Names.h"
#include "features/text/IndexedFormat.h"
#include "features/windows/FeatureNotice.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/UiScreen.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/text/Texts.h"
#include "scene/util/GameObjectUtil.h"
#include "tween/TweenEngine.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/SpriteNumber.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"

namespace features {

namespace {

namespace n = names;
using engine::Vector3;
using framework::AppFacade;
using ui::UIFactory;

constexpr int32_t kRoundText = 107478;
// Both the spawn timer's period and the tolerance SpawnTick uses to match spawn times. Change it
// for both or items can be skipped.
constexpr float kSpawnStep = 0.1f;
constexpr float kEffectZ = -50;
// Delays in seconds for Invoke. In ShowBurstThenGlow the burst hides at 0.3 s, the glow appears at
// 0.6 s and hides 1.3 s after that, at 1.9 s.
constexpr float kEffectHide = 0.3f, kGlowDelay = 0.6f, kGlowHide = 1.3f;
constexpr float kHitLock = 2.0f, kRoundOverLock = 1.0f;
constexpr float kCatchRecycle = 0.5f;
constexpr float kSpawnY = -150;
constexpr int32_t kFlyIcons = 6, kReadyNumbers = 5;
constexpr int32_t kIconRenderQueue = 3500;
constexpr float kIconStartSize = 0.1f;
constexpr float kIconFlight = 3.5f;

std::shared_ptr<framework::EventChannel> MainChannel() {
    return framework::EventChannels::Get(framework::kMainChannelName);
}

std::string ModuleSprite(const std::string& picture) {
    return framework::AssetPaths::BundlePathMapped(n::kModule51SpriteBundle, picture, n::kModule51SpriteFolder);
}

std::string EffectPath(const char* name) { return framework::AssetPaths::BundlePath(name, n::kModule51EffectFolder); }

void SendNote(const framework::NotificationDef<>& note) { framework::Send(AppFacade::Instance(), note); }

void SendAt(const framework::NotificationDef<engine::Vector3>& note, const Vector3& at) {
    framework::Send(AppFacade::Instance(), note, at);
}

// Built once, on the first call. Kind 31 has no entry, so LookOf gives it the default look and
// SoundOf gives it no sound.
const std::map<int32_t, Module51ItemLook>& Looks() {
    static const std::map<int32_t, Module51ItemLook> looks = [] {
        std::map<int32_t, Module51ItemLook> m;
        m[51] = {36, 91, n::kModule51Picture1};
        m[41] = {51, 46, n::kModule51Picture2};
        m[61] = {40, 37, n::kModule51Picture3};
        for (int32_t k : {210, 220, 2101, 2102, 2103, 2201, 2202, 2203}) m[k] = {42, 35, n::kModule51Picture5};
        for (int32_t k : {110, 120, 1101, 1102, 1103, 1201, 1202, 1203}) m[k] = {37, 31, n::kModule51Picture4};
        return m;
    }();
    return looks;
}

// The catch sound of a kind, or none.
const char* SoundOf(int32_t kind) {
    // 61 is in the look table too, so it is tested before the lookup; otherwise it would get the
    // second sound.
    if (kind == 61) return n::kModule51SoundA;
    const auto& looks = Looks();
    auto it = looks.find(kind);
    // Membership in the look table is the test here: 1101 gets the sound, 51 and 41 are listed but
    // excluded, and 31 is not listed, so those three stay silent.
    if (it != looks.end() && kind != 51 && kind != 41) return n::kModule51SoundB;
    return nullptr;
}

// Score style and digit set of a scoring kind.
std::pair<const char*, const char*> ScoreLookOf(int32_t kind) {
    if (kind == 41) return {n::kModule51StyleA, n::kModule51DigitSet1};
    if (kind == 31) return {n::kModule51StyleB, n::kModule51DigitSet2};
    if (kind == 61) return {n::kModule51StyleB, n::kModule51DigitSet3};
    return {n::kModule51StyleB, n::kModule51DigitSet4};
}

}  // namespace

// ---------------------------------------------------------------- data

float Module51Data::ColumnX(int32_t column) {
    // Gives the left edge of a column. With a range of 100 to 900 and 8 columns, a column is 100
    // wide and column 3 starts at 400. The column is not range-checked, and columnCount must not
    // be zero.
    return spawnMinX + float(column) * ((spawnMaxX - spawnMinX) / float(columnCount));
}

// Maps a kind to the 1-based counter slot that FlyIcon aims at. The result is 1, 2 or 3, whatever
// the kind.
int32_t Module51Data::SlotOfKind(int32_t kind) {
    if (kind == 31) return 1;
    if (kind == 61) return 2;
    for (int32_t k : {110, 120, 1101, 1102, 1103, 1201, 1202, 1203})
        if (kind == k) return 2;
    for (int32_t k : {210, 220, 2101, 2102, 2103, 2201, 2202, 2203})
        if (kind == k) return 3;
    // Unlisted kinds are sorted by their first two digits: 1150 starts with "11" and goes to slot
    // 2, while 41 falls through to slot 3.
    const std::string text = std::to_string(kind);
    const std::string head = text.substr(0, 2);
    return head == "11" || head == "12" ? 2 : 3;
}

Module51ItemLook Module51Data::LookOf(int32_t kind) {
    const auto& looks = Looks();
    auto it = looks.find(kind);
    // An unknown kind still gets a usable size and picture, so callers need no failure path.
    return it != looks.end() ? it->second : Module51ItemLook{40, 43, n::kModule51PictureDefault};
}

// Prepares the pools for flying icons and score numbers; Clear is its counterpart. The parent is
// stored first because NewNumber attaches its objects to it.
void Module51Data::Init(engine::GameObject* parent) {
    iconParent = engine::Handle<engine::GameObject>(parent);
    // The two icon lists and the number list are created together, so a non-null freeIcons means
    // the other two exist as well.
    if (!freeIcons) {
        freeIcons = new std::vector<engine::Handle<engine::GameObject>>();
        flyingIcons = new std::vector<engine::Handle<engine::GameObject>>();
        freeNumbers = new std::vector<engine::Handle<ui::SpriteNumber>>();
    }
    iconAssetName = n::kModule51FlyIconBundle;
    // The asset name travels as user data, and OnIconBundleLoaded reads it back to know what to
    // instantiate. Until that callback has run, CreateFlyIcon returns an empty handle.
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(n::kModule51FlyIconBundle, n::kModule51FlyIconFolder),
        framework::LoadCallback(&Module51Data::OnIconBundleLoaded),
        engine::Value(std::string(n::kModule51FlyIconBundle)), {}, {}, 2);
    MainChannel()->AddListener(3, -1, framework::ChannelListener(&Module51Data::RecycleIcons));
    // Numbers are made ahead so that the first catches need not build them. TakeNumber makes more
    // when these run out.
    for (int32_t i = 0; i < kReadyNumbers; ++i) {
        auto number = NewNumber(n::kModule51NumberPrefix1);
        number->gameObject()->SetActive(false);
        freeNumbers->push_back(number);
    }
}

engine::Handle<ui::SpriteNumber> Module51Data::NewNumber(const std::string& prefix) {
    auto number = UIFactory::AddChildComponent<ui::SpriteNumber>(iconParent.get(), 0, 0, 0);
    number->spacing = 26;
    number->SetDigitSize(34, 34);
    number->prefix = prefix;
    number->SetNumber(10, n::kModule51NumberSecondText);
    return number;
}

// The prefix is applied here just to a newly made number. One from the pool keeps the prefix of
// its last use, so the caller must set it again, as ShowScore does.
engine::Handle<ui::SpriteNumber> Module51Data::TakeNumber(const std::string& prefix) {
    engine::Handle<ui::SpriteNumber> number;
    if (!freeNumbers || freeNumbers->empty()) {
        number = NewNumber(prefix);
    } else {
        number = freeNumbers->front();
        freeNumbers->erase(freeNumbers->begin());
    }
    scoreNumber = number;
    return number;
}

void Module51Data::ReturnNumber(ui::SpriteNumber* number) {
    if (!number) return;
    if (!freeNumbers) {
        // The pools are gone (the window closed): the number goes with them.
        number->gameObject()->SetActive(false);
        return;
    }
    // A number that is already pooled is not added twice; a duplicate would let two scores share
    // one object.
    for (const auto& held : *freeNumbers)
        if (held.get() == number) return;
    number->gameObject()->SetActive(false);
    freeNumbers->push_back(engine::Handle<ui::SpriteNumber>(number));
}

void Module51Data::OnIconBundleLoaded(framework::LoadParam& entry) {
    iconBundle = entry.bundle;
    iconBundlePath = entry.path;
    if (const auto* name = entry.userData.TryAs<std::string>()) iconAssetName = *name;
    // Without the lists, as after Clear, there is nowhere to keep icons, so none are made.
    if (!freeIcons) return;
    for (int32_t i = 0; i < kFlyIcons; ++i) freeIcons->push_back(CreateFlyIcon());
}

// Makes one hidden icon, or returns an empty handle when the bundle is not loaded or the asset
// cannot be instantiated. Callers have to check the result.
engine::Handle<engine::GameObject> Module51Data::CreateFlyIcon() {
    if (!iconBundle) return {};
    auto made = iconBundle->InstantiateGameObject(iconAssetName);
    if (!made) return {};
    lastIcon = made;
    engine::Transform* t = lastIcon->transform();
    t->SetParent(nullptr);
    t->SetLocalScale(Vector3(1, 1, 1));
    t->SetLocalPosition(Vector3(0, 0, 0));
    lastIcon->SetName(n::kModule51FlyIconName);
    scene::GameObjectUtil::RefreshShaders(t, false);
    lastIcon->SetActive(false);
    // Covers direct children, not deeper descendants. A child may have a renderer, a particle
    // system, both or neither, so the two are looked up separately.
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (auto* r = child->GetComponent<engine::Renderer>().get())
            if (auto material = r->material()) material->SetRenderQueue(kIconRenderQueue);
        if (auto* ps = child->GetComponent<engine::ParticleSystem>().get()) ps->SetStartSize(kIconStartSize);
    }
    return lastIcon;
}

// Called by the main channel. Moves at most one icon per call from the flying list to the free
// list, the first one found below kRecycleBelowY; others wait for later calls.
void Module51Data::RecycleIcons() {
    if (!flyingIcons) return;
    for (size_t i = 0; i < flyingIcons->size(); ++i) {
        auto icon = (*flyingIcons)[i];
        if (!icon) continue;
        if (icon->transform()->localPosition().y < kRecycleBelowY) {
            icon->SetActive(false);
            lastIcon = icon;
            // Erasing shifts the later entries, so the loop index is no longer valid for them; the
            // return below ends the scan.
            flyingIcons->erase(flyingIcons->begin() + std::ptrdiff_t(i));
            freeIcons->push_back(icon);
            return;
        }
    }
}

// Tears down what Init and play have built. The pointers are set to null, which is how
// ReturnNumber, RecycleIcons and OnIconBundleLoaded recognise that the pools are gone.
void Module51Data::Clear() {
    MainChannel()->RemoveListener(framework::ChannelListener(&Module51Data::RecycleIcons));
    for (auto** list : {&freeIcons, &flyingIcons}) {
        if (!*list) continue;
        // The game objects are destroyed before the list is deleted, since deleting the list frees
        // just the handles.
        ui::GameObjectUtil::DestroyAll(*list, true);
        delete *list;
        *list = nullptr;
    }
    lastIcon = {};
    // The release needs the path saved when the bundle arrived, so it comes before the path is
    // cleared.
    if (iconBundle) framework::ResourceLoader::Instance().Release(iconBundlePath);
    iconBundle = {};
    iconBundlePath.clear();
    if (freeNumbers) {
        for (auto& number : *freeNumbers)
            if (number) engine::Object::Destroy(number.get());
        delete freeNumbers;
        freeNumbers = nullptr;
    }
    if (itemPool) {
        // This reaches idle items only. Items still in a panel's activeItems have to be recycled
        // first, or they are not disposed here.
        for (auto& [kind, items] : *itemPool) {
            for (auto& item : items)
                if (item) item->Dispose();
            items.clear();
        }
        delete itemPool;
        itemPool = nullptr;
    }
}

// Returns an active item placed at its spawn point, reusing an idle one of the same kind when
// there is one. Both data and parent must be non-null.
engine::Handle<Module51FallingItem> Module51Data::TakeItem(const Module51ItemPtr& data, engine::GameObject* parent) {
    if (!itemPool) itemPool = new std::map<int32_t, std::vector<engine::Handle<Module51FallingItem>>>();
    engine::Handle<Module51FallingItem> item;
    auto& idle = (*itemPool)[data->kind];
    // Empty handles are dropped from the queue until a live item turns up or the queue runs out,
    // in which case a new one is built.
    while (!item && !idle.empty()) {
        item = idle.front();
        idle.erase(idle.begin());
    }
    if (!item) {
        auto go = engine::GameObject::Create(n::kModule51ItemObjectName);
        go->SetLayer(parent->layer());
        go->transform()->SetParent(parent->transform(), false);
        go->transform()->SetLocalScale(Vector3(1, 1, 1));
        item = go->AddComponent<Module51FallingItem>();
    }
    item->gameObject()->SetActive(true);
    // On a new item the sprite may not exist yet. SetData keeps the size and picture path in
    // fields, and Start applies them later.
    item->SetData(data);
    item->transform()->SetLocalPosition(Vector3(data->spawnX, kSpawnY, 0));
    return item;
}

// Hides the item and files it under its data's kind, so the item must still hold its data. An item
// without data goes under 0.
void Module51Data::ReturnItem(Module51FallingItem* item) {
    if (!item) return;
    item->gameObject()->SetActive(false);
    // The pool is created again if Clear has already run, so items returned that late stay there
    // until another Clear.
    if (!itemPool) itemPool = new std::map<int32_t, std::vector<engine::Handle<Module51FallingItem>>>();
    const int32_t kind = item->data ? item->data->kind : 0;
    auto& idle = (*itemPool)[kind];
    // Recycle can reach the same item twice, once on landing and again through ClearItems, because
    // activeItems keeps its handle. The check stops one object from being handed out as two items.
    for (const auto& held : idle)
        if (held.get() == item) return;
    idle.push_back(engine::Handle<Module51FallingItem>(item));
}

void Module51Data::ShowScore(int32_t value, const std::string& style, const std::string& digitSet,
                             const Vector3& position) {
    auto number = TakeNumber(digitSet);
    if (!number) return;
    number->gameObject()->SetActive(true);
    // The prefix is set before SetNumber so that a reused number does not draw with the digit set
    // of its last score.
    number->prefix = digitSet;
    number->SetNumber(value, style);
    // The casts cut off the fraction toward zero, so a y of -563.7 becomes -563.
    number->SetPosition(int32_t(position.x), int32_t(position.y), int32_t(position.z));
    number->FloatUp();
}

// Sends an icon from the catch position to the place of the given slot. The icon is added to
// flyingIcons so that RecycleIcons can take it back later.
engine::Handle<engine::GameObject> Module51Data::FlyIcon(int32_t slot, const Vector3& position) {
    engine::Handle<engine::GameObject> icon;
    if (freeIcons && !freeIcons->empty()) {
        icon = freeIcons->front();
        freeIcons->erase(freeIcons->begin());
    } else {
        icon = CreateFlyIcon();
    }
    lastIcon = icon;
    // Happens when the pool held an empty handle or a new icon could not be made. The catch goes
    // on without a flight.
    if (!icon) return {};
    // The parent is set before the position, because the start and the target of the flight are
    // both local coordinates.
    icon->transform()->SetParent(iconParent ? iconParent->transform() : nullptr, false);
    icon->transform()->SetLocalPosition(position);
    icon->transform()->SetLocalScale(Vector3(1, 1, 1));
    icon->SetActive(true);
    // Slots count from 1 and the array from 0; a slot other than 1 or 2 uses the third position.
    iconTarget = slot == 1 ? slotPositions[0] : slot == 2 ? slotPositions[1] : slotPositions[2];
    tween::TweenEngine::StartMove(
        icon, tween::TweenEngine::BuildArgs({"position", iconTarget, "duration", kIconFlight, "local", true}));
    if (flyingIcons) flyingIcons->push_back(icon);
    return icon;
}

// Resets the shared state between tests. It frees the containers but does not destroy the objects
// in them; destroying is Clear's work.
void Module51Data::ResetForTests() {
    scoreByKind.clear();
    speedByKind.clear();
    optionValuesA.clear();
    optionValuesB.clear();
    chosenOption = total = countA = countB = countC = bonusA = bonusB = bonusC = round = roundCount = 0;
    roundOver = gameOver = inGame = infoOpened = resultPending = false;
    delete itemPool;
    itemPool = nullptr;
    delete freeIcons;
    freeIcons = nullptr;
    delete flyingIcons;
    flyingIcons = nullptr;
    delete freeNumbers;
    freeNumbers = nullptr;
    iconBundle = {};
    iconBundlePath.clear();
    lastIcon = {};
    iconParent = {};
    scoreNumber = {};
    iconTarget = Vector3(0, 0, 0);
}

// ---------------------------------------------------------------- catcher

void Module51Catcher::Start() {
    sprite = UIFactory::CreateSprite(gameObject(), ModuleSprite(n::kModule51CatcherPicture), 0, 0, 0, 131, 74);
    sprite->transform()->SetLocalPosition(Vector3(0, 0, 0));
    uikit::UITools::NextWidgetDepth(gameObject());
    // Measured after the sprite is created, so that the collider is centred on the picture.
    const engine::Bounds bounds = uikit::UIMathUtil::RelativeWidgetBounds(transform());
    box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetEnabled(true);
    box->SetTrigger(true);
    box->SetCenter(Vector3(bounds.center.x, bounds.center.y, 0));
    box->SetSize(Vector3(131, 74, 0));
    // Kinematic and without gravity: physics neither drops nor pushes the catcher, and its
    // position changes through MoveTo.
    auto body = gameObject()->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    uikit::UIEventRelay::Get(gameObject())->onPress =
        uikit::UIBoolEventHandler::Callback(this, &Module51Catcher::OnPress);
    // SetDepth may have been called before the sprite existed; this applies the value it stored.
    SetDepth(depth);
}

void Module51Catcher::SetDepth(int32_t value) {
    depth = value;
    if (sprite) sprite->SetDepth(value);
}

// Locking starts a timer that calls Unlock by its registered name after the given seconds. With
// flag false the catcher is free at once and seconds is ignored.
void Module51Catcher::Lock(bool flag, float seconds) {
    locked = flag;
    if (flag) Invoke(n::kModule51UnlockMethod, seconds);
}

// The pressed state is stored before the listener runs, as OnDrag depends on it.
void Module51Catcher::OnPress(engine::GameObject* go, bool isPressed) {
    pressed = isPressed;
    pressListener(go, isPressed);
}

void Module51Catcher::SetPressListener(PressHandler::Callback handler) { pressListener = std::move(handler); }

void Module51Catcher::OnDrag(engine::Vector2 delta) {
    if (!pressed || locked) return;
    // Drag deltas are in screen units, so they are divided by the UI scale: at a scale of 1.5 a
    // drag of 30 moves the catcher by 20.
    const float scale = framework::CurrentUiScale();
    const Vector3 current = transform()->localPosition();
    MoveTo(Vector3(current.x + delta.x / scale, current.y, 0));
}

void Module51Catcher::MoveTo(const Vector3& target) {
    // A target outside the range is refused, not clamped. From 487 in steps of 20 the buttons
    // reach 127 on the left, as the next step to 107 is below 121, and 807 on the right.
    if (target.x < minX || target.x > maxX) return;
    position = target;
    transform()->SetLocalPosition(target);
}

void Module51Catcher::MoveLeft() {
    if (locked) return;
    const Vector3 p = transform()->localPosition();
    MoveTo(Vector3(p.x - step, p.y, 0));
}

void Module51Catcher::MoveRight() {
    if (locked) return;
    const Vector3 p = transform()->localPosition();
    MoveTo(Vector3(p.x + step, p.y, 0));
}

void Module51Catcher::Close() {
    // The flag makes a second call harmless to the sprite and the object.
    if (closed) return;
    closed = true;
    if (sprite) sprite->DestroySprite();
    sprite = {};
    engine::Object::Destroy(gameObject());
}

// ---------------------------------------------------------------- falling items

void Module51FallingItem::Start() {
    // Uses the path SetData stored, so SetData has to run before Start for the right picture. The
    // 40 by 40 size is a placeholder until SetSize below.
    sprite = UIFactory::CreateSprite(gameObject(), spritePath, 0, 0, 0, 40, 40);
    sprite->SetDepth(uikit::UITools::NextWidgetDepth(gameObject()));
    const engine::Bounds bounds = uikit::UIMathUtil::RelativeWidgetBounds(transform());
    box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetEnabled(true);
    box->SetTrigger(true);
    box->SetCenter(Vector3(bounds.center.x, bounds.center.y, 0));
    box->SetSize(Vector3(40, 40, 0));
    auto body = gameObject()->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    // The kind's size now that the sprite and the box exist.
    SetSize(width, height);
}

// Binds the item to a record and starts the fall. It serves new and reused items alike: with a
// sprite present the look changes now, otherwise Start picks it up from the fields.
void Module51FallingItem::SetData(const Module51ItemPtr& value) {
    data = value;
    if (!data) return;
    const Module51ItemLook look = Module51Data::LookOf(data->kind);
    SetSize(look.width, look.height);
    spritePath = ModuleSprite(look.sprite);
    if (sprite) sprite->SetSpriteName(spritePath);
    fallStep = data->fallSpeed;
    falling = true;
}

// Keeps the picture and the trigger box the same size, so that contact matches what the player
// sees. Either may still be missing before Start.
void Module51FallingItem::SetSize(int32_t w, int32_t h) {
    width = w;
    height = h;
    if (sprite) sprite->SetSize(w, h);
    if (box) box->SetSize(Vector3(float(w), float(h), 0));
}

// Moves the item by fallStep on each call. With a step of 5, an item spawned at -150 is at -620
// after 94 calls, which is not yet below the limit; call 95 brings it to -625 and it lands.
void Module51FallingItem::Update() {
    if (!falling || !data) return;
    if (!data->hasSpeed) {
        // It would hang where it spawned for good: the server hears of a miss.
        Land();
        return;
    }
    const Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition(Vector3(p.x, p.y - fallStep, 0));
    if (transform()->localPosition().y < bottom) Land();
}

// Handles a miss. Update calls it after checking data, so data is not null here. Recycle comes
// last because it clears the flags that the report carries.
void Module51FallingItem::Land() {
    const Vector3 at = transform()->localPosition();
    if (data->kind == Module51Data::kStunKind) SendAt(Module51Note::StunItemLanded, at);
    if (data->kind == Module51Data::kSplashKind) SendAt(Module51Note::SplashItemAt, at);
    data->caught = false;
    framework::Send(AppFacade::Instance(), Module51Note::ReportItem, data);
    Recycle();
}

void Module51FallingItem::OnTriggerEnter(engine::Collider* other) {
    // The catcher is recognised by its object name, so contacts between items are ignored. A
    // record already marked caught is not scored again.
    if (!other || !data || other->gameObject()->name() != n::kModule51CatcherName || data->caught) return;
    // An item that has landed or been recycled no longer counts, even if a contact arrives late.
    if (!falling) return;
    data->caught = true;
    // Stops Update, so the caught item cannot also land and report a miss while it waits to be
    // recycled.
    falling = false;
    data->spawned = false;
    const Vector3 at = transform()->localPosition();
    const int32_t kind = data->kind;
    // A stun item gives no score, icon or sound here. It sends two notes, one plain and one with
    // the position.
    if (kind == Module51Data::kStunKind) {
        SendNote(Module51Note::StunItemCaught);
        SendAt(Module51Note::StunItemCaughtAt, at);
    } else {
        const auto [style, digits] = ScoreLookOf(kind);
        Module51Data::ShowScore(data->score, style, digits, at);
        // The splash kind scores but shows its effect in place of an icon flying to a counter.
        if (kind == Module51Data::kSplashKind)
            SendAt(Module51Note::SplashItemAt, at);
        else
            Module51Data::FlyIcon(Module51Data::SlotOfKind(kind), at);
        if (const char* sound = SoundOf(kind)) framework::SoundFacade::Play(sound, false);
    }
    framework::Send(AppFacade::Instance(), Module51Note::ReportItem, data);
    // Hides just the picture during the half second before Recycle, which shows it again for the
    // next use.
    if (sprite) sprite->gameObject()->SetActive(false);
    Invoke(n::kModule51RecycleMethod, kCatchRecycle);
}

// The common end of a catch, a miss and a cleared round. It can be called repeatedly, since
// ReturnItem ignores an item that is already pooled.
void Module51FallingItem::Recycle() {
    falling = false;
    // If the round is cleared within the half second after a catch, the pending call must go, or
    // it would pull the item back after it had been reused.
    CancelInvoke(n::kModule51RecycleMethod);
    if (data) {
        // Both flags are wiped here, so a ReportItem receiver must read caught when the note
        // arrives and not later.
        data->spawned = false;
        data->caught = false;
    }
    Module51Data::ReturnItem(this);
    if (sprite) sprite->gameObject()->SetActive(true);
}

void Module51FallingItem::Dispose() {
    // The flag keeps the sprite and the object from being destroyed twice.
    if (disposed) return;
    disposed = true;
    if (sprite) sprite->DestroySprite();
    sprite = {};
    engine::Object::Destroy(gameObject());
}

// ---------------------------------------------------------------- game panel

Module51GamePanel::~Module51GamePanel() {
    // The listener holds a raw pointer to this panel, so it must not outlive it. The channel may
    // already be gone by now.
    if (auto channel = framework::EventChannels::Get(framework::kMainChannelName))
        channel->RemoveListener(framework::ChannelListener(this, &Module51GamePanel::MoveStep));
}

void Module51GamePanel::OnInit() {
    engine::GameObject* go = gameObject();
    titleLabel = UIFactory::CreateLabel(go, framework::TextTable::GetText(n::kModule51TitleKey), 0, 0, 100, 30, 20);
    titleLabel->SetFontSize(20);
    titleLabel->SetPivot(4);
    titleLabel->SetDimensions(300, titleLabel->GetHeight());
    titleLabel->transform()->SetLocalPosition(Vector3(509, -280, 0));
    titleLabel->SetDepth(uikit::UITools::NextWidgetDepth(go));
    // The controls are built once: with the buttons present, a repeated OnInit leaves them and the
    // catcher as they are.
    if (!leftButton) {
        auto side = [&](const char* name, const char* normal, const char* down, float x,
                        void (Module51GamePanel::*press)(engine::GameObject*, bool)) {
            auto cell = UIFactory::CreateIconCell(go, name, normal, down, "", 0, 0, nullptr, n::kModule51Atlas, true);
            cell->SetPosition(x, -376, 0.1f);
            // Added with += so that handlers the cell already has stay in place.
            uikit::UIEventRelay::Get(cell->gameObject())->onPress += uikit::UIBoolEventHandler::Callback(this, press);
            cell->SetDepth(uikit::UITools::NextWidgetDepth(go));
            return cell;
        };
        leftButton = side(n::kModule51LeftButtonName, n::kModule51LeftSprite, n::kModule51LeftPressedSprite, 34,
                          &Module51GamePanel::OnLeftPress);
        rightButton = side(n::kModule51RightButtonName, n::kModule51RightSprite, n::kModule51RightPressedSprite, 913,
                           &Module51GamePanel::OnRightPress);
        // Module51FallingItem::OnTriggerEnter compares against this very name; under another name
        // no item could be caught.
        auto catcherObject = engine::GameObject::Create(n::kModule51CatcherName);
        catcherObject->SetLayer(go->layer());
        catcherObject->transform()->SetParent(go->transform(), false);
        catcherObject->transform()->SetLocalScale(Vector3(1, 1, 1));
        catcher = catcherObject->AddComponent<Module51Catcher>();
        // The start x must lie between the catcher's minX and maxX, or MoveTo would ignore it and
        // leave the catcher at its parent's origin.
        catcher->MoveTo(Vector3(487, -564, 0));
        catcher->SetPressListener(uikit::UIBoolEventHandler::Callback(this, &Module51GamePanel::OnCatcherPress));
        catcher->SetDepth(uikit::UITools::NextWidgetDepth(go));
    }
    auto& loader = framework::ResourceLoader::Instance();
    // Until its bundle has arrived, an effect handle is empty; the Show methods check for that, so
    // play does not have to wait.
    loader.LoadBundle(EffectPath(n::kModule51EffectA),
                      framework::LoadCallback(this, &Module51GamePanel::OnSplashLoaded), {}, {}, {}, 2);
    loader.LoadBundle(EffectPath(n::kModule51EffectC), framework::LoadCallback(this, &Module51GamePanel::OnGlowLoaded),
                      {}, {}, {}, 2);
    loader.LoadBundle(EffectPath(n::kModule51EffectB), framework::LoadCallback(this, &Module51GamePanel::OnBurstLoaded),
                      {}, {}, {}, 2);
    activeItems.clear();
}

// Shared by the three effect callbacks: makes a hidden instance under the panel and stores it with
// its animator. If the bundle or the asset is missing, both handles stay as they were.
void Module51GamePanel::TakeEffect(framework::LoadParam& entry, engine::Handle<engine::GameObject>& field,
                                   engine::Handle<engine::Animator>& animator) {
    if (IsDestroyed()) return;
    const std::string path = entry.path;
    if (entry.bundle) {
        // The asset name is the file name up to its first dot, so "fx/spark.v1.bundle" gives
        // "spark". A path without a slash also works, since npos + 1 wraps to 0.
        std::string name = path.substr(path.find_last_of('/') + 1);
        if (auto dot = name.find('.'); dot != std::string::npos) name = name.substr(0, dot);
        if (auto made = entry.bundle->InstantiateGameObject(name)) {
            field = made;
            field->transform()->SetParent(transform(), false);
            field->transform()->SetLocalPosition(Vector3(0, 0, 0));
            field->transform()->SetLocalScale(Vector3(1, 1, 1));
            animator = field->GetComponent<engine::Animator>();
            field->SetActive(false);
            scene::GameObjectUtil::RefreshShaders(field->transform(), false);
        }
    }
    framework::ResourceLoader::Instance().Release(path);
}

void Module51GamePanel::OnSplashLoaded(framework::LoadParam& entry) { TakeEffect(entry, splash, splashAnimator); }
void Module51GamePanel::OnGlowLoaded(framework::LoadParam& entry) { TakeEffect(entry, glow, glowAnimator); }
void Module51GamePanel::OnBurstLoaded(framework::LoadParam& entry) { TakeEffect(entry, burst, burstAnimator); }

void Module51GamePanel::SetItemsAndStart(const Module51Items& items) {
    roundItems = items;
    StartRound();
}

// Resets the field and starts the movement and spawn timers. roundItems must be filled first,
// which SetItemsAndStart does.
void Module51GamePanel::StartRound() {
    if (Module51Data::round == 1) ShowNotice(framework::TextTable::GetText(n::kModule51FirstRoundKey));
    ShowNotice(FormatIndexedSafe(framework::TextTable::GetTextById(kRoundText), {std::to_string(Module51Data::round)}));
    ClearItems();
    elapsed = 0;
    if (titleLabel) titleLabel->gameObject()->SetActive(false);
    MainChannel()->AddListener(1, -1, framework::ChannelListener(this, &Module51GamePanel::MoveStep));
    // Removes a spawn timer that may still run; two at once would advance elapsed at double speed.
    CancelInvoke(n::kModule51SpawnTickMethod);
    InvokeRepeating(n::kModule51SpawnTickMethod, kSpawnStep, kSpawnStep);
    ++roundsStarted;
}

// Runs every 0.1 s, spawns the items that are due and then advances the round's clock. The clock
// counts ticks, not real time.
void Module51GamePanel::SpawnTick() {
    for (const auto& item : roundItems) {
        if (!item || item->spawned) continue;
        // An item due at 0.3 is skipped at elapsed 0.1 and spawned at 0.2, where the gap is 0.1.
        // The small margin absorbs rounding errors from adding 0.1f over and over.
        if (std::fabs(item->spawnTime - elapsed) > kSpawnStep + 1e-4f) continue;
        // Set before the next tick, which may still fall within the same time window and would
        // otherwise spawn the item again.
        item->spawned = true;
        activeItems.push_back(Module51Data::TakeItem(item, gameObject()));
    }
    elapsed += kSpawnStep;
}

// Runs from the main channel during a round. With both buttons held the two steps cancel out,
// except near a limit, where one of them may be refused.
void Module51GamePanel::MoveStep() {
    if (!catcher) return;
    if (leftHeld) catcher->MoveLeft();
    if (rightHeld) catcher->MoveRight();
}

// Tracks both press and release, so holding the button keeps MoveStep going; the press also serves
// as a request to start.
void Module51GamePanel::OnLeftPress(engine::GameObject*, bool pressed) {
    leftHeld = pressed;
    if (pressed) RequestStart();
}

void Module51GamePanel::OnRightPress(engine::GameObject*, bool pressed) {
    rightHeld = pressed;
    if (pressed) RequestStart();
}

void Module51GamePanel::OnCatcherPress(engine::GameObject*, bool pressed) {
    if (pressed) RequestStart();
}

// Asks for a round but does not start one here; play begins when SetItemsAndStart is called with
// the items.
void Module51GamePanel::RequestStart() {
    if (started || Module51Data::gameOver) return;
    // Set before the note goes out, so further presses send nothing until StopRound clears it.
    started = true;
    SendNote(Module51Note::StartRound);
}

void Module51GamePanel::OnHit() {
    ShowNotice(framework::TextTable::GetText(n::kModule51HitKey));
    LockCatcher(true, kHitLock);
}

void Module51GamePanel::OnRoundOver() {
    // The shared flag must already be set by the caller's side; otherwise the call changes
    // nothing.
    if (!Module51Data::roundOver) return;
    StopRoundShowTitle();
    ShowNotice(framework::TextTable::GetText(n::kModule51RoundOverKey));
    LockCatcher(true, kRoundOverLock);
}

void Module51GamePanel::StopRoundShowTitle() {
    StopRound();
    if (titleLabel) titleLabel->gameObject()->SetActive(true);
}

// Undoes StartRound: stops movement and spawning before clearing the field, then lets RequestStart
// work again.
void Module51GamePanel::StopRound() {
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module51GamePanel::MoveStep));
    CancelInvoke(n::kModule51SpawnTickMethod);
    ClearItems();
    started = false;
    elapsed = 0;
}

// Takes items off the field without a ReportItem note, so cutting a round short does not count
// them as misses. Handles of items that landed earlier are still in the list, and recycling them
// again does no harm.
void Module51GamePanel::ClearItems() {
    for (auto& item : activeItems)
        if (item) item->Recycle();
    activeItems.clear();
}

void Module51GamePanel::LockCatcher(bool flag, float seconds) {
    if (catcher) catcher->Lock(flag, seconds);
}

void Module51GamePanel::PlaceEffect(engine::GameObject* effect, float x, float y) {
    effect->transform()->SetLocalPosition(Vector3(x, y, kEffectZ));
    effect->SetActive(true);
}

void Module51GamePanel::ShowSplash(float x, float y) {
    framework::SoundFacade::Play(n::kModule51SplashSound, false);
    // The sound has already played, so an effect that is not loaded costs just the picture.
    if (!splash) return;
    PlaceEffect(splash.get(), x, y);
    Invoke(n::kModule51HideSplashMethod, kEffectHide);
}

void Module51GamePanel::ShowBurst(float x, float y) {
    framework::SoundFacade::Play(n::kModule51BurstSound, false);
    if (!burst) return;
    PlaceEffect(burst.get(), x, y);
    Invoke(n::kModule51HideBurstMethod, kEffectHide);
}

// The position applies to the burst. The glow follows 0.6 s later and finds its own place.
void Module51GamePanel::ShowBurstThenGlow(float x, float y) {
    ShowBurst(x, y);
    Invoke(n::kModule51ShowGlowMethod, kGlowDelay);
}

void Module51GamePanel::ShowGlow() {
    if (!glow || !catcher) return;
    // Read when the delay is over, so the glow appears where the catcher is now and not where the
    // item was caught.
    const Vector3 at = catcher->transform()->localPosition();
    PlaceEffect(glow.get(), at.x, at.y);
    if (glowAnimator) glowAnimator->Play(0);
    Invoke(n::kModule51HideGlowMethod, kGlowHide);
}

void Module51GamePanel::HideSplash() {
    if (splash) splash->SetActive(false);
}
void Module51GamePanel::HideBurst() {
    if (burst) burst->SetActive(false);
}
void Module51GamePanel::HideGlow() {
    if (glow) glow->SetActive(false);
}

void Module51GamePanel::OnClose() {
    MainChannel()->RemoveListener(framework::ChannelListener(this, &Module51GamePanel::MoveStep));
    CancelInvoke(n::kModule51SpawnTickMethod);
    // Returns the items to the shared pool while the panel still exists; Module51Data::Clear
    // disposes of them afterwards.
    ClearItems();
    if (catcher) catcher->Close();
    catcher = {};
    for (auto* button : {&leftButton, &rightButton}) {
        if (*button) (*button)->DestroyCell();
        *button = {};
    }
    roundItems.clear();
    // The base class closes last, after the panel has let go of its own controls.
    SubView::OnClose();
}

// ---------------------------------------------------------------- registration

void RegisterModule51GameTypes() {
    // Invoke and CancelInvoke find methods by these names, so a method called that way must be
    // registered under the same constant. Start and Update are virtual overrides and need no
    // entry.
    engine::Class<Module51Catcher>(n::kModule51CatcherClass)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule51UnlockMethod, &Module51Catcher::Unlock)
        .Method("OnDrag", &Module51Catcher::OnDrag);
    engine::Class<Module51FallingItem>(n::kModule51ItemClass)
        .Base<engine::MonoBehaviour>()
        .Method("OnTriggerEnter", &Module51FallingItem::OnTriggerEnter)
        .Method(n::kModule51RecycleMethod, &Module51FallingItem::Recycle);
    engine::Class<Module51GamePanel>(n::kModule51GamePanelClass)
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule51SpawnTickMethod, &Module51GamePanel::SpawnTick)
        .Method(n::kModule51HideSplashMethod, &Module51GamePanel::HideSplash)
        .Method(n::kModule51HideBurstMethod, &Module51GamePanel::HideBurst)
        .Method(n::kModule51HideGlowMethod, &Module51GamePanel::HideGlow)
        .Method(n::kModule51ShowGlowMethod, &Module51GamePanel::ShowGlow);
}

}  // namespace features
