#pragma once
// A small SVG writer: a page of plain shapes and texts in user units (one a
// pixel), which any browser or image viewer draws. Texts are escaped; numbers
// are written with one decimal.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace app::campaign {

struct SvgPoint {
    double x, y;
};

class Svg {
public:
    Svg(int width, int height);

    void Rect(double x, double y, double w, double h, std::string_view fill);
    void Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width = 1, bool dashed = false);
    void Polyline(const std::vector<SvgPoint>& points, std::string_view stroke, double width = 2);
    void Dot(double x, double y, double r, std::string_view fill);
    enum class Anchor { Start, Middle, End };
    void Text(double x, double y, std::string_view text, double size = 12, Anchor anchor = Anchor::Start,
              std::string_view fill = "#222", bool bold = false);

    std::string str() const;

private:
    int width_, height_;
    std::ostringstream body_;
};

// &, <, >, " and ' as XML writes them.
std::string EscapeXml(std::string_view text);

}  // namespace app::campaign
