// Puts the text layer of the kit in place: RegisterTextTypes registers its
// classes for calls by name (uikit::RegisterTypes calls it), and
// InstallTextServices installs the real labels, fonts and colour codes as
// the kit's text service (IUIText). Calling either again changes nothing.
#pragma once

namespace uikit {

void RegisterTextTypes();
void InstallTextServices();

}  // namespace uikit
