// A model from a downloadable asset bundle shown under a UI object: loads
// the bundle, places a copy of its model under itself and calls back when
// it is in place. Callers set its local scale and position.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {

class ScalableView : public engine::MonoBehaviour {
public:
    static constexpr char kPathSeparator = '/';
    static constexpr char kExtensionSeparator = '.';

    void SetAssetPath(const std::string& path);
    const std::string& GetAssetPath() const { return assetPath; }
    void Release();
    void SetLocalPosition(float x, float y, float z);
    void SetLocalScale(float x, float y, float z);
    void OnModelLoaded(framework::LoadParam& asset);
    // The model's name in a bundle path: its last segment without the
    // extension.
    static std::string ModelNameOf(const std::string& path);

    engine::Handle<engine::GameObject> modelInstance;
    engine::Callback<void()> onLoaded;
    std::string assetPath;
};

// Labels and sprites handed out for reuse. Nothing is ever put back (the
// release calls keep nothing), so each request makes a new element.
class UIElementPool {
public:
    static constexpr const char* kHolderName = "UIElementPool";
    static engine::GameObject* GetHolder();
    static engine::Handle<uikit::UILabel> GetLabel(engine::GameObject* parent, int32_t x, int32_t y);
    static engine::Handle<uikit::UIAtlasSprite> GetSprite(engine::GameObject* parent, int32_t x, int32_t y);
    static void ReleaseLabel(uikit::UILabel*) {}
    static void ReleaseSprite(uikit::UIAtlasSprite*) {}
    static void Reset();
};

}  // namespace ui
