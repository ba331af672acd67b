// The travel button's offer: a remembered yes asks for the travel at once
// (the journey in progress, or the point the own character stands on), the
// rank values 100-109 skip the question, otherwise the question is shown
// with the prompt that fits the own second amount; every tap stops the walk
// and clears the walking indicator.
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Testing.h"
#include "features/names/FeatureNames.h"
#include "features/world/TravelOffer.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/text/Texts.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/map/MapBounds.h"
#include "scene/services/ActionIndicator.h"
#include "ui/popup/KeyedTipPopup.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/EntityRegistry.h"

namespace {

namespace n = features::names;
using ui::AutoTravel;
using ui::KeyedTipPopup;

ui::TravelTarget Point(int32_t x, int32_t y, int32_t map) {
    ui::TravelTarget t;
    t.x = x;
    t.y = y;
    t.mapId = map;
    return t;
}

// The own character stands on map 1001 with no journey, no remembered answer and no indicator. A
// test adds only what its case needs, and the place of the character is what a request falls back
// on.
class TravelOfferTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::MapBounds::mapRect = engine::Rect(0, 0, 3000, 3000);
        framework::TextTable::ResetForTests();
        // The two prompts are replaced by short texts that differ in their first word, so the
        // message shown tells both which prompt was chosen and which number went into it.
        framework::TextTable::Load(std::string(n::kTravelPromptTextA) + "=short {0}\n" + n::kTravelPromptTextB +
                                   "=full {0}");
        KeyedTipPopup::ResetForTests();
        AutoTravel::Reset();
        scene::ActionIndicator::Reset();
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        own_->MapId = 1001;
        framework::DataManager::Instance().LocalPlayer = own_;
        player_ = &scene::LocalPlayer::Spawn(own_);
        // The fractions are deliberate: the table below expects 312 and 450, so the request must
        // drop them and not round 312.7 up to 313.
        player_->PlaceAt(312.7f, 450.2f);
    }
    void TearDown() override {
        KeyedTipPopup::ResetForTests();
        AutoTravel::Reset();
        scene::ActionIndicator::Reset();
        scene::LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    std::shared_ptr<framework::LocalPlayerData> own_;
    scene::LocalPlayer* player_ = nullptr;
};

TEST_F(TravelOfferTest, ARememberedYesOrTheRankTravelsAtOnceOtherwiseTheQuestionIsAsked) {
    // Each row sets up one state, taps once and lists the single request that must result, whether
    // it goes out at once or only after the yes.
    const struct {
        const char* name;
        bool rememberedYes;
        bool journey;  // a journey to (900, 800) on map 2002 is in progress
        int32_t rank;
        // Both prompts name the number 5. An own amount of 4 falls short and gives "short 5",
        // while exactly 5 is enough and gives "full 5".
        int32_t secondAmount;
        bool asked;           // the question is shown (no request yet)
        int32_t x, y, mapId;  // the travel asked for (at once or on the yes)
        // Null in the rows that ask nothing, where it is not read.
        const char* prompt;
    } cases[] = {
        {"remembered yes, journey", true, true, 0, 9, false, 900, 800, 2002, nullptr},
        {"remembered yes, no journey", true, false, 0, 9, false, 312, 450, 1001, nullptr},
        {"rank 105", false, false, 105, 9, false, 312, 450, 1001, nullptr},
        {"rank 110 is asked, short of the amount", false, false, 110, 4, true, 312, 450, 1001, "short 5"},
        {"asked, journey kept", false, true, 0, 5, true, 900, 800, 2002, "full 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The popup's answers and the journey are static state. Without this reset the yes
        // remembered in the first row would also skip the question in the later ones.
        KeyedTipPopup::ResetForTests();
        AutoTravel::Reset();
        if (c.rememberedYes) KeyedTipPopup::answers[n::kTravelPromptKey] = true;
        if (c.journey) {
            // A journey in progress needs both the pending request and the current target; the
            // target's point and map then take the place of the character's.
            AutoTravel::pendingRequest = framework::IndexPair{};
            AutoTravel::currentTarget = std::make_shared<ui::TravelTarget>();
            *AutoTravel::currentTarget = Point(900, 800, 2002);
        }
        own_->Field21 = c.rank;
        features::test::ServerSendsBalances(0, c.secondAmount, 0, 0);
        // Set to Walking first, so that None after the tap proves the offer cleared it.
        scene::ActionIndicator::Instance().state = scene::ActionIndicatorState::Walking;
        // Made anew for each row, so the count of one request below covers this tap only.
        support::NotificationRecorder requests({ui::kModule83TravelRequest.Name()});

        features::TheTravelOffer().OfferTravel();
        EXPECT_EQ(scene::ActionIndicator::Instance().GetState(), scene::ActionIndicatorState::None);
        EXPECT_FALSE(player_->IsMoving());
        if (c.asked) {
            // While the question is open no travel may have been requested; the request must come
            // from the yes.
            EXPECT_TRUE(requests.entries.empty());
            EXPECT_EQ(KeyedTipPopup::key, n::kTravelPromptKey);
            EXPECT_EQ(KeyedTipPopup::message, c.prompt);
            EXPECT_TRUE(KeyedTipPopup::IsToggleVisible());
            // Plays the player's yes. From here on the asked rows pass the same checks as the
            // immediate ones.
            KeyedTipPopup::confirmCallback.Invoke();
        }
        const auto* sent = requests.Last<ui::TravelTarget>(ui::kModule83TravelRequest.Name());
        ASSERT_NE(sent, nullptr);
        EXPECT_EQ(requests.entries.size(), 1u);
        EXPECT_EQ(sent->x, c.x);
        EXPECT_EQ(sent->y, c.y);
        EXPECT_EQ(sent->mapId, c.mapId);
    }
}

// The server's place at the int32 ends (2^31 once a float, past the range)
// is asked for at the range's ends.
TEST_F(TravelOfferTest, APlaceAtTheInt32EndsIsAskedForAtTheRangesEnds) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // The rectangle starts at -2^31 and is 2^32 wide and high, so its far edges lie at 2^31 and
    // both ends of the int32 range are within it.
    scene::MapBounds::mapRect = engine::Rect(float(kMin), float(kMin), 4294967296.0f, 4294967296.0f);
    // float(kMax) rounds up to 2147483648, one more than an int32 holds, while float(kMin) is
    // exact. A plain cast of the first would be undefined in C++, so the expected kMax needs the
    // value limited before it is converted.
    player_->PlaceAt(float(kMax), float(kMin));
    // With the yes remembered and no journey set, one tap sends the character's own place
    // directly.
    KeyedTipPopup::answers[n::kTravelPromptKey] = true;
    support::NotificationRecorder requests({ui::kModule83TravelRequest.Name()});
    features::TheTravelOffer().OfferTravel();
    const auto* sent = requests.Last<ui::TravelTarget>(ui::kModule83TravelRequest.Name());
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(std::make_pair(sent->x, sent->y), std::make_pair(kMax, kMin));
}

}  // namespace
