#!/usr/bin/env bash
# The campaign on all three difficulties, on the release build: the bot plays
# the whole game from a fresh profile as a player would (README, "The
# campaign"). Prints each run's summary line and where its table, chart and
# profile went (build/campaign/seed-N/DIFFICULTY/), and with more than one seed
# the spread of each difficulty's figures over them, and the average cost of each level and duel.
# Usage: scripts/campaign.sh [SEED] [SEEDS]   (seed 1 unless told; SEEDS seeds from SEED, 1 unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
first="${1:-1}"
count="${2:-1}"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target bladekeep
summaries=()
for ((seed = first; seed < first + count; ++seed)); do
  for difficulty in easy medium hard; do
    dir="build/campaign/seed-$seed/$difficulty"
    rm -rf "$dir"
    mkdir -p "$dir"
    # The whole run's output (the table row by row) is kept beside its files.
    build/release/app/bladekeep --headless --campaign "$difficulty" --seed "$seed" --profile "$dir/profile.db" \
      >"$dir/campaign.txt"
    summary="$(grep "^campaign $difficulty: levels won" "$dir/campaign.txt")"
    summaries+=("$seed $summary")
    echo "seed $seed: $summary"
    echo "  table $dir/campaign.txt, $dir/campaign-$difficulty.csv (every try: campaign-$difficulty-tries.csv), chart $dir/campaign-$difficulty.svg"
  done
done
if ((count > 1)); then
  echo "spread over seeds $first to $((first + count - 1)):"
  printf '%s\n' "${summaries[@]}" | awk '
    { gsub(",", ""); d = $3; sub(":", "", d); split($6, l, "/"); split($9, u, "/"); t = $12; w = $14
      if (!(d in n)) { order[++k] = d; lmin[d] = lmax[d] = l[1]; umin[d] = umax[d] = u[1]; tmin[d] = tmax[d] = t; wmax[d] = w }
      n[d]++
      if (l[1] < lmin[d]) lmin[d] = l[1]; if (l[1] > lmax[d]) lmax[d] = l[1]
      if (u[1] < umin[d]) umin[d] = u[1]; if (u[1] > umax[d]) umax[d] = u[1]
      if (t + 0 < tmin[d] + 0) tmin[d] = t; if (t + 0 > tmax[d] + 0) tmax[d] = t
      if (w + 0 > wmax[d] + 0) wmax[d] = w }
    END { for (i = 1; i <= k; i++) { d = order[i]
      printf "  %-6s levels won %s to %s of %s, duels won %s to %s of %s, most tries %s to %s, longest wall %s s\n",
        d, lmin[d], lmax[d], l[2], umin[d], umax[d], u[2], tmin[d], tmax[d], wmax[d] } }'
fi
if ((count > 1)); then
  # Each level's and duel's cost in its won tries, averaged over the seeds: the curve the tuning reads.
  for difficulty in easy medium hard; do
    echo "  $difficulty, won tries' average health lost and seconds (and the most tries):"
    for ((seed = first; seed < first + count; ++seed)); do
      tail -n +2 "build/campaign/seed-$seed/$difficulty/campaign-$difficulty.csv"
    done | awk -F, '
      $3 == 1 { key = ($1 == "level" ? "L" : "D") $2; if (!(key in n)) order[++k] = key
                if ($5 + 0 > most[key] + 0) most[key] = $5
                if ($4 == "won") { n[key]++; lost[key] += 1 - $7; secs[key] += $6 } }
      END { for (i = 1; i <= k; i++) { key = order[i]
              if (n[key]) printf "    %-4s lost %5.1f%%  %6.1f s  most tries %s\n", key, 100 * lost[key] / n[key], secs[key] / n[key], most[key]
              else printf "    %-4s never won\n", key } }'
  done
fi
