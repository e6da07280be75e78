#include <zedaraveri/settings/AssetsSection.h>

#include <zedaraveri/ConfigFile.h>

namespace
{
const QString gpuCompressionKey = QStringLiteral("Assets/gpu_compression");
}

AssetsSection::AssetsSection(ConfigFile *file)
	: file_(file)
{
}

bool AssetsSection::getGPUCompression() const
{
	return file_->getBool(gpuCompressionKey, true);
}

void AssetsSection::setGPUCompression(bool enabled)
{
	file_->set(gpuCompressionKey, enabled);
}
