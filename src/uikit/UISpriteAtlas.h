// Sprite atlases: one material whose main texture packs many small images,
// and the records naming their rectangles (in whole texture pixels,
// measured from the top-left corner of the texture, y growing down), with
// nine-slice borders and the transparent margins trimmed off when packing.
//
// An atlas can stand for another, its replacement: every read and write of
// the material, the records, the pixel size, the texture, the premultiplied
// test and every lookup acts on the last atlas of the replacement chain (the
// final atlas); only the link itself belongs to the atlas addressed. Older
// atlases carry legacy records, converted once on first use.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "uikit/UIFastList.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace uikit {

class UISpriteRecord {
public:
    static constexpr const char* kDefaultName = "Sprite";

    std::string name = kDefaultName;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    bool HasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
    bool HasPadding() const { return (paddingLeft | paddingRight | paddingTop | paddingBottom) != 0; }
    void SetRect(int x_, int y_, int width_, int height_);
    // Note the order: left, bottom, right, top.
    void SetPadding(int left, int bottom, int right, int top);
    void SetBorder(int left, int bottom, int right, int top);
    void CopyFrom(const UISpriteRecord& other) { *this = other; }
    void CopyBorderFrom(const UISpriteRecord& other);
};

// The older stored form of a record; the system only reads these.
class UILegacySpriteRecord {
public:
    // Not the current record's default: an unnamed old record stays
    // distinguishable from an unnamed new one.
    static constexpr const char* kDefaultName = "Legacy Sprite";

    std::string name = kDefaultName;
    engine::Rect outer = engine::Rect(0, 0, 1, 1);
    engine::Rect inner = engine::Rect(0, 0, 1, 1);
    bool rotated = false;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;

    bool HasPadding() const { return paddingLeft != 0 || paddingRight != 0 || paddingTop != 0 || paddingBottom != 0; }
};

using SpriteRecordRef = std::shared_ptr<UISpriteRecord>;

class UISpriteAtlas : public engine::MonoBehaviour {
public:
    std::shared_ptr<engine::Material> material;
    std::vector<SpriteRecordRef> sprites;
    float pixelSize = 1.0f;
    engine::Handle<UISpriteAtlas> replacement;
    int legacyCoordinates = 0;  // 0 pixels, 1 texture coordinates
    std::vector<UILegacySpriteRecord> legacySprites;
    int premultipliedState = -1;
    std::unordered_map<std::string, int> spriteIndex;

    UISpriteAtlas();
    ~UISpriteAtlas() override;

    // The last atlas of the replacement chain (this one without a link).
    UISpriteAtlas* Final();

    engine::Material* GetMaterial();
    void SetMaterial(const engine::Handle<engine::Material>& m);
    bool IsPremultiplied();
    std::vector<SpriteRecordRef>& GetSpriteList();
    void SetSpriteList(std::vector<SpriteRecordRef> list);
    engine::Texture* GetTexture();
    float GetPixelSize();
    void SetPixelSize(float value);
    UISpriteAtlas* GetReplacement() const { return replacement.get(); }
    // Refuses a replacement whose chain leads back to this atlas (it would
    // make the chain endless); a direct back link is broken first.
    void SetReplacement(UISpriteAtlas* r);
    SpriteRecordRef GetSprite(std::string_view name);
    void RebuildSpriteIndex();
    void SortAlphabetically();
    static int CompareByName(const SpriteRecordRef& a, const SpriteRecordRef& b);
    UIFastList<std::string> GetSpriteNames(std::string_view filter = {});
    bool References(const UISpriteAtlas* atlas);
    static bool CheckIfRelated(UISpriteAtlas* a, UISpriteAtlas* b);
    void MarkAsChanged();
    bool Upgrade();

private:
    SpriteRecordRef FindHere(std::string_view name);
    bool UpgradeHere();
    void RefreshUsers();
};

}  // namespace uikit
