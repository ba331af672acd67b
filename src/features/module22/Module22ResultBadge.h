// The result badge of Module22's result window.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace features {

class Module22ResultBadge : public engine::MonoBehaviour {
public:
    engine::Handle<uikit::UILabel> nameLabel, secondLabel, thirdLabel, fourthLabel;
    engine::Handle<uikit::UIAtlasSprite> portrait;
    bool firstSide = true;

    void Build();

protected:
    void Start() override { Build(); }
};

}  // namespace features
