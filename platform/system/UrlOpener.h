#pragma once
// Opens web pages (store pages, the privacy page) in the system's handler. Only http and
// https addresses are opened; the address is passed to the handler as one argument, never
// through a shell.

#include <optional>
#include <string>
#include <vector>

namespace bw {

class UrlOpener {
  public:
    // Leaves every platform context that holds it.
    virtual ~UrlOpener();
    // Opens `url`; false (with a logged reason) when it is refused or the handler fails.
    virtual bool Open(const std::string& url) = 0;

    // Why `url` must not be opened, or nothing when it may.
    static std::optional<std::string> Refusal(const std::string& url);

    // The opener of the current context, else the system's handler.
    static UrlOpener& Active();
};

// Hands the address to `xdg-open` (posix_spawn with an argument vector).
class SystemUrlOpener final : public UrlOpener {
  public:
    explicit SystemUrlOpener(std::string program = "xdg-open") : _program(std::move(program)) {}
    bool Open(const std::string& url) override;
    // The argument vector the handler is started with.
    std::vector<std::string> Arguments(const std::string& url) const { return {_program, url}; }

  private:
    std::string _program;
};

// Remembers the addresses it was asked to open (tests and headless runs).
class RecordingUrlOpener final : public UrlOpener {
  public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return _opened; }

  private:
    std::vector<std::string> _opened;
};

}  // namespace bw
