// How long the client has waited on its servers: the wall-clock time in
// which at least one thing asked of a server was outstanding (an HTTP
// transfer, a connection being made, a game packet sent and not yet
// followed by one received). Overlapping waits count once. Any thread may
// begin and end a wait.
//
//   engine::ServerWait::Begin();  ... the answer arrives ...  engine::ServerWait::End();
#pragma once

namespace engine::ServerWait {

void Begin();
// Ends one wait that Begin began (an End without one does nothing).
void End();
// The seconds waited since the program started, the wait going on now
// included.
double Seconds();

// The seconds since the process started (from the system's record of its
// start, so the loading of the program counts too).
double ProgramSeconds();

// Begin for the scope's life.
class Scope {
public:
    Scope() { Begin(); }
    ~Scope() { End(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

}  // namespace engine::ServerWait
