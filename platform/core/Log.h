#pragma once
// Plain-line logging to stderr and, once a file is set, to breezeway.log in the data folder.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

enum class LogLevel { Info, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Appends every line to `path` as well (opened in append mode); empty path stops it.
    static void SetFile(const std::string& path);
    // Stops or restarts the copy to stderr (headless tools that print JSON keep stdout clean anyway).
    static void SetConsole(bool enabled);
    // An extra receiver of every line, for tests and the developer overlay; returns its id.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Flushes the log file, as the process is about to end.
    static void Flush();
};

// Collects log lines while it lives; tests read them back.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    void Clear() { _lines.clear(); }

  private:
    int _id;
    std::vector<Line> _lines;
};

}  // namespace bw
