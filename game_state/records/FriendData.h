#pragma once

#include <string>

// One entry of the friends list that the friends panel shows (its fb_name). Not saved; the save's friend
// section is GameData::FriendData.
class FriendData {
public:
    std::string uuid;
    std::string nickname;
    std::string fb_id;
    std::string fb_name;
};
