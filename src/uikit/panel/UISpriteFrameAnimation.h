// Animates the atlas sprite on its own object by switching its sprite name
// through every atlas sprite whose name starts with a prefix (sorted), at a
// fixed number of frames per second of real time; and the sliced sprite of
// screens built with an older form of the kit.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "uikit/UIAtlasSprite.h"

namespace uikit {

class UISpriteFrameAnimation : public engine::MonoBehaviour {
public:
    static constexpr const char* kDefaultPrefix = "";

    int framesPerSecond = 30;
    std::string namePrefix = kDefaultPrefix;
    bool loop = true;
    engine::Handle<UIAtlasSprite> sprite;
    float elapsed = 0.0f;
    int frameIndex = 0;
    bool active = true;
    std::vector<std::string> spriteNames;

    int GetFrameCount() const { return int(spriteNames.size()); }
    int GetFramesPerSecond() const { return framesPerSecond; }
    void SetFramesPerSecond(int fps) { framesPerSecond = fps; }
    const std::string& GetNamePrefix() const { return namePrefix; }
    void SetNamePrefix(const std::string& prefix);
    bool GetLoop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool IsPlaying() const { return active; }
    void RebuildSpriteList();
    void Restart();

    void Start() override { RebuildSpriteList(); }
    void Update() override;
};

class UILegacySlicedSprite : public UIAtlasSprite {
public:
    void OnInit() override;
    std::shared_ptr<engine::Component> Clone(engine::CloneContext& ctx) const override;
};

}  // namespace uikit
