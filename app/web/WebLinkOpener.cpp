#include "app/web/WebLinkOpener.h"

#include <emscripten.h>

#include "engine/services/Log.h"

// With "noopener" window.open gives no window back, blocked or not; a throw
// (no window object, a sandboxed frame) is the one refusal it can tell.
EM_JS(int, bk_open_link, (const char* url), {
    try {
        window.open(UTF8ToString(url), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});

namespace app::web {

bool WebLinkOpener::launch(const std::string& url, engine::Log& log) {
    if (!bk_open_link(url.c_str())) {
        log.warning("open link failed: the page may not open windows");
        return false;
    }
    log.line("open link: " + url);
    return true;
}

}  // namespace app::web
