#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace OrvaneLib {

// One reward attached to a server mail, as the server numbers its items.
class IMailReward {
public:
    virtual ~IMailReward() = default;

    // The server's item index (1001, 2003, 13101, …), not the game's own item id.
    virtual std::int32_t ItemID() const = 0;
    virtual std::int32_t Amount() const = 0;
    // The item is a package of other items: its index's decimal text begins with 131.
    virtual bool IsPackage() const = 0;
};

using MailRewardList = std::vector<std::shared_ptr<const IMailReward>>;

}  // namespace OrvaneLib
