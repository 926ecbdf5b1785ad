#pragma once

class QApplication;

namespace a11y {

// Qt 6.4's AT-SPI bridge tells a screen reader that a widget is "showing" when
// it or a parent is shown or hidden, but never that it became "visible" or
// invisible. A screen reader that first read the widget while it was hidden
// (every screen but the first is built hidden) keeps it as invisible, and its
// review then skips the theory texts, pictures and results the screen shows.
// Installed once on the application, this sends the missing change of
// "visible" for every widget that is shown or hidden, on the bridge's own
// connection, so that it is about the same object. Without a screen reader
// it does nothing.
void sendVisibilityChanges(QApplication *application);

}  // namespace a11y
