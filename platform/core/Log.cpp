/*
 * Sends each message as a prefixed line to stderr and an optional file, then passes the bare text
 * to the registered sinks. One process-wide state holds the outputs and sinks, and its mutex is
 * taken by every function that touches them. LogCapture is itself a sink, registered from
 * construction to destruction.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

namespace bw {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool console = true;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging works during exit
    return *state;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::map<int, Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        const char* prefix = level == LogLevel::Error ? "[error] " : "[info] ";
        if (s.console) {
            // A string_view need not end in a null character, so the length is passed explicitly.
            std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
        }
        if (s.file) {
            std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
            std::fflush(s.file);
        }
        // Sinks run from a copy after the lock is released, because the mutex is not recursive and
        // a sink that calls back into Log would deadlock.
        sinks = s.sinks;
    }
    for (auto& [id, sink] : sinks)
        sink(level, message);
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // A failed open also leaves null, which simply turns file output off.
    s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetConsole(bool enabled) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused, so a stale id cannot remove a newer sink.
    const int id = s.nextSink++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::fflush(stderr);
    if (s.file) std::fflush(s.file);
}

LogCapture::LogCapture()
    : _id(Log::AddSink([this](LogLevel level, std::string_view text) {
          _lines.push_back({level, std::string(text)});
      })) {}

// The sink holds a pointer to this object, so it is removed before the members are destroyed.
LogCapture::~LogCapture() {
    Log::RemoveSink(_id);
}

bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    for (const Line& line : _lines) {
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const Line& line : _lines) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace bw
