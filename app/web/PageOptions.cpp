/*
 * Reads the settings out of a query string by cutting it at each '&' and each piece at its first
 * '='. Parsing starts from the struct's defaults, and a number, pace or ads value that fails its
 * check leaves the field as it was. When a key is repeated, the last value accepted wins. Text is
 * compared as it stands, with no percent-decoding.
 */
#include "app/web/PageOptions.h"

#include <charconv>

namespace app {

PageOptions ParsePageOptions(std::string_view query) {
    PageOptions options;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // Without another '&' the rest becomes empty and the loop ends; the piece then runs to the
        // end of the text, as substr accepts npos as a length.
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        const std::size_t eq = pair.find('=');
        const std::string_view key = pair.substr(0, eq);
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1);
        if (key == "seed") {
            std::uint64_t seed = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // The whole value has to be digits: "12x" stops at the x and is refused.
            if (error == std::errc() && end == value.data() + value.size() && !value.empty())
                options.seed = seed;
        } else if (key == "autoplay") {
            // Anything but these two spellings turns it off, even after an earlier autoplay=1.
            options.autoplay = value == "1" || value == "true";
        } else if (key == "autopilot") {
            options.touchAutopilot = value == "touch";
        } else if (key == "samples") {
            int samples = 0;
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), samples);
            if (error == std::errc() && end == value.data() + value.size() && samples >= 0 && samples <= 8) {
                options.samples = samples;
            }
        } else if (key == "pace") {
            // Tenths only (0.1 to 1.0), read without the locale-dependent floating-point parsers.
            if (value.size() == 3 && value[0] == '0' && value[1] == '.' && value[2] >= '1' && value[2] <= '9')
                options.pace = (value[2] - '0') / 10.0;
            else if (value == "1" || value == "1.0")
                options.pace = 1.0;
        } else if (key == "ads") {
            if (value == "simulated" || value == "instant" || value == "none")
                options.ads = std::string(value);
        }
    }
    return options;
}

}  // namespace app
