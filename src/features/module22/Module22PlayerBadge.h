// A player's badge of Module22's versus and result windows.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace net {
class Msg0807;
class Msg1129;
}  // namespace net
namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class Module22PlayerBadge : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, thirdLabel, secondLabel;
    engine::Handle<uikit::UIAtlasSprite> frame, portrait;

    void Build();
    void Show(const net::Msg0807& r);
    void ShowSide(const net::Msg1129& e);

private:
    void Fill(int32_t portraitNumber, const std::string& first, const std::string& second, const std::string& third);
};

}  // namespace features
