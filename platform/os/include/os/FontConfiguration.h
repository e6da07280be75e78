#pragma once

namespace os
{

// The system's font configuration (its files and the caches of every installed font) is loaded
// once per process, by whoever first lays out text: on a desktop with a few hundred fonts that
// takes 10 to 15 ms. Started first thing, it loads on a helper thread while the application is
// made; the GUI thread waits for it only before its first text.

// Starts loading the configuration on a helper thread, unless a load was started already.
void startLoadingFontConfiguration();

// Returns once a started load has ended (at once when none was started). Whether or not the load
// succeeded, text is laid out as it would have been: a failed load is retried by the first user.
void waitForFontConfiguration();

} // namespace os
