#include <cstdio>

#include "engine/Log.h"

int main(int argc, char** argv) {
    engine::Debug::Log("client: started");
    return 0;
}
