// The story script of map 10100, record by record.
#include <stdexcept>

#include "features/guide/GuideNames.h"
#include "features/guide/GuideSteps.h"
#include "features/guide/StoryRunner.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "scene/entity/LocalPlayer.h"

namespace features {

namespace n = names;

namespace {

// Builds one record per statement. The constructor creates it, the chained setters fill it and the
// destructor appends it to the script at the semicolon, so the order of the statements is the
// order of play. A Row kept in a named variable would be appended only at the end of its scope,
// and a copied Row would append the same record twice.
struct Row {
    ScriptList& script;
    StepRecord r;
    Row(ScriptList& s, int32_t id, const char* kind) : script(s), r(std::make_shared<Module96Params>()) {
        r->Id = id;
        r->Kind = kind;
    }
    ~Row() { script.push_back(r); }
    Row& At(float x, float y) {
        r->Position = engine::Vector3(x, y, 0);
        return *this;
    }
    Row& End(float x, float y) {
        r->EndPosition = engine::Vector2(x, y);
        return *this;
    }
    Row& Turn(float x, float y, float z) {
        r->Rotation = engine::Vector3(x, y, z);
        return *this;
    }
    Row& Name(const char* v) {
        r->Name = v;
        return *this;
    }
    Row& Folder(const char* v) {
        r->Folder = v;
        return *this;
    }
    Row& Text(const char* v) {
        r->Text = v;
        return *this;
    }
    Row& Entity(int64_t v) {
        r->EntityId = v;
        return *this;
    }
    Row& Value(int32_t v) {
        r->Value = v;
        return *this;
    }
    // In seconds; StoryRunner::Next turns it into ticks. It has no effect on kinds for which
    // Perform calls RunNext directly, such as SetGuideReady.
    Row& Delay(float v) {
        r->Delay = v;
        return *this;
    }
    Row& Linger(float v) {
        r->LingerTime = v;
        return *this;
    }
    Row& Reset(float v) {
        r->ResetDelay = v;
        return *this;
    }
    Row& Facing(int32_t v) {
        r->Direction = v;
        return *this;
    }
    // What the flag does depends on the kind: for the main screen it chooses between the two HUD
    // notes, and for a guide window it becomes NotifyOnClose.
    Row& Enabled(bool v) {
        r->Enabled = v;
        return *this;
    }
    Row& Ready(bool v) {
        r->ReadyValue = v;
        return *this;
    }
    Row& Notice(int32_t v) {
        r->NoticeValue = v;
        return *this;
    }
    // Shares NoticeValue with Notice, so if both are chained on one record, the later call wins.
    Row& Quest(int32_t notice, int32_t state) {
        r->NoticeValue = notice;
        r->QuestState = state;
        return *this;
    }
    Row& Window(int32_t v) {
        r->WindowValue = v;
        return *this;
    }
    // A model shown at one point (its glide's end equal to its start).
    Row& Model(const char* name, const char* folder, float x, float y, float linger) {
        // Sets the end point too, so a glide needs its End after Model. Record 108 does this: it
        // starts at (3400, 3880) and ends at (3400, 3840).
        return At(x, y).End(x, y).Name(name).Folder(folder).Value(1).Linger(linger);
    }
};

}  // namespace

// Fills Script for StoryRunner::Start. Ids need be neither unique nor without gaps, but the first
// record with a given id is where a resume lands, so a record placed before it with the same id
// changes that point. The two entity ids, one from the player in the scene and one from the data
// manager, are read once and stay fixed in the records.
void StoryRunner::BuildScript() {
    if (ScriptBuilt) return;
    auto* player = GuidePlayer();
    if (!player || !player->GetData()) throw std::invalid_argument("story: no local player to build the script for");
    const auto& own = framework::DataManager::Instance().LocalPlayer;
    if (!own) throw std::invalid_argument("story: no own character to build the script for");
    const int64_t me = player->GetData()->EntityId;
    const int64_t self = own->EntityId;
    // Set only after both checks have passed, so an attempt that throws can be repeated later.
    ScriptBuilt = true;
    Script.clear();
    ScriptList& s = Script;
    const char* P = n::kGuidePrefabFolder;
    const char* S = n::kGuideSceneModelFolder;

    // Records 1 to 21 play only for start id 0, because Checkpoint sends the start ids 1 to 22 to
    // record 22.
    Row(s, 1, n::kGuideKindPlacePlayerStart);
    Row(s, 2, n::kGuideKindAction).Entity(me).Reset(0.1f).Facing(0);
    Row(s, 3, n::kGuideKindSwitchMainScreen).Enabled(false);
    Row(s, 5, n::kGuideKindFilterActors).Name(n::kGuideStoryCastList).Enabled(false);
    // Id 0 marks a record that no start id can name: checkpoint 0 skips the search altogether.
    // Such records simply play, or are dropped, with their neighbours.
    Row(s, 0, n::kGuideKindEntityEffect).At(-80, 0).Name(n::kGuideStoryEffect01).Folder(P).Entity(me);
    Row(s, 6, n::kGuideKindCameraScene).At(1560, 930).Value(11).Delay(0.01f);
    Row(s, 0, n::kGuideKindAction).Entity(me);
    Row(s, 0, n::kGuideKindDestroyObject);
    Row(s, 0, n::kGuideKindShowModel).Model(n::kGuideStoryModel01, P, 1500, 930, 3).Entity(self);
    Row(s, 7, n::kGuideKindAction).Entity(me);
    Row(s, 8, n::kGuideKindSwitchMainScreen).Enabled(false);
    Row(s, 8, n::kGuideKindOpenGuideWindow).Text(n::kGuideQuest49PassageD).Delay(0.1f);
    Row(s, 15, n::kGuideKindOpenGuideWindow).Text(n::kGuideStoryPassage01);
    Row(s, 16, n::kGuideKindSwitchMainScreen).Enabled(true);
    Row(s, 17, n::kGuideKindFilterActors).Enabled(true);
    Row(s, 18, n::kGuideKindSetGuideReady).Ready(true);
    Row(s, 19, n::kGuideKindWaitQuestState).Quest(100100001, 4);
    Row(s, 20, n::kGuideKindWaitPlayerAt).At(1849, 875);
    Row(s, 21, n::kGuideKindDropSpawn).Entity(1).Enabled(true);
    // The resume point for the start ids 1 to 22.
    Row(s, 22, n::kGuideKindWaitQuestState).Quest(100100004, 4);
    // From here to record 39 the passage is seen only when the story runs on from record 22 or
    // earlier; a start id inside it resumes at 40.
    Row(s, 23, n::kGuideKindSwitchMainScreen).Enabled(false);
    Row(s, 24, n::kGuideKindFilterActors).Name(n::kGuideStoryCastList);
    Row(s, 25, n::kGuideKindDropSpawn).Entity(2).Enabled(true);
    Row(s, 26, n::kGuideKindWalkTo).At(3436, 1046);
    // The value of each skip button record is also the id of a record further down: 33 here, then
    // 60, 110 and 210.
    Row(s, 0, n::kGuideKindShowSkipButton).Value(33);
    Row(s, 0, n::kGuideKindEntityEffect).Name(n::kGuideFlippedEffect).Folder(P).Entity(me).Linger(2).Delay(0.5f);
    Row(s, 27, n::kGuideKindAction).Entity(me).Facing(180);
    Row(s, 28, n::kGuideKindDropSpawn).Enabled(false);
    Row(s, 29, n::kGuideKindCameraScene).At(3437, 1335).Value(7);
    Row(s, 30, n::kGuideKindEntityEffect).At(90, -80).Name(n::kGuideQuarterTurnEffect).Folder(P).Entity(me).Delay(1);
    Row(s, 0, n::kGuideKindDestroyObject);
    Row(s, 30, n::kGuideKindEntityEffect).At(0, -160).Name(n::kGuideTurnedEffect).Folder(S).Entity(me);
    Row(s, 31, n::kGuideKindAction).Entity(me).Facing(180);
    Row(s, 32, n::kGuideKindCameraScene).At(3105, 1337).Value(4);
    Row(s, 32, n::kGuideKindOpenGuideWindow).Text(n::kGuideStoryPassage02);
    Row(s, 0, n::kGuideKindShowModel).Model(n::kGuideStoryModel02, P, 3105, 1337, 3).Turn(0, 0, 180);
    Row(s, 32, n::kGuideKindDestroyObject);
    Row(s, 32, n::kGuideKindAction).Entity(me).Facing(180);
    Row(s, 32, n::kGuideKindCameraScene).At(3105, 1606).Value(11);
    Row(s, 33, n::kGuideKindAction).Entity(me).Facing(180);
    Row(s, 33, n::kGuideKindAutoTravel).At(3105, 1606);
    // Start begins the swap itself for the start ids 36 to 48, which resume below this record.
    Row(s, 33, n::kGuideKindTileSwapBegin);
    Row(s, 38, n::kGuideKindSwitchMainScreen).Enabled(true);
    Row(s, 39, n::kGuideKindFilterActors).Enabled(true);
    // The resume point for the start ids 23 to 39.
    Row(s, 40, n::kGuideKindStoryDialog).Quest(100100004, 4);
    Row(s, 41, n::kGuideKindSetGuideReady).Ready(true);
    Row(s, 42, n::kGuideKindStoryDialog).Quest(100100005, 4);
    Row(s, 43, n::kGuideKindStoryDialog).Quest(100100006, 4);
    // Shares id 43 with the dialog above, so start id 43 resumes at that dialog and not here.
    Row(s, 43, n::kGuideKindWaitQuestState).Quest(100100007, 3);
    Row(s, 44, n::kGuideKindWaitPlayerAt).At(884, 2358);
    Row(s, 45, n::kGuideKindOpenGuideWindow).Text(n::kGuideQuest56Passage);
    Row(s, 46, n::kGuideKindPanCamera).At(675, 2175).Value(4);
    Row(s, 47, n::kGuideKindSwitchMainScreen).Enabled(false);
    Row(s, 48, n::kGuideKindShowModel).Model(n::kGuideStoryModel03, P, 2050, 1850, 6).Turn(0, 0, 180).Delay(0.6f);
    // The delay counts from the end of the swap, when its handler reaches Next: 1.8 seconds become
    // 46 ticks.
    Row(s, 49, n::kGuideKindTileSwapNextWait).Delay(1.8f);
    Row(s, 50, n::kGuideKindEntityEffect).Name(n::kGuideStoryEffect02).Folder(P).Entity(self).Linger(5).Delay(2);
    Row(s, 51, n::kGuideKindPanCamera).At(884, 2358).Value(4);
    Row(s, 52, n::kGuideKindOpenGuideWindow).Text(n::kGuideStoryPassage03).Enabled(true);
    Row(s, 53, n::kGuideKindGuideReadyOnValue).Notice(100100007);
    Row(s, 54, n::kGuideKindWaitQuestState).Quest(100100008, 3);
    Row(s, 55, n::kGuideKindWalkTo).At(1154, 2505);
    Row(s, 56, n::kGuideKindAction).Entity(self).Facing(ActorStatics::Directions[2]);
    Row(s, 0, n::kGuideKindShowSkipButton).Value(60);
    Row(s, 56, n::kGuideKindOpenGuideWindow).Text(n::kGuideStoryPassage04).Enabled(true);
    // The view calls back when its window closes; the next record follows 25 ticks later.
    Row(s, 57, n::kGuideKindStoryIntro).Delay(1);
    Row(s, 58, n::kGuideKindShowModel).Model(n::kGuideStoryModel04, P, 1300, 2250, 5).Turn(0, 0, 180).Delay(0.1f);
    Row(s, 58, n::kGuideKindShowModel).Model(n::kGuideStoryModel05, P, 1160, 2080, 5).Turn(0, 0, 180).Delay(0.1f);
    Row(s, 58, n::kGuideKindShowModel).Model(n::kGuideStoryModel06, P, 1160, 2080, 5).Turn(0, 0, 180).Delay(0.1f);
    Row(s, 58, n::kGuideKindShowModel).Model(n::kGuideStoryModel07, P, 1160, 2080, 5).Turn(0, 0, 180).Delay(0.1f);
    Row(s, 58, n::kGuideKindEntityEffect).Name(n::kGuideStoryEffect02).Folder(P).Entity(self).Linger(5).Delay(0.5f);
    // Ends the swap begun at record 33 or by Start; if none is current, the script just goes on.
    Row(s, 58, n::kGuideKindTileSwapEnd);
    Row(s, 59, n::kGuideKindOpenGuideWindow).Text(n::kGuideStoryPassage05);
    Row(s, 60, n::kGuideKindGuideReadyOnValue).Notice(100100008);
    Row(s, 61, n::kGuideKindSetGuideReady).Ready(true);
    // CheckMapRestart comes back to this id through kRestartCheckpoint, so the two have to agree.
    Row(s, 101, n::kGuideKindWaitQuestState).Quest(100100014, 4);
    // The resume point for the start ids 103 to 114. It has to stay the first of the three records
    // with id 102, so that a resume also switches the main screen and filters the actors before
    // the card at 103 appears.
    Row(s, 102, n::kGuideKindSetGuideReady).Ready(false);
    Row(s, 102, n::kGuideKindSwitchMainScreen).Enabled(false);
    Row(s, 102, n::kGuideKindFilterActors).Entity(10010).Enabled(false);
    Row(s, 103, n::kGuideKindActorCard).Entity(10010);
    Row(s, 0, n::kGuideKindShowSkipButton).Value(110);
    Row(s, 105, n::kGuideKindProgressAction).Entity(10010).Delay(0.6f);
    Row(s, 106, n::kGuideKindEntityEffect).Name(n::kGuideStoryEffect03).Folder(P).Entity(10010).Linger(3).Delay(0.8f);
    Row(s, 107, n::kGuideKindAction).Entity(10010).Facing(0).Delay(0.5f);
    Row(s, 108, n::kGuideKindShowModel)
        .Model(n::kGuideFlippedEffect, P, 3400, 3880, 3)
        .End(3400, 3840)
        .Turn(0, 0, 180)
        .Delay(0.5f);
    Row(s, 109, n::kGuideKindOpenGuideWindow).Text(n::kGuideStoryPassage06).Enabled(false).Delay(0.5f);
    // The one record with a window value; Perform writes it to StoryWindowState both before and
    // after it asks for the window.
    Row(s, 110, n::kGuideKindStoryDialog).Window(801020003).Quest(100100014, 4);
    Row(s, 111, n::kGuideKindRemoveEntity).Entity(10010);
    Row(s, 112, n::kGuideKindShowModel).Model(n::kGuideEscortSceneModel, S, 3435, 3890, 5).Turn(45, 180, 180).Delay(1);
    Row(s, 113, n::kGuideKindOpenGuideWindow).Text(n::kGuideStoryPassage07).Delay(0.1f);
    Row(s, 114, n::kGuideKindFilterActors).Enabled(true);
    Row(s, 115, n::kGuideKindGuideReadyOn);
    Row(s, 201, n::kGuideKindWaitQuestState).Quest(100100021, 2);
    Row(s, 0, n::kGuideKindSwitchMainScreen).Enabled(false);
    // A start id from 202 to 208 skips this passage, including the escorts and the actor 50010,
    // and resumes at 209.
    Row(s, 202, n::kGuideKindWalkTo).At(390, 2000);
    Row(s, 0, n::kGuideKindShowSkipButton).Value(210);
    Row(s, 203, n::kGuideKindSlideHint);
    Row(s, 204, n::kGuideKindEntityEffect)
        .At(-20, 0)
        .Turn(0, 0, 180)
        .Name(n::kGuideScreenEffect)
        .Folder(P)
        .Entity(self)
        .Delay(3);
    Row(s, 0, n::kGuideKindDestroyObject);
    Row(s, 205, n::kGuideKindOpenGuideWindow).Text(n::kGuideStoryPassage08);
    Row(s, 206, n::kGuideKindPanCamera).At(676, 2565).Value(10);
    // Adds its four records straight to Script, the same list that s refers to, so they land
    // between 206 and 207.
    AddEscortActors();
    Row(s, 207, n::kGuideKindSpawnActor).At(675, 2565).Name(n::kGuideStoryActorKey).Entity(50010).Facing(135).Delay(1);
    // This model's name makes Perform register CommandEscorts, so the record has to stay after the
    // escorts' spawn records.
    Row(s, 208, n::kGuideKindShowModel).Model(n::kGuideDelayedSetup, P, 675, 2565, 5).Turn(25, 0, 180).Delay(1);
    Row(s, 209, n::kGuideKindOpenGuideWindow).Text(n::kGuideModelScenePassage).Delay(0.5f);
    Row(s, 210, n::kGuideKindStoryDialog).Quest(100100021, 2);
    Row(s, 211, n::kGuideKindRemoveEntity).Entity(50010);
    Row(s, 212, n::kGuideKindPanCamera).At(370, 2000).Value(10);
    // Goes on at once, finds the script empty and so ends the run within the same call.
    Row(s, 213, n::kGuideKindSetGuideReady).Ready(true);
}

}  // namespace features
