#include "ShadersCompilationWatcher.h"

#include <Orvanta/Render.h>

ShadersCompilationWatcher::ShadersCompilationWatcher(QObject *parent)
	: PollingWatcher(&Orvanta::Render::getNumCompiledShaders, parent)
{
}

void ShadersCompilationWatcher::check()
{
	if (isActive() || workCount() == 0)
		return;
	begin();
	emit started();
}
