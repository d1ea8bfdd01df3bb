/*
 * Turns a profile into lines of "type key value" text and back, with a ProfileSlot doing the
 * actual reading and writing. The constructor reads the slot once, checks the first line and hands
 * the rest to readText(), which loads the lines it understands and puts the others in kept_.
 * save() builds the whole text again from the values plus kept_, so an unreadable line survives
 * until its key is written. If blocked_ was set while opening, save() refuses without touching the
 * slot.
 */
#include "engine/store/TextProfileStore.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/services/ParseFloat.h"

namespace engine {

namespace {

// Space and newline separate the words and lines of the format and '%' starts an escape, so none
// may appear raw inside a word. Bytes from 0x80 up pass unchanged, which leaves UTF-8 text as it
// is.
bool MustEscape(unsigned char c) { return c == '%' || c <= 0x20 || c == 0x7f; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A whole decimal integer ("-12"); `beyond` when it does not fit 32 bits, with
// `value` the nearest one that does.
bool ParseInt(std::string_view text, int& value, bool& beyond) {
    // "-" alone and empty text are refused, and `value` is then left unset. "4294967296" gives
    // 2147483647 with `beyond` set.
    size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) at = 1;
    if (at == text.size()) return false;
    long long v = 0;
    beyond = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return false;
        // Digits stop being added once `beyond` is set, so a number of any length cannot overflow
        // v.
        if (!beyond) v = v * 10 + (c - '0');
        if (v > 1LL << 40) beyond = true;  // far past 32 bits; the rest are still checked
    }
    if (negative) v = -v;
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (v < lo || v > hi) beyond = true;
    value = static_cast<int>(beyond ? (negative ? lo : hi) : v);
    return true;
}

// Makes stored text fit for a one-line note: at most 80 bytes, with control characters shown as
// '?'.
std::string Printable(std::string_view line) {
    std::string out(line.substr(0, 80));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return line.size() > 80 ? out + "..." : out;
}

}  // namespace

// "Ann B%" becomes "Ann%20B%25"; UnescapeProfileWord() reverses it.
std::string EscapeProfileWord(std::string_view word) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(word.size());
    for (char ch : word) {
        auto c = static_cast<unsigned char>(ch);
        if (MustEscape(c)) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

std::optional<std::string> UnescapeProfileWord(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    for (size_t i = 0; i < word.size(); ++i) {
        auto c = static_cast<unsigned char>(word[i]);
        if (c != '%') {
            // The writer escapes these bytes, so a raw one means the line was damaged or written
            // by something else.
            if (MustEscape(c)) return std::nullopt;
            out += word[i];
            continue;
        }
        // Both digits must be there: for "%4", i + 2 is 2, which equals the size, and the word is
        // refused.
        if (i + 2 >= word.size()) return std::nullopt;
        const int hi = HexValue(word[i + 1]), lo = HexValue(word[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

TextProfileStore::TextProfileStore(std::unique_ptr<ProfileSlot> slot) : slot_(std::move(slot)) {
    std::optional<std::string> stored;
    std::string error;
    if (!slot_->read(stored, error)) {
        // Nothing can be known of what is there, so nothing may be written over it.
        openNotes.push_back("profile: " + slot_->where() + " cannot be read (" + error +
                            "); playing on defaults, and nothing will be saved");
        blocked_ = SaveFailure{SaveFailureKind::ReadOnly, slot_->where() + " cannot be read: " + error};
        return;
    }
    if (!stored || stored->empty()) return;  // a fresh profile
    const std::string& text = *stored;
    const size_t firstEnd = text.find('\n');
    // Without a line break firstEnd is npos, and substr then compares the whole text.
    if (text.substr(0, firstEnd) != kFirstLine) {
        // Not our profile (another program's value, or cut off before its
        // first line): kept aside, never overwritten.
        if (slot_->keepAside(text, error)) {
            // blocked_ stays unset here, so the next save() writes the new profile into the slot.
            openNotes.push_back("profile: " + slot_->where() + " does not hold a profile (it begins \"" +
                                Printable(text.substr(0, firstEnd)) +
                                "\"); it is kept aside and the profile starts afresh");
        } else {
            openNotes.push_back("profile: " + slot_->where() + " does not hold a profile and cannot be kept aside (" +
                                error + "); playing on defaults, and nothing will be saved over it");
            blocked_ = SaveFailure{SaveFailureKind::ReadOnly,
                                   slot_->where() + " holds something else that cannot be kept aside: " + error};
        }
        return;
    }
    readText(firstEnd == std::string::npos ? std::string() : text.substr(firstEnd + 1));
}

void TextProfileStore::readText(const std::string& text) {
    size_t begin = 0;
    int lineNumber = 1;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(begin, end - begin);
        begin = end + 1;
        ++lineNumber;
        if (line.empty()) continue;

        const size_t s1 = line.find(' ');
        const size_t s2 = s1 == std::string::npos ? s1 : line.find(' ', s1 + 1);
        // With no second space the length runs past the end and substr cuts it there. "int score"
        // thus still yields the key "score", and a later write to score can remove the kept line.
        std::optional<std::string> key =
            s1 == std::string::npos ? std::nullopt
                                    : UnescapeProfileWord(std::string_view(line).substr(s1 + 1, s2 - s1 - 1));
        auto keep = [&](const std::string& why) {
            openNotes.push_back("profile: line " + std::to_string(lineNumber) + " (\"" + Printable(line) + "\") " +
                                why + "; reading it as missing");
            kept_.push_back({key, line});
        };
        if (s2 == std::string::npos || !key || key->empty()) {
            keep("is not a value");
            continue;
        }
        const std::string type = line.substr(0, s1);
        const std::string_view value = std::string_view(line).substr(s2 + 1);
        if (type == "int") {
            int v = 0;
            bool beyond = false;
            if (!ParseInt(value, v, beyond)) {
                keep("does not hold an integer");
                continue;
            }
            // The line is not put in kept_, so the original digits are not preserved by the next
            // save.
            if (beyond)
                openNotes.push_back("profile: \"" + *key + "\" holds " + Printable(value) +
                                    ", beyond a 32-bit integer; reading " + std::to_string(v));
            load(*key, v);
        } else if (type == "real") {
            float v = 0;
            // NaN is never written (ValueMapStore drops it), so one read is no value.
            if (!ParseFloat(value, v) || std::isnan(v)) {
                keep("does not hold a number");
                continue;
            }
            load(*key, v);
        } else if (type == "text") {
            std::optional<std::string> v = UnescapeProfileWord(value);
            if (!v) {
                keep("does not hold a text");
                continue;
            }
            load(*key, *v);
        } else {
            keep("has no type the game knows");
        }
    }
}

void TextProfileStore::written(std::string_view key) {
    // Otherwise text() would write two lines for this key, the new value and the old unreadable
    // one. Kept lines whose key could not be read match nothing here and stay.
    std::erase_if(kept_, [&](const KeptLine& k) { return k.key && *k.key == key; });
}

std::string TextProfileStore::text() const {
    std::string out = kFirstLine;
    out += '\n';
    for (const auto& [key, value] : values()) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "int " + EscapeProfileWord(key) + " " + std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            char buf[32];
            // Nine significant digits tell any two floats apart: 0.1f is written as 0.100000001.
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));  // reads back to the same float
            out += "real " + EscapeProfileWord(key) + " " + buf;
        } else {
            out += "text " + EscapeProfileWord(key) + " " + EscapeProfileWord(std::get<std::string>(value));
        }
        out += '\n';
    }
    // Kept lines go out exactly as they were read, after all the values.
    for (const KeptLine& k : kept_) out += k.line + '\n';
    return out;
}

bool TextProfileStore::save() {
    // A blocked store reports the same failure on every save and never reaches write().
    std::optional<SaveFailure> failure = blocked_;
    if (!failure) failure = slot_->write(text());
    if (!failure) return true;
    if (onSaveFailed) onSaveFailed(*failure);
    return false;
}

}  // namespace engine
