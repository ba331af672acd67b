/*
 * Runs the role creation screen: the panel lays out its widgets, takes the job and name, and sends
 * them through the LoginFlow on its parent object, while the stage shows the job's model. A job
 * travels from a button through OnJobClicked to the stage's SelectJob, and the first one is also
 * stored in PlayerPrefs, where the stage's Start reads it. The models arrive through a load
 * callback, so SelectJob may just record the job and leave OnModelsLoaded to finish the selection.
 * From there both paths bind the animators and then play the entry, whose end event puts the
 * animators back to state 0.
 */
#include "boot/login/RoleCreation.h"

#include <cmath>

#include "boot/login/LoginFlow.h"
#include "boot/login/LoginNames.h"
#include "boot/login/LoginPanel.h"
#include "boot/login/LoginWidgets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Transform.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/sound/SoundFacade.h"
#include "framework/sound/SoundSettings.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UIInput.h"
#include "uikit/text/UILabel.h"

namespace boot {

using engine::Vector3;

namespace {
void Click() { framework::SoundFacade::PlayWithSetting(login::kClickSound); }

// A copy of the bundle's asset of that name: a prefab game object, or a
// model (glTF) made into one. None for any other asset.
engine::Handle<engine::GameObject> InstantiateAsset(engine::AssetBundle& bundle, const std::string& name) {
    // A null asset passes through both casts as null, so a missing name ends in the same empty
    // handle as an asset of another type.
    auto asset = bundle.LoadAsset(name);
    if (auto* prefab = dynamic_cast<engine::GameObject*>(asset.get()))
        return engine::Object::Instantiate(engine::Handle<engine::GameObject>(prefab));
    if (auto* model = dynamic_cast<engine::ModelAsset*>(asset.get())) return model->Instantiate();
    return nullptr;
}

// A null root and a missing child both give null, which lets callers chain lookups and test one
// result.
engine::GameObject* ChildNamed(engine::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    engine::Transform* t = root->Find(name);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- RoleModelStage

void RoleModelStage::Start() {
    // Without a stored job this selects 0, which matches none of the models 1 to 3.
    SelectJob(engine::PlayerPrefs::GetInt(login::prefs::kRoleJob, 0));
    PlayMusic();
    framework::ResourceLoader::Instance().LoadBundle(
        framework::AssetPaths::BundlePath(login::kBackdropBundle, login::kStageFolder),
        framework::LoadCallback(this, &RoleModelStage::OnBackdropLoaded), {}, {}, {}, 2);
    // These are the names PlayEntry builds from the job number, so StopVoices can stop a voice
    // without knowing which job it belongs to.
    voiceNames_.clear();
    for (int k = 1; k <= 3; ++k) voiceNames_.push_back(login::kVoicePrefix + std::to_string(k));
}

// On a channel of its own name, so that hiding the stage stops it.
void RoleModelStage::PlayMusic() {
    framework::SoundFacade::PlayClip(login::kStageMusic, framework::SoundSettings::Kind2);
}

// A copy on the stage, drawn by the stage's camera (its layer).
engine::Handle<engine::GameObject> RoleModelStage::Place(engine::Handle<engine::GameObject> copy) {
    copy->transform()->SetParent(transform(), false);
    uikit::UITools::SetLayer(copy.get(), gameObject()->layer());
    return copy;
}

void RoleModelStage::OnBackdropLoaded(framework::LoadParam& result) {
    // A failed load leaves backdrop_ empty; Show tests for that, so the stage works without a
    // backdrop.
    if (!result.bundle) return;
    auto copy = InstantiateAsset(*result.bundle, login::kBackdropBundle);
    if (!copy) return;
    backdrop_ = Place(copy);
    backdrop_->transform()->SetLocalScale(Vector3(1, 1, 1));
    backdrop_->transform()->SetLocalPosition(Vector3(0, -270, 0));
    ui::GameObjectUtil::RefreshShaders(backdrop_->transform(), false);
}

// Selects in one of two ways: with a model on the stage it switches at once, otherwise it asks for
// the models' bundle and returns. The job is recorded first because OnModelsLoaded reads job_ to
// decide which model to show, so a job changed during the load still wins.
void RoleModelStage::SelectJob(int32_t job) {
    job_ = job;
    // The former job's voice has to end here, before PlayEntry starts the new one.
    StopVoices();
    // currentModel_ doubles as the sign that the models are in place. Until it is set, each call
    // sends another request, and modelRequests_ counts them.
    if (!currentModel_) {
        ++modelRequests_;
        framework::ResourceLoader::Instance().Load(
            framework::LoadKind::Bundle, framework::AssetPaths::BundlePath(login::kModelsBundle, login::kStageFolder),
            framework::LoadCallback(this, &RoleModelStage::OnModelsLoaded));
        return;
    }
    for (std::size_t i = 0; i < models_.size(); ++i) {
        if (!models_[i]) continue;
        // Job numbers start at 1 and indexes at 0: for job 2 the model at index 1 is switched on
        // and the others off.
        const bool on = int32_t(i + 1) == job;
        models_[i]->SetActive(on);
        if (on) currentModel_ = engine::Handle<engine::Transform>(models_[i]->transform());
    }
    // Binding must come before the entry, since PlayEntry drives whatever animators are bound and
    // would otherwise move the former job's parts.
    BindAnimators();
    PlayEntry();
}

void RoleModelStage::OnModelsLoaded(framework::LoadParam& result) {
    // Several requests may be under way, as SelectJob can run again before the first answer. The
    // first result that yields a current model wins, and later ones are dropped here, so no second
    // set of models is put on the stage.
    if (!result.bundle || currentModel_) return;
    auto copy = InstantiateAsset(*result.bundle, login::kModelsBundle);
    if (!copy) return;
    auto root = Place(copy);
    root->transform()->SetLocalScale(Vector3(1, 1, 1));
    root->transform()->SetLocalPosition(Vector3(0, 0, -1000));
    ui::GameObjectUtil::RefreshShaders(root->transform(), false);
    if (auto* panelObject = ChildNamed(root->transform(), login::kStagePanelChild))
        panelObject->AddComponent<uikit::UIRenderPanel>()->SetDepth(200);
    models_.clear();
    for (int k = 1; k <= 3; ++k) {
        engine::GameObject* model = ChildNamed(root->transform(), login::kModelPrefix + std::to_string(k));
        // A missing model is stored as an empty handle too. This keeps job k at index k - 1, which
        // SelectJob relies on when it skips empty entries.
        models_.push_back(engine::Handle<engine::GameObject>(model));
        if (!model) continue;
        // The player turns the model with a drag over it.
        if (!model->GetComponent<ModelDragRotator>()) model->AddComponent<ModelDragRotator>();
        // Rotators are added to the hidden models as well, so a later SelectJob has nothing to do
        // but switch them on.
        model->SetActive(k == job_);
        if (k == job_) currentModel_ = engine::Handle<engine::Transform>(model->transform());
    }
    BindAnimators();
    PlayEntry();
}

// Rebuilds the animators for the current model, finding its parts by a name prefix followed by the
// job number. The old animators are dropped first, so a part the new model lacks leaves an empty
// pointer, which PlayEntry and ResetAnimators skip.
void RoleModelStage::BindAnimators() {
    mainAnimator_.reset();
    secondAnimator_.reset();
    thirdAnimator_.reset();
    if (!currentModel_) return;
    const std::string job = std::to_string(job_);
    mainPart_ = ChildNamed(currentModel_.get(), login::kMainPartPrefix + job);
    if (mainPart_) {
        mainAnimator_ = std::make_unique<ui::ModelAnimator>(mainPart_.get());
        // A model selected for a second time already carries its relay; the test keeps a second
        // one from being added to the same part.
        if (!mainPart_->GetComponent<AnimationEndRelay>())
            mainPart_->AddComponent<AnimationEndRelay>()->callback =
                engine::Callback<void()>(this, &RoleModelStage::OnEntryAnimationEnded);
    }
    secondPart_ = ChildNamed(currentModel_.get(), login::kSecondPartPrefix + job);
    if (secondPart_) secondAnimator_ = std::make_unique<ui::ModelAnimator>(secondPart_.get());
    effect_ = ChildNamed(currentModel_.get(), login::kEffectPrefix + job);
    // Job 2 is the one job with a third animated part. For the others thirdAnimator_ stays empty
    // after the reset above.
    if (job_ == 2) {
        thirdPart_ = ChildNamed(currentModel_.get(), std::string(login::kThirdPartPrefix) + "2");
        if (thirdPart_) thirdAnimator_ = std::make_unique<ui::ModelAnimator>(thirdPart_.get());
    }
}

// Each pointer counts as 1 when set and 0 when empty, so job 2 with its parts found gives 3 and
// the other jobs give at most 2.
int32_t RoleModelStage::AnimatorCount() const {
    return int32_t(bool(mainAnimator_)) + int32_t(bool(secondAnimator_)) + int32_t(bool(thirdAnimator_));
}

// Puts the bound animators in state 1, the entry, and plays the job's voice. The voice doesn't
// depend on the animators, so it is heard even when no part was found.
void RoleModelStage::PlayEntry() {
    if (mainAnimator_) {
        // Outside the idle state the effect may still be active, and switching on an active object
        // changes nothing. Switching it off first gives it a fresh activation together with the
        // entry.
        if (effect_ && mainAnimator_->GetAnimator() && !mainAnimator_->IsCurrentState(login::kIdleState)) {
            effect_->SetActive(false);
            effect_->SetActive(true);
        }
        mainAnimator_->SetState(1, 1, false);
    }
    if (secondAnimator_) secondAnimator_->SetState(1, 1, false);
    if (thirdAnimator_) thirdAnimator_->SetState(1, 1, false);
    framework::SoundFacade::PlayClip(login::kVoicePrefix + std::to_string(job_), framework::SoundSettings::Kind4);
}

// State 0 takes the parts out of the entry state that PlayEntry set. Empty pointers are skipped,
// so this may be called with no model bound.
void RoleModelStage::ResetAnimators() {
    for (auto* a : {mainAnimator_.get(), secondAnimator_.get(), thirdAnimator_.get()})
        if (a) a->SetState(0, 1, false);
}

// Called through the relay on the main part, so the end of that part's animation returns the
// second and third parts to state 0 as well.
void RoleModelStage::OnEntryAnimationEnded() { ResetAnimators(); }

void RoleModelStage::Show(bool on) {
    gameObject()->SetActive(on);
    // Before the models have arrived there is nothing to replay; the stage object and the music
    // are still switched.
    if (currentModel_) {
        currentModel_->gameObject()->SetActive(on);
        if (on) {
            // Hiding doesn't touch the animator states, so a part may still be in the entry state
            // when the stage comes back. Going to 0 first makes the following 1 a change of state.
            ResetAnimators();
            PlayEntry();
        }
    }
    if (backdrop_) backdrop_->SetActive(on);
    if (on) {
        PlayMusic();
    } else {
        // The sounds are stopped by name, because they are played through the sound facade and not
        // by the stage object that was just switched off.
        framework::SoundFacade::Stop(login::kStageMusic);
        StopVoices();
    }
}

void RoleModelStage::StopVoices() {
    for (const auto& name : voiceNames_) framework::SoundFacade::Stop(name);
}

// ---------------------------------------------------------------- ModelDragRotator

void ModelDragRotator::Start() {
    // The collider is what the ray in TestPress can hit; without one a press on the model goes
    // unnoticed.
    auto box = uikit::UITools::AddBoxCollider(gameObject());
    if (box) {
        box->SetCenter(Vector3(0, 0, -10));
        box->SetSize(Vector3(100, 200, 0));
    }
    // The camera is looked up by name because the stage's camera, not the UI's, draws the model,
    // and the pointer's ray has to start from the same view. If it isn't found, TestPress returns
    // early and no drag starts.
    if (auto cam = engine::GameObject::Find(login::objects::kStageCamera))
        camera_ = cam->GetComponent<engine::Camera>();
    // The model's first facing.
    ResetAngle();
}

void ModelDragRotator::TestPress() {
    if (!camera_) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(camera_->ScreenPointToRay(engine::Input::mousePosition()), hit))
        dragging_ = bool(hit.collider);
}

// Only the sign of the axis counts, so the turning speed is kStep = 5 degrees a call however fast
// the pointer moves. An axis of 0 leaves the angle as it is.
void ModelDragRotator::Turn(float axis) {
    if (axis > 0) {
        angle_ -= kStep;
        // The angle stays within 0 to 360, and both ends are the same facing: a step back from 0
        // gives 360, and a step on from 360 gives 0.
        if (angle_ < 0) angle_ = 360;
    } else if (axis < 0) {
        angle_ += kStep;
        if (angle_ > 360) angle_ = 0;
    }
    // The stored angle is relative to the first facing of 180 degrees, so angle_ 90 is set as 270.
    // ResetAngle uses the same offset for angle 0.
    transform()->SetLocalEulerAngles(Vector3(0, float(angle_ + 180), 0));
}

void ModelDragRotator::Update() {
    if (engine::Input::GetMouseButtonDown(0)) TestPress();
    // The button must still be held in this frame. On the frame of the press both tests can pass,
    // so the turn may begin at once.
    if (dragging_ && engine::Input::GetMouseButton(0)) Turn(engine::Input::GetAxis(login::kDragAxis));
}

void ModelDragRotator::ResetAngle() {
    angle_ = 0;
    transform()->SetLocalEulerAngles(Vector3(0, 180, 0));
}

// ---------------------------------------------------------------- RoleCreationPanel

char16_t RoleCreationPanel::ValidateNameChar(const std::u16string&, int, char16_t ch) {
    // Judges the character by itself, whatever the text and position are, and gives 0 for one that
    // isn't allowed in a role name.
    return login::IsRoleNameChar(ch) ? ch : char16_t(0);
}

void RoleCreationPanel::SetRoleName(const std::string& name) {
    if (nameField) nameField->SetValue(name);
}

// The flow is expected on the object directly above the panel. Without a parent or without the
// component the result is null, and callers then skip their request.
LoginFlow* RoleCreationPanel::Flow() const {
    engine::Transform* parent = transform()->parent();
    if (!parent) return nullptr;
    return parent->gameObject()->GetComponent<LoginFlow>().get();
}

void RoleCreationPanel::Start() {
    engine::QualitySettings::anisotropicFiltering = 2;
    engine::QualitySettings::blendWeights = 4;
    engine::Screen::SetSleepTimeout(-1);
    engine::Application::SetRunInBackground(true);
    HideScreenBlocker();
    // Must come before ApplyAtlas below, which does nothing while atlas is empty.
    if (!atlas) atlas = LoginPanel::sharedAtlas;
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    // Fits a 960 by 640 design area to the screen. At 1920 by 1080 the ratio is 1.78, so the scale
    // is 1080 / 640 = 1.6875 and the edges lie at about 569 and 320 units from the centre. At 1024
    // by 768 the ratio is 1.33, so the scale is 1024 / 960 = 1.067 and the edges lie at 480 and
    // 360.
    scale_ = (h > 0 && w / h >= 1.5f) ? h / 640.0f : w / 960.0f;
    // A screen size of zero would give scale 0, and the edges below divide by it.
    if (scale_ <= 0) scale_ = 1;
    left_ = -(w / scale_) / 2;
    right_ = (w / scale_) / 2;
    top_ = (h / scale_) / 2;
    bottom_ = -(h / scale_) / 2;
    // This variable has the same name as the login namespace. Names such as login::sprites still
    // work below it, because the lookup before :: ignores variables.
    uikit::UISpriteAtlas* login = LoginPanel::sharedAtlas.get();
    engine::GameObject* self = gameObject();

    // Uses the same 1.5 limit as the scale. Below it the visible height exceeds 640 units, for
    // example 720 at 1024 by 768, so the background is stretched to the full height.
    const bool narrow = double(w) / double(h) < 1.5;
    background_ = CreateTextureView(self, framework::AssetPaths::SimplePath(login::kRoleBackground), 0, 0, 0, 1136,
                                    narrow ? int(top_ - bottom_) : 640);
    background_->SetDepth(-1);
    // Starts with the default job and no size. The OnJobClicked call near the end of Start sets
    // the texture and size for the job really chosen, and does the same for the caption made
    // below.
    jobPicture_ = CreateTextureView(
        self,
        framework::AssetPaths::SimplePath(login::kJobPicturePrefix + std::to_string(job_) + login::kJobPictureSuffix),
        int(left_ + 125), int(top_ - 143), 0, 0, 0);
    jobPicture_->gameObject()->SetName(login::objects::kJobPicture);
    jobPicture_->SetDepth(1);
    fixedSprite_ = ui::UIFactory::CreateButton(self, login::sprites::kDecoration, float(int(left_ + 130)),
                                               float(int(top_ - 330)), nullptr, login);
    fixedSprite_->SetDepth(1);
    jobCaption_ = ui::UIFactory::CreateButton(self, login::sprites::kJobCaptionPrefix + std::to_string(job_),
                                              float(int(left_ + 120)), -65, nullptr, login);
    jobCaption_->SetDepth(2);
    jobCaption_->gameObject()->SetName(login::objects::kJobCaption);
    // The button of job k goes to index k - 1, which OnJobClicked and the first selection below
    // count on. The buttons stand 115 units apart going down: with top_ at 320 they lie at 205,
    // 90, -25 and -140.
    for (int k = 1; k <= 4; ++k) {
        auto button = ui::UIFactory::CreateButton(
            self, login::sprites::kJobButtonPrefix + std::to_string(k), right_ - 80, float(int(top_ - 115 * k)),
            uikit::UIObjectEventHandler::Callback(this, &RoleCreationPanel::OnJobClicked), login);
        button->SetDepth(3);
        // OnJobClicked recognises this button by its object name, so the name must be set for the
        // click to be ignored.
        if (k == kJobToCome) button->gameObject()->SetName(login::objects::kJobToCome);
        jobButtons_.push_back(button);
    }
    if (nameField) {
        nameField->characterLimit = login::kRoleNameLimit;
        if (nameField->label && ui::UIAssets::GetFont()) nameField->label->SetBitmapFont(ui::UIAssets::GetFont());
        // The UI root already draws design units at the screen's scale, so the
        // field's bar keeps scale 1 here (the screen scale would apply twice).
        if (engine::Transform* parent = nameField->transform()->parent())
            parent->SetLocalPosition(Vector3(0, float(int(bottom_ + 60)), 0));
        if (auto box = nameField->gameObject()->GetComponent<engine::BoxCollider>())
            box->SetSize(
                Vector3(float(int(scale_ * login::kNameBoxWidth)), float(int(scale_ * login::kNameBoxHeight)), 0));
        nameField->onValidate = &RoleCreationPanel::ValidateNameChar;
    }
    // The UI layer (the original's 8) is the UI root's: the panel's object and
    // its direct children keep it.
    if (engine::Transform* parent = self->transform()->parent()) {
        // Runs after the sprites above are made, since the loop reaches just the children that
        // exist at this moment.
        const int layer = parent->gameObject()->layer();
        self->SetLayer(layer);
        for (int i = 0; i < self->transform()->childCount(); ++i)
            self->transform()->GetChild(i)->gameObject()->SetLayer(layer);
    }
    if (stageObject) stageObject->SetActive(true);
    if (backButton) {
        backButton->SetDimensions(155, 61);
        // The collider has to follow the new dimensions, or the clickable area would keep the old
        // size.
        uikit::UITools::UpdateElementCollider(backButton->gameObject());
        backButton->transform()->SetLocalPosition(Vector3(float(int(left_ + 80)), float(int(top_ - 35)), 0));
    }
    if (randomNameButton)
        uikit::UIEventRelay::Get(randomNameButton.get())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &RoleCreationPanel::OnRandomNameClicked);
    if (backButton) {
        uikit::UIEventRelay::Get(backButton->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &RoleCreationPanel::OnBackClicked);
        uikit::UIEventRelay::Get(backButton->gameObject())->onPress =
            uikit::UIBoolEventHandler::Callback(this, &RoleCreationPanel::OnBackPressed);
    }
    if (createButton) {
        uikit::UIEventRelay::Get(createButton->gameObject())->onClick =
            uikit::UIObjectEventHandler::Callback(this, &RoleCreationPanel::OnCreateClicked);
        uikit::UIEventRelay::Get(createButton->gameObject())->onPress =
            uikit::UIBoolEventHandler::Callback(this, &RoleCreationPanel::OnCreatePressed);
        createEffect_ = engine::Handle<engine::GameObject>(
            CreateEffect(createButton->gameObject(), login::kCreateEffect, login::kEffectFolder, 0, 0, 0)
                ->gameObject());
    }
    // The first job is drawn at random and stored, so a stage whose Start runs after this opens on
    // the same job. It then goes through the click handler, which brings buttons, picture, caption
    // and stage into line in one place; job 3 uses the button at index 2.
    job_ = engine::Random::Range(1, 4);
    engine::PlayerPrefs::SetInt(login::prefs::kRoleJob, job_);
    OnJobClicked(jobButtons_[std::size_t(job_ - 1)]->gameObject());
    if (LoginFlow* flow = Flow()) flow->SendRandomNameRequest(1);
    if (!atlasApplied_) {
        // Comes after the job buttons and the caption are made, so they are among the sprites
        // reached.
        ApplyAtlas(self->transform());
        atlasApplied_ = true;
    }
    if (createButton)
        createButton->transform()->SetLocalPosition(Vector3(float(int(right_ - 130)), float(int(bottom_ + 60)), 0));
    framework::ConfigTables::Instance().LoadAll();
}

// Walks down the tree and sets the atlas on the sprites below root, but not on a sprite of root
// itself. Objects without a sprite are still searched for children.
void RoleCreationPanel::ApplyAtlas(engine::Transform* root) {
    if (!atlas) return;
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Transform* child = root->GetChild(i);
        if (auto sprite = child->gameObject()->GetComponent<uikit::UIAtlasSprite>()) sprite->SetAtlas(atlas.get());
        if (child->childCount() > 0) ApplyAtlas(child);
    }
}

void RoleCreationPanel::OnJobClicked(engine::GameObject* clicked) {
    // The button of the job to come is turned away before the click sound and before any state
    // changes.
    if (!clicked || clicked->name() == login::objects::kJobToCome) return;
    RoleModelStage* stage = stageObject ? stageObject->GetComponent<RoleModelStage>().get() : nullptr;
    Click();
    for (std::size_t i = 0; i < jobButtons_.size(); ++i) {
        auto& b = jobButtons_[i];
        if (!b) continue;
        const std::string base = login::sprites::kJobButtonPrefix + std::to_string(i + 1);
        // The position of the matching button gives the job: index 1 sets job_ to 2. That button
        // gets the plain sprite at 120 by 105, the others the unselected sprite at 90 by 85. An
        // object that is none of the buttons leaves job_ unchanged.
        if (b->gameObject() == clicked) {
            job_ = int32_t(i + 1);
            b->SetSpriteName(base);
            b->SetDimensions(120, 105);
        } else {
            b->SetSpriteName(base + login::sprites::kUnselectedSuffix);
            b->SetDimensions(90, 85);
        }
        uikit::UITools::UpdateElementCollider(b->gameObject());
    }
    if (jobPicture_)
        jobPicture_->SetTextureName(framework::AssetPaths::SimplePath(login::kJobPicturePrefix + std::to_string(job_) +
                                                                      login::kJobPictureSuffix));
    if (jobCaption_) {
        jobCaption_->SetSpriteName(login::sprites::kJobCaptionPrefix + std::to_string(job_));
        // Places the caption and sizes both pictures, whose dimensions differ from job to job.
        // Positions are cut to whole units towards zero: with left_ at -568.9, left_ + 120 =
        // -448.9 becomes -448.
        auto place = [&](float x, float y, int cw, int ch, int pw, int ph) {
            jobCaption_->transform()->SetLocalPosition(Vector3(float(int(x)), float(int(y)), 0));
            jobCaption_->SetDimensions(cw, ch);
            if (jobPicture_) jobPicture_->SetSize(pw, ph);
        };
        if (job_ == 3) place(left_ + 120, top_ - 390, 130, 148, 246, 108);
        if (job_ == 2) place(left_ + 120, top_ - 380, 118, 150, 255, 116);
        if (job_ == 1) place(left_ + 133, top_ - 390, 137, 128, 250, 117);
    }
    // Comes after the loop, which is where job_ takes its new value.
    if (stage) stage->SelectJob(job_);
}

void RoleCreationPanel::OnRandomNameClicked(engine::GameObject*) {
    // The request's argument groups the jobs: 1 and 2 ask with 1, job 3 asks with 2.
    if (LoginFlow* flow = Flow()) flow->SendRandomNameRequest(job_ == 1 || job_ == 2 ? 1 : 2);
}

void RoleCreationPanel::OnBackClicked(engine::GameObject*) {
    if (stageObject) {
        // Goes through Show instead of just switching the object off, because Show also stops the
        // stage's music and voices.
        if (auto stage = stageObject->GetComponent<RoleModelStage>()) stage->Show(false);
    }
    gameObject()->SetActive(false);
    if (loginRoot) loginRoot->SetActive(true);
    if (LoginFlow* flow = Flow()) flow->Disconnect();
    Click();
}

void RoleCreationPanel::OnBackPressed(engine::GameObject*, bool pressed) {
    if (backButton) backButton->SetSpriteName(pressed ? login::sprites::kRoleBackPressed : login::sprites::kRoleBack);
}

void RoleCreationPanel::OnCreatePressed(engine::GameObject*, bool pressed) {
    if (createButton) createButton->SetSpriteName(pressed ? login::sprites::kCreatePressed : login::sprites::kCreate);
}

void RoleCreationPanel::OnCreateClicked(engine::GameObject*) {
    std::string typed = nameField ? nameField->GetValue() : std::string();
    std::string cleaned = typed;
    // Searches on from the place of the cut, where the following text has moved up, so two removed
    // texts in a row are both found.
    for (auto at = cleaned.find(login::kRoleNameRemovedText); at != std::string::npos;
         at = cleaned.find(login::kRoleNameRemovedText, at))
        cleaned.erase(at, login::kRoleNameRemovedText.size());
    // Tested after the removal, so a name made up of nothing but the removed text is treated as
    // empty.
    if (cleaned.empty()) {
        framework::services::ShowNotice(login::texts::kEmptyName);
        return;
    }
    bool refused = cleaned.find(login::kRoleNameForbiddenText) != std::string::npos;
    // The game's word filter: a blank or a word of the first list.
    if (auto* filter = engine::Service<IWordFilter>::Get()) refused = refused || filter->Filter(cleaned, true, 0);
    if (refused) {
        framework::services::ShowNotice(login::texts::kInvalidName);
        return;
    }
    const double now = clock ? clock() : engine::Time::realtimeAsDouble();
    // Two accepted clicks lie at least 3 seconds apart: after one at 10.0, a click at 12.5 is
    // dropped without moving the time, and one at 13.0 goes through. The starting value of -5 lets
    // a click at time 0 pass. Names refused above return earlier and don't use up the interval.
    if (now - lastCreateTime_ < kCreateInterval) return;
    lastCreateTime_ = now;
    Click();
    // The blocker goes up before the request is sent, so the screen takes no further input while
    // the answer is awaited.
    ShowScreenBlocker(gameObject());
    ++createsSent_;
    if (LoginFlow* flow = Flow()) flow->SendCreateRole(typed, job_);
}

}  // namespace boot
