#include <zedaraveri/ImageCompressor.h>

#include <atomic>

namespace
{

std::atomic<bool> gpu_compression{true};

} // namespace

void ImageCompressor::setGlobalGPUCompression(bool enabled)
{
	gpu_compression.store(enabled);
}

bool ImageCompressor::isGlobalGPUCompression()
{
	return gpu_compression.load();
}
