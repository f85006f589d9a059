/*
 * Carries one banner's values from the service reply to the code that shows it. Getter and setter
 * share a name and differ only by the argument, and no value is checked.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// One lobby banner from the publisher's service reply: its title, link and picture with the picture's
// size in pixels.
class BannerData {
public:
    // The strings are taken by value and moved in, so a caller passing temporaries pays for no
    // extra copy.
    BannerData(std::string title, std::string url, std::string bannerurl, int32_t sizex, int32_t sizey)
        : bannerTitle_(std::move(title)),
          bannerURL_(std::move(url)),
          bannerImageURL_(std::move(bannerurl)),
          sizeX_(sizex),
          sizeY_(sizey) {}

    const std::string& bannerTitle() const { return bannerTitle_; }
    void bannerTitle(std::string value) { bannerTitle_ = std::move(value); }
    const std::string& bannerURL() const { return bannerURL_; }
    void bannerURL(std::string value) { bannerURL_ = std::move(value); }
    const std::string& bannerImageURL() const { return bannerImageURL_; }
    void bannerImageURL(std::string value) { bannerImageURL_ = std::move(value); }
    int32_t sizeX() const { return sizeX_; }
    void sizeX(int32_t value) { sizeX_ = value; }
    int32_t sizeY() const { return sizeY_; }
    void sizeY(int32_t value) { sizeY_ = value; }

    // Compares all five fields, so a banner with the same picture but another link counts as
    // different.
    bool operator==(const BannerData&) const = default;

private:
    std::string bannerTitle_;
    std::string bannerURL_;
    std::string bannerImageURL_;
    int32_t sizeX_ = 0;
    int32_t sizeY_ = 0;
};
