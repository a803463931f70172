#pragma once

#include <QUrl>

/// A link from content as an address to browse. It is empty, and logged, for anything but the web: a browser
/// would as gladly show a local file, and the device would start whatever handles the scheme.
QUrl WebAddress(const QString& link);

/// Call before the first web page is made.
void PrepareWebEngine();
