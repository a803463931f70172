import Pavira.Media

// An answer's video waits for a tap, since several stand side by side.
VideoHandlerView {
    handler.playAutomaticaly: false
}
