// How a general item record reads its configured values: the item helpers
// know the item configuration and its keys.
#pragma once

namespace framework {

class GeneralItemData;

class IItemConfigReader {
public:
    static constexpr const char* kServiceName = "framework::IItemConfigReader";
    virtual ~IItemConfigReader() = default;
    // Fills the item of its identifier (IdText) from the item configuration:
    // name, part, description, level, required class and grade, then the
    // optional members of its own row, then its icon path.
    virtual void FillGeneral(GeneralItemData& item) = 0;
};

}  // namespace framework
