#pragma once
namespace app {
// Adds `print ads`, `ads.shown`, `ads.screen` and `ads.banner` to the driver (see AdsQueries.cpp).
void RegisterAdsQueries();
}  // namespace app
