// The element that shows one sprite record of an atlas: simple (one quad),
// sliced (nine-slice by the record's borders), tiled (the inner image
// repeated), filled (a bar or a pie, part of the image) or segmented
// (nine-slice whose centre and edges are each hidden, stretched or tiled).
//
// Texture rectangles are in texture coordinates (0..1, origin bottom-left).
// Every quad is four vertices bottom-left, top-left, top-right, bottom-right
// with texture coordinates and one colour in the same order. The fills use
// two scratch arrays of the class, so they are not re-entrant.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "uikit/UIElement.h"
#include "uikit/UISpriteAtlas.h"

namespace uikit {

struct UISpriteType {
    static constexpr int Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Segmented = 4;
};
struct UIFillDirection {
    static constexpr int Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4;
};
struct UISpriteFlip {
    static constexpr int None = 0, Horizontal = 1, Vertical = 2, Both = 3;
};
struct UISegmentMode {
    static constexpr int Hidden = 0, Sliced = 1, Tiled = 2;
};

class UIAtlasSprite : public UIElement {
public:
    engine::Handle<UISpriteAtlas> atlas;
    std::string spriteName;
    int spriteType = UISpriteType::Simple;
    int fillDirection = UIFillDirection::Radial360;
    float fillAmount = 1.0f;
    bool invertFill = false;
    int flip = UISpriteFlip::None;
    bool legacyFillCenter = true;
    SpriteRecordRef spriteRecord;
    engine::Rect innerUV;
    engine::Rect outerUV;
    bool spriteResolved = false;
    int centerType = UISegmentMode::Sliced;
    int leftType = UISegmentMode::Sliced;
    int rightType = UISegmentMode::Sliced;
    int bottomType = UISegmentMode::Sliced;
    int topType = UISegmentMode::Sliced;

    UIAtlasSprite();
    ~UIAtlasSprite() override;
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;

    UISpriteAtlas* GetAtlas() const { return atlas.get(); }
    void SetAtlas(UISpriteAtlas* a);
    const std::string& GetSpriteName() const { return spriteName; }
    // The log line's start when the atlas holds no sprite of the element's
    // name: nothing is drawn.
    static constexpr const char* kMissingSpriteMessage = "UI atlas sprite: the atlas holds no sprite ";
    void SetSpriteName(const std::string& n);
    int GetFillDirection() const { return fillDirection; }
    void SetFillDirection(int value);
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    bool GetInvertFill() const { return invertFill; }
    void SetInvertFill(bool value);
    bool GetFillCenter() const { return centerType != UISegmentMode::Hidden; }
    void SetFillCenter(bool value);
    SpriteRecordRef GetSpriteRecord();
    void SetSpriteRecord(const SpriteRecordRef& r);
    bool IsValid() { return GetSpriteRecord() != nullptr; }

    // --- element overrides ---
    void OnInit() override;
    void OnUpdate() override;
    engine::Vector4 GetDrawingDimensions() override;
    engine::Material* GetMaterial() const override;
    void MakePixelPerfect() override;
    int GetMinWidth() override;
    int GetMinHeight() override;
    engine::Vector4 GetBorder() override;
    void OnFill(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                UIFastList<engine::Color32>& cols) override;

    // --- own slots ---
    virtual int GetSpriteType() const { return spriteType; }
    virtual void SetSpriteType(int value);
    // outerUV ordered by the flip: (s0, t0, s1, t1).
    virtual engine::Vector4 GetDrawingUVs() const;

    // --- geometry ---
    void SimpleFill(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                    UIFastList<engine::Color32>& cols);
    void SlicedFill(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                    UIFastList<engine::Color32>& cols);
    void TiledFill(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                   UIFastList<engine::Color32>& cols);
    void FilledFill(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                    UIFastList<engine::Color32>& cols);
    void SegmentedFill(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                       UIFastList<engine::Color32>& cols);
    // Cuts the quad in p and t for a sweep around `corner`; false when
    // nothing is left.
    static bool RadialCut(engine::Vector2* p, engine::Vector2* t, float fill, bool invert, int corner);
    static void RadialCutCorner(engine::Vector2* a, float cos, float sin, bool invert, int corner);
    static void AddQuad(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                        UIFastList<engine::Color32>& cols, float a, float b, float c, float d, float e, float f,
                        float g, float h, const engine::Color& color);
    // The same with the colour already in bytes.
    static void AddQuad(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                        UIFastList<engine::Color32>& cols, float a, float b, float c, float d, float e, float f,
                        float g, float h, engine::Color32 color);

    // The vertex colour of every fill: the colour with the cumulative alpha,
    // premultiplied for a premultiplied atlas.
    engine::Color32 VertexColor() const;

private:
    std::string missingReported_;  // the missing sprite name already logged
    void SetGridLines(const engine::Vector4& d, const engine::Vector4& border);
    void AppendScratchQuad(UIFastList<engine::Vector3>& verts, UIFastList<engine::Vector2>& uvs,
                           UIFastList<engine::Color32>& cols, engine::Color32 c);
};

// Kept for screens stored with an older form of the kit: initialises as a
// filled sprite.
class UILegacyFilledSprite : public UIAtlasSprite {
public:
    void OnInit() override;
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;
};

}  // namespace uikit
