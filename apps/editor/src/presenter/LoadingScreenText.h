#pragma once

#include <QString>

namespace OrvantaEditor
{

struct SplashText
{
	QString title;
	QString details;
};

// What the splash shows for the engine's loading screen: markup and the progress placeholder
// stripped; shader compilation gets its own title with the progress and a hint.
SplashText loading_screen_splash_text(const char *message, int progress);

} // namespace OrvantaEditor
