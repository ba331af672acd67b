// A model from a downloadable asset bundle shown under a UI object: loads
// the bundle, places a copy of its model under itself and calls back when
// it is in place. Callers set its local scale and position.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {

class ItemListView;
class CellScrollList;
class SpriteButton;
class SpriteNumber;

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
    // bundle extension (any platform's, else the part after the last dot).
    static std::string ModelNameOf(const std::string& path);

    engine::Handle<engine::GameObject> modelInstance;
    engine::Callback<void()> onLoaded;
    std::string assetPath;
    // The object of the bundle the instance is made of; empty: the one
    // named after the bundle (ModelNameOf its path).
    std::string prefabName;
};

// Labels and sprites handed out for reuse. Nothing is ever put back (the
// release calls keep nothing), so each request makes a new element.
class UIElementPool {
public:
    static constexpr const char* kHolderName = "UIElementPool";
    static engine::GameObject* GetHolder();
    static engine::Handle<uikit::UILabel> GetLabel(engine::GameObject* parent, int32_t x, int32_t y);
    static engine::Handle<uikit::UIAtlasSprite> GetSprite(engine::GameObject* parent, int32_t x, int32_t y);
    static engine::Handle<SpriteButton> GetSpriteButton(engine::GameObject* parent, int32_t x, int32_t y);
    static void ReleaseLabel(uikit::UILabel*) {}
    static void ReleaseSprite(uikit::UIAtlasSprite*) {}
    static void ReleaseSpriteButton(SpriteButton*) {}
    static void Reset();
};

// A level badge: a sprite of shared atlas B with the level's digits beside
// it. Levels above 99 count again from 1 (100 shows 1, 199 shows 100); 0
// shows the empty badge without digits.
class RatingView : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "RatingView";
    static constexpr const char* kSpriteName = "RatingSprite";
    static constexpr const char* kDigitsName = "RatingDigits";
    static constexpr const char* kRatingEmptySprite = "dev_rating_empty";
    static constexpr const char* kRatingSprite = "dev_rating";
    static constexpr const char* kDigitPrefix = "num_yellow_";
    static constexpr int32_t kDigitSpacing = 11;

    void SetDepth(int32_t d) { depth = d; }
    void SetSize(int32_t w, int32_t h) {
        width = w;
        height = h;
    }
    void SetValue(int32_t v);
    // The number a level shows.
    static int32_t Shown(int32_t v);

    engine::Handle<uikit::UIAtlasSprite> sprite;
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 2;
    engine::Handle<SpriteNumber> digits;
    int32_t value = 0;

protected:
    void Start() override;
};

// A self-contained probe of the list machinery: on its first update it
// builds a list of five sample texts under the UI root and keeps a
// formatting callback for it; after that it records where a press of the
// first mouse button hits the scene. Nothing of the game creates it; it is
// added by hand while the lists are looked at.
class ListProbe : public engine::MonoBehaviour {
public:
    using ListProbeCallback = std::function<std::string(int32_t, const std::string&)>;
    static constexpr const char* kSampleText = "sample";
    static constexpr const char* kSuffix = "";
    static constexpr int32_t kSampleCount = 5;

    bool initialised = false;
    float factor = 2.0f;
    int32_t mode = 2;
    engine::Vector3 hitPoint{0, 0, 0};
    float timer = 0;
    // The list it built and the callback it handed over.
    engine::Handle<CellScrollList> list;
    ListProbeCallback callback;

    void Prepare();
    static std::string FormatWithInt(int32_t n, const std::string& s);
    std::string FormatWithCallback(const ListProbeCallback& f, const std::string& s) const;

protected:
    void Update() override;
};

}  // namespace ui
