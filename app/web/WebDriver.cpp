/*
 * Carries a driver line from the page's function to the exported C++ entry and its output back as
 * one string. The first character says whether the line worked, and the page's side strips it or
 * throws. ExposeDriver must run first, since it makes the state the entry uses.
 */
#include "app/web/WebDriver.h"

#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/GameApp.h"
#include "app/driver/Driver.h"

EM_JS(void, bk_expose_driver, (), {
    window.bladekeep = window.bladekeep || {};
    window.bladekeep.driver = function(line) {
        var answer = UTF8ToString(Module._bladekeep_driver_line(allocateUTF8OnStack(String(line))));
        if (answer[0] !== "0") throw new Error(line + ": " + answer.substring(1));
        return answer.substring(1);
    };
});

namespace {

struct PageDriver {
    std::ostringstream out;
    std::unique_ptr<app::Driver> driver;
    std::string answer;
};

PageDriver* page = nullptr;

}  // namespace

// "0" and what the line printed, or "1" and why it failed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bladekeep_driver_line(const char* line) {
    if (!page) return "1the page was opened without ?driver";
    // Otherwise the answer would repeat what earlier lines printed.
    page->out.str("");
    std::string error;
    const bool ok = page->driver->runLine(line, error);
    page->answer = (ok ? "0" : "1") + (ok ? page->out.str() : error);
    // Points into page->answer, so it holds only until the next call; the page's function copies
    // it at once.
    return page->answer.c_str();
}

namespace app::web {

void ExposeDriver(GameApp& game, std::function<void()> frame) {
    page = new PageDriver();  // as long as the page
    page->driver = std::make_unique<Driver>(game, page->out, std::move(frame), GameApp::kHeadlessFrameSeconds);
    bk_expose_driver();
}

}  // namespace app::web
