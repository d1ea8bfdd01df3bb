#include "app/web/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

// Each call answers with a string the caller frees: "v" and the value, "e" and
// the error's name and message, or null for no item.
EM_JS(char*, bk_storage_get, (const char* item), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(item));
        return value === null ? 0 : allocateUTF8("v" + value);
    } catch (e) {
        return allocateUTF8("e" + e.name + ": " + e.message);
    }
});

EM_JS(char*, bk_storage_set, (const char* item, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(item), UTF8ToString(text));
        return 0;
    } catch (e) {
        return allocateUTF8("e" + e.name + ": " + e.message);
    }
});

EM_JS(char*, bk_storage_copy, (const char* from, const char* to), {
    try {
        var value = window.localStorage.getItem(UTF8ToString(from));
        if (value !== null) window.localStorage.setItem(UTF8ToString(to), value);
        return 0;
    } catch (e) {
        return allocateUTF8("e" + e.name + ": " + e.message);
    }
});

namespace app::web {

namespace {

struct Freed {
    void operator()(char* p) const { std::free(p); }
};
using Answer = std::unique_ptr<char, Freed>;

}  // namespace

std::string BrowserStorage::where() const { return std::string("localStorage \"") + kItem + "\""; }

bool BrowserStorage::read(std::optional<std::string>& text, std::string& error) {
    Answer answer(bk_storage_get(kItem));
    if (!answer) {
        text.reset();
        return true;
    }
    const std::string got(answer.get());
    if (got[0] == 'e') {
        error = got.substr(1);
        return false;
    }
    text = got.substr(1);
    return true;
}

std::optional<engine::PreferenceStore::SaveFailure> BrowserStorage::write(const std::string& text) {
    Answer answer(bk_storage_set(kItem, text.c_str()));
    if (!answer) return std::nullopt;
    const std::string error = std::string(answer.get()).substr(1);
    using Kind = engine::PreferenceStore::SaveFailureKind;
    // The browser's full storage is the disk's full one; a page barred from
    // storage (private modes, blocked site data) cannot write at all.
    Kind kind = Kind::Other;
    if (error.rfind("QuotaExceededError", 0) == 0) kind = Kind::DiskFull;
    if (error.rfind("SecurityError", 0) == 0) kind = Kind::ReadOnly;
    return engine::PreferenceStore::SaveFailure{kind, where() + ": " + error};
}

bool BrowserStorage::keepAside(const std::string&, std::string& error) {
    Answer answer(bk_storage_copy(kItem, kAsideItem));
    if (!answer) return true;
    error = std::string(answer.get()).substr(1);
    return false;
}

}  // namespace app::web
