/*
 * Turns the text of an ads plan into an AdsPlan and answers lookups on it. Parse() cuts the text
 * into rules at ';', each rule at its first '=', and the setting at its dots, then stores a time
 * or a list of outcomes. Anything it does not accept goes through fail(), which throws, so a
 * caller gets a complete plan or none. Later, outcome() and latency() read the stored values and
 * fall back to defaults where no rule set them.
 */
#include "adnet/AdsPlan.h"

#include <cmath>
#include <cstdlib>
#include <set>

namespace adnet {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Keeps empty parts and returns at least one: "a;;b" gives "a", "" and "b", and a trailing ';'
// gives a last empty part. The parts are views into s, so its text must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        parts.push_back(trim(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

[[noreturn]] void fail(std::string_view rule, const std::string& why) {
    throw AdsPlanError("ads plan: \"" + std::string(rule) + "\": " + why);
}

float parseSeconds(std::string_view rule, std::string_view text) {
    std::string s(text);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod reads "" as 0 with end at the terminator, hence the empty test. The *end test rejects
    // trailing text such as "0.5s", and isfinite() catches nan, which would pass both range
    // comparisons.
    if (s.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || v > AdsPlan::kMaxSeconds)
        fail(rule, "\"" + s + "\" is not a number of seconds from 0 to 600");
    return static_cast<float>(v);
}

std::optional<Net> parseNet(std::string_view s) {
    if (s == "a") return Net::A;
    if (s == "b") return Net::B;
    return std::nullopt;
}

std::optional<AdKind> parseKind(std::string_view s) {
    for (AdKind k : {AdKind::Init, AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen})
        if (s == NameOf(k)) return k;
    return std::nullopt;
}

// The outcomes that mean something for that network and kind, as the plan writes them.
std::vector<std::pair<std::string_view, AdOutcome>> allowedOutcomes(Net net, AdKind kind) {
    // "ok" exists only for init and is stored as Fill. Expire is offered only for network A's
    // interstitials, and Skip only for rewarded ads.
    switch (kind) {
        case AdKind::Init: return {{"ok", AdOutcome::Fill}, {"fail", AdOutcome::Fail}};
        case AdKind::Banner: return {{"fill", AdOutcome::Fill}, {"fail", AdOutcome::Fail}};
        case AdKind::Interstitial:
            if (net == Net::A)
                return {{"fill", AdOutcome::Fill}, {"fail", AdOutcome::Fail}, {"showfail", AdOutcome::ShowFail},
                        {"expire", AdOutcome::Expire}};
            return {{"fill", AdOutcome::Fill}, {"fail", AdOutcome::Fail}, {"showfail", AdOutcome::ShowFail}};
        case AdKind::Rewarded:
            return {{"fill", AdOutcome::Fill}, {"fail", AdOutcome::Fail}, {"showfail", AdOutcome::ShowFail},
                    {"skip", AdOutcome::Skip}};
        case AdKind::AppOpen:
            return {{"fill", AdOutcome::Fill}, {"fail", AdOutcome::Fail}, {"showfail", AdOutcome::ShowFail}};
    }
    return {};
}

std::string listOf(const std::vector<std::pair<std::string_view, AdOutcome>>& allowed) {
    std::string out;
    for (auto& [name, o] : allowed) out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

}  // namespace

const char* NameOf(Net net) { return net == Net::A ? "a" : "b"; }

const char* NameOf(AdKind kind) {
    switch (kind) {
        case AdKind::Init: return "init";
        case AdKind::Banner: return "banner";
        case AdKind::Interstitial: return "interstitial";
        case AdKind::Rewarded: return "rewarded";
        case AdKind::AppOpen: return "appopen";
    }
    return "?";
}

const char* NameOf(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Fill: return "fill";
        case AdOutcome::Fail: return "fail";
        case AdOutcome::ShowFail: return "showfail";
        case AdOutcome::Skip: return "skip";
        case AdOutcome::Expire: return "expire";
    }
    return "?";
}

AdsPlan AdsPlan::Parse(std::string_view text) {
    AdsPlan plan;
    // Blank text is a valid plan with the defaults; without this return, split() would yield one
    // empty rule and the loop would reject it.
    if (trim(text).empty()) return plan;
    std::set<std::string, std::less<>> seen;
    for (std::string_view rule : split(text, ';')) {
        if (rule.empty()) fail(rule, "empty rule (rules are separated by single ';')");
        size_t eq = rule.find('=');
        if (eq == std::string_view::npos) fail(rule, "expected SETTING=VALUE");
        std::string_view setting = trim(rule.substr(0, eq));
        std::string_view value = trim(rule.substr(eq + 1));
        // Outcomes are appended below, so a repeated setting would otherwise join two lists:
        // "a.banner=fail;a.banner=fill" would act like "a.banner=fail,fill".
        if (!seen.insert(std::string(setting)).second) fail(rule, "\"" + std::string(setting) + "\" is set twice");
        if (value.empty()) fail(rule, "no value after '='");

        if (setting == "latency") {
            plan.latencySeconds = parseSeconds(rule, value);
            continue;
        }
        if (setting == "duration") {
            plan.durationSeconds = parseSeconds(rule, value);
            // Tested after the conversion to float, which can round a tiny positive number such as
            // 1e-60 down to 0.
            if (plan.durationSeconds <= 0) fail(rule, "a shown ad needs a duration above 0");
            continue;
        }

        std::vector<std::string_view> parts = split(setting, '.');
        // split() returns at least one part, so parts[0] exists; parts[1] is read only after the
        // count check below.
        auto net = parseNet(parts[0]);
        if (!net)
            fail(rule, "unknown setting \"" + std::string(setting) +
                           "\" (expected latency, duration, a.KIND, b.KIND or NET.KIND.latency)");
        if (parts.size() < 2 || parts.size() > 3) fail(rule, "expected NET.KIND or NET.KIND.latency");
        auto kind = parseKind(parts[1]);
        if (!kind)
            fail(rule, "unknown ad kind \"" + std::string(parts[1]) +
                           "\" (kinds: init, banner, interstitial, rewarded, appopen)");
        if (*kind == AdKind::AppOpen && *net == Net::B) fail(rule, "network b has no app-open ads");
        KindPlan& kp = plan.at(*net, *kind);

        if (parts.size() == 3) {
            if (parts[2] != "latency") fail(rule, "unknown setting \"" + std::string(parts[2]) + "\" (expected latency)");
            kp.latencySeconds = parseSeconds(rule, value);
            continue;
        }
        auto allowed = allowedOutcomes(*net, *kind);
        // Order matters: "fail,fill" fails the first request and fills the later ones. An empty
        // word, as in "fail,", matches no name and is rejected.
        for (std::string_view word : split(value, ',')) {
            bool found = false;
            for (auto& [name, outcome] : allowed)
                if (word == name) {
                    kp.outcomes.push_back(outcome);
                    found = true;
                }
            if (!found)
                fail(rule, "\"" + std::string(word) + "\" is not an outcome of " + std::string(setting) + " (" +
                               listOf(allowed) + ")");
        }
    }
    return plan;
}

AdOutcome AdsPlan::outcome(Net net, AdKind kind, int requestNumber) const {
    const KindPlan& kp = at(net, kind);
    if (kp.outcomes.empty()) return AdOutcome::Fill;
    size_t i = requestNumber < 0 ? 0 : static_cast<size_t>(requestNumber);
    // Past the end, the last outcome repeats: with {Fail, Fill}, request 0 fails and requests 1
    // and 7 both fill.
    return kp.outcomes[i < kp.outcomes.size() ? i : kp.outcomes.size() - 1];
}

float AdsPlan::latency(Net net, AdKind kind) const {
    const KindPlan& kp = at(net, kind);
    // The override is an optional, so a kind latency of 0 still wins over the plan's latency.
    return kp.latencySeconds ? *kp.latencySeconds : latencySeconds;
}

}  // namespace adnet
