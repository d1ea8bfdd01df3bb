#pragma once
// Opens store pages and web links. Only http, https and market links are
// accepted; anything else is refused with a log line. The desktop opener starts
// the system's opener directly (no shell, the link is one argument); the headless
// one only logs the link.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the link was handed on. Refused links are logged and return false.
    bool open(std::string_view url, Log& log);
    static bool isAllowed(std::string_view url);
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    virtual bool launch(const std::string& url, Log& log) = 0;

private:
    std::vector<std::string> opened_;
};

class LoggingLinkOpener : public LinkOpener {
protected:
    bool launch(const std::string& url, Log& log) override;
};

class SystemLinkOpener : public LinkOpener {
protected:
    bool launch(const std::string& url, Log& log) override;  // fork + execvp("xdg-open", url)
};

}  // namespace engine
