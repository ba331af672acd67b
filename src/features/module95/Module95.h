// Module95: so far its choice window (Module95ChoiceWindow.h); the
// notifications and state it shares with the rest of the module are in
// features/common/Module95Notes.h.
#pragma once

namespace features {

// The choice window's registry name and class.
void RegisterModule95();

}  // namespace features
