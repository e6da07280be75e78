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
};

} // namespace Orvanta
