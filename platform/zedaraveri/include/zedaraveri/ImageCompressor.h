#pragma once

// The process-wide choice of where imported textures are compressed. The editor sets it once at
// start-up from the assets settings; texture tools read it on any thread.
class ImageCompressor
{
public:
	// Default true: the GPU path is the fast one wherever it is available.
	static void setGlobalGPUCompression(bool enabled);
	static bool isGlobalGPUCompression();
};
