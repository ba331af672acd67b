// The scene-instance feature's answers to the request hub's replies, the
// info panel's rows, the hub bar's hold of the timer panel and the entry
// cells' host (part of InstallInstanceServices).
#pragma once

namespace features {

void InstallInstanceViewServices();

}  // namespace features
