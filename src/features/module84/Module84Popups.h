// Module84's two small windows: the stage preview (the own character in
// the look of one stage, with the stage's description; a click on the
// window's parent closes it) and the reward window (the reward row of the
// current stage, the counter against the count it needs, the bonus each
// reward grants, and the claim button).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "ui/window/WindowBase.h"
#include "uikit/input/UIEventRelay.h"

namespace engine {
class BoxCollider;
}
namespace net {
class Msg1029;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class SpriteButton;
}

namespace features {

class ModelPreview;
class Module84PreviewWindow;

// Closes the preview on a click on the window's parent, once, and hands
// the parent's own click handler back.
class Module84PreviewClosure {
public:
    Module84PreviewClosure(engine::Handle<uikit::UIEventRelay> relay, Module84PreviewWindow* window);
    void OnParentClick(engine::GameObject* clicked);
    void Restore();

    engine::Handle<uikit::UIEventRelay> relay;
    engine::Handle<engine::Object> window;
    uikit::UIObjectEventHandler saved;
    bool installed = false;
};

class Module84PreviewWindow : public ui::WindowBase {
public:
    static constexpr float kModelX = 415, kModelY = -445, kModelYClass3 = -455, kModelZ = -200;

    static Module84PreviewWindow* Instance();
    void SetArgument(const std::shared_ptr<net::Msg1029>& argument);
    void Close() override;
    std::string DescriptionText() const;

    std::unique_ptr<ModelPreview> preview;
    std::shared_ptr<net::Msg1029> appearance;
    engine::Handle<uikit::UIAtlasSprite> outerBox;
    engine::Handle<uikit::UILabel> descriptionLabel;
    std::unique_ptr<Module84PreviewClosure> closure;

    ~Module84PreviewWindow() override;

protected:
    void OnBuilt() override;

private:
    static inline engine::Handle<Module84PreviewWindow> instance_;
};

class Module84RewardWindow : public ui::WindowBase {
public:
    static constexpr int32_t kRewardText = 110391;
    static constexpr int32_t kStatNameBase = 104900;

    engine::Handle<uikit::UILabel> titleLabel, bonusLabel, progressLabel, rewardLabel;
    engine::Handle<uikit::UIAtlasSprite> backgroundBox, bar, contentBox;
    engine::Handle<engine::BoxCollider> touchArea;
    engine::Handle<ui::SpriteButton> claimButton, closeButtonB;

    static Module84RewardWindow* OpenInstance();
    static bool IsOpenInstance() { return OpenInstance() != nullptr; }
    void Build();
    void Refresh();
    static std::string BonusText();
    void OnClaimClick(engine::GameObject*);
    void OnItemClick(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);
    void Close() override;
    // The window framework's placing: the popup always stands at its own
    // place, whatever the framework asks.
    void SetPosition(float x, float y, float z) override;

protected:
    void OnBuilt() override;

private:
    static inline engine::Handle<Module84RewardWindow> instance_;
};

}  // namespace features
