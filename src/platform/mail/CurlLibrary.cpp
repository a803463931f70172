/*
 * Opens libcurl at run time and fills a table of its functions, which callers reach through `Get`.
 * The work sits in the initialiser of a function-local static, so threads that arrive together
 * wait for one result. A failure is kept as well: later calls return null without another try.
 */
#include "platform/mail/CurlLibrary.h"

#include "platform/Log.h"

#include <QLibrary>

namespace {

template <typename Function>
bool Resolve(QLibrary& library, const char* name, Function& function)
{
    // The field's type comes from curl's own header, so the cast gives the declared signature;
    // nothing checks it against the symbol found.
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

const CurlLibrary* CurlLibrary::Get()
{
    static const std::optional<CurlLibrary> opened = []() -> std::optional<CurlLibrary> {
        // Never unloaded: a worker thread may still be inside it when the run ends.
        QLibrary library("curl", 4);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        CurlLibrary curl{};
        // The chain stops at the first name that is missing, so a table is either complete or not
        // handed out.
        const bool found = library.load() && Resolve(library, "curl_global_init", curl.global_init) &&
                           Resolve(library, "curl_easy_init", curl.easy_init) &&
                           Resolve(library, "curl_easy_setopt", curl.easy_setopt) &&
                           Resolve(library, "curl_easy_perform", curl.easy_perform) &&
                           Resolve(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                           Resolve(library, "curl_easy_strerror", curl.easy_strerror) &&
                           Resolve(library, "curl_slist_append", curl.slist_append) &&
                           Resolve(library, "curl_slist_free_all", curl.slist_free_all);
        if (!found) {
            qCCritical(logPlatform).noquote() << "Cannot open libcurl:" << library.errorString();
            return std::nullopt;
        }
        // Runs before anyone else can hold the table, and on one thread only.
        if (const CURLcode status = curl.global_init(CURL_GLOBAL_DEFAULT); status != CURLE_OK) {
            qCCritical(logPlatform).noquote() << "Cannot initialise libcurl:" << curl.easy_strerror(status);
            return std::nullopt;
        }
        return curl;
    }();
    return opened ? &*opened : nullptr;
}
