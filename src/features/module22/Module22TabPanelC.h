// Tab C of Module22's main window: the knockout bracket of 16 entries.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace net {
class Msg0870;
class Msg1135;
}  // namespace net
namespace ui {
class GameSprite;
class SpriteButton;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class Module22BracketSlot : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel;
    engine::Handle<ui::GameSprite> line;
    engine::Vector3 lineAnchor{};
    int32_t index = 0;
    net::Msg1135* entry = nullptr;
    // The record the entry belongs to (keeps it alive).
    std::shared_ptr<net::Msg0870> owner;

    void SetData(net::Msg1135* e);
    void OnClick(engine::GameObject*);

protected:
    void Start() override;
};

// The bracket's rules, apart from the views: marks of the first stage, the
// stage a connector's place asks for, the pair names.
struct Module22Bracket {
    // Writes the first-stage marks into the entries (field 2).
    static void MarkFirstStage(net::Msg0870& r);
    // -1 when the id is 0 or not in the list; else the first index with it.
    static int32_t IndexOfEntry(const net::Msg1135* e, const std::vector<const net::Msg1135*>& list);
    static int32_t StageOfConnector(float x);
    // The line's sprite, depth and position for a mark and an anchor.
    struct Line {
        const char* sprite;
        int32_t depth;
        engine::Vector3 position;
    };
    static Line LineFor(int32_t mark, engine::Vector3 anchor);
};

class Module22TabPanelC : public engine::MonoBehaviour {
public:
    engine::Handle<ui::SpriteButton> buttonE, buttonF, buttonG;
    engine::Handle<ui::GameSprite> background, winnerLine, winnerFrame, winnerPortrait;
    engine::Handle<uikit::UILabel> winnerName, statusLabel;
    std::vector<engine::Handle<Module22BracketSlot>> slots;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> matchButtons;
    std::map<std::string, engine::Handle<ui::GameSprite>> connectors;
    std::vector<engine::Handle<ui::GameSprite>> corners, markers, semiLines, finalLines;
    std::vector<engine::Vector3> cornerPositions, upperPositions, firstStagePositions, markerPositions;
    std::shared_ptr<net::Msg0870> record;
    int32_t seconds = 0;

    Module22TabPanelC();
    void Build();
    void Show(std::shared_ptr<net::Msg0870> r);
    void Tick();
    uikit::UIAtlasSprite* GetFreeMatchButton();
    void PlaceMatch(const std::vector<const net::Msg1135*>& list, bool isFinal, int32_t pair, uikit::UIAtlasSprite* b,
                    bool notCurrentStage, bool noneFlagged);
    uikit::UIAtlasSprite* GetOrCreateConnector(const std::string& name, engine::Vector3 position);
    void OnMatchClick(engine::GameObject* button);
    void OnWinnerClick(engine::GameObject*);
    void OnConnectorClick(engine::GameObject* connector);
    void OpenWindowE(engine::GameObject*);
    void OpenWindowF(engine::GameObject*);
    void OpenWindowG(engine::GameObject*);
    void SendStageValue();

protected:
    void Start() override { Build(); }
};

}  // namespace features
