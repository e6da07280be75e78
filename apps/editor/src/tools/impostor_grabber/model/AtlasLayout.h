#pragma once

namespace Impostors
{

// The atlas of a job: phi columns by theta rows of cells, each cell one view of width over height
// aspect, the whole fitted into resolution pixels on its longer side.
struct AtlasLayout
{
	int width = 0;
	int height = 0;
	int cell_width = 0;
	int cell_height = 0;

	static AtlasLayout make(int resolution, int phi, int theta, float aspect);

	// Whether a grab can render it: every cell at least a pixel, and a supersampled cell within the
	// engine's largest texture.
	bool fits(int supersampling) const;
};

} // namespace Impostors
