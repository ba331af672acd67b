// The account service's list of other games: one row a game with its
// icon, name, description and kind pictures, and buttons that open its web
// page or its over-the-air install link. A host presents it modally; its
// back button dismisses it. The list comes from the account service, three
// tries at most.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/Value.h"
#include "platform/View.h"

namespace native {

class OnlineImageView;

class MoreTableViewCell : public platform::UITableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "Cell";
    static constexpr double kWidthMargin = 20;

    MoreTableViewCell(std::string reuseIdentifier, platform::CGRect size, bool landscape);
    // Shows one game (a dictionary of the reply).
    void setMsg(const platform::Value& game);
    // The picture of a kind digit, empty for any other text.
    static std::string TypePicture(const std::string& part);

    std::shared_ptr<OnlineImageView> icon;
    std::shared_ptr<platform::UILabel> title;
    std::shared_ptr<platform::UILabel> detial;
    std::shared_ptr<platform::UIView> typeImageView;
    std::shared_ptr<platform::UIButton> gfjsbutton;
    std::shared_ptr<platform::UIButton> lbdhbutton;
    std::shared_ptr<platform::UIButton> djxzbutton;
};

class MoreGameViewController : public platform::UIViewController, public platform::UITableViewDataSource {
public:
    static constexpr double kRowHeight = 160;
    static constexpr int kAttempts = 3;

    MoreGameViewController(bool landscape, std::string accessToken);
    void viewDidLoad() override;
    void jinHttpGetList();
    void backView();
    // The reply of the list request.
    void OnReply(const std::string& reply);
    bool prefersStatusBarHidden() const { return true; }

    // The row buttons: the web page, nothing, the install link.
    void btngfjs(int row);
    void btnlbdh(int row);
    void btndjxz(int row);

    int numberOfRows(platform::UITableView& table) override;
    double heightForRow(platform::UITableView&, int) override { return kRowHeight; }
    std::shared_ptr<platform::UITableViewCell> cellForRow(platform::UITableView& table, int row) override;

    platform::CGRect mainRect;
    bool landscape = false;
    std::string accessToken;
    std::shared_ptr<platform::UITableView> shopList;
    platform::Value msgContent;  // the array of games; null at first

private:
    void initNavigation();
    void Request(int attempt);
    // The game of the row, or null.
    const platform::Value* Game(int row) const;
};

}  // namespace native
