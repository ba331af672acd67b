// One update run as its own program, for the kill-and-restart test:
//   update_runner DOWNLOAD_ROOT HOST:PORT [FOLDER]
// Brings DOWNLOAD_ROOT up to date from http://HOST:PORT[FOLDER]/res (the
// update flow and the resource updater on engine frames) and exits 0 when
// the run ended complete, 1 otherwise; bad arguments exit 2.
#include <cstdio>

#include "UpdateTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: update_runner DOWNLOAD_ROOT HOST:PORT [FOLDER]\n");
        return 2;
    }
    engine::test::Reset();
    boot::test::Session session;
    engine::Service<framework::ISessionValues>::Install(&session);
    boot::test::PointAt(session, argv[2], argc > 3 ? argv[3] : "");
    // The application's shipped files beside the download root.
    boot::test::Ship(boot::test::fs::path(argv[1]).parent_path() / "app");
    boot::UpdateFlow& flow = boot::UpdateFlow::Instance();
    boot::UpdateConfig config;
    config.downloadRoot = argv[1];
    config.maxAttempts = 6;
    flow.Configure(config);
    bool over = boot::test::RunUpdate(60);
    int status = over && flow.Complete() ? 0 : 1;
    flow.Reset();
    engine::test::Shutdown();
    engine::Service<framework::ISessionValues>::Install(nullptr);
    return status;
}
