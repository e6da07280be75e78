#pragma once

#include "PollingWatcher.h"

// Follows the engine's shader compilation (Orvanta::Render's count unless replaced), polled at each
// editor update: started() when shaders are being compiled, finished() when none are left.
class ShadersCompilationWatcher : public PollingWatcher
{
	Q_OBJECT

public:
	explicit ShadersCompilationWatcher(QObject *parent = nullptr);

	void check();

signals:
	void started();
};
