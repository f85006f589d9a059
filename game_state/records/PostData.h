#pragma once

#include <string>

// One news entry: the news popup lists the titles.
class PostData {
public:
    std::string title;
    std::string url;
};
