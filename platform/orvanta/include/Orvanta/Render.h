#pragma once

namespace Orvanta
{

class Render
{
public:
	enum API
	{
		API_NULL = 0,
		API_DX11 = 1,
		API_DX12 = 2,
		API_VULKAN = 3,
		API_SOFTWARE = 4, // the engine's own CPU renderer
	};
	static int getAPI();
	// The CPU renderer's "shaders" are its materials' prepared shading states: the number being
	// prepared now (see Materials::getNumPreparing).
	static int getNumCompiledShaders();

	// Force streaming: textures load at once instead of streaming in over frames. The CPU renderer
	// always loads at once, so this is a stored flag that tools set and restore.
	static bool isForceStreaming();
	static void setForceStreaming(bool enabled);
	// Drops the render copies of textures from video memory; the frames after it bring back what
	// they draw.
	static void memoryClear();
};

} // namespace Orvanta
