// The story of map 10100: one fixed script that the server starts and
// resumes. The guide-progress message's start id names a checkpoint; the
// runner drops the records before it, waits until the scene is ready, then
// takes one record after another, announces each id (GuideNote::StepReached)
// and performs its kind, going on at once, after the record's delay, or
// when the step it started is done.
//
//   StoryRunner::Instance().Start(30);   // resumes at the record with id 40
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "features/guidance/GuideRecords.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/NextRunSlots.h"

namespace features {

class StoryRunner : public std::enable_shared_from_this<StoryRunner>, public NextRunSlots<StoryRunner> {
public:
    // The story's map, the record whose restart check applies, and the
    // checkpoint it restarts at.
    static constexpr int32_t kStoryMapId = 10100;
    static constexpr int32_t kRestartRecord = 103;
    static constexpr int32_t kRestartCheckpoint = 101;
    static constexpr int32_t kRestartQuest = 100100008;
    // The start ids 36-48 also begin a tile swap.
    static constexpr int32_t kTileSwapFirst = 36, kTileSwapLast = 48;

    ScriptList Script;
    bool ScriptBuilt = false;
    int32_t StartId = 0;
    StepRecord Current;

    static StoryRunner& Instance();
    static bool Exists() { return instance_ != nullptr; }
    static void ClearInstance();

    void Start(int32_t startId);
    void WaitForPlayerReady();
    // A step's continuation: the current record's delay, then the next.
    void Next(engine::GameObject* ignored);
    void RunNext();
    void BuildScript();
    void AddEscortActors();
    void CheckMapRestart();
    void CommandEscorts();

    // The checkpoint of a start id.
    static int32_t Checkpoint(int32_t startId);
    // A delay in seconds as ticks: d x 60 x 3 / 7 in single precision, truncated.
    static int32_t DelayTicks(float seconds);

private:
    void Perform(const StepRecord& record);
    StepDoneHandler NextHandler();

    static inline std::shared_ptr<StoryRunner> instance_;
};

}  // namespace features
