#include "content/mainmenu/CoinChangeFloat.h"
#include "content/mainmenu/MenuFrame.h"
#include "content/mainmenu/Panels.h"
#include "content/ui/Widgets.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

namespace content {

using engine::Animator;

// The bar along the top of every menu: back, portrait, typed title, coins,
// free coins and remove-ads. MenuRootWiring points the navigator at its parts.
engine::GameObject& BuildHeaderPanel(engine::GameObject& menuRoot) {
    engine::GameObject& panel = MakePanel(menuRoot, "Header", true);
    MakeImage(panel, "Bar", "banner", {0.5f, 1}, {0, -50}, {1280, 100});

    engine::GameObject& back = MakeButton(panel, "BackButton", "", {0, 1}, {58, -50}, {80, 80}, "back_main");
    Bind(back, menuRoot, "HeaderMenuController", "BackKeyPressed");

    engine::GameObject& portrait = MakeImage(panel, "Portrait", "portrait_0", {0, 1}, {158, -50}, {80, 80});
    auto& portraitBeat = portrait.addComponent<Animator>();
    portraitBeat.clip = Animator::Clip::Pulse;
    portraitBeat.setEnabled(false);  // the navigator's portrait effect runs it

    // Restarted at every panel change, so the title card drops in anew.
    engine::GameObject& banner = MakeImage(panel, "TitleBanner", "panel", {0.5f, 1}, {-110, -50}, {420, 78});
    auto& bannerIn = banner.addComponent<Animator>();
    bannerIn.clip = Animator::Clip::ShowClose;
    bannerIn.closeParameter = kMenuClosing;
    bannerIn.openSeconds = 0.3f;
    engine::GameObject& title =
        MakeLabel(panel, "TitleText", "Main Menu", {0.5f, 1}, {-110, -50}, {390, 64}, 38, theme::Gold);
    title.getComponent<engine::Text>()->bold = true;

    // The counter starts right of its coin and has room for ten digits before the free-coins button.
    MakeImage(panel, "CoinIcon", "coin", {1, 1}, {-510, -50}, {50, 50});
    engine::GameObject& coins =
        MakeLabel(panel, "CoinText", "0", {1, 1}, {-370, -50}, {210, 56}, 30, theme::Parchment);
    auto& coinText = *coins.getComponent<engine::Text>();
    coinText.bold = true;
    coinText.align = engine::Text::Align::Left;
    auto& coinBeat = coins.addComponent<Animator>();
    coinBeat.clip = Animator::Clip::Pulse;
    coinBeat.setEnabled(false);  // the navigator's coin effect runs it

    // A change of coins floats up from the counter, starting just under it.
    const engine::Vec2 deltaAt{-370, -92}, deltaSize{210, 34};
    engine::GameObject& delta = MakeLabel(panel, "CoinChange", "", {1, 1}, deltaAt, deltaSize, 26, theme::Parchment);
    auto& deltaText = *delta.getComponent<engine::Text>();
    deltaText.bold = true;
    deltaText.align = engine::Text::Align::Left;
    deltaText.color.a = 0;
    auto& floating = delta.addComponent<CoinChangeFloat>();
    floating.counter = coinText;
    floating.anchor = {1, 1};
    floating.start = deltaAt;
    floating.size = deltaSize;

    // A play sign and the word: watching an ad pays coins.
    engine::GameObject& freeCoins = MakeButton(panel, "FreeCoinsButton", "", {1, 1}, {-190, -50}, {118, 64});
    MakeImage(freeCoins, "Icon", "play_ad", {0, 0.5f}, {28, 0}, {40, 40});
    MakeLabel(freeCoins, "Text", "Free", {0, 0.5f}, {80, 0}, {66, 40}, 24, theme::Ink);
    Bind(freeCoins, menuRoot, "HeaderMenuController", "WatchVideoToGetFreeCoins");

    engine::GameObject& removeAds =
        MakeButton(panel, "RemoveAdsButton", "No Ads", {1, 1}, {-68, -50}, {112, 64});
    SetButtonFont(removeAds, 21);
    removeAds.addComponent<Animator>().clip = Animator::Clip::Pulse;
    Bind(removeAds, menuRoot, "HeaderMenuController", "RemovedAds");
    return panel;
}

}  // namespace content
