// What the scene-side helpers answer: the travel offer for the scene, and
// the touch blocker the flying entities hold while they fly.
#pragma once

namespace features {

void InstallWorldServices();

}  // namespace features
