/*
 * Turns a difficulty into its word and back; DifficultyNamed compares with DifficultyWord's own
 * spellings, exactly, so "Easy" with a capital gives nothing.
 */
#include "app/campaign/CampaignOptions.h"

namespace app::campaign {

std::optional<Difficulty> DifficultyNamed(std::string_view word) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        if (word == DifficultyWord(d)) return d;
    return std::nullopt;
}

const char* DifficultyWord(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy: return "easy";
        case Difficulty::Medium: return "medium";
        case Difficulty::Hard: return "hard";
    }
    // For a value outside the three cases.
    return "?";
}

}  // namespace app::campaign
