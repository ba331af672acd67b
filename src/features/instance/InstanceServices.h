// The scene-instance feature's answers to the request hub's replies, the
// info panel's rows and Module77's popup (part of InstallInstanceServices).
#pragma once

namespace features {

void InstallInstanceViewServices();

}  // namespace features
