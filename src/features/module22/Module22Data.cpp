/*
 * Puts Module22's shared values back to their empty defaults and lets go of the held records.
 */
#include "features/module22/Module22Data.h"

#include "net/messages/Msg0867.h"
#include "net/messages/Msg0876.h"

namespace features {

void Module22Data::Reset() {
    Flag1 = false;
    Name.reset();
    Flag2 = false;
    LastResult.reset();
    State = 0;
    LastVersus.reset();
}

}  // namespace features
