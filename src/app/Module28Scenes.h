// Test scenes of Module28's two windows and Module32's list window, filled
// as the development server's replies would fill them
// (client --scene Module28 --frames 8 --screenshot a.png).
#pragma once

#include <memory>

#include "features/module32/Module32.h"

namespace net {
class Msg0960;
}

namespace app {

void RegisterModule28Scenes();
// The scenes' sample replies.
std::shared_ptr<net::Msg0960> Module28SampleList();
features::Module32KeyTable Module32SamplePage();

}  // namespace app
