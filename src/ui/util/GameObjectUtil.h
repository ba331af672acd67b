// Shared helpers of the code-built UI: cached finds of the fixed scene
// objects (the UI roots windows are built under and the anchors that guide
// sequences and feature views attach to), the clean-up of the lists and maps
// of widgets that windows keep, and a few text helpers. Beside them the small
// static holders read all over the client: the shared text style, the fixed
// rotations, a debug stopwatch and the greyed-atlas swap.
//
// Main thread only.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace uikit {
class UIAtlasSprite;
class UIElement;
class UISpriteAtlas;
}  // namespace uikit

namespace ui {

class GameObjectUtil {
public:
    // The fixed object names of the cached slots 0-17. Slot 0 is the guide's
    // talk bar (it names its object so), slot 1 the kit's UI root (the parent
    // of code-built windows and popups).
    static constexpr std::array<const char*, 18> kFixedNames = {
        "GuideTalkBar",    "UI Root",      "MainCamera",   "SceneRoot",    "HubViewRoot",  "UI Root Second",
        "UI Layer Parent", "UI Anchors",   "EntityRoot",   "EffectRoot",   "ActorRoot",    "GuideAnchorA",
        "GuideAnchorB",    "GuideAnchorC", "GuideAnchorD", "GuideAnchorE", "GuideAnchorF", "DialogRoot"};
    static constexpr int32_t kSlotCount = 20;
    // The format of FormatNumber (placeholder 0: the number).
    static constexpr const char* kNumberFormat = "x{0}";
    // Written in front of each byte by HexEncodeUtf8.
    static constexpr const char* kHexPrefix = "%";

    // The object of the slot's fixed name, found once and kept while it lives.
    static engine::GameObject* FindCached(int32_t slot);
    // The shader re-binding after a prefab was cloned (only the Windows
    // editor needs it; elsewhere it does nothing): every material under
    // root's descendants (not root's own) gets its shader found again by
    // name; `log` writes the names of root's children's.
    static void RefreshShaders(engine::Transform* root, bool log);
    static engine::GameObject* FindCached0() { return FindCached(0); }
    static engine::GameObject* FindCached1() { return FindCached(1); }
    static engine::GameObject* FindCached2() { return FindCached(2); }
    static engine::GameObject* FindCached3() { return FindCached(3); }
    static engine::GameObject* FindCached4() { return FindCached(4); }
    static engine::GameObject* FindCached5() { return FindCached(5); }
    static engine::GameObject* FindCached6() { return FindCached(6); }
    static engine::GameObject* FindCached7() { return FindCached(7); }
    static engine::GameObject* FindCached8() { return FindCached(8); }
    static engine::GameObject* FindCached9() { return FindCached(9); }
    static engine::GameObject* FindCached10() { return FindCached(10); }
    static engine::GameObject* FindCached11() { return FindCached(11); }
    static engine::GameObject* FindCached14() { return FindCached(14); }
    static engine::GameObject* FindCached15() { return FindCached(15); }
    static engine::GameObject* FindCached16() { return FindCached(16); }
    // Fixed name 17, else the object of slot 6 (kept until it is destroyed).
    static engine::GameObject* FindCached17();
    // The parent of the notices: the object named kNoticeRootName, else the
    // object of slot 6 (kept until it is destroyed).
    static constexpr const char* kNoticeRootName = "NoticeRoot";
    static engine::GameObject* FindNoticeRoot();
    static engine::GameObject* GetSlot18();
    static engine::GameObject* GetSlot19();
    static void SetSlot18(engine::GameObject* go);
    static void SetSlot19(engine::GameObject* go);
    // Forgets every slot (tests, scene reset).
    static void ResetCache();

    static std::string FormatNumber(int32_t n);
    // Each UTF-8 byte after the prefix, in lower-case hexadecimal without
    // leading zeros (a byte below 16 is one digit; the prefix marks where
    // the next byte begins).
    static std::string HexEncodeUtf8(const std::string& text);
    // TextStyle::TemplateA with the style in placeholder 1 and the text in 2.
    static std::string BuildTextList(const std::string& text, const std::string& style);
    static std::string BuildTextListB(const std::string& text);
    // The element's colour := TextStyle::Color; a null element throws.
    static void ApplyStyleColor(uikit::UIElement* element);

    // --- list clean-up. Each member empties its container; a null container
    // does nothing. A null (or destroyed) element is skipped, so the list is
    // still emptied and the elements after it are still handled.

    static void DestroyAll(std::vector<engine::Handle<engine::GameObject>>* list, bool stopTweens);
    static void DestroyAllPlain(std::vector<engine::Handle<engine::Object>>* list);
    // Destroys each component's game object.
    template <class T>
    static void DestroyAllObjects(std::vector<engine::Handle<T>>* list) {
        ClearList(list, [](T& e) { engine::Object::Destroy(e.gameObject()); });
    }
    // Icon cells: the cell's own DestroyCell, then the cell is destroyed.
    template <class Cell>
    static void DestroyIconCells(std::vector<engine::Handle<Cell>>* list) {
        ClearList(list, [](Cell& e) {
            e.DestroyCell();
            engine::Object::Destroy(&e);
        });
    }
    // Sprites that load their own picture: each one's DestroySprite.
    template <class Sprite>
    static void DestroySprites(std::vector<engine::Handle<Sprite>>* list) {
        ClearList(list, [](Sprite& e) { e.DestroySprite(); });
    }
    // Views with a release of their own (virtual Release), then destroyed.
    template <class View>
    static void DestroyAllWithCleanup(std::vector<engine::Handle<View>>* list) {
        ClearList(list, [](View& e) {
            e.Release();
            engine::Object::Destroy(&e);
        });
    }
    template <class View>
    static void DestroyAllWithRelease(std::vector<engine::Handle<View>>* list) {
        DestroyAllWithCleanup(list);
    }
    // Cells released by their class's static Release (Module53 cells), then destroyed.
    template <class Cell>
    static void DestroyAllViews(std::vector<engine::Handle<Cell>>* list) {
        ClearList(list, [](Cell& e) {
            Cell::Release(&e);
            engine::Object::Destroy(&e);
        });
    }
    // Items released by their class's static Release only (Module56 items).
    template <class Item>
    static void ReleaseAll(std::vector<engine::Handle<Item>>* list) {
        ClearList(list, [](Item& e) { Item::Release(&e); });
    }
    template <class Label>
    static void DestroyMapObjects(std::map<std::string, engine::Handle<Label>>* map) {
        ClearMap(map, [](Label& e) { engine::Object::Destroy(e.gameObject()); });
    }
    template <class View>
    static void DestroyMapWithCleanup(std::map<std::string, engine::Handle<View>>* map) {
        ClearMap(map, [](View& e) {
            e.Release();
            engine::Object::Destroy(&e);
        });
    }
    // Module66 items: their class's static Release, then their game object.
    template <class Item>
    static void DestroyMapViews(std::map<std::string, engine::Handle<Item>>* map) {
        ClearMap(map, [](Item& e) {
            Item::Release(&e);
            engine::Object::Destroy(e.gameObject());
        });
    }

    static void EmptyHook() {}

    // The shared walk: the count read once, each live element stepped, then
    // the list cleared.
    template <class T, class Step>
    static void ClearList(std::vector<engine::Handle<T>>* list, Step step) {
        if (list == nullptr) return;
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i)
            if (T* element = (*list)[i].get()) step(*element);
        list->clear();
    }
    template <class T, class Step>
    static void ClearMap(std::map<std::string, engine::Handle<T>>* map, Step step) {
        if (map == nullptr) return;
        std::vector<std::string> keys;
        keys.reserve(map->size());
        for (const auto& [key, value] : *map) keys.push_back(key);
        for (const std::string& key : keys)
            if (T* element = (*map)[key].get()) step(*element);
        map->clear();
    }
};

// The shared text style: the highlight colour, three style texts (colour
// codes of the text engine) and two templates.
struct TextStyle {
    static constexpr engine::Color Color{4.0f / 255.0f, 77.0f / 255.0f, 131.0f / 255.0f, 1.0f};
    static constexpr engine::Color32 Color32{4, 77, 131, 255};
    static constexpr const char* CodeA = "ffd24a";
    static constexpr const char* CodeB = "4de15a";
    static constexpr const char* CodeC = "ff5a4d";
    // Placeholder 1: the style; 2: the text.
    static constexpr const char* TemplateA = "[{1}]{2}[-]";
    static constexpr const char* TemplateB = "[044d83]{1}[-]";
    // The offset of the effect that code-built labels with effect style 2
    // (the outline) take.
    static inline engine::Vector2 EffectDistance{1, 1};
};

// Ten fixed rotations (x, y, z, w), stored as written, and nine numbers.
struct RotationTable {
    static const std::array<engine::Quaternion, 10> Rotations;
    static const std::array<int32_t, 9> Values;
};

// Timing lines for the debug log.
class DebugStopwatch {
public:
    static constexpr const char* kLabel = "stopwatch ms: ";
    static constexpr const char* kSeparator = " | ";
    // false: the start time := now. true: logs the milliseconds since it.
    static void Mark(bool log);
    // false: stores now under the name (a name already stored throws).
    // true: logs the milliseconds since the name's time and the note (a name
    // never stored throws).
    static void MarkNamed(const std::string& name, bool log, const std::string& note);
    static void Reset();
};

// Swaps a group of sprites to a greyed copy of their atlas and back. The
// copies are made once per atlas and kept for the run.
class AtlasGreyOut : public engine::MonoBehaviour {
public:
    static constexpr const char* kShaderName = "Unlit/Transparent Colored Grey";
    // The copy's name: the key followed by this text (at-signs only, so the
    // key of the copy is the key of its source).
    static constexpr const char* kCopySuffix = "@";

    static void Apply(const std::vector<uikit::UIAtlasSprite*>& sprites);
    static void Restore(const std::vector<uikit::UIAtlasSprite*>& sprites);
    static std::size_t CopyCount();
    static void Reset();
};

}  // namespace ui
