// Answers of the phone as the benchmarks feed them: the shapes the phone sends, at the sizes
// of the largest answers of each kind.
#pragma once

#include <string>

namespace tavrelbench {

// A weather detail answer (kind 4) with a week of forecast.
std::string weatherDetailJson();
// A hot-city or city-search answer (kinds 3 and 19) with `cities` entries.
std::string cityListJson(int cities);
// Page `page` of the tracks of an album (kind 8), `tracks` of them of `total`, their ids from
// `firstId` on.
std::string albumTracksJson(int page, int tracks, int total, int firstId);
// Page `page` of the single tracks found by a radio search (kind 15), `tracks` of them of
// `total`, their ids from `firstId` on.
std::string searchTracksJson(int page, int tracks, int total, int firstId);

} // namespace tavrelbench
