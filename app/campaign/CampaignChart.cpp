/*
 * Draws a campaign as one SVG text: a title, then three bands stacked over shared columns, one
 * column a play. The scale of the coin band is worked out from all plays first, because the frames
 * and the points both depend on it. One pass over the plays then draws labels and bars and gathers
 * the coin points, which are joined into two lines at the end. In SVG y grows downwards, so higher
 * values have smaller y.
 */
#include "app/campaign/CampaignChart.h"

#include <algorithm>
#include <cmath>

#include "app/campaign/Svg.h"

namespace app::campaign {

namespace {

constexpr int kWidth = 960, kHeight = 660;
// With these the bands start at y 80, 274 and 468, and the last ends at 618 with the column labels
// at 636, inside the height of 660. A change to kBand or kGap needs kHeight checked against that
// sum.
constexpr double kLeft = 78, kRight = 24, kTop = 64, kBand = 150, kGap = 44;
constexpr const char* kInk = "#222";
constexpr const char* kGrid = "#ddd";
constexpr const char* kMuted = "#777";
constexpr const char* kBefore = "#3b6ea8";
constexpr const char* kAfter = "#c99a1e";
constexpr const char* kWon = "#4f9a5a";
constexpr const char* kWall = "#c0443a";
constexpr const char* kHealth = "#5d7f99";

// A round top for a scale: 1, 2 or 5 times a power of ten, at least `v`.
double RoundUp(double v) {
    // Zero has no logarithm, and a top of 0 would make Band::Y divide by zero.
    if (v <= 0) return 1;
    // For 340 the power is 100; 100 and 200 are too small, so the top becomes 500.
    const double power = std::pow(10, std::floor(std::log10(v)));
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (step * power >= v) return step * power;
    return 10 * power;
}

struct Band {
    double top;   // y of its top edge
    double high;  // its top value
    // Values outside 0..high are held at the band's edges. In a band at y 80 with a top value of
    // 500, 250 gives 80 + 150 - 75 = 155.
    double Y(double v) const { return top + kBand - kBand * std::clamp(v / high, 0.0, 1.0); }
};

// Grid lines go in before the axes, so the darker axis covers the grid line at 0.
void DrawBand(Svg& svg, const Band& band, const std::string& title, const std::string& topLabel) {
    const double right = kWidth - kRight;
    svg.Text(kLeft, band.top - 10, title, 14, Svg::Anchor::Start, kInk, true);
    for (double f : {0.0, 0.5, 1.0}) svg.Line(kLeft, band.Y(band.high * f), right, band.Y(band.high * f), kGrid);
    svg.Text(kLeft - 8, band.Y(0) + 4, "0", 11, Svg::Anchor::End, kMuted);
    svg.Text(kLeft - 8, band.Y(band.high) + 4, topLabel, 11, Svg::Anchor::End, kMuted);
    svg.Line(kLeft, band.top, kLeft, band.top + kBand, kInk);
    svg.Line(kLeft, band.top + kBand, right, band.top + kBand, kInk);
}

std::string Label(const PlayRecord& p) { return (p.duel ? "D" : "L") + std::to_string(p.number); }

}  // namespace

std::string CampaignChart(const CampaignResult& r) {
    Svg svg(kWidth, kHeight);
    svg.Rect(0, 0, kWidth, kHeight, "#ffffff");
    svg.Text(kLeft, 30,
             "Blade Keep campaign, " + std::string(DifficultyWord(r.difficulty)) + ", seed " + std::to_string(r.seed) +
                 ": levels won " + std::to_string(r.levelsWon()) + "/" + std::to_string(r.levels) + ", duels won " +
                 std::to_string(r.duelsWon()) + "/" + std::to_string(r.duels),
             17, Svg::Anchor::Start, kInk, true);

    // At least one column, so an empty campaign does not divide by zero. Twenty plays share 858
    // units: a step of 42.9, the first centre at 99.45 and bars 25.74 wide; the cap of 28 comes
    // into force when columns are wider.
    const size_t columns = std::max<size_t>(r.plays.size(), 1);
    const double step = (kWidth - kLeft - kRight) / static_cast<double>(columns);
    auto X = [&](size_t i) { return kLeft + step * (static_cast<double>(i) + 0.5); };
    const double bar = std::min(28.0, step * 0.6);

    int mostCoins = 0;
    // Both coin values go into one maximum so that the two lines share a scale.
    for (const PlayRecord& p : r.plays) mostCoins = std::max({mostCoins, p.coinsBefore, p.coinsAfter});
    const Band coins{kTop + 16, RoundUp(mostCoins)};
    // Scaled to the cap rather than to the data, so bar heights can be compared between campaigns.
    const Band tries{coins.top + kBand + kGap, static_cast<double>(kMostTries)};
    const Band health{tries.top + kBand + kGap, 1.0};
    DrawBand(svg, coins, "Coins in hand: as it started (after the shopping) and after it", std::to_string(static_cast<int>(coins.high)));
    DrawBand(svg, tries, "Tries (red: not won in " + std::to_string(kMostTries) + ", a wall)", std::to_string(kMostTries));
    DrawBand(svg, health, "Health left at the end of the last try", "100%");

    std::vector<SvgPoint> before, after;
    for (size_t i = 0; i < r.plays.size(); ++i) {
        const PlayRecord& p = r.plays[i];
        const double x = X(i);
        svg.Text(x, health.top + kBand + 18, Label(p), 11, Svg::Anchor::Middle, p.played ? kInk : kMuted);
        // Marks the step from levels to duels, half a column left of the first duel's centre. A
        // campaign of duels alone gets no such line.
        if (i > 0 && p.duel && !r.plays[i - 1].duel)
            svg.Line(x - step / 2, coins.top, x - step / 2, health.top + kBand, kMuted, 1, true);
        // An unplayed column keeps its muted label but adds no point, so the coin lines pass from
        // one played column to the next.
        if (!p.played) continue;
        before.push_back({x, coins.Y(p.coinsBefore)});
        after.push_back({x, coins.Y(p.coinsAfter)});
        const double n = static_cast<double>(p.tries.size());
        // The rectangle starts at the bar's top and reaches down to the baseline. Three tries of
        // ten give y 379 and a height of 45, ending at 424.
        svg.Rect(x - bar / 2, tries.Y(n), bar, tries.Y(0) - tries.Y(n), p.won() ? kWon : kWall);
        svg.Text(x, tries.Y(n) - 4, std::to_string(p.tries.size()), 11, Svg::Anchor::Middle, kInk);
        // A record marked as played must hold at least one try, or back() has nothing to return.
        const double left = p.tries.back().health;
        svg.Rect(x - bar / 2, health.Y(left), bar, health.Y(0) - health.Y(left), kHealth);
    }
    svg.Polyline(before, kBefore);
    svg.Polyline(after, kAfter);
    // Dots come after both lines so that neither line crosses over them.
    for (const SvgPoint& pt : before) svg.Dot(pt.x, pt.y, 3, kBefore);
    for (const SvgPoint& pt : after) svg.Dot(pt.x, pt.y, 3, kAfter);
    const double legendY = coins.top - 10;
    svg.Rect(kWidth - kRight - 250, legendY - 9, 12, 4, kBefore);
    svg.Text(kWidth - kRight - 234, legendY - 4, "as it started", 11, Svg::Anchor::Start, kInk);
    svg.Rect(kWidth - kRight - 130, legendY - 9, 12, 4, kAfter);
    svg.Text(kWidth - kRight - 114, legendY - 4, "after it", 11, Svg::Anchor::Start, kInk);
    return svg.str();
}

}  // namespace app::campaign
