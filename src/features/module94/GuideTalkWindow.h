// The talk window: the dialogue bar at the bottom of the screen through
// which NPCs, the own character and the guide speak. It shows each line
// with its voice (a StoryTextView in its line presentation), shows the two
// sides' portraits (the silent side dimmed), and ends a quest talk with the
// quest's request; a completion talk first shows the quest's rewards, which
// fly out to the main screen when the server has taken the completion.
//
//   TalkNpc::id = 3001;                              // the NPC the player reached
//   Send(AppFacade::Instance(), kWindowOpen, {names::kGuideWindowName, 0, 1, {}});
//   ...  // Msg0045 goes out; the offered quests come back through the mediator
//
// The guide opens it through GuideActions::OpenGuideWindow. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "features/guidance/GuideRecords.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/module94/Module94Data.h"
#include "features/names/FeatureNames.h"
#include "features/windows/WindowMediator.h"
#include "scene/SceneServices.h"
#include "scene/services/StoryTextView.h"
#include "scene/state/SceneState.h"
#include "ui/window/RegisteredView.h"
#include "uikit/input/UIEventRelay.h"

namespace framework {
class PlayerData;
class LoadParam;
}  // namespace framework
namespace scene {
class PlayerModelPreview;
}  // namespace scene
namespace uikit {
class UIAtlasSprite;
class UICamera;
class UILabel;
}  // namespace uikit

namespace features {

// A portrait beside the bar: who it shows as a 3D model (a player model
// for the own character and other players, the NPC's model loaded from its
// bundle), and whether it is dimmed (the model's colour halved).
// On each flying reward: the end of its move takes it away, and the row it
// flies in with it.
class FlyOutItem : public engine::MonoBehaviour {
public:
    static constexpr const char* kFlyEndMethod = "OnFlyEnd";
    void OnFlyEnd();
};

class TalkPortrait : public engine::MonoBehaviour {
public:
    std::string speaker;
    bool dimmed = false;
    std::shared_ptr<scene::PlayerModelPreview> preview;
    engine::Handle<engine::GameObject> model;
    std::string modelPath;
    // The model is an NPC's from its bundle: dimming tints its body, the
    // model's first part, alone.
    bool npcModel = false;
    // The NPC's texture (the NPC table's entry), put on its model's first part.
    std::string texture;

    void ShowPlayer(const framework::PlayerData& look);
    void LoadNpc(const std::string& npcId);
    // A portrait prefab named by its path: the folder, the separator and the
    // prefab's name. A path without the separator shows nothing.
    void LoadPrefab(const std::string& path);
    void LoadModel(const std::string& name, const std::string& folder);
    void OnNpcModelLoaded(framework::LoadParam& loaded);
    void SetDimmed(bool dim);
    // The shaders the dimmed materials had, given back when undimmed.
    using ShaderList = std::vector<std::pair<engine::Handle<engine::Material>, engine::Handle<engine::Shader>>>;

protected:
    void OnDestroy() override;

private:
    ShaderList shaders_;
};

class GuideTalkMediator;

class GuideTalkWindow : public ui::RegisteredView {
public:
    // What a tap on a reward item hands the item window.
    static constexpr int32_t kRewardTapMode = 12;
    static constexpr int32_t kBarHeight = 145;
    // The speaker's name starts 24 units left of the line: the main screen's
    // own status row stays on the screen under the bar, its first cell from
    // 120 left of the centre at the name's height, so that a name of three
    // characters (60 units) set at the line's x of -160 would run 20 units
    // into it.
    static constexpr float kNameX = -184;
    static constexpr int32_t kLineTicks = 7;  // timer ticks (about seconds) to the next line
    static constexpr float kCloseGuard = 2.0f;
    static inline engine::Handle<GuideTalkWindow> instance;
    static inline bool showing = false;
    // The scene's UI event camera: switched off when the window closes and
    // on again a little later, so that the closing tap reaches nothing
    // under the window.
    static inline engine::Handle<uikit::UICamera> sceneCamera;
    static constexpr int32_t kCameraOffTicks = 20;
    // The bar draws through its holder's panel from this render queue on,
    // the continue indicator's effect over it.
    static constexpr int32_t kRenderQueue = 3100;
    static constexpr int32_t kIndicatorRenderQueue = 3800;
    // The scene camera's near clip while the talk is up, so that the
    // portraits in front of the bar are drawn.
    static constexpr float kSceneNearClip = -5;

    std::shared_ptr<GuideTalkMediator> mediator;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<scene::StoryTextView> textPlayer;
    engine::Handle<engine::GameObject> continueIndicator;
    engine::Handle<TalkPortrait> ownPortrait;
    engine::Handle<TalkPortrait> speakerPortrait;
    QuestRecordPtr quest;
    bool started = false;
    std::optional<std::vector<Module96Data>> lines;
    int32_t index = -1;
    bool rewardsShown = false;
    engine::Handle<engine::GameObject> rewardRow;
    bool notifyFlag = true;
    StepDoneHandler endCallback;
    float startTime = 0;
    std::string lastSpeaker;
    // Darkens the portrait that is not speaking.
    engine::Handle<engine::Shader> dimShader;

    void Begin(const std::optional<std::vector<QuestRecordPtr>>& body);
    void Advance(engine::GameObject* ignored = nullptr);
    const std::optional<std::vector<Module96Data>>& GetSteps() const { return lines; }
    static void MarkShowing() { showing = true; }
    static bool IsOnMap50201() { return scene::SceneState::IsMap50201(); }
    static void FlyRewards(bool fly);

    void Open(int32_t openArgument) override;
    void Close() override;

    void ShowNext();
    void OnLineFinished(engine::GameObject* sender);
    void CheckVoice();
    // Taps on the window's holder advance the talk from now on.
    void HookAdvanceClick();
    static constexpr float kHookDelay = 0.5f;
    void EndDialogue();
    std::optional<std::vector<Module96Data>> LoadDialogue(const std::string& talkId, int32_t variant);
    void SetSingleLine(const std::string& text);
    void ShowLine();
    void ShowRewards();
    // The speaker of a line: its speaker id, else its portrait path.
    static std::string SpeakerOf(const Module96Data& line);
    // The look a player portrait shows for the line: the scene player whose
    // name is the line's speaker name when the line names another player,
    // else the own character; none without either.
    static std::shared_ptr<const framework::PlayerData> PortraitLook(const Module96Data& line);
    // Where a speaker's model or portrait prefab stands beside the bar and
    // its scale, by its name: the portrait table's entry, else the standard
    // place (-388, -200, -100) and scale 2.
    static engine::Vector3 GetPortraitPosition(const std::string& name);
    static float GetPortraitScale(const std::string& name);
    // The continue indicator's effect, loaded by the scene routine.
    void OnIndicatorLoaded(framework::LoadParam& loaded);

protected:
    void Start() override;
    void Update() override;

private:
    void BuildStep(int32_t step);
    // The scene routine: the scene's camera first, the indicator's bundle
    // the frame after.
    void SceneStep(int32_t step);
    // The holder's panel, under the layer parent, from kRenderQueue on.
    void TakePanel();
    void CommonEnd();
    // The speaker stands on the left, the own character on the right.
    engine::Handle<TalkPortrait> MakePortrait(const Module96Data& line, float x, float y, const char* name);
    int32_t buildStep_ = -1;
    int32_t sceneStep_ = -1;
};

class GuideTalkMediator : public WindowMediator<GuideTalkWindow> {
public:
    static constexpr const char* NAME = "GuideTalkMediator";
    explicit GuideTalkMediator(GuideTalkWindow* window) : WindowMediator(NAME, window) {}
    std::vector<std::string> ListNotificationInterests() override;
    void HandleNotification(framework::INotification& notification) override;
};

void RegisterGuideTalkWindow();

// The main scene's conversation: the own character arrived at the
// character it was sent to talk to. The talk window opens for it, unless
// the guide's own talk is up, a guided sequence runs or the touch mask is
// shown (the windows open are closed first outside a guided sequence); a
// talk with that character already up goes on as it is.
class NpcConversation : public scene::INpcConversation {
public:
    void Talk(int32_t characterId) override;
};

// Installs NpcConversation as the scene's conversation.
void InstallNpcConversation();

}  // namespace features
