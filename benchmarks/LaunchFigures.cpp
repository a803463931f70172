#include "Figure.h"
#include "Launches.h"

namespace {

/// From the start of the process to the first frame of a screen that answers a tap. The splash takes no
/// input; the app writes "Ready for input" once the scene after it has been drawn, and the empty window
/// "First frame" once it has.
const Figure startup("startup", 2.4,
                     [] { return Launches::Get().app.seconds / Launches::Get().emptyWindow.seconds; });

/// Resident memory at that same moment.
const Figure memory("memory", 1.4, [] {
    return Launches::Get().app.residentBytes / Launches::Get().emptyWindow.residentBytes;
});

} // namespace
