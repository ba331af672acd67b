// What Module77 installs: its popup, which a cell's claim of an entry's last
// reward shows.
#include "engine/core/Service.h"
#include "features/module77/Module77.h"
#include "features/module77/Module77Data.h"
#include "features/module77/Module77Popup.h"

namespace features {

namespace {

struct Popup final : IModule77Popup {
    void ShowPopup(int32_t index) override { Module77Popup::Instance()->ShowIndex(index); }
};

}  // namespace

void InstallModule77Services() {
    static Popup popup;
    if (!engine::Service<IModule77Popup>::Installed()) engine::Service<IModule77Popup>::Install(&popup);
}

}  // namespace features
