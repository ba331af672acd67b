// The UI assets every code-built widget shares: the game's font and the
// shared sprite atlases. Start-up fills the slots once from the UI asset
// bundle (or the development skin); widgets read them when they build. The
// holder keeps references only and loads nothing but the fallback font.
#pragma once

#include "engine/core/Object.h"

namespace uikit {
class UIFont;
class UISpriteAtlas;
}  // namespace uikit

namespace ui {

class UIAssets {
public:
    // The built-in resource loaded as the fallback font: a UI font file
    // (data/resources/UI/FallbackFont.font).
    static constexpr const char* kFallbackFontResource = "UI/FallbackFont";
    // The shipped files of this extension load as UI fonts.
    static constexpr const char* kFontFileExtension = ".font";
    // Adds the UI font files to the shipped resources' file types.
    static void RegisterFileTypes();

    static void SetSlot1(engine::Object* reference);
    static uikit::UIFont* GetFont();
    static uikit::UIFont* GetFontAlt() { return GetFont(); }
    static void SetFont(uikit::UIFont* font);
    // Loaded on first request; none when the resource is missing (tried
    // again on the next request).
    static uikit::UIFont* GetFallbackFont();
    // Unloads the texture the fallback font draws from and empties its
    // slot; the next request loads it again.
    static void UnloadFallbackFont();

    static uikit::UISpriteAtlas* GetAtlasA();
    static uikit::UISpriteAtlas* GetAtlasB();
    static uikit::UISpriteAtlas* GetAtlasC();
    static void SetAtlasA(uikit::UISpriteAtlas* atlas);
    static void SetAtlasB(uikit::UISpriteAtlas* atlas);
    static void SetAtlasC(uikit::UISpriteAtlas* atlas);
    static uikit::UISpriteAtlas* GetSlot7();
    static uikit::UISpriteAtlas* GetSlot8();
    static void SetSlot7(uikit::UISpriteAtlas* atlas);
    static void SetSlot8(uikit::UISpriteAtlas* atlas);

    // Empties every slot (tests, and the game reset).
    static void Clear();
};

}  // namespace ui
