#pragma once
// Links in the browser: a new tab through window.open, with no opener (the
// page it opens cannot reach back into the game). The allow-list is the one of
// every opener (engine::LinkOpener::isAllowed).
#include "engine/services/LinkOpener.h"

namespace app::web {

class WebLinkOpener : public engine::LinkOpener {
protected:
    bool launch(const std::string& url, engine::Log& log) override;
};

}  // namespace app::web
