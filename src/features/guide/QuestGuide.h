// The quest guide steps: for a handful of quests, the quest module's event
// (a quest id and an event type) starts a small step of that quest's own;
// and the story stages of the early game that the request hub hands over.
//
//   QuestGuideDispatcher::OnQuestEvent(100100016, 3);
//   StoryStageHandler::Instance().ShowStageA();
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "features/guidance/GuideWindowRequest.h"

namespace features {

// Made on the first quest event; that first event reaches only the guide
// session's common quest hook, later ones also its state hooks and hints.
class QuestGuideDispatcher {
public:
    bool firstEvent = true;
    int32_t lastState3QuestId = 0;

    static QuestGuideDispatcher& Instance();
    static void OnQuestEvent(int32_t questId, int32_t eventType);
    static void ClearInstance() { instance_.reset(); }
    void Dispatch(int32_t questId, int32_t eventType);

private:
    static inline std::unique_ptr<QuestGuideDispatcher> instance_;
};

// Quest 100100016's passage on the story map, then the menu marker and
// stage 1.
class QuestGuideStep16 : public std::enable_shared_from_this<QuestGuideStep16> {
public:
    static constexpr int32_t kQuestId = 100100016;
    static constexpr int32_t kPollTicks = 10;
    static constexpr float kMarkerValue = 0.3f;
    void Start();
    void Poll();
    void OnWindowClosed(engine::GameObject* ignored);
};

class StoryStageHandler : public std::enable_shared_from_this<StoryStageHandler> {
public:
    static constexpr int32_t kMapPollTicks = 5;
    static constexpr int32_t kSceneChangeTicks = 315;
    static constexpr int32_t kFeaturePanelMode = 4;
    static constexpr int32_t kStoryMap = 60200;

    int32_t SavedMapId = 0;
    bool MapLeft = false;

    static StoryStageHandler& Instance();
    static void ResetForTests() { instance_.reset(); }
    // By the server's stage: 0 A, 2 B, 4 C; each passage reports the next
    // stage when it closes. Each returns the continuation it gave the
    // passage's window.
    StepDoneHandler ShowStageA();
    StepDoneHandler ShowStageB();
    StepDoneHandler ShowStageC();
    void RequestStoryMap();
    static void RestoreMainUi();
    void OnStageADone(engine::GameObject*);
    void OnStageBDone(engine::GameObject*);
    void OnStageCDone(engine::GameObject*);
    void WaitForMapChange();
    void OnMapLeft();
    void OnStageBTimer();

private:
    StepDoneHandler Show(const char* key, void (StoryStageHandler::*done)(engine::GameObject*));
    static inline std::shared_ptr<StoryStageHandler> instance_;
};

}  // namespace features
