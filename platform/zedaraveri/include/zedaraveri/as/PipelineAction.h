#pragma once

#include <QString>

namespace as
{

// What the asset pipeline is doing, as AssetManager::pipelineStarted/pipelineEnded report it.
enum PipelineAction
{
	PIPELINE_SCAN = 0,
	PIPELINE_IMPORT = 1,
	PIPELINE_REIMPORT = 2,
	PIPELINE_REMOVE = 3,
	PIPELINE_MOVE = 4,
	PIPELINE_COPY = 5,
};

// "Scanning", "Importing", ...; "Processing" for a value outside the enumeration.
QString pipelineActionName(int action);

} // namespace as
