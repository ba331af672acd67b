// Module96's replies: the pair list for the main screen's entry bar, the
// item-use effects and notice, characters hidden and shown, the running
// flag and the scene model's name; and the phrase panel's letters, slots
// and colours.
#include "features/module96/Module96.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/module67/Module67.h"
#include "features/module96/Module96Names.h"
#include "features/module96/Module96State.h"
#include "features/module96/PhraseCollectPanel.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/windows/EntryBar.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0707.h"
#include "net/messages/Msg0708.h"
#include "net/messages/Msg0709.h"
#include "net/messages/Msg0711.h"
#include "net/messages/Msg0713.h"
#include "net/messages/Msg0723.h"
#include "net/messages/Msg0771.h"
#include "net/messages/Msg0775.h"
#include "net/messages/Msg0776.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/entry/MapEntryHooks.h"
#include "ui/UIFactory.h"
#include "uikit/UITools.h"
#include "uikit/text/UILabel.h"
#include "uikit/text/UITextLayout.h"

using namespace features;
namespace n = features::names;

namespace {

// Records what the proxy asks of the scene, so the tests compare plain lists of strings. The own
// character's id is fixed at 1 here, which is why id 1 in the messages below means the own
// character.
struct Scene : IModule96Scene {
    std::vector<std::string> effects;
    std::vector<std::string> shown;
    int64_t OwnId() override { return 1; }
    // Each call is noted before the result is chosen, so a refused id still leaves its mark:
    // hiding 404 appends "-404" and returns false. The record id handed back is the entity id
    // itself.
    bool SetEntityShown(int64_t id, bool on, int64_t& recordId) override {
        recordId = id;
        shown.push_back((on ? "+" : "-") + std::to_string(id));
        return id != 404;
    }
    void PlayEffect(const std::string& name) override { effects.push_back(name); }
    // The same name comes back for each id, even one the effects do not know, so a missing notice
    // in a test never comes from a missing item name.
    std::string ItemName(int32_t) override { return "玫瑰"; }
};

struct Notices : framework::INoticeService {
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

using features::test::Deliver;

// The two services are installed by the member initialisers, before SetUp runs, and withdrawn by
// the members' destructors, after TearDown. Each slot is declared after the object it points to,
// so it is destroyed first and never holds a dangling pointer. The proxy, in contrast, is
// registered at the end of SetUp, once the hub and the facade have been emptied.
class Module96Test : public ::testing::Test {
protected:
    // Hub, facade, module state and text table are shared by the whole process. They are cleared
    // here as well as in TearDown, so a test does not depend on what ran before it in the same
    // binary.
    void SetUp() override {
        engine::test::Reset();
        framework::MessageHub::Clear();
        framework::AppFacade::Reset();
        Module96State::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("110398={0}对你使用了{1}");
        framework::AppFacade::Instance().RegisterProxy(std::make_shared<Module96Proxy>());
    }
    void TearDown() override {
        framework::AppFacade::Instance().RemoveProxy(Module96Proxy::NAME);
        framework::MessageHub::Clear();
        Module96State::ResetForTests();
        framework::TextTable::ResetForTests();
        engine::test::Shutdown();
    }
    Scene scene_;
    engine::ScopedService<IModule96Scene> sceneSlot_{&scene_};
    Notices notices_;
    engine::ScopedService<framework::INoticeService> noticeSlot_{&notices_};
};

}  // namespace

// Only the first and third of the three pairs may reach the bar, in the order the message gave
// them. The middle one contains id 1, the own character.
TEST_F(Module96Test, ThePairListClearsTheBarAndAddsThePairsWithoutTheOwnCharacter) {
    // kAddName is recorded although it is not expected: if the pairs were added one at a time,
    // that name would turn up in the list and the comparison would fail.
    support::NotificationRecorder recorder(
        {EntryBarNote::kAddName, EntryBarNote::kAddAllName, EntryBarNote::kRemoveName});
    net::Msg0708 m;
    for (auto [a, b] : std::vector<std::pair<int64_t, int64_t>>{{5, 6}, {1, 7}, {8, 9}}) {
        auto& pair = m.pairs.emplace_back(std::make_unique<net::Msg1118>());
        pair->firstId = a;
        pair->secondId = b;
    }
    Deliver(m);
    // Five removals come first and a single bulk add last. The order matters, because a removal
    // arriving after the add could take the new entries away again.
    std::vector<std::string> expected(5, EntryBarNote::kRemoveName);
    expected.push_back(EntryBarNote::kAddAllName);
    EXPECT_EQ(recorder.Names(), expected);
    const auto* entries = recorder.Last<std::vector<Module82Entry>>(EntryBarNote::kAddAllName);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u) << "the pair with the own character is left out";
    const Module82Entry* last = &entries->back();
    EXPECT_EQ(last->name, n::kModule96PairKind);
    EXPECT_FALSE(last->removeOnTap);
    // TryAs needs the exact type the entry was filled with, here a shared pointer to the pair
    // record. The next line therefore checks both that the type matched and that the pointer is
    // set before reading the ids.
    const auto* pair = last->payload.TryAs<std::shared_ptr<net::Msg1118>>();
    ASSERT_TRUE(pair && *pair);
    EXPECT_EQ((*pair)->firstId, 8);
    EXPECT_EQ((*pair)->secondId, 9);
}

// Effect and notice are decided separately, so each case states both. The effect depends on the
// item and the user, the notice on who receives the item from whom.
TEST_F(Module96Test, AnItemUseShowsItsEffectAndTellsTheReceiver) {
    struct Case {
        const char* what;
        int32_t item;
        int64_t user, receiver;
        std::vector<std::string> effects;
        size_t notices;
    };
    // The first case sends 200001006 from user 1 to 2: its effect plays, and no notice appears
    // because the receiver is someone else. The second sends 200001004 from 1 to 1 and yields
    // neither effect nor notice. In the third, 200001005 goes from 3 to 1 and yields both. The
    // last has an item without an effect and a foreign receiver, so nothing happens.
    const std::vector<Case> cases = {
        {"own use of the large gift", 200001006, 1, 2, {n::kModule96ItemEffect6}, 0},
        {"own use of the small gift, also received", 200001004, 1, 1, {}, 0},
        {"another's gift to the own character", 200001005, 3, 1, {n::kModule96ItemEffect5}, 1},
        {"another's unknown item to someone else", 12345, 3, 4, {}, 0},
    };
    for (const Case& c : cases) {
        // The recorders belong to the fixture and live through the whole loop. Without clearing,
        // the effect of the first case would be counted again in the second.
        scene_.effects.clear();
        notices_.shown.clear();
        net::Msg0775 m;
        m.itemId = c.item;
        m.userId = c.user;
        // The name carries colour markup on purpose. In the notice it must appear in the form
        // EscapeSymbols gives it, so that a player's name cannot colour the text.
        m.userName = "[00ff00]客人";
        m.receiverId = c.receiver;
        Deliver(m);
        EXPECT_EQ(scene_.effects, c.effects) << c.what;
        // This has to be an ASSERT, since the check below reads the first notice and would run
        // past the end of an empty list.
        ASSERT_EQ(notices_.shown.size(), c.notices) << c.what;
        if (c.notices)
            EXPECT_NE(notices_.shown[0].find(uikit::UITextLayout::EscapeSymbols("[00ff00]客人")), std::string::npos)
                << "the user's name is plain text";
    }
}

TEST_F(Module96Test, HiddenAndShownCharactersOfTheActivityAreAnnounced) {
    support::NotificationRecorder recorder({n::kModule96VisibilityNote});
    // The inviter is set directly in the static state, with no invitation played through.
    // TearDown's reset removes it again.
    Module96State::InviterId = 9;
    // Id 9 is the inviter, 5 an unrelated character, and 404 one the scene refuses. Only the first
    // may lead to a note, though all three are passed on to the scene.
    for (int64_t id : {9, 5, 404}) {
        net::Msg0711 hidden;
        hidden.entityId = id;
        Deliver(hidden);
    }
    net::Msg0713 shown;
    shown.entityId = 1;
    Deliver(shown);
    EXPECT_EQ(scene_.shown, (std::vector<std::string>{"-9", "-5", "-404", "+1"}));
    ASSERT_EQ(recorder.entries.size(), 2u) << "the inviter and the own character only";
    // Hiding the inviter 9 sent the value 2 and showing the own character 1 sent the value 1. The
    // body is read as int32_t, so the sender must box exactly that type.
    EXPECT_EQ(*recorder.entries[0].body.TryAs<int32_t>(), 2);
    EXPECT_EQ(*recorder.entries[1].body.TryAs<int32_t>(), 1);
}

TEST_F(Module96Test, TheFlagAndTheModelNameFollowTheRecords) {
    // Without a record the name is empty and not the bare prefix, so callers can test for
    // emptiness.
    EXPECT_EQ(Module96State::ModelName(), "");
    net::Msg0776 record;
    record.model = 3;
    Deliver(record);
    // The name is the prefix followed by the record's number in decimal, here 3.
    EXPECT_EQ(Module96State::ModelName(), std::string(n::kModule96ModelPrefix) + "3");
    net::Msg0771 flag;
    flag.running = 1;
    Deliver(flag);
    EXPECT_TRUE(Module96State::Active);
    // The flag is on for 1 and off for 2, so it is not a plain test for nonzero.
    flag.running = 2;
    Deliver(flag, -1);
    EXPECT_FALSE(Module96State::Active) << "the flag is read whatever the result code";
    flag.running = 1;
    Deliver(flag, -2);
    EXPECT_TRUE(Module96State::Active);
}

// This runs without the fixture, because the panel needs no proxy here. Engine setup and shutdown
// are therefore done in the test itself.
TEST(Module96PhrasePanel, LettersSlotsAndColours) {
    engine::test::Reset();
    auto panel = engine::GameObject::Create("phrase")->AddComponent<PhraseCollectPanel>();
    // Adding the component is enough to make it the shared instance; no frame has been stepped
    // yet.
    EXPECT_EQ(PhraseCollectPanel::Instance.get(), panel.get());
    panel->SetPhrase({}, "春眠不|觉晓处");
    // The token "|" marks the break and does not count as a letter: seven characters give six
    // letters.
    EXPECT_EQ(panel->Letters().size(), 6u);
    // A letter without a known collector is still coloured; numbers outside
    // the phrase draw nothing.
    for (int32_t index : {2, 30, 0, -1}) panel->Collect(index, 0);
    // Letter numbers start at 1. After 2, 30, 0 and -1 the last index is still 2, so a number out
    // of range leaves the earlier one in place.
    EXPECT_EQ(panel->lastIndex, 2);
    auto e = [](const char* letter) { return uikit::UITextLayout::EscapeSymbols(letter); };
    const std::string start = n::kPhraseColourStart, end = n::kPhraseColourEnd;
    // Each letter is escaped on its own, the second is wrapped in the colour marks, and the
    // separator stands where the token was, between the third and fourth letters.
    EXPECT_EQ(panel->DisplayText(),
              e("春") + start + e("眠") + end + e("不") + n::kPhraseSeparator + e("觉") + e("晓") + e("处"));
    // With seven letters the first half ends at slot 3. Slot 3 lies at 2 * 21.875 + 10 = 53.75,
    // and slot 4, in the second half, at 3 * 21.9 + 30 = 95.7. Step and margin both differ between
    // the halves.
    EXPECT_EQ(PhraseCollectPanel::SlotOffset(3, 7).x, 2 * 21.875f + 10) << "first half";
    EXPECT_EQ(PhraseCollectPanel::SlotOffset(4, 7).x, 3 * 21.9f + 30) << "second half";
    engine::test::Shutdown();
}

// Until a letter is drawn the label shows the phrase as it came, the token
// turned into the separator where the server put it.
TEST(Module96PhrasePanel, WithNoLetterThePhraseStandsAsItCame) {
    engine::test::Reset();
    PhraseCollectPanel::RegisterType();
    auto root = uikit::UITools::CreateUI(false);
    auto panel = ui::UIFactory::AddChildComponent<PhraseCollectPanel>(root->gameObject(), 0, 0, 0);
    panel->SetPhrase({}, "春|眠不觉");
    // The phrase was given before these frames, and the label is read only after them.
    engine::test::Step(2);
    ASSERT_TRUE(panel->phraseLabel);
    EXPECT_EQ(panel->phraseLabel->GetText(), std::string("春") + n::kPhraseSeparator + "眠不觉");
    // With the label in place a new phrase shows at once, without another step.
    panel->SetPhrase({}, "花|落知多少");
    EXPECT_EQ(panel->phraseLabel->GetText(), std::string("花") + n::kPhraseSeparator + "落知多少");
    panel->SetPhrase({1}, "花|落知");
    EXPECT_EQ(panel->phraseLabel->GetText(), panel->DisplayText()) << "a letter given shows the display text";
    engine::Object::Destroy(root->gameObject());
    // The shared instance outlives the test unless it is cleared here, and the next test would
    // start with a handle to a destroyed panel.
    PhraseCollectPanel::Instance = {};
    engine::test::Shutdown();
}

// A letter a known object collects flies from it to its slot and is drawn
// in colour once it lands; collected again, it only redraws.
TEST(Module96PhrasePanel, ALetterFliesFromItsCollectorAndLandsInColour) {
    engine::test::Reset();
    // This scene reports the phrase's own map and knows the position of entity 7 only, which are
    // the two things the flight from a collector is given here.
    struct OnTheMap : IPhraseScene {
        int32_t CurrentMapId() override { return PhraseCollectPanel::kPhraseMap; }
        bool EntityUiPoint(int64_t id, engine::Vector3& out) override {
            out = engine::Vector3(0.2f, -0.3f, 0);
            return id == 7;
        }
    } scene;
    engine::ScopedService<IPhraseScene> slot(&scene);
    PhraseCollectPanel::RegisterType();
    auto root = uikit::UITools::CreateUI(false);
    auto panel = ui::UIFactory::AddChildComponent<PhraseCollectPanel>(root->gameObject(), 0, 0, 0);
    panel->SetPhrase({1}, "春眠|不觉");
    engine::test::Step(2);
    ASSERT_TRUE(panel->phraseLabel);
    panel->Collect(2, 7);
    ASSERT_EQ(panel->flyingLabels.size(), 1u);
    // The letter counts as collected as soon as it takes off. The label lags behind, so its text
    // is saved here and must differ after the landing.
    EXPECT_EQ(panel->collected[2], 2);
    const std::string before = panel->phraseLabel->GetText();
    // The extra half second leaves room for the landing itself to be handled after the flight time
    // has run out.
    engine::test::StepFor(PhraseCollectPanel::kFlightSeconds + 0.5);
    EXPECT_TRUE(panel->flyingLabels.empty()) << "the landed letter's copy goes";
    EXPECT_NE(panel->phraseLabel->GetText(), before);
    EXPECT_EQ(panel->phraseLabel->GetText(), panel->DisplayText());
    panel->Collect(2, 7);
    EXPECT_TRUE(panel->flyingLabels.empty()) << "a second collect of the letter does not fly";
    engine::Object::Destroy(root->gameObject());
    PhraseCollectPanel::Instance = {};
    engine::test::Shutdown();
}

// Entering map 21201 makes the panel; the request hub's scene-instance
// record gives it the phrase and its letters, the letter reply a collected
// letter.
TEST(Module96PhrasePanel, TheMapEntryMakesThePanelAndTheHubsRepliesFillIt) {
    engine::test::Reset();
    framework::MessageHub::Clear();
    framework::AppFacade::Reset();
    // Cleared first, so that a panel found further down can only come from the overlay call.
    PhraseCollectPanel::Instance = {};
    InstallModule67Services();
    auto* overlays = engine::Service<scene::IMapEntryOverlays>::Find();
    ASSERT_NE(overlays, nullptr);
    overlays->CreateMap21201Overlay();
    ASSERT_TRUE(PhraseCollectPanel::Instance);
    engine::Handle<PhraseCollectPanel> panel = PhraseCollectPanel::Instance;
    framework::AppFacade::Instance().RegisterProxy(std::make_shared<RequestHubProxy>());
    // The scene-instance record carries the phrase (field 21) and its
    // collected letters (field 22); a collected letter comes alone, also
    // with an error code, the entity id widened.
    net::Msg0228 record;
    record.markerText = "春眠|不觉晓";
    record.markerValues = {1, 3};
    Deliver(record);
    // The panel keeps the phrase with the token already replaced by the separator.
    EXPECT_EQ(panel->phrase, std::string("春眠") + n::kPhraseSeparator + "不觉晓");
    // No frame has been stepped in this test, and the two letters are found in the pending list.
    EXPECT_EQ(panel->pendingIndices, (std::vector<int32_t>{1, 3}));
    net::Msg0723 letter;
    letter.letter = 4;
    Deliver(letter);
    EXPECT_EQ(panel->lastIndex, 4);
    letter.letter = 5;
    Deliver(letter, -1);
    EXPECT_EQ(panel->lastIndex, 5);
    framework::AppFacade::Instance().RemoveProxy(RequestHubProxy::NAME);
    framework::MessageHub::Clear();
    engine::Object::Destroy(panel->gameObject());
    PhraseCollectPanel::Instance = {};
    engine::test::Shutdown();
}

TEST_F(Module96Test, TheAlternateActorHangsItsExtrasWhileARecordIsThere) {
    scene::IAltActorHost* before = engine::Service<scene::IAltActorHost>::Find();
    // The slot is emptied first, so the host found after the install call must be Module96's own.
    // The former host is put back at the end, because the slot is shared with other tests.
    engine::Service<scene::IAltActorHost>::Install(nullptr);
    InstallModule96Services();
    const scene::IAltActorHost* host = engine::Service<scene::IAltActorHost>::Find();
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->ExtrasActive()) << "no record yet";
    EXPECT_EQ(host->FirstExtraModel(), "");
    net::Msg0776 record;
    record.model = 5;
    Deliver(record);
    // The same host pointer answers differently after the record and again after the reset: it
    // reads Module96State at each call and keeps no copy.
    EXPECT_TRUE(host->ExtrasActive());
    EXPECT_EQ(host->FirstExtraModel(), std::string(n::kModule96ModelPrefix) + "5");
    Module96State::ResetForTests();
    EXPECT_FALSE(host->ExtrasActive()) << "both records gone";
    engine::Service<scene::IAltActorHost>::Install(before);
}

TEST_F(Module96Test, AnAcceptedInvitationOpensModule95sChoiceWindow) {
    // The command behind the window note is removed, so the request reaches the recorder without a
    // window being opened.
    framework::AppFacade::Instance().RemoveCommand(framework::kWindowOpen.Name());
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    net::Msg0709 accepted;
    accepted.outcome = 1;
    Deliver(accepted);
    ASSERT_EQ(recorder.entries.size(), 1u);
    const auto* open = recorder.entries[0].body.TryAs<framework::WindowOpenRequest>();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->windowName, "Module95ChoiceWindow");
    EXPECT_EQ(open->mode, 1);
}
