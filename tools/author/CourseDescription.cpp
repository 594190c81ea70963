/*
 * Reads the line-based course text into a CourseDescription, stopping at the first fault with an
 * error that names the source. Load takes in the whole file and passes it to Parse, which cuts
 * comments, splits each line into words and wraps them in a LineReader. Setting lines go straight
 * into the course, and segment lines pass through KindOf and ReadSegment. Rules about the course
 * as a whole, such as its name, first segment and last segment, are checked once the text has run
 * out.
 */
#include "tools/author/CourseDescription.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace author {
namespace {

// The carriage return is in the set so that text with Windows line ends reads the same. A blank
// string gives an empty one.
std::string Trim(const std::string& s) {
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    const auto end = s.find_last_not_of(" \t\r");
    return s.substr(begin, end - begin + 1);
}

// Holds the words of one line with their place in the text, so that a failure found deep in a
// segment can still name its line.
class LineReader {
  public:
    LineReader(std::string source, int line, std::vector<std::string> words)
        : _source(std::move(source)), _line(line), _words(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw CourseDescriptionError(_source + ":" + std::to_string(_line) + ": " + what);
    }
    float Number(std::size_t index, const char* what) const {
        if (index >= _words.size()) Fail(std::string("the ") + what + " is missing");
        const std::string& word = _words[index];
        float value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up: from_chars stops at the x of "12x" and reports no error.
        // It does accept "inf" and "nan", which isfinite turns away.
        if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
            Fail(std::string("the ") + what + " must be a number, not '" + word + "'");
        }
        return value;
    }
    const std::vector<std::string>& Words() const { return _words; }
    int Line() const { return _line; }

  private:
    std::string _source;
    int _line;
    std::vector<std::string> _words;
};

SegmentKind KindOf(const std::string& word, bool& known) {
    static const std::map<std::string, SegmentKind> kinds = {{"road", SegmentKind::Road},
                                                             {"island", SegmentKind::Island},
                                                             {"water", SegmentKind::Water},
                                                             {"gap", SegmentKind::Gap},
                                                             {"finish", SegmentKind::Finish}};
    auto it = kinds.find(word);
    known = it != kinds.end();
    // Road is only a filler for an unknown word, so the caller must look at `known` before using
    // the result.
    return known ? it->second : SegmentKind::Road;
}

Segment ReadSegment(const LineReader& reader, SegmentKind kind, float courseWidth) {
    Segment segment;
    segment.kind = kind;
    segment.line = reader.Line();
    // An island ignores the course width, though its own 'width' option can still replace this
    // value.
    segment.width = kind == SegmentKind::Island ? CourseDescription::IslandWidth : courseWidth;
    segment.length = reader.Number(1, "length");
    if (segment.length <= 0.0f) reader.Fail("the length must be above 0");
    const auto& words = reader.Words();
    // Options are name and value pairs after the kind and length: in "road 320 turn 30 food 2"
    // they start at words 2 and 4. A repeated option overwrites the earlier one.
    for (std::size_t i = 2; i < words.size(); i += 2) {
        const std::string& option = words[i];
        if (option == "turn") {
            // The word itself is refused on these kinds, so even "turn 0" fails.
            if (kind == SegmentKind::Gap || kind == SegmentKind::Finish || kind == SegmentKind::Island) {
                reader.Fail(std::string("a ") + ToString(kind) + " is straight: it takes no 'turn'");
            }
            segment.turn = reader.Number(i + 1, "turn");
            if (std::abs(segment.turn) > 180.0f) reader.Fail("a turn is at most 180 degrees");
        } else if (option == "food") {
            if (kind == SegmentKind::Finish) reader.Fail("the finish takes no 'food'");
            segment.food = reader.Number(i + 1, "food");
            // Rows are later laid 100 / food apart, so 10 puts them 10 units apart and 0 means
            // none.
            if (segment.food < 0.0f || segment.food > 10.0f)
                reader.Fail("food is 0 to 10 meals per 100 units");
        } else if (option == "width") {
            if (!segment.IsRoad()) reader.Fail("only road has a 'width'");
            segment.width = reader.Number(i + 1, "width");
            if (segment.width < 20.0f) reader.Fail("a road is at least 20 wide");
        } else {
            reader.Fail("unknown option '" + option + "' (turn, food, width)");
        }
    }
    return segment;
}

}  // namespace

const char* ToString(SegmentKind kind) {
    switch (kind) {
        case SegmentKind::Road:
            return "road";
        case SegmentKind::Island:
            return "island";
        case SegmentKind::Water:
            return "water";
        case SegmentKind::Gap:
            return "gap";
        case SegmentKind::Finish:
            return "finish";
    }
    return "?";
}

CourseDescription CourseDescription::Parse(const std::string& text, const std::string& source) {
    CourseDescription course;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank lines are skipped, so that messages match the line numbers of the
        // text.
        ++number;
        // Without a '#', find gives npos and substr keeps the whole line. A title therefore cannot
        // contain '#'.
        const std::string line = Trim(raw.substr(0, raw.find('#')));
        if (line.empty()) continue;
        std::istringstream in(line);
        std::vector<std::string> words;
        for (std::string word; in >> word;)
            words.push_back(word);
        const LineReader reader(source, number, words);
        const std::string& key = words[0];
        if (key == "name" || key == "title") {
            if (words.size() < 2) reader.Fail("'" + key + "' needs a value");
            // Taken from the line rather than from the words, so spaces inside a title survive.
            std::string value = Trim(line.substr(key.size()));
            (key == "name" ? course.name : course.title) = value;
            continue;
        }
        if (key == "seed") {
            const float seed = reader.Number(1, "seed");
            if (seed < 0 || seed != std::floor(seed)) reader.Fail("the seed is a whole number of 0 or more");
            course.seed = static_cast<unsigned>(seed);
            continue;
        }
        if (key == "width") {
            // Segments copy the width as they are read, so a later change would miss the earlier
            // ones.
            if (!course.segments.empty()) reader.Fail("'width' comes before the segments");
            course.width = reader.Number(1, "width");
            if (course.width < 20.0f) reader.Fail("a road is at least 20 wide");
            continue;
        }
        bool known = false;
        const SegmentKind kind = KindOf(key, known);
        if (!known) reader.Fail("unknown line '" + key + "'");
        // Tested when another segment arrives, so a name, title or seed may still come after the
        // finish.
        if (!course.segments.empty() && course.segments.back().kind == SegmentKind::Finish) {
            reader.Fail("nothing follows the finish");
        }
        course.segments.push_back(ReadSegment(reader, kind, course.width));
    }
    if (course.name.empty()) throw CourseDescriptionError(source + ": the course has no 'name'");
    // Islands and the finish count as road here, so a course of one finish line is accepted.
    if (course.segments.empty() || !course.segments.front().IsRoad()) {
        throw CourseDescriptionError(source + ": a course starts with road");
    }
    if (course.segments.back().kind != SegmentKind::Finish) {
        throw CourseDescriptionError(source + ": a course ends with 'finish'");
    }
    return course;
}

CourseDescription CourseDescription::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw CourseDescriptionError("'" + file.string() + "' could not be opened");
    std::ostringstream text;
    text << in.rdbuf();
    // Parse errors carry the bare file name, while a failed open above gives the path as passed
    // in.
    return Parse(text.str(), file.filename().string());
}

}  // namespace author
