// The presentation of server-reported casts: which casts are shown, the
// values taken from the skill table, the own character's request gap and
// skill slots, the hits in list order and the load shedding.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "net/messages/Msg0057.h"
#include "net/messages/Msg0441.h"
#include "net/messages/Msg0594.h"
#include "net/messages/Msg1021.h"
#include "scene/combat/CastPresentation.h"

using namespace scene;
using namespace scene::test;

namespace {

// Turns each call into a short line in one log, so a test compares what was shown and in which
// order at once. Calls do not change the actors: a played cast leaves hasCurrentCast as the test
// set it.
class FakeStage : public ICastStage {
public:
    std::map<int64_t, CastActor> actors;
    std::vector<std::string> log;
    // Well above the limit under which hits are dropped; the frame rate test lowers it to 9 and
    // 10.
    int32_t frameRate = 60;
    std::optional<CastActor> Actor(int64_t id) const override {
        auto it = actors.find(id);
        return it == actors.end() ? std::nullopt : std::optional<CastActor>(it->second);
    }
    void PlayCast(int64_t id, const std::shared_ptr<SkillRequest>&) override {
        log.push_back("play:" + std::to_string(id));
    }
    void SetWaitingCast(int64_t id, const std::shared_ptr<SkillRequest>&) override {
        log.push_back("wait:" + std::to_string(id));
    }
    void Hit(int64_t id, const std::shared_ptr<SkillRequest>&) override { log.push_back("hit:" + std::to_string(id)); }
    void SetDirection(int64_t id, int32_t d) override {
        log.push_back("turn:" + std::to_string(id) + ":" + std::to_string(d));
    }
    void ShakeCamera(int32_t amount, float) override { log.push_back("shake:" + std::to_string(amount)); }
    void MarkSlotUsed(int32_t id) override { log.push_back("slot:" + std::to_string(id)); }
    int32_t FrameRate() const override { return frameRate; }
    int64_t OwnId() const override { return kOwnId; }

    // An actor with the same id is replaced. Unlike the one from FakeWorld::Add, the returned
    // reference stays valid after later calls, because map entries do not move.
    CastActor& Add(int64_t id, int32_t kind, bool player) {
        CastActor a;
        a.id = id;
        a.kind = kind;
        a.isActor = true;
        a.isPlayer = player;
        a.isLocalPlayer = id == kOwnId;
        a.ready = true;
        return actors[id] = a;
    }
};

class CastPresentation : public CombatTest {
protected:
    void SetUp() override {
        // Runs first: it loads the skill table, with the rows from ExtraSkills, that the
        // presentation reads.
        CombatTest::SetUp();
        stage.Add(kOwnId, framework::EntityKind::Kind262, true);
        stage.Add(2, framework::EntityKind::Kind259, true).position = engine::Vector2(0, 0);
        // Straight along y from actor 2 at (0, 0), which gives the direction 90 that the turn
        // tests expect.
        stage.Add(3, framework::EntityKind::Kind261, false).position = engine::Vector2(0, 10);
        stage.Add(4, framework::EntityKind::Kind261, false);
    }
    // The first row shakes for the own cast alone, the second also for others through shakeall,
    // and the third has a list of effects. The last row has no comma after it, as SkillTable
    // needs.
    std::string ExtraSkills() const override {
        return R"("320010": {"anim": 123456, "effect": 7, "effect_2": 9, "shake": 0.5, "shakeamt": 3},)"
               R"("320011": {"effect": 7, "shake": 0.5, "shakeamt": 4, "shakeall": 1},)"
               R"("320012": {"effects": ["fx_a", "fx_b"]})";
    }
    // The combo step stays at its default; a test that needs another sets it on the returned
    // request.
    static std::shared_ptr<SkillRequest> Request(int64_t caster, int32_t skill, std::vector<int64_t> targets = {}) {
        auto r = std::make_shared<SkillRequest>();
        r->casterId = caster;
        r->skillId = skill;
        r->targetIds = std::move(targets);
        return r;
    }
    FakeStage stage;
    engine::ScopedService<ICastStage> stageSlot_{&stage};
    // The presentation is a singleton shared by all tests; what differs between them reaches it
    // through the services that the fixture installs.
    SceneSharedFlags& flags = SceneSharedFlags::Instance();
};

TEST_F(CastPresentation, AnUnknownOrUnreadyCasterShowsNothing) {
    EXPECT_EQ(flags.PrepareCast(Request(77, kBasic)), nullptr);
    stage.actors[2].ready = false;
    // Goes through the start path this time: the empty log shows that an unready caster is neither
    // played nor queued.
    flags.OnCastStart(Request(2, kBasic));
    EXPECT_TRUE(stage.log.empty());
}

TEST_F(CastPresentation, TheOwnCastStartEndsTheRequestGapAndMarksNonBasicSlots) {
    // Set by hand as if a request had just been sent. The reported start has to bring it to 0 even
    // for a skill without a row, or the gap would stay open.
    SkillCaster::requestGap = 0.5;
    flags.OnCastStart(Request(kOwnId, 999999));  // not in the table
    EXPECT_EQ(SkillCaster::requestGap, 0);
    // The slot is marked although nothing is played, so the marking does not depend on the skill
    // table.
    EXPECT_EQ(stage.log, (std::vector<std::string>{"slot:999999"}));
    stage.log.clear();
    flags.OnCastStart(Request(kOwnId, kBasic));
    // The basic attack has a row, so it is played, and it leaves no slot line.
    EXPECT_EQ(stage.log, (std::vector<std::string>{"play:" + std::to_string(kOwnId)}));
}

TEST_F(CastPresentation, ValuesFromTheSkillTable) {
    auto r = flags.PrepareCast(Request(2, 320010));
    ASSERT_NE(r, nullptr);
    // The table holds 123456; the result keeps its last four digits, 3456, with a single 1 in
    // front.
    EXPECT_EQ(r->animationId, 13456) << "a player's non-basic skill";
    EXPECT_EQ(r->effectId, 7) << "step 0 reads the plain key";
    EXPECT_EQ(r->shakeAmount, 0) << "no shake values for another caster";
    auto step3 = Request(kOwnId, 320010);
    step3->comboStep = 3;
    // The request is filled in place, so the values can be read through step3 afterwards. Step 3
    // takes effect_2, which is 9, where step 0 took effect, which is 7.
    ASSERT_NE(flags.PrepareCast(step3), nullptr);
    EXPECT_EQ(step3->effectId, 9) << "step 3 reads index 2";
    EXPECT_EQ(flags.PrepareCast(Request(kOwnId, 320010))->shakeAmount, 3) << "the own cast reads the shake";
    // Caster 2 again, as for the 0 above; the row with shakeall 1 passes its shakeamt of 4 on.
    auto others = flags.PrepareCast(Request(2, 320011));
    EXPECT_EQ(others->shakeAmount, 4) << "the shake-for-others marker";
    auto basic = flags.PrepareCast(Request(2, kBasic));
    EXPECT_EQ(basic->animationId, kBasic) << "a basic attack keeps its value";
    // The id has a row in the skill table, and a player's cast of it worked just above, so the
    // null shows that a monster's cast does not fall back to that table.
    auto monster = flags.PrepareCast(Request(3, kBasic));
    EXPECT_EQ(monster, nullptr) << "monsters read the monster table, not loaded here";
}

// The first effect of a cast at the one target key whose record has the
// variant value 1 is the effect's variant.
TEST_F(CastPresentation, TheVariantTargetGetsTheFirstEffectsVariant) {
    stage.actors[3].keyText = combat_names::kVariantTargetKey;
    stage.actors[4].keyText = "201000001";
    stage.actors[4].variant = 1;
    // The cases split the two conditions: the right key with variant 0, both together, and variant
    // 1 with another key. Only both together add the suffix.
    const struct {
        int64_t target;
        int32_t variant;
        std::string key;
    } cases[] = {{3, 0, "fx_a"}, {3, 1, std::string("fx_a") + combat_names::kVariantEffectSuffix}, {4, 1, "fx_a"}};
    for (const auto& c : cases) {
        stage.actors[c.target].variant = c.variant;
        auto r = flags.PrepareCast(Request(2, 320012, {c.target}));
        ASSERT_NE(r, nullptr) << c.target;
        EXPECT_EQ(r->firstEffectKey, c.key) << c.target << " " << c.variant;
    }
}

TEST_F(CastPresentation, HitsReactInListOrderAndSkipMissingTargets) {
    // No actor 55 is on the stage; it is passed over without ending the loop, so 4 behind it still
    // reacts.
    flags.OnCastHit(Request(2, kBasic, {3, 55, 4}));
    EXPECT_EQ(stage.log, (std::vector<std::string>{"hit:3", "hit:4"}));
    stage.log.clear();
    flags.OnCastHit(Request(kOwnId, 320010, {3}));
    // For an own cast the camera shake comes before the hit, with the amount 3 from the skill's
    // row.
    EXPECT_EQ(stage.log, (std::vector<std::string>{"shake:3", "hit:3"}));
}

TEST_F(CastPresentation, BelowTheLowFrameRateOnlyCastsOfTheOwnCharacterShowHits) {
    // The limit lies between 9 and 10: at 9 the hit is dropped, at 10 the same request shows it.
    stage.frameRate = 9;
    flags.OnCastHit(Request(2, kBasic, {3}));
    EXPECT_TRUE(stage.log.empty());
    // The caster is still actor 2; the own character is among the targets. That keeps the whole
    // cast, so the hit on monster 3 is shown as well.
    flags.OnCastHit(Request(2, kBasic, {kOwnId, 3}));
    EXPECT_EQ(stage.log, (std::vector<std::string>{"hit:" + std::to_string(kOwnId), "hit:3"}));
    stage.log.clear();
    stage.frameRate = 10;
    flags.OnCastHit(Request(2, kBasic, {3}));
    EXPECT_EQ(stage.log, (std::vector<std::string>{"hit:3"}));
}

TEST_F(CastPresentation, ABusyCasterQueuesTheCastAndATurnFacesTheFirstTarget) {
    // The running cast and the model state are set together to make the caster busy; the start is
    // then queued and not played.
    stage.actors[2].hasCurrentCast = true;
    stage.actors[2].modelState = 2;
    flags.OnCastStart(Request(2, kBasic));
    EXPECT_EQ(stage.log, (std::vector<std::string>{"wait:2"}));
    stage.log.clear();
    // The caster is still busy, yet this path plays at once where the start path queued the cast.
    flags.OnCastTurn(Request(2, kBasic, {3}));
    // The turn comes before the play, so the cast starts with the new facing: from (0, 0) to (0,
    // 10) is 90 degrees.
    EXPECT_EQ(stage.log, (std::vector<std::string>{"turn:2:90", "play:2"}));
}

// The start, hit and turn-and-play records reach the presentation from the
// message hub also with a result code other than 0.
template <class M>
void Broadcast(M& m, int32_t code) {
    framework::NetPacket packet;
    framework::NetPacket::HeaderBytes header{};
    // The message id fills the first four header bytes and the result code the next four, both
    // little-endian; the rest stays zero.
    framework::WriteInt32LE(header.data(), M::kMessageId);
    framework::WriteInt32LE(header.data() + 4, code);
    packet.SetHeader(header);
    packet.SetPayload(framework::MessageEncoder::Serialize(m));
    // The tests read the log right after this call without stepping anything, so they rely on the
    // hub calling its handlers before it returns.
    framework::MessageHub::Broadcast(M::kMessageId, engine::Value(framework::SharePacket(std::move(packet))));
}

TEST_F(CastPresentation, TheReportsAreHandedOverWhateverTheirResultCode) {
    // Emptied before registering, so a handler left in the hub by another test cannot add lines to
    // the log.
    framework::MessageHub::Clear();
    auto reports = CastReportHandler::Register();
    for (int32_t code : {0, -1}) {
        stage.log.clear();
        net::Msg0057 start;
        start.casterId = 2;
        start.skillId = kBasic;
        Broadcast(start, code);
        net::Msg0441 hit;
        // This message names the caster entityId and the skill configId, where the start message
        // has casterId and skillId.
        hit.entityId = 2;
        hit.configId = kBasic;
        hit.targets.push_back(std::make_unique<net::Msg1021>());
        hit.targets.back()->entityId = 4;
        Broadcast(hit, code);
        net::Msg0594 turn;
        turn.entityId = 2;
        turn.skillId = kBasic;
        turn.targets.push_back(std::make_unique<net::Msg1021>());
        turn.targets.back()->entityId = 3;
        Broadcast(turn, code);
        // Actor 2 never becomes busy on the fake stage, so both casts are played and none is
        // queued. The same list is expected for code 0 and for -1.
        EXPECT_EQ(stage.log, (std::vector<std::string>{"play:2", "hit:4", "turn:2:90", "play:2"})) << code;
    }
    // Takes the handler out again, so broadcasts in later tests do not reach it.
    framework::MessageHub::Clear();
}

}  // namespace
