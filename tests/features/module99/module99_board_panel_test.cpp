// A slot cell of Module99's board: the level offset, the sprite, mark,
// collider and effect by the board state, the number's size and the
// extras, and a click's claim.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99BoardPanel.h"
#include "features/module99/Module99ListPanel.h"
#include "features/module99/Module99Names.h"
#include "features/module99/Module99Window.h"
#include "framework/connection/MessageHub.h"
#include "framework/connection/Packet.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/resources/ResourceLoader.h"
#include "net/messages/Msg0256.h"
#include "net/messages/Msg0258.h"
#include "net/messages/Msg0259.h"
#include "net/messages/Msg0272.h"
#include "net/messages/Msg0445.h"
#include "net/messages/Msg0494.h"
#include "net/messages/Msg1056.h"
#include "ui/UIAssets.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/widgets/GameSprite.h"

using namespace features;
using framework::AppFacade;
namespace n = features::names;

// Checks how a single slot cell turns its reward and the static board state into sprites, marks, a
// collider and a claim. Cells are built on their own, without a window or server, so a test sets
// Module99Data first and then calls Cell, which builds at once. Clicks are checked by recording
// the claim note they send.
TEST(Module99Views, TheLevelOffsetCountsFromOneHundred) {
    // Up to 99 the offset is 0; from 100 on it is the value less 99, so 100 gives 1 and 150 gives
    // 51.
    for (auto [value, offset] : {std::pair{0, 0}, {99, 0}, {100, 1}, {150, 51}})
        EXPECT_EQ(Module99SlotCell::LevelOffset(value), offset) << value;
}

namespace {

// One slot cell built on its own, with the board's slot and piece.
class Module99Slot : public ::testing::Test {
protected:
    // The data and the facade are cleared before the atlas is loaded, and the atlas has to be set
    // before a cell is built, since cells look up their sprites in it.
    void SetUp() override {
        features::test::ResetItemWindows();
        framework::AppFacade::Reset();
        Module99Data::ResetForTests();
        atlas_ = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
        ASSERT_TRUE(atlas_);
        // UIAssets gets a bare pointer here, so atlas_ keeps the handle for the length of the
        // test.
        ui::UIAssets::SetAtlasA(atlas_.get());
    }
    void TearDown() override {
        // Taken back first, while atlas_ still holds the atlas; the engine is shut down last,
        // after the facade and the loader have let go of their objects.
        ui::UIAssets::Clear();
        Module99Data::ResetForTests();
        framework::AppFacade::Reset();
        // The slot effect's loads go with the test: later tests ask for the same bundle.
        framework::ResourceLoader::Instance().Reset();
        engine::test::Shutdown();
    }
    // Builds a cell for the zero-based slot. The reward is filled in before Build, which reads it
    // together with the current board state, so later changes to the reward do not show. An extra
    // of -1 means that the value is absent.
    static Module99SlotCell& Cell(int32_t slot, int32_t extraA = -1, int32_t extraB = -1, int32_t extraC = -1) {
        auto go = engine::GameObject::Create("slot");
        go->SetActive(false);
        auto cell = go->AddComponent<Module99SlotCell>();
        cell->reward.slot = slot;
        cell->reward.extraA = extraA;
        cell->reward.extraB = extraB;
        cell->reward.extraC = extraC;
        cell->Build();
        return *cell;
    }
    engine::Handle<uikit::UISpriteAtlas> atlas_;
};

}  // namespace

TEST_F(Module99Slot, TheBoardStateChoosesTheSpriteTheMarkTheColliderAndTheEffect) {
    struct Case {
        int32_t slot, pieceShown;
        // A reference into the static slotSprites, which outlives the cases.
        const std::string& sprite;
        bool passed, collider;
    };
    // The piece stands on slot 4, so slot 3 is behind it and slot 5 ahead.
    Module99Data::boardSlot = 4;
    const auto& sprites = Module99SlotCell::slotSprites;
    // Slot 3 is passed and takes sprite 1 and the mark. Slots 4 and 5 share sprite 2, and of the
    // four cases only slot 4 with the piece shown has a collider. Hiding the piece takes the
    // collider away but leaves the sprite as it was.
    for (const Case& c : {Case{3, 1, sprites[1], true, false}, Case{4, 1, sprites[2], false, true},
                          Case{4, 0, sprites[2], false, false}, Case{5, 1, sprites[2], false, false}}) {
        // Set before Cell, because the cell picks its look while it is built.
        Module99Data::boardPieceShown = c.pieceShown;
        Module99SlotCell& cell = Cell(c.slot);
        EXPECT_EQ(cell.slotBackground->GetSpriteName(), c.sprite) << c.slot << " " << c.pieceShown;
        EXPECT_EQ(cell.passedMark->gameObject()->activeSelf(), c.passed) << c.slot;
        auto box = cell.gameObject()->GetComponent<engine::BoxCollider>();
        EXPECT_EQ(bool(box), c.collider) << c.slot << " " << c.pieceShown;
        EXPECT_EQ(cell.effectRequested, c.collider) << "the effect loads on the current slot only while it shows";
        // Three of the four cases have no collider, so the size is read only where there is one.
        if (box) EXPECT_EQ(box->size(), engine::Vector3(95, 130, 0));
    }
}

TEST_F(Module99Slot, ATwoDigitNumberIsSizedBeforeItIsMadePixelPerfectAndExtrasNeedTheFirstValue) {
    // The number is a picture of the module's bundle named by the whole
    // number; only the tenth slot on is sized 20 x 18, and both end
    // pixel-perfect (applied when the bundle's atlas arrives).
    struct Case {
        int32_t slot;
        const char* number;
        int32_t width;
    };
    // The number shown is the slot plus one: slot 8 shows 9 and keeps the width of 14, slot 9
    // shows 10 and is widened to 20.
    for (const Case& c : {Case{8, "9", 14}, Case{9, "10", 20}}) {
        Module99SlotCell& cell = Cell(c.slot);
        EXPECT_EQ(cell.numberSprite->GetSpritePath(),
                  Module99SlotCell::PicturePath(std::string(n::kModule99NumberPrefix) + c.number))
            << c.slot;
        // The requested size is compared, not the final one, which depends on the picture once it
        // has arrived.
        EXPECT_EQ(cell.numberSprite->requestedWidth, c.width) << c.slot;
        EXPECT_EQ(cell.numberSprite->requestedHeight, 18) << c.slot;
        EXPECT_TRUE(cell.numberSprite->pixelPerfect) << c.slot;
    }

    // The second value is 3 here, but with the first at -1 it brings up no mark either.
    Module99SlotCell& plain = Cell(2, -1, 3);
    for (const auto& s : {plain.extraBack, plain.extraSpriteA, plain.extraSpriteB}) {
        EXPECT_FALSE(s->gameObject()->activeSelf()) << "no first value: no extra mark";
        EXPECT_TRUE(s->GetSpritePath().empty());
    }
    // With both values set, each picture's name is its own prefix followed by the value, 2 for the
    // first and 3 for the second.
    Module99SlotCell& marked = Cell(2, 2, 3);
    for (const auto& s : {marked.extraBack, marked.extraSpriteA, marked.extraSpriteB}) {
        EXPECT_TRUE(s->gameObject()->activeSelf());
        EXPECT_TRUE(s->pixelPerfect);
    }
    EXPECT_EQ(marked.extraSpriteA->GetSpritePath(),
              Module99SlotCell::PicturePath(std::string(n::kModule99ExtraAPrefix) + "2"));
    EXPECT_EQ(marked.extraSpriteB->GetSpritePath(),
              Module99SlotCell::PicturePath(std::string(n::kModule99ExtraBPrefix) + "3"));
    EXPECT_EQ(marked.extraBack->GetSpritePath(), Module99SlotCell::PicturePath(n::kModule99ExtraBackPicture));
    EXPECT_EQ(marked.extraSpriteB->transform()->localPosition(), engine::Vector3(-20, 56, 0));
}

TEST_F(Module99Slot, WithoutTheThirdValueAClickOnTheCurrentSlotClaimsItAtOnce) {
    // Records the claim note, so a claim can be counted without a server.
    support::NotificationRecorder sent({Module99Note::SendBoardSlot.Name()});
    Module99Data::boardSlot = 6;
    Module99Data::boardPieceShown = 1;
    // The cell's slot equals boardSlot and its third value is -1, so a click claims without a
    // further step.
    Module99SlotCell& current = Cell(6, 2, 3, -1);
    current.OnClick(nullptr);
    EXPECT_EQ(sent.entries.size(), 1u);
    // The piece hidden: a click on the slot claims nothing.
    Module99Data::boardPieceShown = 0;
    // The same cell is clicked without being rebuilt, so OnClick has to read the piece's state at
    // the time of the click.
    current.OnClick(nullptr);
    EXPECT_EQ(sent.entries.size(), 1u);
}
