// The quest views of the main screen: the quest list (QuestListPanel with a
// QuestListEntry per quest of Module94Registry), the quest tracker (the
// followed quest with its target and the count still missing), the small
// hub window, the effect views the quest replies drive, and three small
// item views. Main thread only.
//
//   auto panel = ui::UIFactory::AddChildComponent<QuestListPanel>(hud, 0, 0, 0);
//   tracker->SetData(engine::Value(Module94Registry::Instance().FindEntry(id)));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "features/module94/Module94Data.h"
#include "features/module94/NamedEventDispatcher.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/WindowBase.h"
#include "uikit/input/UIEventRelay.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
class UIRenderPanel;
class UILegacyDragPanel;
}  // namespace uikit
namespace engine {
class BoxCollider;
class Camera;
class RenderTexture;
}  // namespace engine
namespace net {
class Msg1014;
}
namespace framework {
class EntityData;
class LoadParam;
}  // namespace framework
namespace ui {
class GameSprite;
class IconCell;
class ScalableView;
}  // namespace ui

namespace features {

// ---------------------------------------------------------------- list entry

class QuestListEntry : public engine::MonoBehaviour {
public:
    static constexpr float kClickInterval = 1.0f;
    uikit::UIObjectEventHandler clickCallback;
    engine::Handle<uikit::UILabel> title;
    engine::Handle<uikit::UILabel> description;
    engine::Handle<uikit::UIAtlasSprite> button;
    engine::Handle<uikit::UIAtlasSprite> highlight;
    QuestRecordPtr quest;
    float lastClickTime = -1000.0f;
    static inline engine::Handle<QuestListEntry> selected;

    void SetQuest(const QuestRecordPtr& record);
    void OnClick(engine::GameObject* clicked);
    void SetSelected(bool on);
    // The title and description texts of a quest (the row's labels).
    static std::string TitleOf(const QuestRecord& quest);
    static std::string DescriptionOf(const QuestRecord& quest);

protected:
    void Start() override;
};

// ---------------------------------------------------------------- list panel

class QuestListPanel : public engine::MonoBehaviour {
public:
    static constexpr int32_t kRowSpacing = 65;
    static constexpr int32_t kClipWidth = 250, kClipHeight = 220;
    static constexpr int32_t kDraggableRows = 3;
    static inline engine::Handle<QuestListPanel> instance;
    // Set by the scene while quest actions are blocked.
    static inline bool actionsBlocked = false;

    // The scroll box that builds the clipped row container (a frame after
    // the panel wakes), and the container's parts once it has.
    engine::Handle<ui::ScrollBox> scrollBox;
    engine::Handle<engine::GameObject> container;
    engine::Handle<uikit::UIRenderPanel> containerPanel;
    engine::Handle<uikit::UILegacyDragPanel> containerDrag;
    engine::Handle<engine::BoxCollider> containerCollider;
    std::map<int32_t, engine::Handle<QuestListEntry>> rows;
    std::vector<QuestRecordPtr> sorted;
    engine::Handle<ui::ScalableView> marker;
    int32_t autoQuestId = 0;
    int32_t tickCounter = 0;

    void OnContainerReady(engine::GameObject* box);
    void OnQuestAddedOrUpdated(const NamedPayload& payload);
    void OnQuestRemoved(const NamedPayload& payload);
    void UpdateSortedList(int32_t id, int32_t mode);
    void Relayout();
    void OnContainerClick(engine::GameObject* clicked);
    // The row of a touch at the container's local y (none: outside).
    int32_t RowAt(float localY) const;
    void RunQuest(engine::GameObject* row);
    void AutoRun();
    void Tick();
    void CheckPrompt();
    // The container's render panel rebuilds its draw calls now (the main
    // screen's tab panel asks for it when it shows the list).
    void RefreshContainer();
    void AddLevelQuests();
    std::vector<std::string> DumpList() const;
    // The rows in container order (tests).
    std::vector<QuestListEntry*> Rows() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// ---------------------------------------------------------------- tracker

class QuestTracker : public ui::ListItemView {
public:
    static constexpr int32_t kTextureSize = 150;
    static constexpr int32_t kTalkCase = 2;
    int32_t trackedQuestId = -1;
    int32_t followUpId = -1;
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<uikit::UIAtlasSprite> secondFrame;
    engine::Handle<uikit::UIAtlasSprite> kindIcon;
    // The target as a picture of the module's target icon bundle.
    engine::Handle<ui::GameSprite> targetIcon;
    engine::Handle<uikit::UIAtlasSprite> countDigit;
    engine::Handle<uikit::UILabel> descriptionLabel;
    engine::Handle<engine::GameObject> modelView;
    // The target's camera far from the scene, drawing into the render
    // texture that the model view shows.
    engine::Handle<engine::RenderTexture> renderTexture;
    // Where the camera rests while it is not lent to another view: the
    // scene's entity container (none: the scene root).
    engine::Handle<engine::GameObject> cameraParent;
    engine::Handle<engine::Camera> camera;
    std::string digitPrefix;
    bool countVisible = true;
    int32_t shownCount = -1;
    int32_t trackedState = -1;
    std::string kindIconName;
    std::string targetImage;
    bool showsModel = false;

    // The live tracker, or none (no bare object is made).
    static QuestTracker* Instance();
    QuestRecordPtr GetQuest() const;
    int32_t GetTargetId() const;
    void HookB(const engine::Value& data) override;
    void Refresh();
    void ShowTarget(const std::string& kind);
    void Reset();
    void SetCountVisible(bool flag);
    void OnFrameClick(engine::GameObject*);
    bool OpenFirstWindow();
    void OpenSecondWindow();
    void OpenThirdWindow();
    // Releases the target icon's picture and forgets the icon.
    void ReleaseIcon();
    // The path of a target picture in the target icon bundle.
    static std::string IconPath(const std::string& image);
    // The target's model under the camera, a model loaded while it exists
    // (shown instead), and the target whose model is loading or shown: its
    // record (its id, model folder and extra model) with the model and
    // texture entries of the NPC table.
    engine::Handle<engine::GameObject> targetModel;
    engine::Handle<engine::GameObject> secondModel;
    std::shared_ptr<framework::EntityData> pendingTarget;
    std::string pendingModel;
    std::string pendingTexture;

    // A target's record: its id (the number of a decimal id) and its
    // configuration key.
    static std::shared_ptr<framework::EntityData> TargetData(const std::string& id);
    // Loads the target's model (the tracked target without an id).
    void LoadTargetModel(std::optional<std::string> id = std::nullopt);
    void OnTargetModelLoaded(framework::LoadParam& loaded);
    // The target's extra model, hung under the model that asked for it.
    void OnSecondModelLoaded(framework::LoadParam& loaded);
    // The one model that faces the camera side-on.
    static void ApplyModelTurn(engine::Transform* model, const std::string& name);
    // The second model while it lives, else the target model.
    engine::GameObject* GetModel() const;
    // Lends the camera with the target's model to another view's object,
    // and takes it back.
    void ShowModelIn(engine::GameObject* parent, std::string id);
    void RestoreModel();
    // The scale and place of a target model under the camera by its name.
    struct ModelPlacement {
        float scale = 100;
        float x = 0;
        float y = -75;
    };
    static ModelPlacement PlacementOf(const std::string& modelName);
    // The description shown for a stage text: between its first "]" and last "[".
    static std::string ShownPart(const std::string& text);
    // The target case of a kind name (1-6), 0 for an unknown kind.
    static int32_t CaseOf(const std::string& kind);

protected:
    void OnBuild() override;
    void OnDestroy() override;

private:
    void BuildCameraRig();
    static inline engine::Handle<QuestTracker> instance_;
};

// The main screen's host of the tracker: hands it the quest of every quest
// event, and resets it when no quest is in progress.
class QuestTrackerHost : public engine::MonoBehaviour {
public:
    engine::Handle<QuestTracker> tracker;
    void OnQuestEvent(const NamedPayload& payload);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// ---------------------------------------------------------------- hub window

class QuestHubWindow : public ui::WindowBase {
public:
    static constexpr int32_t kWidth = 570, kHeight = 370;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<uikit::UIAtlasSprite> pictureFrame;
    engine::Handle<ui::GameSprite> pictureA;
    engine::Handle<ui::GameSprite> pictureB;
    engine::Handle<uikit::UILabel> caption;
    std::vector<engine::Handle<ui::IconCell>> buttons;  // A, B, C, D

    void OnButton(engine::GameObject* clicked);
    void Close() override;

protected:
    void OnBuilt() override;
};

class QuestHubMediator : public framework::Mediator {
public:
    static constexpr const char* NAME = "QuestHubMediator";
    QuestHubMediator() : framework::Mediator(std::string(NAME)) {}
    std::vector<std::string> ListNotificationInterests() override { return {}; }
    void HandleNotification(framework::INotification&) override {}
};

// ---------------------------------------------------------------- effect views

class CountdownEffectView : public engine::MonoBehaviour {
public:
    static inline engine::Handle<CountdownEffectView> instance;
    engine::Handle<engine::GameObject> markerObject;
    engine::Handle<engine::GameObject> animatedObject;
    float total = 0;
    int32_t count = 0;
    int32_t step = 0;
    // Starts the counted effect (0: the tracked quest's completion).
    void StartCount(int32_t value);
    void Finish();

protected:
    void Awake() override;
};

class ItemSlotBar : public engine::MonoBehaviour {
public:
    static constexpr float kSlotWidth = 80, kFirstX = 157;
    static constexpr int32_t kMoveTime = 10;
    static inline engine::Handle<ItemSlotBar> instance;
    struct Slot {
        std::string idText;
        int32_t value = 0;
    };
    std::vector<engine::Handle<engine::GameObject>> shownIcons;
    std::vector<Slot> slots;
    // The item last played: its id and amount.
    int32_t currentItemId = 0;
    int32_t currentAmount = 0;
    void Play(const net::Msg1014& item);
    // The target x of the icon of the item's slot index.
    float TargetX(int32_t slotIndex) const;
    int32_t SlotIndexOf(const net::Msg1014& item) const;

protected:
    void Awake() override;
};

class GuideChoiceView : public engine::MonoBehaviour {
public:
    static constexpr const char* kPassageA = "guide.passage.choice_a";
    static constexpr const char* kPassageB = "guide.passage.choice_b";
    static inline engine::Handle<GuideChoiceView> instance;
    void Close(bool choice);
    void OnTalkEnded(engine::GameObject*);

protected:
    void Awake() override;
};

struct GuideChoiceState {
    static inline int32_t first = 0;
    static inline int32_t second = 0;
};

class QuestPromptView : public engine::MonoBehaviour {
public:
    static inline engine::Handle<QuestPromptView> instance;
    bool shown = false;
    static QuestPromptView* GetOrCreate();
    virtual void Show() { shown = true; }
};

// ---------------------------------------------------------------- small views

// A list item showing one fixed 50 x 50 picture; it draws nothing from its data.
class FixedIconItem : public ui::ListItemView {
public:
    engine::Handle<ui::CellGroupView> image;
    void OnBuild() override;
};

// A texture cell whose picture is chosen by a kind name, with a count badge
// that hides at 0.
class KindCountCell : public ui::CellGroupView {
public:
    engine::Handle<uikit::UILabel> countLabel;
    int32_t count = 0;
    void Build() override;
    void SetKind(const std::string& kind);
    void Show(const engine::Value& data);
    int32_t GetCount() const { return count; }
    void SetCount(int32_t n);
};

class TitledTextView : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> first;
    engine::Handle<uikit::UILabel> second;
    std::optional<std::string> data;
    void SetData(std::optional<std::string> text);

protected:
    void Start() override;
};

void RegisterModule94Views();
// The developer command's dump of the quest registry (installed with the views).
void InstallQuestStateDump();

}  // namespace features
