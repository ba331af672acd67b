/*
 * Shows short-lived numbers and marks on entities and recycles them after a fixed count of ticks.
 * Show takes a widget from the pool or makes one, sets its label and sprite, starts its tweens and
 * adds an entry; Tick counts the entries down and hands finished widgets back. The tick listener
 * is added when the entry list stops being empty and removed when it is empty again, so code that
 * changes the entries must keep the two in step.
 */
#include "scene/effects/FloatingNumbers.h"

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "framework/data/ComponentPool.h"
#include "framework/resources/AssetPaths.h"
#include "scene/SceneChannel.h"
#include "scene/SceneNames.h"
#include "scene/SceneServices.h"
#include "tween/TweenEngine.h"
#include "tween/TweenTypes.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/text/UILabel.h"

namespace scene {

namespace {

// The main scene's answers about the own character; none outside a game
// scene, where no number belongs to it.
const IEffectHost* Host() { return engine::Service<IEffectHost>::Find(); }

// The facing of numbers towards the camera.
const engine::Quaternion kNumberFacing(0.9f, 0, 0, -0.3f);
// The sprite stands over the number part (alone when the number shows no digits).
constexpr float kSpriteRise = 34;

}  // namespace

// The first row holds the label's leading texts, the second the sprites for values above 0, and
// the third the sprites for 0 and below. The column is the style.
const std::array<std::array<std::string, FloatingNumberStyles::kStyles>, 3>& FloatingNumberStyles::Table() {
    using namespace names;
    static const std::array<std::array<std::string, kStyles>, 3> table{{
        {kNumberText0, kNumberText0, kNumberText2, kNumberText3, kNumberText4, kNumberText3, kNumberText6,
         kNumberText7},
        {kNumberSpriteUp, kNumberSpriteUp, kNumberSpriteUp, kNumberSpriteMiss, kNumberSpriteCrit, kNumberSpriteMiss,
         kNumberSpriteUp, kNumberSpriteCrit},
        {kNumberSpriteDown, kNumberSpriteDown, kNumberSpriteDown, kNumberSpriteMiss, kNumberSpriteCrit,
         kNumberSpriteMiss, kNumberSpriteDown, kNumberSpriteCrit},
    }};
    return table;
}

const std::string& FloatingNumberStyles::Text(int32_t array, int32_t style) {
    const auto& table = Table();
    // Each index falls back to 0 on its own when out of range: array 5 with style 3 reads row 0,
    // column 3.
    const std::size_t a = array >= 0 && array < 3 ? std::size_t(array) : 0;
    const std::size_t s = style >= 0 && style < kStyles ? std::size_t(style) : 0;
    return table[a][s];
}

void FloatingNumberWidget::RegisterTypes() { framework::ComponentPool::Register<FloatingNumberWidget>(kPoolLimit); }

engine::Handle<FloatingNumberWidget> FloatingNumberWidget::Create(engine::GameObject* host) {
    if (!host) return nullptr;
    // Peek leaves the widget in the pool, so it has to be removed explicitly before it is used
    // again or dropped.
    engine::Handle<FloatingNumberWidget> spare = framework::ComponentPool::Peek<FloatingNumberWidget>();
    // A spare whose object went with an unloaded scene is dropped, so that
    // it neither blocks the front of the pool nor counts to its limit.
    while (spare.GetInstanceID() != 0 && !spare) {
        // A non-zero instance id on a handle that tests false means a destroyed object, as opposed
        // to an empty pool, where the loop must end.
        framework::ComponentPool::Remove(spare);
        spare = framework::ComponentPool::Peek<FloatingNumberWidget>();
    }
    if (spare) {
        framework::ComponentPool::Remove(spare);
        spare->transform()->SetParent(host->transform(), false);
        spare->gameObject()->SetActive(true);
        spare->isSetUp = false;
        return spare;
    }
    auto go = engine::GameObject::Create("FloatingNumber");
    go->transform()->SetParent(host->transform(), false);
    return go->AddComponent<FloatingNumberWidget>();
}

// The sign of v picks the sprite row, and Show passes the negated value: 25 given to Show arrives
// as -25, takes the third row and puts -25 after the leading text. A value of 0 shows the leading
// text alone.
void FloatingNumberWidget::Setup(int32_t v, int32_t s, const std::optional<std::string>& sprite) {
    value = v;
    style = s;
    isSetUp = true;
    // Styles 2, 3 and 7 use the table's sprite even when the caller supplies one.
    const bool ownSprite = sprite && s != 2 && s != 3 && s != 7;
    spriteName = ownSprite ? *sprite : FloatingNumberStyles::Text(v > 0 ? 1 : 2, s);
    text = v == 0 ? FloatingNumberStyles::Text(0, s) : FloatingNumberStyles::Text(0, s) + std::to_string(v);
    // Label and sprite are created on the first call after creation or Release; later calls only
    // change what they show.
    if (!label_) label_ = ui::UIFactory::CreateLabel(gameObject(), text, 0, 0, 200, 40, 28);
    if (label_) label_->SetText(text);
    const std::string path =
        framework::AssetPaths::BundlePathMapped(names::kNumberAtlas, spriteName, names::kNumberAtlasFolder);
    if (spriteName.empty()) {
        // A sprite left from an earlier call is hidden rather than destroyed, since a style
        // without a sprite name has nothing to draw.
        if (sprite_) sprite_->Hide();
    } else if (!sprite_) {
        sprite_ = ui::UIFactory::CreateSprite(gameObject(), path, 0, kSpriteRise, 0, 1, 1);
    } else {
        sprite_->SetSpriteName(path);
    }
}

// Drops the handles together with the objects, so that Setup builds a new label and sprite when
// the pooled widget is used again.
void FloatingNumberWidget::Release() {
    if (label_) engine::Object::Destroy(label_->gameObject());
    if (sprite_) engine::Object::Destroy(sprite_->gameObject());
    label_ = nullptr;
    sprite_ = nullptr;
}

FloatingNumberHolder::FloatingNumberHolder() {
    // These arguments are built once and used for every number of this holder; Show replaces only
    // the object in them before it starts the move.
    moveArgs = tween::TweenEngine::BuildArgs(
        {"duration", 1.0f, "local", true, "easing", tween::EasingKind(19), "position", engine::Vector3(-350, 0, 0)});
    lastShowMs = engine::Time::realtimeSinceStartup() * 1000;
}

FloatingNumberHolder::~FloatingNumberHolder() {
    // The tick listener runs only while numbers do; an entity that outlives
    // the frame (held by an effect until the program ends) has none, and
    // the channels may be gone by then.
    if (!entries.empty()) SceneChannel()->RemoveListener(framework::ChannelListener(this, &FloatingNumberHolder::Tick));
}

// Takes a widget, places it, picks style and scale by kind, then starts the tweens and registers
// the entry. Without a host it does nothing.
void FloatingNumberHolder::Show(engine::GameObject* host, engine::Transform* parent, int64_t sourceId, int32_t kind,
                                int32_t value, int64_t ownerId) {
    if (!host) return;
    scaleDivisor = host->transform()->localScale().x;
    engine::Handle<FloatingNumberWidget> widget = FloatingNumberWidget::Create(host);
    if (!widget) return;
    ticks = kLifeTicks;
    engine::Transform* tr = widget->transform();
    tr->SetParent(parent, false);
    tr->SetRotation(kNumberFacing);
    chosenScale = scaleA;
    tr->SetLocalPosition(engine::Vector3(0, -0.01f, -100));
    tr->SetLocalScale(engine::Vector3(1, 1, 1));
    const IEffectHost* h = Host();
    // A match with the own character's fixed id replaces the kind before the range check, so even
    // a kind outside 1-8 is then shown as 4.
    if (ownerId != 0 && h && ownerId == h->OwnCharacterFixedId()) kind = 4;
    // A kind outside 1-8 leaves the widget as it is.
    if (kind < 1 || kind > 8) return;
    const bool own = h && sourceId == h->OwnCharacterId();
    switch (kind) {
        case 1:
        case 2:
        case 4:
        case 7:
            chosenScale = scaleB;
            // A number whose source is the own character takes style 5 in place of its kind. The
            // value is negated, so a positive amount is shown with a minus sign.
            widget->Setup(-value, own ? 5 : kind, std::nullopt);
            break;
        case 3:
            chosenScale = scaleB;
            widget->Setup(0, 3, std::nullopt);
            break;
        case 5:
            return;
        case 6:
            chosenScale = scaleB;
            widget->Setup(-value, 6, std::nullopt);
            break;
        case 8:
            chosenScale = scaleA;
            // The value 0 suppresses the digits, and style 8 accepts the given sprite, so the mark
            // depends only on whether the source is the own character.
            widget->Setup(0, 8, std::string(own ? names::kNumberSpriteOwnMark : names::kNumberSpriteOtherMark));
            break;
        default:
            return;
    }
    // A host scaled to 0 in x would cause a division by zero, so 1 is used instead. With a host
    // scale of 2 the number gets half the chosen scale.
    const float d = scaleDivisor != 0 ? scaleDivisor : 1;
    tr->SetLocalScale(chosenScale / d);
    // Has to be set before StartMove below, as the shared arguments still name the widget of the
    // previous number.
    moveArgs->Set("object", engine::Value(engine::Handle<engine::GameObject>(widget->gameObject())));
    tr->SetLocalPosition(startPosition);
    engine::Handle<engine::GameObject> go(widget->gameObject());
    // Grows the number to 1.5 between 0.2 and 0.3 seconds. The second tween takes it back to 1
    // between 0.35 and 0.45 seconds, so the two do not overlap.
    tween::TweenEngine::StartScale(go, tween::TweenEngine::BuildArgs({"scale", engine::Vector3(1.5f, 1.5f, 1.5f),
                                                                      "delay", 0.2f, "duration", 0.1f}));
    tween::TweenEngine::StartScale(
        go, tween::TweenEngine::BuildArgs({"scale", engine::Vector3(1, 1, 1), "delay", 0.35f, "duration", 0.1f}));
    tween::TweenEngine::StartMove(go, moveArgs);
    // Tested before AddEntry, because afterwards the list is never empty and the listener would
    // not be added.
    if (entries.empty())
        SceneChannel()->AddListener(1, 0, framework::ChannelListener(this, &FloatingNumberHolder::Tick));
    AddEntry(sourceId, ticks, widget);
    lastShowMs = engine::Time::realtimeSinceStartup() * 1000;
}

void FloatingNumberHolder::AddEntry(int64_t sourceId, int32_t entryTicks, engine::Handle<FloatingNumberWidget> widget) {
    entries.push_back(FloatingNumberEntry{true, sourceId, entryTicks, std::move(widget)});
}

void FloatingNumberHolder::Recycle(const engine::Handle<FloatingNumberWidget>& widget) {
    if (!widget) return;
    engine::Handle<engine::GameObject> go(widget->gameObject());
    // The tweens are stopped before the widget goes back to the pool; one still running would move
    // or scale it in its next use.
    tween::TweenEngine::StopAll(go);
    widget->Release();
    ui::UIFactory::Recycle(widget);
}

void FloatingNumberHolder::Tick() {
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = entries.size(); i-- > 0;) {
        FloatingNumberEntry entry = entries[i];
        // An entry added with 3 ticks falls to 2, then 1, and is recycled on the third Tick.
        if (entry.ticks <= 1) {
            Recycle(entry.widget);
            entries.erase(entries.begin() + std::ptrdiff_t(i));
        } else {
            entry.ticks -= 1;
            entries[i] = entry;
        }
    }
    if (entries.empty()) SceneChannel()->RemoveListener(framework::ChannelListener(this, &FloatingNumberHolder::Tick));
}

// Ends all numbers at once, whatever ticks they have left. The widgets are recycled before the
// list is emptied, since the entries hold the handles needed for it.
void FloatingNumberHolder::Clear() {
    SceneChannel()->RemoveListener(framework::ChannelListener(this, &FloatingNumberHolder::Tick));
    for (std::size_t i = entries.size(); i-- > 0;) Recycle(entries[i].widget);
    entries.clear();
}

}  // namespace scene
