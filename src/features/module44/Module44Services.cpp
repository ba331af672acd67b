// What Module44 installs: its image popup queue, which Module65's proxy
// adds to.
#include <string>

#include "engine/core/Service.h"
#include "features/module44/Module44.h"
#include "features/module44/Module44Data.h"
#include "features/module65/Module65Records.h"

namespace features {

namespace {

struct Popups final : IModule44Popups {
    void AddModule44Popup(const std::string& text) override { Module44Data::ShowImagePopup(text); }
};

}  // namespace

void InstallModule44Services() {
    static Popups popups;
    if (!engine::Service<IModule44Popups>::Installed()) engine::Service<IModule44Popups>::Install(&popups);
}

}  // namespace features
