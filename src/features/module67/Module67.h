// Module67: the list window of the rows one reply brings (Module67Window
// with its board and cells, the rows in Module66Data.InfoEntries) and the
// small overlay of a remaining time and a count that stands on map 30401.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module67/Module67Names.h"
#include "framework/mvc/Facade.h"
#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"

namespace framework {
class IConnection;
}
namespace net {
class Msg0598;
}
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class ScrollGrid;
}

namespace features {

class Module67Proxy : public framework::Proxy {
public:
    static constexpr const char* NAME = names::kModule67ProxyName;
    Module67Proxy();
    void OnList(const net::Msg0598& m);

private:
    std::shared_ptr<framework::IConnection> connection_;
};

class Module67Cell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> Separator;
    engine::Handle<uikit::UILabel> Column1, Column2, Column3, Column4;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    // Shows an InfoEntry: its index, its text and its two values.
    void SetData(const engine::Value& data);
    void OnDestroy() override;
};

class Module67Board : public engine::MonoBehaviour {
public:
    static constexpr int32_t kNoteText = 102415;
    static constexpr int32_t kHeadTexts[4] = {102416, 102417, 102418, 102419};

    engine::Handle<uikit::UIAtlasSprite> HeaderBar;
    engine::Handle<uikit::UILabel> NoteLabel;
    engine::Handle<uikit::UIAtlasSprite> Frame, InnerFrame;
    engine::Handle<uikit::UILabel> Head1, Head2, Head3, Head4;
    std::unique_ptr<ui::ScrollGrid> Grid;

    Module67Board();
    ~Module67Board() override;
    void Build();
    void Teardown();
    void OnDestroy() override { Teardown(); }
};

class Module67Window : public ui::WindowBase {
public:
    static constexpr float kBoardX = 410;
    engine::Handle<Module67Board> Board;

    void BuildContent();
    void Close() override;

protected:
    void OnBuilt() override;
};

class Module67Overlay : public engine::MonoBehaviour {
public:
    static constexpr float kX = 25, kY = 396;
    static constexpr int32_t kTimeText = 102425, kCountText = 102426;
    // The overlay while it stands; a handle, so a destroyed one reads as none.
    static engine::Handle<Module67Overlay> Instance;

    engine::Handle<uikit::UIAtlasSprite> Background;
    engine::Handle<uikit::UILabel> TimeLabel, CountLabel;

    static Module67Overlay* Open();
    void SetValues(int32_t seconds, int32_t count);
    void Close();
    void Build();
};

void RegisterModule67();
// Registers its test scenes (client --scene list names them).
void RegisterModule67Scenes();
// The map entry's overlays (this overlay and the map event overlay) and
// Module24's countdown overlay.
void InstallModule67Services();

}  // namespace features
