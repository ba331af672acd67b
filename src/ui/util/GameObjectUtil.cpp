/*
 * Static helpers for scene objects, text, timing and greyed atlases. Object lookups by name are
 * remembered in slots, stopwatch times in a single record, and atlas copies in a map keyed by
 * atlas name; each of the three has its own reset. All of this state sits in function-local
 * statics without locks, so calls must not run in parallel. The remaining helpers keep nothing
 * between calls.
 */
#include "ui/util/GameObjectUtil.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Transform.h"
#include "framework/text/IndexedFormat.h"
#include "framework/text/Texts.h"
#include "tween/TweenEngine.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIElement.h"
#include "uikit/UISpriteAtlas.h"

namespace ui {

namespace {

// Slots are filled on demand by the finders, or directly by the setters of 18 and 19. An empty
// handle means not looked up yet or not found, and a finder then searches again.
std::array<engine::Handle<engine::GameObject>, GameObjectUtil::kSlotCount>& Slots() {
    static std::array<engine::Handle<engine::GameObject>, GameObjectUtil::kSlotCount> slots;
    return slots;
}

engine::Handle<engine::GameObject>& NoticeRootSlot() {
    static engine::Handle<engine::GameObject> root;
    return root;
}

}  // namespace

// Acts only in the Windows editor. Walks the tree below the root depth first, but does not touch a
// renderer on the root itself.
void GameObjectUtil::RefreshShaders(engine::Transform* root, bool log) {
    if (engine::Application::platform() != engine::RuntimePlatform::WindowsEditor) return;
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        auto renderer = child->gameObject()->GetComponent<engine::Renderer>();
        if (renderer && renderer->material()) {
            for (std::size_t j = 0; j < renderer->materials().size(); ++j) {
                engine::Handle<engine::Material> material = renderer->materials()[j];
                if (!material || !material->shader()) continue;
                const std::string name = material->shader()->name();
                engine::Handle<engine::Shader> found = engine::Shader::Find(name);
                if (log) engine::Debug::Log(name + " " + (found ? found->name() : std::string("(none)")));
                material->SetShader(found);
            }
        }
        // Logging is switched off for deeper levels, so only the direct children of the first root
        // are logged.
        RefreshShaders(child, false);
    }
}

// A slot without a fixed name throws std::out_of_range. A name that is not found gives null and is
// searched again on the next call.
engine::GameObject* GameObjectUtil::FindCached(int32_t slot) {
    if (slot < 0 || slot >= int32_t(kFixedNames.size())) throw std::out_of_range("GameObjectUtil: no cached slot");
    engine::Handle<engine::GameObject>& s = Slots()[std::size_t(slot)];
    if (!s) s = engine::GameObject::Find(kFixedNames[std::size_t(slot)]);
    return s.get();
}

engine::GameObject* GameObjectUtil::FindCached17() {
    engine::Handle<engine::GameObject>& s = Slots()[17];
    if (!s) s = engine::GameObject::Find(kFixedNames[17]);
    // The fallback object is stored in slot 17 itself. From then on it is returned without a new
    // search by name, until the handle becomes empty or ResetCache is called. FindCached(17)
    // shares the slot but has no fallback of its own.
    if (!s) s = engine::Handle<engine::GameObject>(FindCached6());
    return s.get();
}

engine::GameObject* GameObjectUtil::FindNoticeRoot() {
    engine::Handle<engine::GameObject>& s = NoticeRootSlot();
    if (!s) s = engine::GameObject::Find(kNoticeRootName);
    // Same rule as in FindCached17: the fallback stays in the slot once it is taken.
    if (!s) s = engine::Handle<engine::GameObject>(FindCached6());
    return s.get();
}

engine::GameObject* GameObjectUtil::GetSlot18() { return Slots()[18].get(); }
engine::GameObject* GameObjectUtil::GetSlot19() { return Slots()[19].get(); }
void GameObjectUtil::SetSlot18(engine::GameObject* go) { Slots()[18] = engine::Handle<engine::GameObject>(go); }
void GameObjectUtil::SetSlot19(engine::GameObject* go) { Slots()[19] = engine::Handle<engine::GameObject>(go); }

void GameObjectUtil::ResetCache() {
    for (auto& s : Slots()) s = {};
    NoticeRootSlot() = {};
}

std::string GameObjectUtil::FormatNumber(int32_t n) {
    return framework::FormatIndexedSafe(kNumberFormat, {std::to_string(n)});
}

// Writes the prefix and the hex value for each byte, not for each character, so a character of two
// UTF-8 bytes gives two groups.
std::string GameObjectUtil::HexEncodeUtf8(const std::string& text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // Exact for a one-character prefix and two digits per byte; with a longer prefix the string
    // simply grows.
    out.reserve(text.size() * 3);
    // Unsigned, because a plain char may be negative above 127 and would then give a bad index
    // after the shift.
    for (unsigned char byte : text) {
        out += kHexPrefix;
        // The high digit is left out when it is zero, so byte 0x41 gives "41" but 0x0a gives just
        // "a". A reader has to split at the prefix, not count digits.
        if (byte >= 16) out.push_back(kDigits[byte >> 4]);
        out.push_back(kDigits[byte & 0x0f]);
    }
    return out;
}

std::string GameObjectUtil::BuildTextList(const std::string& text, const std::string& style) {
    // The template goes first and its arguments follow, with the style before the text, the
    // reverse of the parameter order.
    return framework::TextTable::Format({std::string(TextStyle::TemplateA), style, text});
}

std::string GameObjectUtil::BuildTextListB(const std::string& text) {
    return framework::TextTable::Format({std::string(TextStyle::TemplateB), text});
}

void GameObjectUtil::ApplyStyleColor(uikit::UIElement* element) {
    if (element == nullptr) throw std::invalid_argument("GameObjectUtil.ApplyStyleColor: no element");
    element->SetColor(TextStyle::Color);
}

void GameObjectUtil::DestroyAll(std::vector<engine::Handle<engine::GameObject>>* list, bool stopTweens) {
    ClearList(list, [stopTweens](engine::GameObject& e) {
        // Tweens are stopped before the object is destroyed, so that none goes on driving a
        // destroyed object.
        if (stopTweens) tween::TweenEngine::StopAll(engine::Handle<engine::GameObject>(&e));
        engine::Object::Destroy(&e);
    });
}

void GameObjectUtil::DestroyAllPlain(std::vector<engine::Handle<engine::Object>>* list) {
    ClearList(list, [](engine::Object& e) { engine::Object::Destroy(&e); });
}

// ---------------------------------------------------------------- RotationTable

// The first entry is the identity: an all-zero quaternion is no rotation
// and turns whatever it is given to into a degenerate transform.
const std::array<engine::Quaternion, 10> RotationTable::Rotations = {
    engine::Quaternion(0, 0, 0, 1),        engine::Quaternion(1, 0, 0, 0),        engine::Quaternion(0.9f, 0, 0.4f, 0),
    engine::Quaternion(0.7f, 0, 0.7f, 0),  engine::Quaternion(0.4f, 0, 0.9f, 0),  engine::Quaternion(0, 0, 1, 0),
    engine::Quaternion(0.4f, 0, -0.9f, 0), engine::Quaternion(0.7f, 0, -0.7f, 0), engine::Quaternion(0.9f, 0, -0.4f, 0),
    engine::Quaternion(0.9f, 0, 0, -0.3f)};

// After the leading 0, index i holds 1 << (i - 1), so index 4 holds 8.
const std::array<int32_t, 9> RotationTable::Values = {0, 1, 2, 4, 8, 16, 32, 64, 128};

// ---------------------------------------------------------------- DebugStopwatch

namespace {

using Clock = std::chrono::system_clock;

// A default start is the clock's epoch, so Mark(true) without an earlier Mark(false) logs the time
// since then.
struct Stopwatch {
    Clock::time_point start{};
    std::map<std::string, Clock::time_point> named;
};
Stopwatch& Watch() {
    static Stopwatch w;
    return w;
}

double MillisecondsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

}  // namespace

// False stores the start and true logs the milliseconds since it. Logging does not move the start,
// so repeated logs give growing totals and not laps.
void DebugStopwatch::Mark(bool log) {
    if (!log) {
        Watch().start = Clock::now();
        return;
    }
    engine::Debug::Log(std::string(kLabel) + std::to_string(MillisecondsSince(Watch().start)));
}

void DebugStopwatch::MarkNamed(const std::string& name, bool log, const std::string& note) {
    if (!log) {
        // emplace never overwrites, so a name can be started only once before Reset; a second
        // start throws. Logging leaves the entry in place and may be repeated.
        if (!Watch().named.emplace(name, Clock::now()).second)
            throw std::invalid_argument("DebugStopwatch: the name is already stored: " + name);
        return;
    }
    auto it = Watch().named.find(name);
    if (it == Watch().named.end()) throw std::out_of_range("DebugStopwatch: no time stored under " + name);
    engine::Debug::Log(std::string(kLabel) + std::to_string(MillisecondsSince(it->second)) + kSeparator + note);
}

void DebugStopwatch::Reset() { Watch() = Stopwatch{}; }

// ---------------------------------------------------------------- AtlasGreyOut

namespace {

// Links an atlas with its grey copy, so that Restore can find the way back.
struct AtlasPair {
    engine::Handle<uikit::UISpriteAtlas> source;
    engine::Handle<uikit::UISpriteAtlas> copy;
};
std::map<std::string, AtlasPair>& Pairs() {
    static std::map<std::string, AtlasPair> pairs;
    return pairs;
}

// The first sprite speaks for the whole list, which must not be empty. Trailing '@' are cut, so
// "icons@" and "icons" share a key. Restore depends on this: its sprites carry the copy by then,
// and the copy's name must lead back to the source's key, so kCopySuffix may consist only of '@'.
std::string KeyOf(const std::vector<uikit::UIAtlasSprite*>& sprites) {
    uikit::UIAtlasSprite* first = sprites.front();
    if (first == nullptr || first->GetAtlas() == nullptr)
        throw std::invalid_argument("AtlasGreyOut: the first sprite has no atlas");
    std::string key = first->GetAtlas()->gameObject()->name();
    while (!key.empty() && key.back() == '@') key.pop_back();
    return key;
}

}  // namespace

// Makes the copy on the first call for a key and reuses it afterwards. Every sprite gets the copy
// of the first one's atlas, so a list should hold sprites of one atlas only. Repeating the call on
// grey sprites finds the same pair and makes no copy of a copy.
void AtlasGreyOut::Apply(const std::vector<uikit::UIAtlasSprite*>& sprites) {
    if (sprites.empty()) return;
    const std::string key = KeyOf(sprites);
    auto it = Pairs().find(key);
    if (it == Pairs().end()) {
        uikit::UISpriteAtlas* source = sprites.front()->GetAtlas();
        engine::Handle<engine::GameObject> copyObject =
            engine::Object::Instantiate(engine::Handle<engine::GameObject>(source->gameObject()));
        copyObject->SetName(key + kCopySuffix);
        engine::Handle<uikit::UISpriteAtlas> copy = copyObject->GetComponent<uikit::UISpriteAtlas>();
        if (engine::Material* material = source->GetMaterial()) {
            // The shader is changed on a new material, so sprites still on the source atlas keep
            // their look. If the shader is not found, the copy is drawn with the source's shader.
            engine::Handle<engine::Material> grey = engine::Material::Create(*material);
            if (engine::Handle<engine::Shader> shader = engine::Shader::Find(kShaderName)) grey->SetShader(shader);
            if (copy) copy->SetMaterial(grey);
        }
        it = Pairs().emplace(key, AtlasPair{engine::Handle<uikit::UISpriteAtlas>(source), copy}).first;
    }
    for (uikit::UIAtlasSprite* s : sprites)
        if (s != nullptr) s->SetAtlas(it->second.copy.get());
}

// Sprites whose atlas has no pair are left as they are, so calling this without an earlier Apply
// has no effect.
void AtlasGreyOut::Restore(const std::vector<uikit::UIAtlasSprite*>& sprites) {
    if (sprites.empty()) return;
    auto it = Pairs().find(KeyOf(sprites));
    if (it == Pairs().end()) return;
    for (uikit::UIAtlasSprite* s : sprites)
        if (s != nullptr) s->SetAtlas(it->second.source.get());
}

std::size_t AtlasGreyOut::CopyCount() { return Pairs().size(); }
// Once the pairs are gone, Restore can no longer bring grey sprites back, so restore them first.
void AtlasGreyOut::Reset() { Pairs().clear(); }

}  // namespace ui
