// The small builders Module70's windows share: module images from the
// module's asset folder, labels placed by their centre, and colours.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/module70/Module70Names.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/widgets/GameSprite.h"
#include "uikit/text/UILabel.h"

namespace features::module70 {

inline constexpr int32_t kPivotCentre = 4;
inline const engine::Color kGreen{0, 1, 0, 1};
inline const engine::Color kRed{1, 0, 0, 1};
inline const engine::Color kWhite{1, 1, 1, 1};

// The module's own art bundle.
inline std::string ArtBundlePath() {
    return framework::AssetPaths::BundlePath(names::kModule70Bundle, names::kModule70Folder);
}

// A closing view's sprites under root stop waiting for the module's art
// bundle; the load goes on, a loaded bundle stays.
inline void ForgetModuleArt(engine::GameObject* root) { ui::GameSprite::ForgetPendingLoads(root, ArtBundlePath()); }

inline std::string ImagePath(const std::string& image) {
    return framework::AssetPaths::BundlePathMapped(names::kModule70Bundle, image, names::kModule70Folder);
}

// A module image at (x, y); a size of 1 x 1 keeps its native size.
inline engine::Handle<ui::GameSprite> Image(engine::GameObject* parent, const std::string& image, float x, float y,
                                            int32_t width = 1, int32_t height = 1, int32_t depth = 0) {
    auto sprite = ui::UIFactory::CreateSprite(parent, ImagePath(image), x, y, 0, 1, 1);
    if (width != 1 || height != 1) sprite->SetSize(width, height);
    if (depth != 0) sprite->SetDepth(depth);
    return sprite;
}

// A shared-atlas sprite at (x, y), sized.
inline engine::Handle<uikit::UIAtlasSprite> Panel(engine::GameObject* parent, const char* sprite, float x, float y,
                                                  int32_t width, int32_t height) {
    auto s = ui::UIFactory::CreateButton(parent, sprite, x, y);
    s->SetDimensions(width, height);
    return s;
}

// A label made at (0, 0), centred, then moved to (x, y, z).
inline engine::Handle<uikit::UILabel> CentredLabel(engine::GameObject* parent, const std::string& text, float x,
                                                   float y, int32_t width, int32_t height, int32_t fontSize,
                                                   float z = 0) {
    auto label = ui::UIFactory::CreateLabelB(parent, text, 0, 0, width, height, fontSize);
    label->SetPivot(kPivotCentre);
    label->transform()->SetLocalPosition(engine::Vector3(x, y, z));
    return label;
}

inline std::string Text(const char* key) { return framework::TextTable::GetText(key); }

inline void SetActive(engine::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

}  // namespace features::module70
