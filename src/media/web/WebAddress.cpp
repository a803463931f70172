#include "media/web/WebAddress.h"

#include "media/Log.h"

#include <unistd.h>

QUrl WebAddress(const QString& link)
{
    const QUrl address = QUrl::fromUserInput(link);
    if (address.scheme() == "http" || address.scheme() == "https")
        return address;
    qCCritical(logMedia) << "The link is not a web address";
    return {};
}

void PrepareWebEngine()
{
    // The engine's sandbox cannot run as root, and would end the whole app rather than fail.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
