// The main screen's minimap: its marks and its scrolling.
#include "Module82HudFixture.h"
#include "features/module82/MiniMapWidget.h"

// The minimap marks four kinds of entity, each with its own sprite.
TEST(Module82Rules, TheMinimapMarksFourKindsOfEntity) {
    // Kinds 263 and 265 stand for entities without a mark: MarkerSprite returns null for them.
    const std::pair<int32_t, const char*> kinds[] = {{262, names::kModule82MarkerSelfSprite},
                                                     {257, names::kModule82MarkerNpcSprite},
                                                     {261, names::kModule82MarkerMonsterSprite},
                                                     {259, names::kModule82MarkerPlayerSprite},
                                                     {263, nullptr},
                                                     {265, nullptr}};
    for (const auto& [kind, sprite] : kinds) {
        const char* got = MiniMapWidget::MarkerSprite(kind);
        // Null becomes an empty string on both sides, because building a std::string from a null
        // pointer is undefined.
        EXPECT_EQ(got ? std::string(got) : "", sprite ? std::string(sprite) : "") << kind;
    }
}

TEST(Module82Rules, TheMinimapScrollsWithThePointAndStopsAtThePicturesEdges) {
    const engine::Vector2 picture{136, 127};  // 1360 x 1271 at a tenth
    // The offset is the point negated, then clamped on each axis to half of what the picture
    // exceeds the view by. The expected numbers fit a view of 142 x 106: a width of 136 leaves x
    // no room, and a height of 127 allows (127 - 106) / 2 = 10.5.
    EXPECT_EQ(MiniMapWidget::ScrollOffset({0, 0}, picture), engine::Vector2(0, 0));
    EXPECT_EQ(MiniMapWidget::ScrollOffset({-10, 5}, picture), engine::Vector2(0, -5)) << "x has no room";
    EXPECT_EQ(MiniMapWidget::ScrollOffset({-60, 60}, picture), engine::Vector2(0, -10.5f));
    EXPECT_EQ(MiniMapWidget::ScrollOffset({50, -3}, {300, 300}), engine::Vector2(-50, 3));
    // Both axes clamp: (300 - 142) / 2 = 79 and (300 - 106) / 2 = 97.
    EXPECT_EQ(MiniMapWidget::ScrollOffset({200, -200}, {300, 300}), engine::Vector2(-79, 97));
}
