// Role creation: the panel on which a player without a role creates one,
// the 3D stage that shows the selected job's model (its parts driven
// through the shared model animator), and the drag rotator that turns a
// model.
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
#include "ui/widgets/ModelAnimator.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UIInput.h"

namespace framework {
class LoadParam;
}

namespace boot {

class LoginFlow;

// Calls its callback when the model's entry animation ends: the entry clip's
// last event calls kEndMethod by name on the animated part.
class AnimationEndRelay : public engine::MonoBehaviour {
public:
    static constexpr const char* kEndMethod = "OnAnimationEnd";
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
    void PlayMusic();
    engine::Handle<engine::GameObject> Place(engine::Handle<engine::GameObject> copy);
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
    std::unique_ptr<ui::ModelAnimator> mainAnimator_, secondAnimator_, thirdAnimator_;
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
    // The job of the fourth button, a class still to come: never selected.
    static constexpr int32_t kJobToCome = 4;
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
    engine::Handle<uikit::UISpriteAtlas> atlas;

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
    ui::TextureView* Background() const { return background_.get(); }
    ui::TextureView* JobPicture() const { return jobPicture_.get(); }
    engine::GameObject* CreateButtonEffect() const { return createEffect_.get(); }
    int32_t CreatesSent() const { return createsSent_; }

protected:
    void Start() override;

private:
    LoginFlow* Flow() const;
    void ApplyAtlas(engine::Transform* root);

    engine::Handle<ui::TextureView> background_;
    engine::Handle<ui::TextureView> jobPicture_;
    engine::Handle<engine::GameObject> createEffect_;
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
