// Role creation: the panel on which a player without a role creates one,
// the 3D stage that shows the selected job's model, the animator driver the
// stage (and later the scene entities) set animation states through, and
// the drag rotator that turns a model.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Physics.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UIInput.h"

namespace framework {
class LoadParam;
}
namespace uikit {
class UISpriteAtlas;
}

namespace boot {

class TextureView;
class LoginFlow;

// Drives a model's Animator through one integer parameter (state numbers).
class ModelAnimator {
public:
    // Set whenever a basic state (0 or 1) goes through (MainScene's
    // auto-target switch, read by the main scene).
    static inline bool autoTargetEnabled = false;

    explicit ModelAnimator(engine::GameObject* model);
    ModelAnimator() = default;

    void SetAttachedA(engine::Animator* animator) { attachedA_ = engine::Handle<engine::Animator>(animator); }
    void SetAttachedB(engine::Animator* animator) { attachedB_ = engine::Handle<engine::Animator>(animator); }
    // State 0 and 1 also go to the attached animators (A forces mode 2);
    // others go to the main animator as mode x 1000 + state when mode >= 2.
    void SetState(int32_t state, int32_t mode, bool force);
    bool IsCurrentState(const std::string& name) const;
    // Stores the value and writes it to the main animator when its object
    // and that object's parent are active.
    void Apply(int32_t value);

    engine::Animator* Main() const { return main_.get(); }
    int32_t RequestedState() const { return requestedState_; }
    int32_t AppliedValue() const { return appliedValue_; }

private:
    engine::Handle<engine::Animator> main_;
    engine::Handle<engine::Animator> attachedA_;
    engine::Handle<engine::Animator> attachedB_;
    int32_t requestedState_ = 0;
    int32_t appliedValue_ = 0;
    int32_t lastStateA_ = -1;
    int32_t lastStateB_ = -1;
};

// Calls its callback when the model's entry animation ends.
class AnimationEndRelay : public engine::MonoBehaviour {
public:
    engine::Callback<void()> callback;
    void OnAnimationEnd() {
        if (callback) callback();
    }
};

// The 3D stage of the role creation screen.
class RoleModelStage : public engine::MonoBehaviour {
public:
    int32_t Job() const { return job_; }
    void SelectJob(int32_t job);
    void Show(bool on);
    void OnEntryAnimationEnded();
    engine::Transform* CurrentModel() const { return currentModel_.get(); }
    int32_t AnimatorCount() const;
    int32_t ModelRequests() const { return modelRequests_; }

protected:
    void Start() override;

private:
    void OnBackdropLoaded(framework::LoadParam& result);
    void OnModelsLoaded(framework::LoadParam& result);
    void BindAnimators();
    void PlayEntry();
    void ResetAnimators();
    void StopVoices();

    engine::Handle<engine::Transform> currentModel_;
    engine::Handle<engine::GameObject> mainPart_, secondPart_, thirdPart_, effect_;
    std::vector<engine::Handle<engine::GameObject>> models_;
    int32_t job_ = 2;
    std::vector<std::string> voiceNames_;
    std::unique_ptr<ModelAnimator> mainAnimator_, secondAnimator_, thirdAnimator_;
    engine::Handle<engine::GameObject> backdrop_;
    int32_t modelRequests_ = 0;
};

// Turns its object about the vertical axis while the pointer drags over it.
class ModelDragRotator : public engine::MonoBehaviour {
public:
    static constexpr int32_t kStep = 5;
    int32_t Angle() const { return angle_; }
    bool Dragging() const { return dragging_; }
    // One frame of dragging with that axis value (positive turns back).
    void Turn(float axis);
    void ResetAngle();

protected:
    void Start() override;
    void Update() override;

private:
    void TestPress();
    engine::Handle<engine::Camera> camera_;
    bool dragging_ = false;
    int32_t angle_ = 0;
};

// The role creation screen.
class RoleCreationPanel : public engine::MonoBehaviour {
public:
    static constexpr double kCreateInterval = 3.0;
    // Set by the login flow after a role was created (the SDK layer reports it).
    static inline bool roleCreated = false;
    // The clock of the create click's rate limit (real time by default).
    static inline std::function<double()> clock;

    // RoleCreationRefs.
    engine::Handle<engine::GameObject> loginRoot;
    engine::Handle<engine::GameObject> stageObject;
    engine::Handle<uikit::UIInput> nameField;
    engine::Handle<engine::GameObject> randomNameButton;
    engine::Handle<uikit::UIAtlasSprite> backButton;
    engine::Handle<uikit::UIAtlasSprite> createButton;
    uikit::UISpriteAtlas* atlas = nullptr;

    static char16_t ValidateNameChar(const std::u16string& text, int position, char16_t ch);
    // RoleCreationPanel.SetName (every component has SetName already: the object's name).
    void SetRoleName(const std::string& name);
    void OnJobClicked(engine::GameObject* clicked);
    void OnRandomNameClicked(engine::GameObject* sender = nullptr);
    void OnBackClicked(engine::GameObject* sender = nullptr);
    void OnCreateClicked(engine::GameObject* sender = nullptr);
    void OnBackPressed(engine::GameObject* sender, bool pressed);
    void OnCreatePressed(engine::GameObject* sender, bool pressed);

    int32_t Job() const { return job_; }
    const std::vector<engine::Handle<uikit::UIAtlasSprite>>& JobButtons() const { return jobButtons_; }
    TextureView* Background() const { return background_.get(); }
    TextureView* JobPicture() const { return jobPicture_.get(); }
    int32_t CreatesSent() const { return createsSent_; }

protected:
    void Start() override;

private:
    LoginFlow* Flow() const;
    void ApplyAtlas(engine::Transform* root);

    engine::Handle<TextureView> background_;
    engine::Handle<TextureView> jobPicture_;
    engine::Handle<uikit::UIAtlasSprite> jobCaption_;
    engine::Handle<uikit::UIAtlasSprite> fixedSprite_;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> jobButtons_;
    int32_t job_ = 2;
    bool atlasApplied_ = false;
    float scale_ = 1, left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    double lastCreateTime_ = -5.0;
    int32_t createsSent_ = 0;
};

}  // namespace boot
