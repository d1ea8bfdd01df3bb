/*
 * Builds an SVG page as text: each shape call appends one element to a shared body, and str()
 * wraps that body in the header and the closing tag. Elements stand in the order of the calls, so
 * later shapes paint over earlier ones. str() leaves the body as it was, so more shapes may follow
 * and it can be called again.
 */
#include "app/campaign/Svg.h"

#include <cstdio>

namespace app::campaign {

namespace {

std::string N(double v) {
    char buf[32];
    // 12.34 gives 12.3 and 5 gives 5.0; a number longer than 31 characters is cut, never written
    // past the buffer.
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

}  // namespace

std::string EscapeXml(std::string_view text) {
    std::string out;
    // One pass over the input, so the ampersand of an entity just added is not escaped again.
    // Bytes of multi-byte UTF-8 characters match no case and pass through whole.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

Svg::Svg(int width, int height) : width_(width), height_(height) {}

void Svg::Rect(double x, double y, double w, double h, std::string_view fill) {
    body_ << "  <rect x=\"" << N(x) << "\" y=\"" << N(y) << "\" width=\"" << N(w) << "\" height=\"" << N(h)
          << "\" fill=\"" << EscapeXml(fill) << "\"/>\n";
}

void Svg::Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width, bool dashed) {
    body_ << "  <line x1=\"" << N(x1) << "\" y1=\"" << N(y1) << "\" x2=\"" << N(x2) << "\" y2=\"" << N(y2)
          << "\" stroke=\"" << EscapeXml(stroke) << "\" stroke-width=\"" << N(width) << "\""
          << (dashed ? " stroke-dasharray=\"5 4\"" : "") << "/>\n";
}

void Svg::Polyline(const std::vector<SvgPoint>& points, std::string_view stroke, double width) {
    // No points, no element; a single point still writes one.
    if (points.empty()) return;
    body_ << "  <polyline fill=\"none\" stroke=\"" << EscapeXml(stroke) << "\" stroke-width=\"" << N(width)
          << "\" points=\"";
    // The space goes before each pair but the first: (0, 0) and (10, 5) become "0.0,0.0 10.0,5.0".
    for (size_t i = 0; i < points.size(); ++i) body_ << (i ? " " : "") << N(points[i].x) << "," << N(points[i].y);
    body_ << "\"/>\n";
}

void Svg::Dot(double x, double y, double r, std::string_view fill) {
    body_ << "  <circle cx=\"" << N(x) << "\" cy=\"" << N(y) << "\" r=\"" << N(r) << "\" fill=\"" << EscapeXml(fill)
          << "\"/>\n";
}

void Svg::Text(double x, double y, std::string_view text, double size, Anchor anchor, std::string_view fill, bool bold) {
    const char* a = anchor == Anchor::Start ? "start" : anchor == Anchor::Middle ? "middle" : "end";
    body_ << "  <text x=\"" << N(x) << "\" y=\"" << N(y) << "\" font-size=\"" << N(size) << "\" text-anchor=\"" << a
          << "\" fill=\"" << EscapeXml(fill) << "\"" << (bold ? " font-weight=\"bold\"" : "") << ">" << EscapeXml(text)
          << "</text>\n";
}

std::string Svg::str() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           std::to_string(width_) + "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " +
           std::to_string(width_) + " " + std::to_string(height_) +
           "\" font-family=\"DejaVu Sans, sans-serif\">\n" + body_.str() + "</svg>\n";
}

}  // namespace app::campaign
