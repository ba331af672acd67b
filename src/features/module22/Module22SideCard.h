// A side's card of Module22's windows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "features/module22/Module22Windows.h"

namespace net {
class Msg1045;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

// The card of one side, filled from a Msg1045. The message is taken by reference and the widgets
// are held as handles, so forward declarations are enough in this header.
class Module22SideCard : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, thirdLabel;
    engine::Handle<uikit::UIAtlasSprite> icon;
    bool showMarker = false;

    void Build();
    void Show(const net::Msg1045& e);
    // Static, so a level can be formatted without a card; the rule itself stays in
    // Module22FormatLevel.
    static std::string FormatLevel(int32_t v) { return Module22FormatLevel(v); }
};

}  // namespace features
