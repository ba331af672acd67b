// The top of a UI hierarchy: decides how many UI units high the screen is
// (the active height) and scales its own transform by 2 / that height, so
// that under an orthographic camera of size 1 the UI is laid out in units of
// a virtual screen, not in pixels. The UI is designed for 1136 x 640; below
// an aspect of 1.5 it is laid out on a virtual screen 960 units wide.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Value.h"
#include "uikit/UIFastList.h"

namespace uikit {

struct ScreenScalingStyle {
    static constexpr int FitScreen = 0;
    static constexpr int FixedHeight = 1;
    static constexpr int FixedHeightAlt = 2;
};

class UIScreenRoot : public engine::MonoBehaviour {
public:
    int scalingStyle = ScreenScalingStyle::FitScreen;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;

    // Every enabled root.
    static UIFastList<engine::Handle<UIScreenRoot>>& allRoots();

    int GetActiveHeight() const;
    // UI units per pixel of a screen of that height.
    float PixelSizeAdjustment(int height) const;
    float GetPixelSizeAdjustment() const;
    static float GetPixelSizeAdjustmentFor(engine::GameObject* go);

    // Broadcasts a message to every root's object and all its children.
    static void Broadcast(std::string_view name);
    static void Broadcast(std::string_view name, const engine::Value& argument);

    void Awake() override {}
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};

}  // namespace uikit
