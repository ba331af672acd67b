// The mailbox window's first tab page: it has no content of its own; when
// its tab is selected it switches the mailbox's list kind to the whole
// list, puts the window back on its first page and asks the server for the
// list, which the window then shows.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "features/module81/Module81Names.h"
#include "ui/widgets/TabBar.h"

namespace features {

class Module81TabPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    static constexpr int32_t kTitleText = 100037;

    void Awake() override;
    void OnShow() override;
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override;
    std::string GetName() const override { return names::kModule81AllTabName; }
};

}  // namespace features
